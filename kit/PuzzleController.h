#pragma once
// A level won when every listed piece sits in a slot: each release checks them all.
#include <vector>

#include "core/LevelController.h"
#include "kit/Item.h"

class PuzzleController : public LevelController {
public:
    // Set in the scene
    std::vector<engine::Ref<Games::Common::Item>> _items;

    void Start() override;
    // Overrides call the base.
    void OnDestroy() override;

    // On a release, wins the level once no listed piece is left outside a slot.
    virtual void OnItemSelected(bool isSelected);

private:
    std::vector<int> _selectedTokens;  // one per entry of _items
};
