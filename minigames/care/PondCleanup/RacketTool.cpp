/*
 * On each frame while activated, probes a small box around the holder for a leaf's collider, then
 * confirms the centre distance before catching it. A caught leaf is counted, taken out of the
 * physics query and handed to the holder. CheckComplete defers to the base class only once that
 * count reaches the target.
 */
#include "minigames/care/PondCleanup/RacketTool.h"

#include "engine/physics/Physics2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/care/PondCleanup/Leaves.h"

using namespace engine;

namespace Games::PondCleanup {

void RacketTool::Update() {
    DraggableTool::Update();
    if (!IsActivated()) return;
    Transform* holder = _holder.get();
    if (!holder) return;
    Vector3 h = holder->position();
    Collider2D* hit = Physics2D::OverlapBox({h.x, h.y}, {1, 1}, 0, _leavesLayer);
    if (!hit) return;
    auto* leaf = hit->GetComponent<Leaves>();
    if (!leaf) return;
    Vector3 l = leaf->transform()->position();
    if (Vector2::Distance({h.x, h.y}, {l.x, l.y}) > _holdRange) return;
    hit->SetEnabled(false);
    ++_currentLeaves;
    // Puts the rotation back to its start first, so a shake cut short isn't taken as the new
    // resting pose.
    if (_shakeTween.IsActive()) _shakeTween.Rewind();
    _shakeTween = DOShakeRotation(transform(), 0.3f, {0, 0, 10}, 3, 90, true).SetTarget(this);
    // The count is already raised here, so with a start order of 10 the first leaf gets 11 and the
    // second 12.
    leaf->OnHolded(holder, _currentLeaves + _startOrder);
    if (_waterDropEffect.valid()) ObjectPool::Spawn(_waterDropEffect, h, Quaternion::identity());
}

void RacketTool::Deactivate() {
    DraggableTool::Deactivate();
    _shakeTween.Kill();
    transform()->SetLocalRotation(Quaternion::identity());
}

bool RacketTool::CheckComplete() {
    if (_currentLeaves < _leavesCount) return false;
    return DraggableTool::CheckComplete();
}

}  // namespace Games::PondCleanup
