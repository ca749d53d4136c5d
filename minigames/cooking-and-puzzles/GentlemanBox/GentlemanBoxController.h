#pragma once
// Packing the gentleman's case: every accessory into a slot, and the earrings in pairs side by side. The
// earrings are the listed items meant for the earring box; in list order, entries 0 and 1 are one pair, 2
// and 3 the next. The release that leaves everything packed with every pair adjacent wins.
#include "core/LevelController.h"
#include "kit/ItemRules.h"

namespace Games::GentlemanBox {

class GentlemanBoxController : public LevelController {
public:
    static constexpr const char* kEarringBoxId = "Earring-Box_9";

    // Set in the scene
    Games::Common::ItemList _items;  // every accessory of the level

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnItemSelected(bool isSelected);
    // Every pair in two slots next to each other; a last odd earring has no partner and is not compared.
    bool EarringsPaired() const;

private:
    Games::Common::ItemList _earringItems;
    Games::Common::ItemListeners _listeners;
};

}  // namespace Games::GentlemanBox
