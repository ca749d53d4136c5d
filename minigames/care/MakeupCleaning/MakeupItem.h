#pragma once
// An accessory worn on the face: it flies into place when the level starts and, once let go, falls off
// the bottom of the screen. It can be taken off once.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::MakeupCleaning {

class MakeupItem : public engine::SelectableBehaviour {
public:
    // Set in the scene
    engine::Vector3 _startPos;  // local resting pose the fly-in reaches
    engine::Vector3 _startRot;
    float _startSpeed = 0.5f;  // seconds of the fly-in
    float _startDelay = 0.5f;
    float _dropSpeed = 5.0f;  // units per second of the fall
    std::shared_ptr<engine::AudioClip> _selectSfx, _dropSfx;

    // When the fall ends.
    engine::Event<> onDropped;

    bool IsDropped() const { return _isDropped; }

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    void SetSelectable(bool on);
    void SetLayer(const char* layer);

    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::FingerSelectable> _leanSelectable;
    engine::Sequence _sequence;
    bool _isDropped = false;
};

}  // namespace Games::MakeupCleaning
