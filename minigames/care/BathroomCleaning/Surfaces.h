#pragma once
// The two surfaces of the bathroom that are wiped clean: the sink, whose water runs or drains at a tap,
// and the mirror, the door of the cabinet, which opens and closes at a tap.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::BathroomCleaning {

// Clean is more than nine tenths wiped.
inline constexpr float kCleanRatio = 0.9f;

class Sink : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::ChangeCounter> _changeCounter;
    engine::Ref<engine::Transform> _waterMask;  // its vertical scale is the water level
    engine::Ref<engine::SpriteRenderer> _waterSR;
    engine::Ref<engine::GameObject> _waterEffect;
    engine::Ref<engine::GameObject> _bubbleVfx;
    engine::Ref<engine::GameObject> _cleanedVfx;
    std::shared_ptr<engine::AudioClip> _selectSfx;
    engine::SceneEvent<bool> onClosed;  // false: the water was turned on; true: it was drained

    bool IsOn() const { return _isOn; }

    void Start() override;
    // Wired to a tap on the sink's tap.
    void ToggleOnOff();
    void TurnOn();
    void TurnOff();
    bool IsCleaned();

private:
    engine::Sequence _sequence;
    bool _isOn = false;
};

class Mirror : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::ChangeCounter> _changeCounter;
    engine::Ref<engine::SpriteRenderer> _mirrorSR;  // the door
    engine::Ref<engine::GameObject> _cleaningVfx;
    std::shared_ptr<engine::AudioClip> _selectSfx;
    engine::SceneEvent<bool> onOpened;

    bool IsOn() const { return _isOn; }

    // Wired to a tap on the cabinet's handle.
    void ToggleOnOff();
    void TurnOn();
    void TurnOff();
    bool IsCleaned();

private:
    bool _isOn = false;
};

// Whether a counter reads clean; a clean surface shows its effect and its counter goes off for good.
bool ReadCleaned(engine::ChangeCounter* counter, engine::GameObject* effect);

}  // namespace Games::BathroomCleaning
