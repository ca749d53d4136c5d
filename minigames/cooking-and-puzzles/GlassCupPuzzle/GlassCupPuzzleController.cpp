/*
 * Runs a shelf-sorting level. Start brings the tray in and splits the scene's items by box id into
 * two lists that keep the scene's order; while enabled, the controller listens to each item's
 * onHolded. Every such event leads to a full re-check: first that no item is loose, then that the
 * slot indexes within each kind step by one. Passing both wins the level.
 */
#include "minigames/cooking-and-puzzles/GlassCupPuzzle/GlassCupPuzzleController.h"

#include <cstdlib>
#include <string>

#include "core/GameController.h"
#include "engine/tween/Tween.h"
#include "kit/SceneValue.h"

namespace Games::GlassCupPuzzle {

using Common::Item;

void GlassCupPuzzleController::Start() {
    LevelController::Start();
    if (Common::Toolbox* tray = _trayToolbox.get())
        tray->OnShow(0);
    else
        Common::ReportBadSceneValue(this, "GlassCupPuzzle: _trayToolbox is not set");
    if (_items.empty()) Common::ReportBadSceneValue(this, "GlassCupPuzzle: _items is empty, the level cannot be won");

    _glassItems.clear();
    _bottleItems.clear();
    for (size_t i = 0; i < _items.size(); ++i) {
        Item* item = _items[i].get();
        // An unset entry is logged and passed over, here and in the other loops, so the remaining
        // items still play.
        if (!item) {
            Common::ReportBadSceneValue(this, "GlassCupPuzzle: _items[" + std::to_string(i) + "] is not set");
            continue;
        }
        if (item->BoxId() == kGlassBoxId)
            _glassItems.push_back(_items[i]);
        else if (item->BoxId() == kBottleBoxId)
            _bottleItems.push_back(_items[i]);
    }

    // A fresh tilt for every piece once the tray is in, whatever the game's speed.
    engine::DelayedCall(
        0.5f,
        [this] {
            for (const auto& i : _items)
                if (Item* item = i.get()) item->RandomStartRotation();
        },
        true)
        .SetTarget(this);
}

void GlassCupPuzzleController::OnEnable() {
    LevelController::OnEnable();
    for (const auto& i : _items)
        if (Item* item = i.get()) item->onHolded.Add(this, &GlassCupPuzzleController::OnItemHolded);
}

void GlassCupPuzzleController::OnDisable() {
    for (const auto& i : _items)
        if (Item* item = i.get()) item->onHolded.Remove(this, &GlassCupPuzzleController::OnItemHolded);
    LevelController::OnDisable();
}

bool GlassCupPuzzleController::StandInOrder(const std::vector<int>& slotIndexes) {
    // Writing k + 1 on the left avoids size() - 1, which would wrap round on an empty list. Slots
    // {4, 3, 2} pass; {0, 1, 3} fail on the step from 1 to 3. Pieces in distinct slots cannot
    // double back, so steps of one mean a straight run.
    for (size_t k = 0; k + 1 < slotIndexes.size(); ++k)
        if (std::abs(slotIndexes[k] - slotIndexes[k + 1]) != 1) return false;
    return true;
}

bool GlassCupPuzzleController::StandInOrder(const std::vector<engine::Ref<Item>>& items) {
    std::vector<int> indexes;
    indexes.reserve(items.size());
    for (const auto& i : items)
        if (Item* item = i.get()) indexes.push_back(item->CurrentIndex());
    return StandInOrder(indexes);
}

void GlassCupPuzzleController::OnItemHolded(const Common::SlotData& slot) {
    (void)slot;
    // One loose piece ends the check, so slot indexes are compared just when the whole set is
    // placed.
    for (const auto& i : _items)
        if (Item* item = i.get(); item && !item->IsHolded()) return;
    if (!StandInOrder(_glassItems) || !StandInOrder(_bottleItems)) return;
    GameController::Instance()->GameWin();
}

}  // namespace Games::GlassCupPuzzle
