#pragma once
// The cutting board: one washed vegetable at a time, and only once the last one's pieces are put away.
#include "engine/core/Core.h"
#include "kit/ItemBox.h"

namespace Games::VegetablesCleaning {

class VegetablesCleaningController;

class CuttingBoard : public Common::ItemBox {
public:
    void Start() override;
    bool TryAddItem(Common::Item* item, Common::SlotData*& slotData) override;
    void OnHolded(int index) override;

private:
    engine::Ref<VegetablesCleaningController> _controller;
};

}  // namespace Games::VegetablesCleaning
