/*
 * Moves the scissors with a single tween and tests their x on each update, so the cut depends on
 * position and not on a timer. The end of the tween hides them until the next Cut.
 */
#include "minigames/cooking-and-puzzles/NoodleCooking/Scissor.h"

#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::NoodleCooking {

namespace {
// The crossing starts and ends beyond both screen edges.
constexpr float kEdgeX = 15.0f;
}  // namespace

void Scissor::Cut(Vector3 point, std::function<void()> callback) {
    Transform* t = transform();
    t->SetPosition({-kEdgeX, point.y, 0});
    gameObject()->SetActive(true);
    _isCutted = false;
    _moveTween.Kill();
    _moveTween = DOLocalMoveX(t, kEdgeX, _duration)
                     .OnUpdate([this, t, point, callback = std::move(callback)] {
                         // With the point at 1.3 and steps at 1.1 and 1.6, the callback runs at
                         // 1.6; the flag then blocks it for the rest of the crossing.
                         if (_isCutted || t->position().x < point.x) return;
                         _isCutted = true;
                         if (callback) callback();
                     })
                     .OnComplete([this] { gameObject()->SetActive(false); })
                     .SetTarget(this);
}

}  // namespace Games::NoodleCooking
