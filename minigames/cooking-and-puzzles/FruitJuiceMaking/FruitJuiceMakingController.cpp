/*
 * Watches the level's items and wins the game once all are held. OnEnable subscribes to each item
 * and OnDisable removes those subscriptions, using tokens stored at the same index as the item.
 */
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/FruitJuiceMakingController.h"

#include <algorithm>

#include "core/GameController.h"

namespace Games::FruitJuiceMaking {

void FruitJuiceMakingController::OnEnable() {
    LevelController::OnEnable();
    _tokens.assign(_items.size(), 0);
    for (size_t i = 0; i < _items.size(); ++i)
        if (Games::Common::Item* item = _items[i].get())
            _tokens[i] = item->onHolded.Add([this](const Games::Common::SlotData&) { OnHolded(); }, this);
}

void FruitJuiceMakingController::OnDisable() {
    LevelController::OnDisable();
    for (size_t i = 0; i < _items.size() && i < _tokens.size(); ++i)
        if (Games::Common::Item* item = _items[i].get()) item->onHolded.Remove(_tokens[i]);
    _tokens.clear();
}

void FruitJuiceMakingController::OnHolded() {
    bool allPlaced = std::all_of(_items.begin(), _items.end(), [](const engine::Ref<Games::Common::Item>& i) {
        // An empty reference counts as placed, so a missing item does not block the win.
        return !i || i->IsHolded();
    });
    if (allPlaced) GameController::Instance()->GameWin();
}

}  // namespace Games::FruitJuiceMaking
