/*
 * Turns three kinds of event into a single win. AddItem records a cut vegetable's pieces and
 * scraps and subscribes to them; the sink, piece and scrap handlers then raise one flag apiece and
 * call CheckComplete, which waits for all three. The flags are independent, so the conditions may
 * be met in any order.
 */
#include "minigames/cooking-and-puzzles/VegetablesCleaning/VegetablesCleaningController.h"

#include <algorithm>

#include "core/GameController.h"
#include "engine/tween/Tween.h"
#include "kit/SceneValue.h"

using namespace engine;

namespace Games::VegetablesCleaning {

void VegetablesCleaningController::Start() {
    LevelController::Start();
    if (!_sink) Common::ReportBadSceneValue(this, "VegetablesCleaning: _sink is not set, so the water never counts as off");
}

void VegetablesCleaningController::OnEnable() {
    LevelController::OnEnable();
    if (Sink* sink = _sink.get()) sink->onStateChanged.Add(this, &VegetablesCleaningController::OnSinkStateChanged);
}

void VegetablesCleaningController::OnDisable() {
    LevelController::OnDisable();
    if (Sink* sink = _sink.get()) sink->onStateChanged.Remove(this, &VegetablesCleaningController::OnSinkStateChanged);
    for (auto& [item, garbages] : _vegetablesDict) {
        if (Common::Item* i = item.get()) i->onHolded.Remove(this, &VegetablesCleaningController::OnItemHolded);
        for (auto& g : garbages)
            if (Garbage* scrap = g.get()) scrap->onDropped.Remove(this, &VegetablesCleaningController::OnGarbageDropped);
    }
}

// False for an empty list too, so OnItemHolded checks the number of cut vegetables before it
// relies on this. A null piece counts as nothing to wait for.
bool VegetablesCleaningController::HasItem() const {
    return std::any_of(_vegetablesDict.begin(), _vegetablesDict.end(),
                       [](const auto& entry) { return entry.first && !entry.first->IsHolded(); });
}

void VegetablesCleaningController::AddItem(Common::Item* item, const std::vector<Ref<Garbage>>& garbages) {
    if (item) {
        item->onHolded.Add(this, &VegetablesCleaningController::OnItemHolded);
        item->gameObject()->SetActive(true);
    }
    for (const auto& g : garbages)
        if (Garbage* scrap = g.get()) {
            scrap->gameObject()->SetActive(true);
            scrap->onDropped.Add(this, &VegetablesCleaningController::OnGarbageDropped);
        }
    // Stored even when the item is null, so the vegetable still counts towards kVegetables.
    _vegetablesDict.emplace_back(item, garbages);
}

void VegetablesCleaningController::OnSinkStateChanged() {
    const Sink* sink = _sink.get();
    if (sink && !sink->IsWatering()) _isSinkOff = true;
    CheckComplete();
}

void VegetablesCleaningController::OnItemHolded(const Common::SlotData&) {
    // With five vegetables cut and all their pieces on the plate, HasItem is already false; the
    // size test keeps that from counting as done.
    if (static_cast<int>(_vegetablesDict.size()) < kVegetables || HasItem()) return;
    _isAllItemHolded = true;
    CheckComplete();
}

void VegetablesCleaningController::OnGarbageDropped() {
    if (static_cast<int>(_vegetablesDict.size()) < kVegetables) return;
    // One scrap still lying anywhere ends the check; the last drop gets through the loop.
    for (const auto& entry : _vegetablesDict)
        for (const auto& g : entry.second)
            if (g && !g->IsDropped()) return;
    _isAllGarbageDropped = true;
    CheckComplete();
}

void VegetablesCleaningController::CheckComplete() {
    if (!_isAllItemHolded || !_isAllGarbageDropped || !_isSinkOff || _won) return;
    // Set before the delay, so a further event within that half second cannot schedule a second
    // win.
    _won = true;
    DelayedCall(0.5f, [] { GameController::Instance()->GameWin(); }, true).SetTarget(this);
}

}  // namespace Games::VegetablesCleaning
