#pragma once
// The home screen's vertical scroll view: tells its owner when a drag starts and ends.
#include "engine/ui/ScrollRect.h"

class ScrollViewCustom : public engine::ScrollRect {
public:
    engine::SceneEvent<engine::Vector2> onBeginDrag;
    engine::SceneEvent<engine::Vector2> onEndDrag;

    void OnBeginDrag(engine::PointerEventData& e) override {
        ScrollRect::OnBeginDrag(e);
        onBeginDrag.Invoke(e.delta);
    }
    void OnEndDrag(engine::PointerEventData& e) override {
        ScrollRect::OnEndDrag(e);
        onEndDrag.Invoke(e.delta);
    }
};
