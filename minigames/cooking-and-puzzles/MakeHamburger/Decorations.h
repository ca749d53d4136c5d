#pragma once
// Small looks of the stacking step: a copy that drops in from a start point each time it is shown, and
// the mayonnaise that is sprayed on.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::MakeHamburger {

class AnimDrop : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _start;
    engine::EaseType _ease = engine::EaseType::OutQuad;
    float _speed = 1.0f;  // world units a second

    void OnEnable() override;
};

class AnimMayonnaise : public engine::Component {
public:
    static constexpr const char* kActionState = "Mayonnaise_Action_1";

    // Set in the scene
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  // the sprayed sauce, shown once sprayed
    std::shared_ptr<engine::AudioClip> _spraySfx;

    void OnEnable() override;

private:
    static int ActionHash();
};

}  // namespace Games::MakeHamburger
