#pragma once
// A horizontal scroll view of full-width pages that snaps to a page when a drag ends. A drag past
// `swipeThreshold` of a page (or a quick flick) moves one page; the snap glides on real time.
// Optional page indicators: the toggles under `pagination`, one per page.
#include "engine/ui/ScrollRect.h"

namespace engine {

// A paged scroll view.
class PagedScrollView : public ScrollRect {
public:
    PagedScrollView();  // horizontal only, no inertia

    // Set in the scene
    float swipeThreshold = 0.15f;  // share of a page width
    float snapSpeed = 10.0f;       // 1 / seconds
    Ref<Transform> pagination;     // holds one toggle per page
    Event<int> onPageChanged;      // raised with the new page

    int pageCount() const;                     // how many pages the content holds
    int currentPage() const { return _page; }  // the page it shows or glides to
    // Puts `page` under the content at `index` (clamped) and lays the pages out.
    void AddPage(GameObject* page, int index);
    // Jumps to a page at once.
    void InitAt(int page);
    void GoToPage(int page);  // glides to a page

    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

    void LayoutPages();  // places the pages side by side, a view width each

private:
    float PageTarget(int page) const;
    void SetPage(int page);
    int _page = 0;
    int _dragStartPage = 0;
    bool _snapping = false;
    float _laidOutWidth = -1;
    int _laidOutCount = -1;
};

}  // namespace engine
