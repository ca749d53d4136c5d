#pragma once
// The hotpot: the ingredients into the pot, then a tap on the stove lights it, the pot boils and the
// level is won a little later.
#include "engine/tween/Tween.h"
#include "kit/PuzzleController.h"
#include "minigames/cooking-and-puzzles/HotpotParty/Hotpot.h"
#include "minigames/cooking-and-puzzles/HotpotParty/Kitchen.h"

namespace Games::HotpotParty {

class HotpotPartyController : public PuzzleController {
public:
    static constexpr float kWinDelay = 2.5f;

    // Set in the scene
    engine::Ref<Kitchen> _kitchen;
    engine::Ref<Hotpot> _hotpot;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Replaces the base's rule: a full pot makes the stove touchable, it does not win.
    void OnItemSelected(bool isSelected) override;

private:
    void OnKitchenSelected(bool isSelected);

    engine::Tween _winCall;
};

}  // namespace Games::HotpotParty
