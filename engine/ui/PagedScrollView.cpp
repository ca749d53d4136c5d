/*
 * Shows one page at a time by turning a page index into a normalised scroll position. SetPage
 * clamps the index, lights its toggle and raises the event; the content then either jumps there or
 * is eased there by LateUpdate. A drag cancels the glide, and its end picks the page to glide to.
 * Layout comes before a jump, because the scroll range follows from the content's width.
 */
#include "engine/ui/PagedScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Toggle.h"

namespace engine {

PagedScrollView::PagedScrollView() {
    vertical = false;
    inertia = false;
}

int PagedScrollView::pageCount() const {
    if (!content) return 0;
    int n = 0;
    for (Transform* c : content->children())
        if (c->gameObject()->activeSelf()) ++n;
    return n;
}

void PagedScrollView::LayoutPages() {
    RectTransform* view = viewRect();
    if (!content || !view) return;
    float w = view->rect().width;
    int n = 0;
    for (Transform* c : content->children()) {
        auto* rt = RectTransform::Of(c);
        if (!rt || !c->gameObject()->activeSelf()) continue;
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({w, 0});
        rt->SetAnchoredPosition({w * static_cast<float>(n), 0});
        ++n;
    }
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({w * static_cast<float>(std::max(1, n)), 0});
    _laidOutWidth = w;
    _laidOutCount = n;
}

// `index` counts every child, hidden ones too, while page numbers count active ones. The view
// keeps its page number, so an active page inserted before the current one changes what is shown.
void PagedScrollView::AddPage(GameObject* page, int index) {
    if (!page || !content) return;
    page->transform()->SetParent(content.get(), false);
    page->transform()->SetSiblingIndex(std::clamp(index, 0, content->childCount() - 1));
    LayoutPages();
    SetHorizontalNormalizedPosition(PageTarget(_page));
}

// Three pages hide two page widths, so page 1 lies at 1 / 2 = 0.5.
float PagedScrollView::PageTarget(int page) const {
    int n = pageCount();
    return n > 1 ? static_cast<float>(page) / (n - 1) : 0.0f;
}

void PagedScrollView::SetPage(int page) {
    int n = pageCount();
    page = n > 0 ? std::clamp(page, 0, n - 1) : 0;
    bool changed = page != _page;
    _page = page;
    if (pagination) {
        int i = 0;
        for (Transform* c : pagination->children()) {
            if (auto* t = c->gameObject()->GetComponent<Toggle>(); t && i == page) t->SetIsOn(true);
            ++i;
        }
    }
    // Raised last, so a listener already reads the new page from currentPage().
    if (changed) onPageChanged.Invoke(page);
}

void PagedScrollView::InitAt(int page) {
    LayoutPages();
    SetPage(page);
    _snapping = false;
    velocity = {};
    SetHorizontalNormalizedPosition(PageTarget(_page));
}

void PagedScrollView::GoToPage(int page) {
    SetPage(page);
    _snapping = true;
}

void PagedScrollView::OnBeginDrag(PointerEventData& e) {
    ScrollRect::OnBeginDrag(e);
    _snapping = false;
    _dragStartPage = _page;
}

void PagedScrollView::OnEndDrag(PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    if (!isActiveAndEnabled()) return;
    int n = pageCount();
    if (n <= 0) return;
    RectTransform* view = viewRect();
    float w = view ? view->rect().width : 0;
    // Where the drag left the view, in pages.
    float at = horizontalNormalizedPosition() * (n - 1);
    int target = static_cast<int>(std::lround(at));
    float moved = at - static_cast<float>(_dragStartPage);
    // A drag too short to round to another page still turns one once past the threshold: from page
    // 0 of 3, position 0.1 is 0.2 pages, which rounds to 0 but exceeds 0.15, so page 1 follows.
    // The -1 or n this can give at the ends is clamped in SetPage.
    if (target == _dragStartPage && w > 0 && std::fabs(moved) >= swipeThreshold)
        target = _dragStartPage + (moved > 0 ? 1 : -1);
    GoToPage(target);
}

void PagedScrollView::LateUpdate() {
    RectTransform* view = viewRect();
    if (view && content && (view->rect().width != _laidOutWidth || pageCount() != _laidOutCount)) {
        LayoutPages();
        if (!_snapping && !isDragging()) SetHorizontalNormalizedPosition(PageTarget(_page));
    }
    if (_snapping && !isDragging()) {
        float target = PageTarget(_page);
        float cur = horizontalNormalizedPosition();
        // Covers a share of the remaining way, a fifth for a 0.02 s frame at speed 10; the clamp
        // keeps a long frame from overshooting.
        float next = cur + (target - cur) * Mathf::Clamp01(Time::unscaledDeltaTime() * snapSpeed);
        int n = pageCount();
        // Close enough in pixels of a page: land exactly.
        if (n <= 1 || std::fabs(next - target) * (n - 1) < 0.002f) {
            next = target;
            _snapping = false;
        }
        SetHorizontalNormalizedPosition(next);
        velocity = {};
        return;
    }
    ScrollRect::LateUpdate();
}

}  // namespace engine
