/*
 * Turns holding the hose into watering. Picking it up starts the effect, a growth tween and a
 * spray loop that runs until the hose is let go; letting go stops them and sends the hose home.
 * Both handlers kill the shared _sequence first, so the pickup and return tweens do not drive the
 * scale together.
 */
#include "minigames/cooking-and-puzzles/SunflowersPlanting/WaterPipe.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/Sunflower.h"

using namespace engine;

namespace Games::SunflowersPlanting {

void WaterPipe::Start() {
    SelectableBehaviour::Start();
    _sortingGroup = GetComponent<SortingGroup>();
    // Home for the return tween in OnDeselected, kept in local space to match DOLocalMove.
    _startPos = transform()->localPosition();
}

void WaterPipe::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    AudioController::Instance()->PlaySound(_selectSfx, 1.0f);
    if (GameObject* fx = _effect.get()) fx->SetActive(true);
    if (SortingGroup* group = _sortingGroup.get()) group->SetSortingLayerName("SelectedItem");
    _sequence.Kill();
    _sequence = DOTween::Sequence().Join(DOScale(transform(), 1.2f, 0.5f)).SetTarget(this);
    // Only one spray loop may run: a second would call UpdateVisual twice a frame on the same
    // flower.
    StopCoroutine(_sprayCO);
    _sprayCO = StartCoroutine(IESpray());
}

void WaterPipe::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    if (GameObject* fx = _effect.get()) fx->SetActive(false);
    if (SortingGroup* group = _sortingGroup.get()) group->SetSortingLayerName("DeselectedItem");
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalMove(transform(), _startPos, 0.5f))
                    .Join(DOScale(transform(), 1.0f, 0.5f))
                    .SetTarget(this);
    StopCoroutine(_sprayCO);
}

Routine WaterPipe::IESpray() {
    for (;;) {
        if (Transform* point = _checkPoint.get()) {
            Vector3 p = point->position();
            Physics2D::OverlapCircleAll({p.x, p.y}, _spraySize, _sunflowerLayer, _hits);
            // The search yields colliders, so the flower is looked up through the parents and a
            // hit without one is skipped.
            for (Collider2D* hit : _hits)
                if (auto* sunflower = hit->GetComponentInParent<Sunflower>()) sunflower->UpdateVisual();
        }
        co_await WaitForNextFrame{};
    }
}

}  // namespace Games::SunflowersPlanting
