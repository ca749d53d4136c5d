#pragma once
// The fifth part: the pan that cooks the jam on the stove, and the stove, switched on only with its plug in
// the socket and the pan on the plate.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Renderer.h"
#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Plug.h"

namespace Games::PeachJamMaking {

class Cooker : public Common::Item {
public:
    // Set in the scene
    float _cookDuration = 3.0f;
    float _boilingTime = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> _waterEffects;  // two looks, taking turns
    std::vector<engine::Ref<engine::GameObject>> _boilingEffects;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Event<> onCompleted;

    bool IsBoiled() const { return _isBoiled; }
    float CurrentTime() const { return _currentTime; }

    void Awake() override;
    void OnDisable() override;
    // Starts the cooking.
    void OnCooked();

private:
    engine::Routine IECook();

    engine::Coroutine _cookCO;
    float _currentTime = 0;
    bool _isBoiled = false;
};

class Stove : public engine::Component {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _switchSfx;
    engine::Ref<engine::SpriteRenderer> _fireRenderer;
    engine::Ref<NoodleCooking::Plug> _plug;
    engine::Ref<Cooker> _cooker;
    engine::Ref<engine::FingerSelectable> _switch;

    bool IsOn() const { return _isOn; }

    void Start() override;

private:
    void OnSwitchSelected();

    bool _isOn = false;
};

}  // namespace Games::PeachJamMaking
