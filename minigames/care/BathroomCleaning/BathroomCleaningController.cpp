/*
 * Decides when the bathroom is won: both surfaces clean and the items in their slots. The tissue's
 * release calls CheckCleaned, which reads the surfaces anew and stores two flags; an item settling
 * calls OnItemHolded, which relies on those flags and does not ask the surfaces itself. So a wiped
 * surface counts for an item only after a release has checked it.
 */
#include "minigames/care/BathroomCleaning/BathroomCleaningController.h"

#include <string>

#include "core/GameController.h"
#include "engine/tween/Tween.h"
#include "kit/SceneValue.h"

namespace Games::BathroomCleaning {

using Common::Item;

void BathroomCleaningController::Start() {
    LevelController::Start();
    if (!_sink) Common::ReportBadSceneValue(this, "BathroomCleaning: _sink is not set, the level cannot be won");
    if (!_mirror) Common::ReportBadSceneValue(this, "BathroomCleaning: _mirror is not set, the level cannot be won");
    for (size_t i = 0; i < _items.size(); ++i)
        if (!_items[i]) Common::ReportBadSceneValue(this, "BathroomCleaning: _items[" + std::to_string(i) + "] is not set");
}

void BathroomCleaningController::OnEnable() {
    LevelController::OnEnable();
    for (const auto& i : _items)
        if (Item* item = i.get()) item->onHolded.Add(this, &BathroomCleaningController::OnItemHolded);
}

void BathroomCleaningController::OnDisable() {
    for (const auto& i : _items)
        if (Item* item = i.get()) item->onHolded.Remove(this, &BathroomCleaningController::OnItemHolded);
    LevelController::OnDisable();
}

bool BathroomCleaningController::AllHolded() const {
    // Unset references are skipped, so an empty list counts as all put away.
    for (const auto& i : _items)
        if (Item* item = i.get(); item && !item->IsHolded()) return false;
    return true;
}

void BathroomCleaningController::LockItems() {
    for (const auto& i : _items)
        if (Item* item = i.get()) item->EnableSelectable(false, false);
}

void BathroomCleaningController::CheckCleaned() {
    Sink* sink = _sink.get();
    Mirror* mirror = _mirror.get();
    // A missing surface reads as not clean, which leaves a scene without one unwinnable.
    _isSinkCleaned = sink && sink->IsCleaned();
    _isMirrorCleaned = mirror && mirror->IsCleaned();
    if (!_isSinkCleaned || !_isMirrorCleaned || !AllHolded()) return;
    // The items are locked before the delay starts, so none can be pulled out again in the second
    // before the win.
    LockItems();
    engine::DelayedCall(1.0f, [] { GameController::Instance()->GameWin(); }, true).SetTarget(this);
}

void BathroomCleaningController::OnItemHolded(const Common::SlotData& slot) {
    (void)slot;
    if (!AllHolded() || !_isSinkCleaned || !_isMirrorCleaned) return;
    LockItems();
    GameController::Instance()->GameWin();
}

}  // namespace Games::BathroomCleaning
