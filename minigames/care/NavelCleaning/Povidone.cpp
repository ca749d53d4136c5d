/*
 * Watches the drag until the tip is over the navel in the active step, then takes the dropper from
 * the finger and plays the move and the drip. Two flags steer it: one holds back releases while
 * the drip runs, the other stays set so that it happens once.
 */
#include "minigames/care/NavelCleaning/Povidone.h"

#include "core/AudioController.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

namespace Games::NavelCleaning {

void Povidone::OnDeselected() {
    if (_isDropping) return;
    DraggableTool::OnDeselected();
    OnBack(true);
}

void Povidone::OnDrag(engine::Vector2 delta) {
    DraggableTool::OnDrag(delta);
    if (_isDropped || !IsActiveStep(CurrentStep())) return;
    engine::Transform* point = _checkPoint ? _checkPoint.get() : transform();
    engine::Vector3 p = point->position();
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({p.x, p.y}, _navelLayer);
    if (!hit) return;
    _isDropping = true;
    _isDropped = true;
    SetInteractable(false);
    // Copied by value, so the drip half a second later needs nothing from the collider.
    engine::Vector3 onto = hit->transform()->position();
    engine::DOMove(transform(), _targetPos, 0.5f).OnComplete([this, onto] { Drip(onto); }).SetTarget(this);
}

void Povidone::Drip(engine::Vector3 onto) {
    // Without a drop the event is still raised, so listeners waiting for it are not stuck.
    engine::SpriteRenderer* drop = _waterDropSR.get();
    if (!drop) {
        engine::Debug::LogError("Navel cleaning (Level25): the dropper has no drop; it drips nothing", this);
        _isDropping = false;
        SetInteractable(true);
        onDropped.Invoke();
        return;
    }
    drop->gameObject()->SetActive(true);
    if (_dropSfx && AudioController::HasInstance()) AudioController::Instance()->PlaySound(_dropSfx, 1, 0);
    engine::Transform* t = drop->transform();
    _dripSequence.Kill();
    _dripSequence = engine::DOTween::Sequence().SetTarget(this);
    // The drop grows until 0.5 s, is detached from the dropper, then falls until 1.5 s. The fade
    // runs from 0.5 to 1.0 s, so onDropped comes half a second before the dropper is unlocked.
    _dripSequence.Append(engine::DOScale(t, 1.0f, 0.5f))
        .AppendCallback([t] { t->SetParent(nullptr, true); })
        .Append(engine::DOMove(t, onto, 1.0f))
        .Insert(0.5f, engine::DOFade(drop, 0.0f, 0.5f).OnComplete([this] { onDropped.Invoke(); }))
        .OnComplete([this] {
            // Must be cleared first, or the release below would return early.
            _isDropping = false;
            SetInteractable(true);
            // Let go of the finger; if it had already lifted, the release runs here instead.
            auto* selectable = GetComponent<engine::FingerSelectable>();
            if (!selectable || !selectable->Deselect()) OnDeselected();
        });
}

}  // namespace Games::NavelCleaning
