/*
 * Carries a worn accessory from its fly-in to its fall. Start finds the renderer and the
 * selectable and tweens the item to its resting pose; it can be picked up only once that sequence
 * ends. Letting go locks it again and moves it down to the floor line, and onDropped fires when it
 * gets there.
 */
#include "minigames/care/MakeupCleaning/MakeupItem.h"

#include "core/AudioController.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::MakeupCleaning {

namespace {

// The bottom edge the accessories fall past.
constexpr float kFloorY = -15.0f;

void Play(const std::shared_ptr<AudioClip>& clip) {
    if (clip) AudioController::Instance()->PlaySound(clip, 1.0f, 0.0f);
}

}  // namespace

void MakeupItem::Start() {
    SelectableBehaviour::Start();
    _renderer = GetComponent<SpriteRenderer>();
    _leanSelectable = GetComponent<FingerSelectable>();
    // Not to be taken off while it is still flying in.
    SetSelectable(false);
    Transform* t = transform();
    _sequence = DOTween::Sequence()
                    .Insert(_startDelay, DOLocalMove(t, _startPos, _startSpeed))
                    .Insert(_startDelay, DOLocalRotate(t, _startRot, _startSpeed))
                    .SetTarget(this)
                    .OnComplete([this] { SetSelectable(true); });
}

void MakeupItem::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    Play(_selectSfx);
    SetLayer("SelectedItem");
}

void MakeupItem::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    Play(_dropSfx);
    SetSelectable(false);
    SetLayer("DeselectedItem");
    _isDropped = true;
    Transform* t = transform();
    float distance = t->position().y - kFloorY;
    // From y = 2 the fall is 2 - (-15) = 17 units, so 3.4 seconds at 5 units per second. A speed
    // of zero or less, or an item already at or below the floor, gives 0 and so never divides by
    // zero.
    float duration = _dropSpeed > 0 && distance > 0 ? distance / _dropSpeed : 0.0f;
    DOMoveY(t, kFloorY, duration).SetTarget(this).OnComplete([this] { onDropped.Invoke(); });
}

void MakeupItem::SetSelectable(bool on) {
    if (FingerSelectable* s = _leanSelectable.get()) s->SetEnabled(on);
}

void MakeupItem::SetLayer(const char* layer) {
    if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName(layer);
}

}  // namespace Games::MakeupCleaning
