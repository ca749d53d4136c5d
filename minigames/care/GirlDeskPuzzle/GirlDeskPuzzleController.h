#pragma once
// The girl's desk: dusted first, then tidied. Once the duster has left, the places for the things and a
// sparkle show; the hold of the last thing in a place wins.
#include <vector>

#include "core/LevelController.h"
#include "kit/Item.h"
#include "minigames/care/GirlDeskPuzzle/Duster.h"

namespace Games::GirlDeskPuzzle {

class GirlDeskPuzzleController : public LevelController {
public:
    // Set in the scene
    engine::Ref<engine::GameObject> _itemBoxContainer;  // hidden until the desk is dusted
    engine::Ref<engine::GameObject> _cleaningEffect;
    engine::Ref<Duster> _duster;
    std::vector<engine::Ref<Common::Item>> _items;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDusterCompleted();
    void OnItemHolded(const Common::SlotData& slot);
};

}  // namespace Games::GirlDeskPuzzle
