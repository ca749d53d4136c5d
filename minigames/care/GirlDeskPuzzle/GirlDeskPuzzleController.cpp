/*
 * Links the two halves of the level through events. When the duster reports that it has left, the
 * cleaning effect and the item boxes appear; each item placed after that triggers a check of the
 * whole list, and the game is won once all are held.
 */
#include "minigames/care/GirlDeskPuzzle/GirlDeskPuzzleController.h"

#include <algorithm>

#include "core/GameController.h"
#include "kit/SceneValue.h"

using namespace engine;

namespace Games::GirlDeskPuzzle {

void GirlDeskPuzzleController::Start() {
    LevelController::Start();
    // The else matters: the counter is looked up through the duster, so it is tested only when
    // there is one.
    if (!_duster) Common::ReportBadSceneValue(this, "GirlDeskPuzzle: _duster is not set, so the places never show");
    else if (!_duster->_changeCounter)
        Common::ReportBadSceneValue(this, "GirlDeskPuzzle: the duster has no _changeCounter, so it always goes back");
    if (!_itemBoxContainer) Common::ReportBadSceneValue(this, "GirlDeskPuzzle: _itemBoxContainer is not set");
    if (_items.empty()) Common::ReportBadSceneValue(this, "GirlDeskPuzzle: _items is empty, so the level cannot be won");
}

void GirlDeskPuzzleController::OnEnable() {
    LevelController::OnEnable();
    if (Duster* duster = _duster.get()) duster->onCompleted.Add(this, &GirlDeskPuzzleController::OnDusterCompleted);
    for (const auto& ref : _items)
        if (Common::Item* item = ref.get()) item->onHolded.Add(this, &GirlDeskPuzzleController::OnItemHolded);
}

// Mirrors OnEnable, so switching the controller off and on again does not leave a handler
// subscribed twice. It walks the same _items, which should therefore not change in between.
void GirlDeskPuzzleController::OnDisable() {
    LevelController::OnDisable();
    if (Duster* duster = _duster.get())
        duster->onCompleted.Remove(this, &GirlDeskPuzzleController::OnDusterCompleted);
    for (const auto& ref : _items)
        if (Common::Item* item = ref.get()) item->onHolded.Remove(this, &GirlDeskPuzzleController::OnItemHolded);
}

void GirlDeskPuzzleController::OnDusterCompleted() {
    if (GameObject* effect = _cleaningEffect.get()) effect->SetActive(true);
    if (GameObject* boxes = _itemBoxContainer.get()) boxes->SetActive(true);
}

void GirlDeskPuzzleController::OnItemHolded(const Common::SlotData&) {
    // Unset entries count as held, so a gap in the list does not block the win.
    bool allHolded = std::all_of(_items.begin(), _items.end(),
                                 [](const Ref<Common::Item>& item) { return !item || item->IsHolded(); });
    if (allHolded) GameController::Instance()->GameWin();
}

}  // namespace Games::GirlDeskPuzzle
