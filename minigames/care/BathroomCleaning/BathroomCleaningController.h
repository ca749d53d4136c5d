#pragma once
// The bathroom: the sink and the mirror wiped clean and every toiletry put away wins. Whichever comes
// last decides the moment: the last item settling after the cleaning wins at once, a cleaning check
// that finds the items already away wins a second later.
#include <vector>

#include "core/LevelController.h"
#include "kit/Item.h"
#include "minigames/care/BathroomCleaning/Surfaces.h"

namespace Games::BathroomCleaning {

class BathroomCleaningController : public LevelController {
public:
    // Set in the scene
    engine::Ref<Sink> _sink;
    engine::Ref<Mirror> _mirror;
    std::vector<engine::Ref<Common::Item>> _items;

    bool IsSinkCleaned() const { return _isSinkCleaned; }
    bool IsMirrorCleaned() const { return _isMirrorCleaned; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Wired to the tissue's release.
    void CheckCleaned();

private:
    void OnItemHolded(const Common::SlotData& slot);
    bool AllHolded() const;
    void LockItems();

    bool _isSinkCleaned = false;
    bool _isMirrorCleaned = false;
};

}  // namespace Games::BathroomCleaning
