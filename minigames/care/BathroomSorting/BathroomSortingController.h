#pragma once
// Tidying the bathroom: the fittings are cleaned in three tool steps (detergent, scrubber, shower) and the
// loose things put away on the shelf, in either order; the level is won once both are done.
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "kit/CleaningTool.h"
#include "kit/ItemRules.h"

namespace Games::BathroomSorting {

class BathroomSortingController : public CleaningController {
public:
    // Set in the scene
    engine::Ref<Games::Common::CleaningTool> _detergent;
    engine::Ref<Games::Common::CleaningTool> _scrubber;
    engine::Ref<Games::Common::CleaningTool> _shower;
    std::vector<engine::Ref<PaintableTexture>> _bleachTextures;  // one per fitting
    std::vector<engine::Ref<PaintableTexture>> _foamTextures;
    std::vector<engine::Ref<PaintableTexture>> _dirtTextures;
    Games::Common::ItemList _items;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDetergentSelected(bool isSelected);
    void OnScrubberSelected(bool isSelected);
    void OnShowerSelected(bool isSelected);
    void OnItemHolded(const Games::Common::SlotData& slot);

private:
    // The three tool steps are behind us.
    static bool ToolsDone() { return CurrentStep() > 3; }
    Games::Common::ItemListeners _listeners;
};

}  // namespace Games::BathroomSorting
