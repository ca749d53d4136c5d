#pragma once
// Glasses and bottles put back on the shelf from the tray. Each kind has its own box; the level is won
// once every piece stands in a slot and, within each kind, the pieces stand side by side in list order
// (either way round).
#include <vector>

#include "core/LevelController.h"
#include "kit/Item.h"
#include "kit/Toolbox.h"

namespace Games::GlassCupPuzzle {

class GlassCupPuzzleController : public LevelController {
public:
    static constexpr const char* kGlassBoxId = "Glass-Box_0";
    static constexpr const char* kBottleBoxId = "Bottle-Box_1";

    // Set in the scene
    engine::Ref<Common::Toolbox> _trayToolbox;
    std::vector<engine::Ref<Common::Item>> _items;  // in the order the rule checks

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // True when neighbours of the list stand in slots one apart (a list of one or none always passes).
    static bool StandInOrder(const std::vector<int>& slotIndexes);

private:
    void OnItemHolded(const Common::SlotData& slot);
    static bool StandInOrder(const std::vector<engine::Ref<Common::Item>>& items);

    std::vector<engine::Ref<Common::Item>> _glassItems;
    std::vector<engine::Ref<Common::Item>> _bottleItems;
};

}  // namespace Games::GlassCupPuzzle
