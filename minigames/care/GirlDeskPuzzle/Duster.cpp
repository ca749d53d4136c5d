/*
 * Handles picking up and letting go of the duster. Each release reads the dust counter once and
 * chooses between leaving for good, which ends in onCompleted, and returning to the position saved
 * in Start. All the moves share one sequence, killed before the next begins, so they never
 * compete.
 */
#include "minigames/care/GirlDeskPuzzle/Duster.h"

#include "engine/tween/TransformTweens.h"
#include "kit/DragTranslate.h"

using namespace engine;

namespace Games::GirlDeskPuzzle {

namespace {
constexpr float kDuration = 0.5f;
// Compared with the share of dust left: at 0.008 the duster leaves, at 0.02 it goes back.
constexpr float kCleanRatio = 0.01f;
const Vector3 kHeldAngle{0, 0, 20};
const Vector3 kAway{15, 0, 0};
}  // namespace

void Duster::Start() {
    SelectableBehaviour::Start();
    _startPos = transform()->localPosition();
}

void Duster::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    SetLayer("SelectedItem");
    Transform* t = transform();
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalRotate(t, kHeldAngle, kDuration))
                    .Join(DOScale(t, 1.2f, kDuration))
                    .SetTarget(this);
}

void Duster::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    SetLayer("DeselectedItem");
    const ChangeCounter* counter = _changeCounter.get();
    // Without a counter the dust is never taken as gone, so the duster goes back.
    if (counter && counter->Ratio() <= kCleanRatio)
        OnHide();
    else
        OnBack();
}

void Duster::OnHide() {
    // Done with: it leaves the desk and is not picked up again.
    if (FingerSelectable* s = selectable()) s->SetEnabled(false);
    if (auto* drag = GetComponent<Common::DragTranslate>()) drag->SetEnabled(false);
    Transform* t = transform();
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOMove(t, kAway, kDuration))
                    .Join(DOLocalRotate(t, Vector3::zero(), kDuration))
                    .Join(DOScale(t, 1.0f, kDuration))
                    .OnComplete([this] { onCompleted.Invoke(); })
                    .SetTarget(this);
}

void Duster::OnBack() {
    Transform* t = transform();
    _sequence.Kill();
    // Returns to a scale of 1, not to a recorded one, so the duster is expected to rest at that
    // size.
    _sequence = DOTween::Sequence()
                    .Join(DOLocalMove(t, _startPos, kDuration))
                    .Join(DOLocalRotate(t, Vector3::zero(), kDuration))
                    .Join(DOScale(t, 1.0f, kDuration))
                    .SetTarget(this);
}

void Duster::SetLayer(const char* layer) {
    if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName(layer);
}

}  // namespace Games::GirlDeskPuzzle
