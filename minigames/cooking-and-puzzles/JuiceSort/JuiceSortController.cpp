/*
 * Steps through the sub-levels by switching their objects off and on as each reports completion,
 * and wins the game after the third. The subscriptions made in Start are undone in OnDestroy.
 */
#include "minigames/cooking-and-puzzles/JuiceSort/JuiceSortController.h"

#include "core/GameController.h"

namespace Games::JuiceSort {

void JuiceSortController::Start() {
    LevelController::Start();
    for (auto& level : _levels)
        if (level) level->onCompleted.Add(this, &JuiceSortController::OnLevelCompleted);
}

void JuiceSortController::OnDestroy() {
    for (auto& level : _levels)
        if (level) level->onCompleted.Remove(this, &JuiceSortController::OnLevelCompleted);
    LevelController::OnDestroy();
}

void JuiceSortController::OnLevelCompleted(int level) {
    if (level > 2) {
        GameController::Instance()->GameWin();
        return;
    }
    size_t done = static_cast<size_t>(level - 1);
    // Numbers start at 1 and indices at 0, so finishing level 1 hides _levels[0] and shows
    // _levels[1]. The test for level < 1 is needed because 0 would wrap done round to the largest
    // size_t, and done + 1 back to 0.
    if (level < 1 || done + 1 >= _levels.size()) return;
    if (Level* current = _levels[done].get()) current->gameObject()->SetActive(false);
    if (Level* next = _levels[done + 1].get()) next->gameObject()->SetActive(true);
}

}  // namespace Games::JuiceSort
