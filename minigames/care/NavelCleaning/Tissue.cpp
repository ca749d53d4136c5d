/*
 * Polls for the target while the tissue is held in a soaking step, then takes over from the finger
 * to settle and fade in the stain. The step number picks the stain both when it is shown and when
 * it is hidden, so the step must not change in between.
 */
#include "minigames/care/NavelCleaning/Tissue.h"

#include "engine/input/FingerSelectable.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

namespace Games::NavelCleaning {

engine::SpriteRenderer* Tissue::SoakedLook(int step) const {
    if (step == kPusStep) return _dirtyPusSR.get();
    if (step == kPovidoneStep) return _dirtyNavel.get();
    return nullptr;
}

void Tissue::OnSelected() {
    DraggableTool::OnSelected();
    if (engine::Transform* visual = _visual.get()) {
        visual->SetLocalScale(engine::Vector3::zero());
        visual->gameObject()->SetActive(true);
        engine::DOScale(visual, 1.0f, 0.3f).SetTarget(this);
    }
    int step = CurrentStep();
    if (IsActiveStep(step) && (step == kPusStep || step == kPovidoneStep)) {
        // A new grab replaces any polling still running, so two routines never soak at once.
        StopCoroutine(_permeateCO);
        _permeateCO = StartCoroutine(IEPermeate());
    }
}

engine::Routine Tissue::IEPermeate() {
    engine::Collider2D* hit = nullptr;
    while (!hit) {
        engine::Vector3 p = transform()->position();
        hit = engine::Physics2D::OverlapPoint({p.x, p.y}, _targetLayer);
        // Yields for a frame between checks, so the tissue can be dragged on.
        if (!hit) co_await engine::WaitForNextFrame{};
    }
    _isPermeating = true;
    // From here the soak runs to its end: the releases below must not stop the routine they run in.
    _permeateCO.Reset();
    SetInteractable(false);
    engine::Vector3 target = hit->transform()->position();
    float distance = engine::Vector3::Distance(transform()->position(), target);
    // Time follows distance for a steady speed: 1.5 units at 3 per second take 0.5 seconds.
    co_await engine::DOMove(transform(), target, distance / _moveSpeed).SetTarget(this);
    if (engine::SpriteRenderer* look = SoakedLook(CurrentStep())) {
        look->gameObject()->SetActive(true);
        co_await engine::DOFade(look, 1.0f, 1.0f).SetTarget(this);
    }
    _isPermeating = false;
    SetInteractable(true);
    // Letting go through the touch facility runs the release; the release below then runs once more,
    // which nothing minds (it only sends the tissue back again).
    if (auto* selectable = GetComponent<engine::FingerSelectable>()) selectable->Deselect();
    OnDeselected();
    // Comes after the return because OnBack finds the stain by the current step; if a listener
    // moved the step on first, the stain would stay visible.
    onPermeated.Invoke();
}

void Tissue::OnDeselected() {
    // A finger lifted during the soak is ignored; the routine does the release itself.
    if (_isPermeating) return;
    DraggableTool::OnDeselected();
    StopCoroutine(_permeateCO);
    OnBack(true);
}

void Tissue::OnBack(bool enableSelect) {
    DraggableTool::OnBack(enableSelect);
    if (engine::Transform* visual = _visual.get()) {
        // The callback holds a reference it can test, in case the visual is gone when the shrink
        // ends.
        engine::Ref<engine::Transform> v(visual);
        engine::DOScale(visual, 0.0f, 0.3f)
            .OnComplete([v] {
                if (v) v->gameObject()->SetActive(false);
            })
            .SetTarget(this);
    }
    if (engine::SpriteRenderer* look = SoakedLook(CurrentStep())) look->gameObject()->SetActive(false);
}

}  // namespace Games::NavelCleaning
