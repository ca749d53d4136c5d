#pragma once
// The screen protector: carried onto the phone and let go over its slot alone, it is laid on for good,
// shows the bubbles under it and switches its peel control on. Let go anywhere else it stays loose.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"

namespace Games::PhoneCleaning {

class ScreenProtector : public engine::SelectableBehaviour {
public:
    // Set in the scene
    engine::Ref<engine::GraphicRaycaster> _raycaster;  // the peel control's
    std::shared_ptr<engine::AudioClip> _selectSfx, _dropSfx;
    int _checkLayer = 0;
    std::vector<engine::Ref<engine::GameObject>> _bubbles;
    engine::SceneEvent<> _onHolded;

    bool IsHolded() const { return _isHolded; }

    void Awake() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;
    // The peel control's: the cover is off.
    void OnCoverPeeled();

private:
    void ShowBubbles();

    engine::Ref<engine::BoxCollider2D> _collider;
    bool _isHolded = false;
};

}  // namespace Games::PhoneCleaning
