/*
 * Pours jam from a ladle into a jar. A release over a jar moves and tilts the ladle, then a
 * coroutine starts the jar's filling and shrinks the ladle's own jam over the same duration, and
 * Back brings the ladle home. The jar reports through its own event when its tween ends,
 * independently of the ladle.
 */
#include "minigames/cooking-and-puzzles/PeachJamMaking/Jars.h"

#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SelectableItem.h"

using namespace engine;

namespace Games::PeachJamMaking {

namespace {
constexpr float kMoveTime = 0.3f;
}

void JarBox::OnPour(float duration) {
    Transform* water = _water.get();
    // The cover is lifted to the front layer while the jam rises, and goes back to Default once
    // the jar is full.
    if (SpriteRenderer* cover = _cover.get()) cover->SetSortingLayerName("SelectedItem");
    if (!water) {
        Debug::LogError("PeachJamMaking: the jar has no jam to show", this);
        return;
    }
    water->gameObject()->SetActive(true);
    _fill.Kill();
    _fill = DOScale(water, 1.0f, duration)
                .SetEase(EaseType::InQuad)
                .OnComplete([this] {
                    if (SpriteRenderer* cover = _cover.get()) cover->SetSortingLayerName("Default");
                    // Set before the event, so listeners already find the jar filled.
                    _isFilled = true;
                    _onFilled.Invoke();
                })
                .SetTarget(this);
}

void Pourer::Start() {
    SelectableBehaviour::Start();
    // Kept in local space because Back returns with a local move.
    _startPos = transform()->localPosition();
    if (!_collider) _collider = GetComponent<BoxCollider2D>();
    if (!_sortingGroup) _sortingGroup = GetComponent<SortingGroup>();
}

void Pourer::OnSelected(TouchController* select) {
    Common::PlayKitSound(_selectSfx);
    // Off while held; a missed drop turns it on again, as the ladle could not be picked up
    // otherwise.
    if (BoxCollider2D* c = _collider.get()) c->SetEnabled(false);
    if (SortingGroup* g = _sortingGroup.get()) g->SetSortingLayerName("SelectedItem");
    _sequence.Kill();
    _sequence = DOTween::Sequence().Append(DOScale(transform(), _selectedSize, kMoveTime)).SetTarget(this);
    SelectableBehaviour::OnSelected(select);
}

void Pourer::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    BoxCollider2D* collider = _collider.get();
    Vector3 p = transform()->position();
    // Tests the ladle's whole box and not its centre, so touching the jar with an edge is enough.
    // The size can still be read with the collider switched off.
    Collider2D* hit =
        collider ? Physics2D::OverlapBox({p.x, p.y}, collider->size(), 0, _targetLayer) : nullptr;
    JarBox* jar = hit ? hit->GetComponentInParent<JarBox>() : nullptr;
    if (!jar) {
        if (collider) collider->SetEnabled(true);
        Back();
        return;
    }
    // Its collider stays off: the ladle pours once.
    _sequence.Kill();
    // The coroutine starts only when the ladle is in place and tilted, 0.3 seconds after the
    // release.
    _sequence = DOTween::Sequence()
                    .Join(DOLocalMove(transform(), _pourPos, kMoveTime))
                    .Join(DOLocalRotate(transform(), _pourRot, kMoveTime))
                    .OnComplete([this, ref = Ref<JarBox>(jar)] { StartCoroutine(IEPour(ref)); })
                    .SetTarget(this);
}

// The stream shows for half a second before the jar begins to fill. The jar is looked up again
// after that wait, as it may be gone.
Routine Pourer::IEPour(Ref<JarBox> jar) {
    if (GameObject* fx = _waterEffect.get()) fx->SetActive(true);
    co_await WaitForSeconds(0.5f);
    if (JarBox* j = jar.get()) j->OnPour(_pourDuration);
    if (Transform* water = _water.get()) {
        // Waiting for this tween keeps the ladle tilted for the whole pour; without any jam of its
        // own it goes back at once.
        co_await DOScale(water, _waterSize, _pourDuration).SetTarget(this);
        water->gameObject()->SetActive(false);
    }
    if (GameObject* fx = _waterEffect.get()) fx->SetActive(false);
    Back();
}

// Serves both a missed drop and a finished pour, so it resets position, tilt and size whichever of
// them changed.
void Pourer::Back() {
    if (SortingGroup* g = _sortingGroup.get()) g->SetSortingLayerName("DeselectedItem");
    Transform* t = transform();
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalMove(t, _startPos, kMoveTime))
                    .Join(DOLocalRotate(t, Vector3::zero(), kMoveTime))
                    .Join(DOScale(t, 1.0f, kMoveTime))
                    .SetTarget(this);
}

}  // namespace Games::PeachJamMaking
