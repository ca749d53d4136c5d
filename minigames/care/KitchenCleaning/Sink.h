#pragma once
// The sink's tap: tapped, the water opens (the stream grows out of the tap) and washes every dish held in
// its circle each frame; tapped again, it closes.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::KitchenCleaning {

class Sink : public engine::Component {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _clickSfx;
    engine::Ref<engine::Transform> _waterTf;
    engine::Ref<engine::Transform> _waterMask;
    engine::Ref<engine::GameObject> _waterEffect;
    engine::Ref<engine::Transform> _washPoint;
    int _washLayer = 0;
    float _washSize = 1.5f;

    bool IsOn() const { return _isOn; }

    void Start() override;
    void Toggle();
    void TurnOn();
    void TurnOff();
    engine::Routine IEWash();

private:
    engine::Ref<engine::SpriteRenderer> _waterRenderer;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Sequence _sequence;
    engine::Coroutine _washCO;
    bool _isOn = false;
};

}  // namespace Games::KitchenCleaning
