/*
 * Handles the tea leaves and holds the two list helpers that Phone and HintItem share.
 * ListenHolded keeps one token per list position, and each hold event reruns AllHeld over the
 * whole list, so the order of placing does not matter. Letting the leaves go over a collider with
 * a Bottle calls its UpdateVisual and hides them; anywhere else, only their sorting layer changes
 * back.
 */
#include "minigames/cooking-and-puzzles/AfternoonTea/Tea.h"

#include <algorithm>

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/Bottle.h"

using namespace engine;

namespace Games::AfternoonTea {

bool AllHeld(const std::vector<Ref<Common::Item>>& items) {
    // An empty list counts as all held, because all_of is true when there is nothing to test.
    return std::all_of(items.begin(), items.end(), [](const Ref<Common::Item>& i) { return !i || i->IsHolded(); });
}

void ListenHolded(const std::vector<Ref<Common::Item>>& items, std::vector<int>& tokens, bool on, const Object* owner,
                  const std::function<void(const Common::SlotData&)>& handler) {
    if (on) {
        // Tokens match items by index, with 0 left for a missing entry, so the list must keep its
        // order until the handlers are removed.
        tokens.assign(items.size(), 0);
        for (size_t i = 0; i < items.size(); ++i)
            if (Common::Item* item = items[i].get()) tokens[i] = item->onHolded.Add(handler, owner);
        return;
    }
    for (size_t i = 0; i < items.size() && i < tokens.size(); ++i)
        if (Common::Item* item = items[i].get()) item->onHolded.Remove(tokens[i]);
    tokens.clear();
}

void Tea::Awake() {
    _renderer = GetComponentInChildren<SpriteRenderer>();
}

// The scene lists the items after the component is made, so the wiring waits for the start.
void Tea::Start() {
    _started = true;
    OnEnable();
}

void Tea::OnEnable() {
    if (!_started || _subscribed) return;
    _subscribed = true;
    ListenHolded(_items, _tokens, true, this, [this](const Common::SlotData& d) { OnItemHolded(d); });
}

void Tea::OnDisable() {
    if (!_subscribed) return;
    _subscribed = false;
    ListenHolded(_items, _tokens, false, this, {});
}

void Tea::OnSelected() {
    if (_selectSfx) AudioController::Instance()->PlaySound(_selectSfx, 1.0f, 0.0f);
    if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName("SelectedItem");
}

void Tea::OnDeselected() {
    if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName("DeselectedItem");
    Vector3 p = transform()->position();
    Collider2D* hit = Physics2D::OverlapPoint({p.x, p.y}, _layerMask);
    // A collider on the right layer is not enough: without a Bottle on the same object the drop
    // does nothing.
    Bottle* teapot = hit ? hit->GetComponent<Bottle>() : nullptr;
    if (!teapot) return;
    if (_holdSfx) AudioController::Instance()->PlaySound(_holdSfx, 1.0f, 0.0f);
    teapot->UpdateVisual();
    gameObject()->SetActive(false);
}

void Tea::OnItemHolded(const Common::SlotData&) {
    if (AllHeld(_items)) onHinted.Invoke();
}

}  // namespace Games::AfternoonTea
