#pragma once
// A patty. On the pan it cooks (its cooked picture fades in) and cannot be picked up while it sizzles;
// placed where it belongs, it is done for good.
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "kit/Item.h"

namespace Games::MakeHamburger {

class Meat : public engine::Component {
public:
    static constexpr float kCookSeconds = 3.0f;

    // Set in the scene
    engine::Ref<Common::Item> _item;
    engine::Ref<engine::SpriteRenderer> _wellMeatSR;  // the cooked picture, clear at the start
    engine::Ref<engine::AudioSource> _audioSource;     // the sizzle
    engine::SceneEvent<> onFinishEvent;

    bool IsFinished() const { return _finished; }

    void Start() override;
    void Update() override;
    // Wired to the patty's placement on the pan.
    void Cooking();
    // Wired to the cooked patty's placement where it belongs.
    void Finish();

private:
    bool _sizzling = false;
    bool _finished = false;
};

}  // namespace Games::MakeHamburger
