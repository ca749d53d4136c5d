/*
 * Keeps a placed fish swimming: each crossing is a tween whose completion flips the fish and
 * starts the opposite crossing, until OnDestroy kills the running one.
 */
#include "minigames/care/FishTank/Fish.h"

#include "engine/tween/TransformTweens.h"

namespace Games::FishTank {

void Fish::OnHolded(Games::Common::SlotData* slot) {
    Item::OnHolded(slot);
    if (!slot) return;  // not placed: nothing to swim in
    if (engine::SkeletonAnimation* skeleton = _skeleton.get()) skeleton->AddAnimation(0, "Swim", true, 0);
    MoveRight();
}

// The target is an absolute local x, so a first leg from x 0 covers half the distance in the same
// _speed seconds.
void Fish::MoveRight() {
    _swimmingTween = engine::DOLocalMoveX(transform(), 2, _speed).OnComplete([this] {
        Flip();
        MoveLeft();
    });
}

void Fish::MoveLeft() {
    _swimmingTween = engine::DOLocalMoveX(transform(), -2, _speed).OnComplete([this] {
        Flip();
        MoveRight();
    });
}

void Fish::Flip() {
    _isFlipped = !_isFlipped;
    transform()->SetLocalRotation(_isFlipped ? engine::Quaternion::Euler(0, 180, 0) : engine::Quaternion::identity());
}

void Fish::OnDestroy() {
    // The callbacks capture this, so the tween must not outlive the fish.
    _swimmingTween.Kill();
    Item::OnDestroy();
}

}  // namespace Games::FishTank
