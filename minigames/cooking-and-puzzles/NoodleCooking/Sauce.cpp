/*
 * Carries the packet from finger to cup by handing over from one tween to the next. A pick-up
 * enlarges it; a release looks for the drop zone under its centre and either sends it home or
 * moves it above the zone, and the end of that move starts the scissors. Their callback runs
 * OnCut, which plays the opening and reports completion.
 */
#include "minigames/cooking-and-puzzles/NoodleCooking/Sauce.h"

#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SelectableItem.h"

using namespace engine;

namespace Games::NoodleCooking {

void Sauce::Start() {
    SelectableBehaviour::Start();
    _startPos = transform()->position();
    _sortingGroup = GetComponent<SortingGroup>();
    // Inactive children are included, since OnCut picks the sprites by their index in this list.
    for (SpriteRenderer* r : GetComponentsInChildren<SpriteRenderer>(true)) _renderers.emplace_back(r);
}

void Sauce::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    Common::PlayKitSound(_selectSfx);
    SetLayer("SelectedItem");
    _sequence.Kill();
    _sequence = DOTween::Sequence().Append(DOScale(transform(), 1.2f, 0.5f)).SetTarget(this);
}

void Sauce::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    SetLayer("DeselectedItem");
    Transform* t = transform();
    Vector3 p = t->position();
    Collider2D* hit = Physics2D::OverlapPoint({p.x, p.y}, _layerMask);
    // Both outcomes start a new sequence, so the pick-up scaling must not go on pulling against
    // it.
    _sequence.Kill();
    if (!hit) {
        _sequence =
            DOTween::Sequence().Join(DOMove(t, _startPos, 0.5f)).Join(DOScale(t, 1.0f, 0.5f)).SetTarget(this);
        return;
    }
    // From here the packet belongs to the animation; a new pick-up would kill the sequence that
    // leads to the cut.
    if (FingerSelectable* s = selectable()) s->SetEnabled(false);
    _sequence = DOTween::Sequence()
                    .Join(DOMove(t, hit->transform()->position() + _offset, 0.5f))
                    .Join(DOScale(t, 1.0f, 0.5f))
                    .OnComplete([this] {
                        Scissor* scissor = _scissor.get();
                        Transform* point = _cuttingPoint.get();
                        if (!scissor || !point) {
                            Debug::LogError("Sauce: no scissors or cutting point", this);
                            return;
                        }
                        scissor->Cut(point->position(), [this] { OnCut(); });
                    })
                    .SetTarget(this);
}

// Timeline in seconds: 0 to 0.5 the whole packet fades into the cut one, 0.5 to 1 the mask opens,
// at 1 onCompleted is raised, 2.5 to 3 the flow fades, then the packet is switched off. Listeners
// therefore run while it is still visible.
void Sauce::OnCut() {
    auto renderer = [this](size_t i) { return i < _renderers.size() ? _renderers[i].get() : nullptr; };
    _flushSequence = DOTween::Sequence().SetTarget(this);
    if (SpriteRenderer* whole = renderer(0))
        _flushSequence.Insert(0, DOFade(whole, 0, 0.5f).SetEase(EaseType::OutSine));
    if (SpriteRenderer* cut = renderer(1))
        _flushSequence.Insert(0, DOFade(cut, 1, 0.5f).SetEase(EaseType::InSine));
    if (Transform* mask = _mask.get())
        _flushSequence.Insert(0.5f, DOScaleY(mask, 1, 0.5f).SetEase(EaseType::InSine));
    _flushSequence.InsertCallback(1.0f, [this] { onCompleted.Invoke(); });
    if (SpriteRenderer* flow = renderer(2)) _flushSequence.Insert(2.5f, DOFade(flow, 0, 0.5f));
    _flushSequence.OnComplete([this] { gameObject()->SetActive(false); });
}

void Sauce::SetLayer(const char* layer) {
    if (SortingGroup* group = _sortingGroup.get()) group->SetSortingLayerName(layer);
}

}  // namespace Games::NoodleCooking
