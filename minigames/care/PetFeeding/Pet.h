#pragma once
// The pet at the bowls: glad at a good placement (the happy loop plays on until the next reaction), cross
// at a wrong one (the angry animation once, then back to the idle loop).
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

namespace Games::PetFeeding {

class Pet : public engine::Component {
public:
    // Set in the scene
    std::string idle, happy, angry;
    std::shared_ptr<engine::AudioClip> _correctSfx, _wrongSfx;

    void Start() override;
    // Shows the look of the animation now playing (the skeleton stand-in poses nothing itself).
    void Update() override;
    void Happy();
    void Angry();

private:
    engine::Ref<engine::SkeletonAnimation> _skeleton;
    engine::Ref<engine::SpriteRenderer> _renderer;
};

}  // namespace Games::PetFeeding
