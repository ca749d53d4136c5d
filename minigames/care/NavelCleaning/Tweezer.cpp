/*
 * Runs one pluck at a time as a chain of timed steps: a drag finds a bit under the check point,
 * Pluck fixes it to the tweezer and pulls both down, the bit falls off, and half a second later
 * the tweezer is handed back and the bit counted. _isPicking spans the whole chain, so drags and
 * deselections in between start nothing new.
 */
#include "minigames/care/NavelCleaning/Tweezer.h"

#include "core/AudioController.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"

namespace Games::NavelCleaning {

void Tweezer::OnDeselected() {
    if (_isPicking) return;
    DraggableTool::OnDeselected();
    OnBack(true);
}

void Tweezer::OnDrag(engine::Vector2 delta) {
    DraggableTool::OnDrag(delta);
    if (_isPicking || _count >= kBits || !IsActiveStep(CurrentStep())) return;
    engine::Transform* point = _checkPoint ? _checkPoint.get() : transform();
    engine::Vector3 p = point->position();
    if (engine::Collider2D* bit = engine::Physics2D::OverlapPoint({p.x, p.y}, _dirtLayer)) Pluck(bit);
}

void Tweezer::Pluck(engine::Collider2D* bitCollider) {
    _isPicking = true;
    SetInteractable(false);
    // With its collider off, this bit can't be found again by a later drag's overlap test.
    bitCollider->SetEnabled(false);
    engine::Transform* bit = bitCollider->transform();
    if (auto* r = bit->GetComponent<engine::SpriteRenderer>()) {
        r->SetSortingLayerName("SelectedItem");
        r->sortingOrder = 1;
    }
    engine::Transform* point = _checkPoint ? _checkPoint.get() : transform();
    bit->SetParent(transform(), true);
    bit->SetLocalPosition(transform()->InverseTransformPoint(point->position()));
    engine::Ref<engine::Transform> bitRef(bit);
    engine::DOLocalMoveY(transform(), -7.0f, 1.0f)
        .OnComplete([this, bitRef] {
            if (engine::Transform* b = bitRef.get()) {
                b->SetParent(nullptr, true);
                float y = b->position().y;
                // The bit falls at an average of _dropSpeed: from y = -7 it has 13 units to go, so
                // 1.3 s at the default 10.
                engine::DOMoveY(b, -20.0f, (y + 20.0f) / _dropSpeed).SetEase(engine::EaseType::InSine).SetTarget(b);
            }
            if (_dropSfx && AudioController::HasInstance()) AudioController::Instance()->PlaySound(_dropSfx, 1, 0);
            engine::DelayedCall(0.5f, [this] {
                // Must be cleared before the deselection below, which OnDeselected would otherwise
                // ignore, skipping its OnBack call.
                _isPicking = false;
                SetInteractable(true);
                auto* selectable = GetComponent<engine::FingerSelectable>();
                if (!selectable || !selectable->Deselect()) OnDeselected();
                if (++_count == kBits) onCleaned.Invoke();
            }, true).SetTarget(this);
        })
        .SetTarget(this);
}

}  // namespace Games::NavelCleaning
