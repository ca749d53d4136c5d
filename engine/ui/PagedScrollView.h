#pragma once
// A horizontal scroll view of full-width pages that snaps to a page when a drag ends. A drag past
// `swipeThreshold` of a page (or a quick flick) moves one page; the snap glides on real time.
// Optional page indicators: the toggles under `pagination`, one per page.
#include "engine/ui/ScrollRect.h"

namespace engine {

class PagedScrollView : public ScrollRect {
public:
    PagedScrollView();

    // Set in the scene
    float swipeThreshold = 0.15f;  // share of a page width
    float snapSpeed = 10.0f;       // 1 / seconds
    Ref<Transform> pagination;
    Event<int> onPageChanged;

    int pageCount() const;
    int currentPage() const { return _page; }
    // Puts `page` under the content at `index` (clamped) and lays the pages out.
    void AddPage(GameObject* page, int index);
    // Jumps to a page at once.
    void InitAt(int page);
    void GoToPage(int page);

    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

    void LayoutPages();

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
