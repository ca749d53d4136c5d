/*
 * Handles one draggable piece of rubbish from grab to release. A grab clears the removed flag,
 * lifts the piece in front and enlarges it. A release tests where the piece lies: over the target
 * layer it is marked removed and switched off, otherwise it shrinks back. Both handlers share one
 * tween sequence.
 */
#include "minigames/care/RefrigeratorCleaning/TrashItem.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"

namespace Games::RefrigeratorCleaning {

void TrashItem::Start() {
    SelectableBehaviour::Start();
    _renderer = GetComponent<engine::SpriteRenderer>();
    _startPos = transform()->localPosition();
}

void TrashItem::EnableSelectable(bool enabled) {
    if (auto* s = GetComponent<engine::FingerSelectable>()) s->SetEnabled(enabled);
}

void TrashItem::OnSelected(engine::TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_selectSfx, 1, 0);
    _isRemoved = false;
    if (engine::SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName(_selectedSortingLayer);
    // The old sequence is killed first, or a regrab during the return would leave two tweens
    // pulling at the same scale.
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    _sequence.Append(engine::DOScale(transform(), 1.2f, _animSelectDuration));
}

void TrashItem::OnDeselected(engine::TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    if (engine::SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName(_deselectedSortingLayer);
    // The piece's own centre is tested, not the finger, so an edge overlapping the bin is not
    // enough.
    engine::Vector3 at = transform()->position();
    if (engine::Physics2D::OverlapPoint({at.x, at.y}, _targetLayer)) {
        if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_adaptSfx, 1, 0);
        _isRemoved = true;
        _sequence.Kill();
        gameObject()->SetActive(false);
        return;
    }
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    _sequence.Join(engine::DOScale(transform(), 1.0f, _animBackDuration));
    if (_backWhenDeselected) _sequence.Join(engine::DOLocalMove(transform(), _startPos, _animBackDuration));
}

}  // namespace Games::RefrigeratorCleaning
