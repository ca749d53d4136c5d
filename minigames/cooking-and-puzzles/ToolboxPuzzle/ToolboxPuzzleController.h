#pragma once
// The toolbox packing: every tool into its place in the holder, then the box shuts by itself (unless
// something lies in the way of its lid) and the level is won once it has risen.
#include <vector>

#include "core/LevelController.h"
#include "kit/Item.h"
#include "kit/SlotData.h"
#include "minigames/cooking-and-puzzles/ToolboxPuzzle/Toolbox.h"

namespace Games::ToolboxPuzzle {

class ToolboxPuzzleController : public LevelController {
public:
    // Set in the scene
    engine::Ref<Toolbox> _toolbox;
    std::vector<engine::Ref<Common::Item>> _items;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckCloseToolbox();

private:
    void OnItemHolded(const Common::SlotData& slot);
    void OnToolboxClosed();

    bool _isAllItemsHolded = false;  // once set it stays set
};

}  // namespace Games::ToolboxPuzzle
