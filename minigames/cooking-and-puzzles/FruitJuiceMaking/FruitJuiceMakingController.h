#pragma once
// The fruit juice: blended, poured into the cup and decorated; the level is won the moment the last
// decoration (the straw among them) is in place.
#include <vector>

#include "core/LevelController.h"
#include "kit/Item.h"

namespace Games::FruitJuiceMaking {

class FruitJuiceMakingController : public LevelController {
public:
    // Set in the scene
    std::vector<engine::Ref<Games::Common::Item>> _items;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHolded();
    std::vector<int> _tokens;
};

}  // namespace Games::FruitJuiceMaking
