/*
 * Lets the player pull a plug out and push it into a socket. A press clears the plugged state and
 * enlarges the plug; the release tests the plug's own position, not the finger's, against
 * _socketLayer and runs Plugged or Dropped. They share _sequence, which is killed before each new
 * animation so that two tweens don't fight over scale or position.
 */
#include "minigames/cooking-and-puzzles/NoodleCooking/Plug.h"

#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SelectableItem.h"

using namespace engine;

namespace Games::NoodleCooking {

void Plug::Start() {
    SelectableBehaviour::Start();
    // Kept in local space because Dropped returns the plug with a local move.
    _startPos = transform()->localPosition();
    _renderer = GetComponent<SpriteRenderer>();
}

void Plug::EnableSelectable(bool enabled) {
    if (FingerSelectable* s = GetComponent<FingerSelectable>()) s->SetEnabled(enabled);
}

void Plug::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    Common::PlayKitSound(_selectSfx);
    // Pulling the plug unplugs it, wherever it ends up.
    _isPlugged = false;
    SetLayer("SelectedItem");
    _sequence.Kill();
    _sequence = DOTween::Sequence().Append(DOScale(transform(), 1.2f, 0.5f)).SetTarget(this);
}

void Plug::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    SetLayer("DeselectedItem");
    Vector3 p = transform()->position();
    if (Physics2D::OverlapPoint({p.x, p.y}, _socketLayer))
        Plugged();
    else
        Dropped();
}

void Plug::Plugged() {
    Common::PlayKitSound(_adaptSfx);
    _isPlugged = true;
    Transform* t = transform();
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalMove(t, _adaptPos, 0.5f))
                    .Join(DOScale(t, 1.0f, 0.5f))
                    .SetTarget(this);
    // Raised as the snap begins, so listeners run while the plug is still up to 0.5 s from its
    // final pose.
    _onPlugged.Invoke();
}

void Plug::Dropped() {
    Transform* t = transform();
    _sequence.Kill();
    _sequence = DOTween::Sequence().Join(DOScale(t, 1.0f, 0.5f)).SetTarget(this);
    if (_backWhenDeselected) _sequence.Join(DOLocalMove(t, _startPos, 0.5f));
    _onDropped.Invoke();
}

void Plug::SetLayer(const char* layer) {
    if (LineRenderer* rope = _ropeLR.get()) rope->SetSortingLayerName(layer);
    if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName(layer);
}

}  // namespace Games::NoodleCooking
