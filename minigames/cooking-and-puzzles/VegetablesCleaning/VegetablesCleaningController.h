#pragma once
// Washing and cutting vegetables: won once six vegetables are cut, every cut piece is put away, every
// scrap thrown out and the water turned off. Each condition, once met, stays met.
#include <utility>
#include <vector>

#include "core/LevelController.h"
#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Garbage.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Sink.h"

namespace Games::VegetablesCleaning {

class VegetablesCleaningController : public LevelController {
public:
    static constexpr int kVegetables = 6;

    // Set in the scene
    engine::Ref<Sink> _sink;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether some cut pieces are still waiting to be put away.
    bool HasItem() const;
    // A vegetable was cut: its pieces and scraps come out and count from now on.
    void AddItem(Common::Item* item, const std::vector<engine::Ref<Garbage>>& garbages);
    void CheckComplete();

private:
    void OnSinkStateChanged();
    void OnItemHolded(const Common::SlotData& slot);
    void OnGarbageDropped();

    // Per cut vegetable: its pieces and its scraps, in the order they were cut.
    std::vector<std::pair<engine::Ref<Common::Item>, std::vector<engine::Ref<Garbage>>>> _vegetablesDict;
    bool _isAllItemHolded = false, _isAllGarbageDropped = false, _isSinkOff = false;
    bool _won = false;
};

}  // namespace Games::VegetablesCleaning
