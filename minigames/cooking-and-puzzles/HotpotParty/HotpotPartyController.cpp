/*
 * Runs the end of the hotpot game in two stages: once the ingredients are all in place the kitchen
 * becomes clickable, and selecting it boils the pot and wins after a delay. The kitchen must be
 * set before OnEnable, which is where its event is attached.
 */
#include "minigames/cooking-and-puzzles/HotpotParty/HotpotPartyController.h"

#include <algorithm>

#include "core/GameController.h"
#include "kit/SceneValue.h"

namespace Games::HotpotParty {

using Games::Common::Item;

void HotpotPartyController::Start() {
    PuzzleController::Start();
    if (!_kitchen) Games::Common::ReportBadSceneValue(this, "_kitchen is unset: the pot can never be lit");
    if (!_hotpot) Games::Common::ReportBadSceneValue(this, "_hotpot is unset");
}

void HotpotPartyController::OnEnable() {
    PuzzleController::OnEnable();
    if (Kitchen* k = _kitchen.get()) k->onSelected.Add(this, &HotpotPartyController::OnKitchenSelected);
}

void HotpotPartyController::OnDisable() {
    if (Kitchen* k = _kitchen.get()) k->onSelected.Remove(this, &HotpotPartyController::OnKitchenSelected);
    PuzzleController::OnDisable();
}

void HotpotPartyController::OnDestroy() {
    _winCall.Kill();
    PuzzleController::OnDestroy();
}

void HotpotPartyController::OnItemSelected(bool isSelected) {
    if (isSelected) return;
    // An unset entry counts as held, so a gap in the list cannot block the kitchen.
    bool allHeld = std::all_of(_items.begin(), _items.end(),
                               [](const engine::Ref<Item>& item) { return !item || item->IsHolded(); });
    if (allHeld)
        if (Kitchen* k = _kitchen.get()) k->EnableClick(true);
}

void HotpotPartyController::OnKitchenSelected(bool isSelected) {
    if (!isSelected) return;
    // Clicks go off first, so a second tap cannot start another boil and another win call.
    if (Kitchen* k = _kitchen.get()) k->EnableClick(false);
    if (Hotpot* pot = _hotpot.get()) pot->Boil();
    _winCall = engine::DelayedCall(kWinDelay, [] { GameController::Instance()->GameWin(); }).SetTarget(this);
}

}  // namespace Games::HotpotParty
