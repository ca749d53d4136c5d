#pragma once
// A bird's frame-by-frame animations: flying, idling and singing, each a loop of sprites on game time.
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

namespace Games::BirdPuzzle {

class BirdAnimator : public engine::Component {
public:
    // Set in the scene
    std::vector<std::shared_ptr<engine::Sprite>> _flySprites, _idleSprites, _singSprites;
    float _flyFrameRate = 0.1f;
    float _idleFrameRate = 0.1f;
    float _idleInterval = 1.5f;  // the last idle frame is held this long
    float _singFrameRate = 0.1f;
    float _singInterval = 1.0f;

    void Start() override;

    void Fly();
    void Idle();
    void Sing();
    void Stop();

private:
    // Stops the running loop; then loops the frames, shows the only one, or shows nothing new.
    void Play(const std::vector<std::shared_ptr<engine::Sprite>>& frames, engine::Routine (BirdAnimator::*loop)());
    void Show(const std::shared_ptr<engine::Sprite>& frame);
    engine::Routine IEFly();
    engine::Routine IEIdle();
    engine::Routine IESing();
    engine::Routine IECycle(const std::vector<std::shared_ptr<engine::Sprite>>* frames, float frameRate,
                            float interval);

    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Coroutine _playAnimationCO;
    int _index = 0;
};

}  // namespace Games::BirdPuzzle
