/*
 * Swaps the sprites of one renderer from coroutines, so that a bird shows one animation at a time.
 * Fly, Idle and Sing each hand a frame list and a loop to Play, which ends the running loop before
 * it starts another. The loops share one frame counter and reset it as they begin, so two of them
 * must not run together.
 */
#include "minigames/cooking-and-puzzles/BirdPuzzle/BirdAnimator.h"

namespace Games::BirdPuzzle {

void BirdAnimator::Start() {
    Component::Start();
    _renderer = GetComponentInChildren<engine::SpriteRenderer>(true);
    Idle();
}

void BirdAnimator::Show(const std::shared_ptr<engine::Sprite>& frame) {
    if (engine::SpriteRenderer* r = _renderer.get()) r->sprite = frame;
}

void BirdAnimator::Stop() {
    if (_playAnimationCO) StopCoroutine(_playAnimationCO);
    _playAnimationCO.Reset();
}

void BirdAnimator::Play(const std::vector<std::shared_ptr<engine::Sprite>>& frames,
                        engine::Routine (BirdAnimator::*loop)()) {
    Stop();
    if (frames.size() > 1) {
        // A routine cannot start on an inactive object; the bird then keeps its frame.
        if (isActiveAndEnabled()) _playAnimationCO = StartCoroutine((this->*loop)());
    } else if (frames.size() == 1) {
        Show(frames.front());
    }
}

void BirdAnimator::Fly() { Play(_flySprites, &BirdAnimator::IEFly); }
void BirdAnimator::Idle() { Play(_idleSprites, &BirdAnimator::IEIdle); }
void BirdAnimator::Sing() { Play(_singSprites, &BirdAnimator::IESing); }

engine::Routine BirdAnimator::IEFly() {
    _index = 0;
    while (true) {
        Show(_flySprites[static_cast<size_t>(_index) % _flySprites.size()]);
        ++_index;
        co_await engine::WaitForSeconds(_flyFrameRate);
    }
}

engine::Routine BirdAnimator::IEIdle() { return IECycle(&_idleSprites, _idleFrameRate, _idleInterval); }
engine::Routine BirdAnimator::IESing() { return IECycle(&_singSprites, _singFrameRate, _singInterval); }

// Needs at least one frame, as count is a divisor; Play starts it only with two or more. With two
// frames, a rate of 0.1 and an interval of 1.5, the first shows for 0.1 s, then _index reaches 2
// and the second stays for 1.5 s.
engine::Routine BirdAnimator::IECycle(const std::vector<std::shared_ptr<engine::Sprite>>* frames, float frameRate,
                                      float interval) {
    _index = 0;
    const int count = static_cast<int>(frames->size());
    while (true) {
        Show((*frames)[static_cast<size_t>(_index % count)]);
        ++_index;
        // The last frame is held a while before the cycle repeats.
        co_await engine::WaitForSeconds(_index % count == 0 ? interval : frameRate);
    }
}

}  // namespace Games::BirdPuzzle
