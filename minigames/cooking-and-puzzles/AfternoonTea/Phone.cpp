/*
 * Waits for two conditions that may come in either order, the filled cup and the held items, and
 * invokes onHinted from whichever handler finds both met. Letting the phone go tests them again
 * and then looks for a collider of _layerMask under its position; a hit hides the phone and raises
 * onCompleted. The cup counts as complete as soon as it is filled, so a drop can succeed while the
 * tea is still rising.
 */
#include "minigames/cooking-and-puzzles/AfternoonTea/Phone.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/Tea.h"

using namespace engine;

namespace Games::AfternoonTea {

bool Phone::NotReady() const {
    return !AllHeld(_items);
}

// The scene sets the cup and the items after the component is made, so the wiring waits for the start.
void Phone::Start() {
    _renderer = GetComponentInChildren<SpriteRenderer>();
    _started = true;
    Subscribe(true);
}

void Phone::OnEnable() {
    if (_started) Subscribe(true);
}

void Phone::OnDisable() {
    Subscribe(false);
}

void Phone::Subscribe(bool on) {
    // Start, OnEnable and OnDisable all come through here, so a repeated request must not add the
    // handlers twice.
    if (_subscribed == on) return;
    _subscribed = on;
    ListenHolded(_items, _tokens, on, this, [this](const Common::SlotData& d) { OnItemHolded(d); });
    if (Cup* cup = _cup.get()) {
        if (on)
            cup->onCompleted.Add(this, &Phone::OnCupCompleted);
        else
            cup->onCompleted.Remove(this, &Phone::OnCupCompleted);
    }
}

void Phone::OnSelected() {
    if (_selectSfx) AudioController::Instance()->PlaySound(_selectSfx, 1.0f, 0.0f);
    if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName("SelectedItem");
}

void Phone::OnDeselected() {
    if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName("DeselectedItem");
    Cup* cup = _cup.get();
    if (!cup || !cup->IsCompelted() || NotReady()) return;
    Vector3 p = transform()->position();
    if (!Physics2D::OverlapPoint({p.x, p.y}, _layerMask)) return;
    if (_captureSfx) AudioController::Instance()->PlaySound(_captureSfx, 1.0f, 0.0f);
    gameObject()->SetActive(false);
    onCompleted.Invoke();
}

void Phone::OnItemHolded(const Common::SlotData&) {
    Cup* cup = _cup.get();
    if (cup && cup->IsCompelted() && !NotReady()) onHinted.Invoke();
}

void Phone::OnCupCompleted() {
    if (!NotReady()) onHinted.Invoke();
}

}  // namespace Games::AfternoonTea
