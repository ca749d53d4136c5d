/*
 * Decides, when the finger lets the protector go, whether it lies on the phone: it must touch the
 * slot and nothing else on the check layers. If so it snaps there for good and tells its
 * listeners; if not it stays where it was dropped.
 */
#include "minigames/care/PhoneCleaning/ScreenProtector.h"

#include "engine/physics/Physics2D.h"
#include "kit/SelectableItem.h"

namespace Games::PhoneCleaning {

void ScreenProtector::Awake() {
    SelectableBehaviour::Awake();
    _collider = GetComponent<engine::BoxCollider2D>();
}

void ScreenProtector::OnSelected(engine::TouchController* select) {
    // Off while held; both outcomes in OnDeselected switch it on again.
    if (auto* c = _collider.get()) c->SetEnabled(false);
    SelectableBehaviour::OnSelected(select);
    Games::Common::PlayKitSound(_selectSfx);
}

void ScreenProtector::OnDeselected(engine::TouchController* select) {
    engine::BoxCollider2D* own = _collider.get();
    engine::Vector3 p = transform()->position();
    engine::Vector2 size = own ? own->size() : engine::Vector2{};
    std::vector<engine::Collider2D*> hits =
        engine::Physics2D::OverlapBoxAll({p.x, p.y}, size, 90.0f, _checkLayer);
    // Over the phone's slot and nothing else of the check layers.
    if (hits.size() == 1 && hits[0]->gameObject()->CompareTag("Player")) {
        _isHolded = true;
        // From here on it can't be picked up again, so the step closes only once.
        if (engine::FingerSelectable* s = selectable()) s->SetEnabled(false);
        transform()->SetPosition(hits[0]->transform()->position());
        if (auto* r = _raycaster.get()) r->SetEnabled(true);
        if (own) own->SetEnabled(true);
        ShowBubbles();
        // Last, because the listener closes the step and expects the bubbles and the raycaster to
        // be ready.
        _onHolded.Invoke();
    } else if (own) {
        own->SetEnabled(true);
    }
    SelectableBehaviour::OnDeselected(select);
    Games::Common::PlayKitSound(_dropSfx);
}

void ScreenProtector::OnCoverPeeled() {
    ShowBubbles();
}

void ScreenProtector::ShowBubbles() {
    for (auto& b : _bubbles)
        if (engine::GameObject* bubble = b.get()) bubble->SetActive(true);
}

}  // namespace Games::PhoneCleaning
