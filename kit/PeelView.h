#pragma once
// A strip on the user interface that the finger peels off from one end (a tape, a sticker's backing).
// A drag that starts on the strip's first quarter lifts it behind the finger, from its left edge towards
// its right; let go once `_peelRatio` of it is lifted, it comes off: onPeeled is raised once and the view
// hides. Let go earlier, it lies back flat and can be peeled again.
#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Games::Common {

class PeelView : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // Set in the scene
    engine::Ref<engine::RectTransform> _strip;  // the part that comes off; its left anchor follows the peel
    float _peelRatio = 0.8f;                    // 0..1 of the strip's length
    float _grabZone = 0.25f;                    // how far into the strip a peel may start
    bool _hideWhenPeeled = true;
    engine::SceneEvent<> onPeeled;

    // 0 flat, 1 off.
    float Progress() const { return _progress; }
    bool IsPeeled() const { return _isPeeled; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    // Where the pointer lies along the strip, 0 at its left edge and 1 at its right; false off its canvas.
    bool AlongStrip(const engine::PointerEventData& e, float& along) const;
    void SetProgress(float progress);
    void LetGo();

    float _progress = 0;
    bool _isPeeling = false;
    bool _isPeeled = false;
};

}  // namespace Games::Common
