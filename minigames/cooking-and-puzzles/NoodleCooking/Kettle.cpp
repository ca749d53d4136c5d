/*
 * Lets a dragged kettle pour only over a noodle cup that accepts water, and otherwise sends it
 * home. OnDeselected casts a ray down from the body and asks the NoodleBox it finds through
 * CanWater. Pour then runs on its own sequence and raises onWatered; the box answers later with
 * StopPour, which straightens the parts and ends in Return. The selectable stays off from Pour
 * onward, so that path runs once.
 */
#include "minigames/cooking-and-puzzles/NoodleCooking/Kettle.h"

#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SelectableItem.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/NoodleBox.h"

using namespace engine;

namespace Games::NoodleCooking {

namespace {
constexpr float kProbeLength = 5.0f;
}  // namespace

void Kettle::Start() {
    SelectableBehaviour::Start();
    _startPos = transform()->localPosition();
    _sortingGroup = GetComponent<SortingGroup>();
}

void Kettle::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    Common::PlayKitSound(_selectSfx);
    if (SortingGroup* group = _sortingGroup.get()) group->SetSortingLayerName("SelectedItem");
    _sequence.Kill();
    _sequence = DOTween::Sequence().Append(DORotate(transform(), {0, 0, -15}, 0.5f)).SetTarget(this);
}

void Kettle::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    Transform* rotator = _rotator.get();
    Vector3 from = rotator ? rotator->position() : transform()->position();
    RaycastHit2D hit = Physics2D::Raycast({from.x, from.y}, {0, -1}, kProbeLength, _layerMask);
    if (!hit) {
        Return();
        return;
    }
    // The collider hit may sit on a child of the cup, so the NoodleBox is looked for up the
    // parents.
    NoodleBox* box = hit.collider->GetComponentInParent<NoodleBox>();
    if (!box || !box->CanWater()) {
        Debug::Log("Step failed!");
        Return();
        return;
    }
    Pour(box->transform()->position());
}

void Kettle::Pour(Vector3 cupPosition) {
    if (FingerSelectable* s = selectable()) s->SetEnabled(false);
    _sequence.Kill();
    Transform* t = transform();
    _pourSequence = DOTween::Sequence().SetTarget(this);
    _pourSequence.Append(DOMove(t, cupPosition + _offset, 0.5f));
    // Adds to the root's pick-up tilt: a finished -15 and this -30 make -45.
    if (Transform* rotator = _rotator.get()) _pourSequence.Append(DOLocalRotate(rotator, {0, 0, -30}, 0.5f));
    // Inserted at 0.5 s, when the move ends, so the lid opens along with the body's tilt and the
    // water shows at 1 s.
    if (Transform* lid = _lid.get())
        _pourSequence.Insert(0.5f, DOLocalRotate(lid, {0, 0, 5}, 0.5f).OnComplete([this] {
            if (GameObject* water = _waterEffect.get()) water->SetActive(true);
        }));
    _pourSequence.OnComplete([this] { onWatered.Invoke(); });
}

void Kettle::StopPour() {
    if (GameObject* water = _waterEffect.get()) water->SetActive(false);
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    if (Transform* lid = _lid.get()) _sequence.Join(DOLocalRotate(lid, {0, 0, 0}, 0.5f));
    if (Transform* rotator = _rotator.get()) _sequence.Join(DOLocalRotate(rotator, {0, 0, 0}, 0.5f));
    // Return waits until lid and body are level; it then undoes the root's tilt and puts the
    // sorting layer back.
    _sequence.OnComplete([this] { Return(); });
}

void Kettle::Return() {
    Transform* t = transform();
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalMove(t, _startPos, 0.5f))
                    .Join(DORotate(t, {0, 0, 0}, 0.5f))
                    .OnComplete([this] {
                        if (SortingGroup* group = _sortingGroup.get()) group->SetSortingLayerName("Default");
                    })
                    .SetTarget(this);
}

}  // namespace Games::NoodleCooking
