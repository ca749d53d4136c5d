#include "kit/PuzzleController.h"

#include <algorithm>

#include "core/GameController.h"

void PuzzleController::Start() {
    LevelController::Start();
    _selectedTokens.assign(_items.size(), 0);
    for (size_t i = 0; i < _items.size(); ++i)
        if (Games::Common::Item* item = _items[i].get())
            // Through the virtual slot, so a mini-game's override hears the selections.
            _selectedTokens[i] =
                item->onSelected.Add([this](bool isSelected) { OnItemSelected(isSelected); }, this);
}

void PuzzleController::OnDestroy() {
    LevelController::OnDestroy();
    for (size_t i = 0; i < _items.size() && i < _selectedTokens.size(); ++i)
        if (Games::Common::Item* item = _items[i].get()) item->onSelected.Remove(_selectedTokens[i]);
    _selectedTokens.clear();
}

void PuzzleController::OnItemSelected(bool isSelected) {
    if (isSelected) return;
    // The kit announces the release after the piece has settled or fallen back, so it counts as it is now.
    bool allPlaced =
        std::all_of(_items.begin(), _items.end(),
                    [](const engine::Ref<Games::Common::Item>& item) { return !item || item->IsHolded(); });
    if (allPlaced) GameController::Instance()->GameWin();
}
