/*
 * Takes the packet through drop, cut and emptying, each stage started by the end of the one
 * before. A release counts only over a NoodleBox that has its sauce; otherwise Return undoes the
 * lift, tilt and scaling. After the move the scissors are sent across, and their callback calls
 * Open with the box's vegetable point.
 */
#include "minigames/cooking-and-puzzles/NoodleCooking/Spice.h"

#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SelectableItem.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/NoodleBox.h"

using namespace engine;

namespace Games::NoodleCooking {

void Spice::Start() {
    SelectableBehaviour::Start();
    _startPos = transform()->position();
    _sortingGroup = GetComponent<SortingGroup>();
}

void Spice::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    Common::PlayKitSound(_selectSfx);
    SetLayer("SelectedItem");
    Transform* t = transform();
    _sequence.Kill();
    _sequence =
        DOTween::Sequence().Join(DORotate(t, {0, 0, 45}, 0.5f)).Join(DOScale(t, 1.2f, 0.5f)).SetTarget(this);
}

void Spice::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    SetLayer("DeselectedItem");
    Transform* t = transform();
    Vector3 p = t->position();
    Collider2D* hit = Physics2D::OverlapPoint({p.x, p.y}, _layerMask);
    // Two ways to fail, both ending in Return: no drop zone under the packet's centre, or a zone
    // whose box is missing or has no sauce yet. Selection is still on in both, so the player can
    // try again.
    if (!hit) {
        Return();
        return;
    }
    NoodleBox* box = hit->GetComponentInParent<NoodleBox>();
    if (!box || !box->HasSauce) {
        Debug::Log("Step failed");
        Return();
        return;
    }
    if (FingerSelectable* s = selectable()) s->SetEnabled(false);
    // The box is used only after the move and part of the crossing, so it is held as a Ref and
    // looked up again then.
    Ref<NoodleBox> boxRef(box);
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOMove(t, hit->transform()->position() + _offset, 0.5f))
                    .Join(DOScale(t, 1.0f, 0.5f))
                    .OnComplete([this, boxRef] {
                        Scissor* scissor = _scissor.get();
                        Transform* point = _cuttingPoint.get();
                        if (!scissor || !point) {
                            Debug::LogError("Spice: no scissors or cutting point", this);
                            return;
                        }
                        scissor->Cut(point->position(), [this, boxRef] {
                            if (NoodleBox* b = boxRef.get()) Open(b->vegetablePoint.get());
                        });
                    })
                    .SetTarget(this);
}

// The pick-up may be cut short at any angle or size, so position, rotation and scale are all
// driven back to fixed values.
void Spice::Return() {
    Transform* t = transform();
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOMove(t, _startPos, 0.5f))
                    .Join(DORotate(t, {0, 0, 0}, 0.5f))
                    .Join(DOScale(t, 1.0f, 0.5f))
                    .SetTarget(this);
}

void Spice::Open(Transform* vegetablePoint) {
    Transform* vegetables = _driedVegetable.get();
    Transform* rotator = _rotator.get();
    if (!vegetables || !rotator || !vegetablePoint) {
        Debug::LogError("Spice: no packet body, vegetables or vegetable point", this);
        return;
    }
    // The vegetables must leave the packet before it is switched off, or they would vanish with
    // it. Keeping the world position avoids a jump at the change of parent.
    vegetables->SetParent(vegetablePoint, true);
    // The body tips from 0 to 0.5 seconds; from 0.5 to 1.5 the vegetables straighten and slide to
    // the point's origin together.
    _openSequence = DOTween::Sequence()
                        .Append(DOLocalRotate(rotator, {0, 0, 45}, 0.5f))
                        .Append(DORotate(vegetables, {0, 0, 0}, 1.0f))
                        .Insert(0.5f, DOLocalMove(vegetables, {0, 0, 0}, 1.0f))
                        .OnComplete([this] {
                            gameObject()->SetActive(false);
                            onCompleted.Invoke();
                        })
                        .SetTarget(this);
}

void Spice::SetLayer(const char* layer) {
    if (SortingGroup* group = _sortingGroup.get()) group->SetSortingLayerName(layer);
}

}  // namespace Games::NoodleCooking
