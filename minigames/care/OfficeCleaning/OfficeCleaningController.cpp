/*
 * Reports badly wired book rows at start, then judges the desk on each release: every item placed
 * first, then both rows by InOrder, then the items are locked and the win is scheduled. The
 * locking keeps a later pick-up from undoing the order during the half second, and _winCall is
 * kept so that destroying the controller cancels a pending win.
 */
#include "minigames/care/OfficeCleaning/OfficeCleaningController.h"

#include <algorithm>
#include <string>

#include "core/GameController.h"
#include "kit/SceneValue.h"

namespace Games::OfficeCleaning {

using Games::Common::Item;

void OfficeCleaningController::Start() {
    PuzzleController::Start();
    // A book missing from the row could never be checked; one outside the items is never heard released.
    auto check = [this](const std::vector<engine::Ref<Item>>& books, const char* row) {
        if (books.empty()) Games::Common::ReportBadSceneValue(this, std::string(row) + " is empty");
        for (size_t i = 0; i < books.size(); ++i) {
            if (!books[i]) {
                Games::Common::ReportBadSceneValue(this, std::string(row) + "[" + std::to_string(i) + "] is unset");
                continue;
            }
            if (std::none_of(_items.begin(), _items.end(),
                             [&](const engine::Ref<Item>& item) { return item.get() == books[i].get(); }))
                Games::Common::ReportBadSceneValue(this, std::string(row) + "[" + std::to_string(i) + "] " +
                                                             books[i]->gameObject()->name() + " is not in _items");
        }
    };
    check(_horBookes, "_horBookes");
    check(_verBookes, "_verBookes");
}

void OfficeCleaningController::OnDestroy() {
    _winCall.Kill();
    PuzzleController::OnDestroy();
}

// Entry i must sit in slot i: books in slots 0, 2, 1 fail at i = 1. An unset entry fails too,
// while an empty row passes; Start reports both cases.
bool OfficeCleaningController::InOrder(const std::vector<engine::Ref<Item>>& books) {
    for (size_t i = 0; i < books.size(); ++i)
        if (!books[i] || books[i]->CurrentIndex() != static_cast<int>(i)) return false;
    return true;
}

void OfficeCleaningController::OnItemSelected(bool isSelected) {
    // Picking a piece up can't complete the desk, so only releases are judged.
    if (isSelected) return;
    // The kit announces the release after the piece has settled or fallen back, so it counts as it is now.
    if (std::any_of(_items.begin(), _items.end(), [](const engine::Ref<Item>& item) { return item && !item->IsHolded(); }))
        return;
    if (!InOrder(_horBookes) || !InOrder(_verBookes)) return;

    for (auto& item : _items)
        if (item) item->EnableSelectable(false, false);
    _winCall = engine::DelayedCall(0.5f, [] { GameController::Instance()->GameWin(); }).SetTarget(this);
}

}  // namespace Games::OfficeCleaning
