/*
 * Leads the level from the last tool placed to the win. Each placement raises onHolded, which
 * checks the whole set; once it is complete the lid's trigger goes on and a close is tried half a
 * second later. The toolbox answers with onClosed after its rise, and the win follows.
 */
#include "minigames/cooking-and-puzzles/ToolboxPuzzle/ToolboxPuzzleController.h"

#include <algorithm>

#include "core/GameController.h"
#include "kit/SceneValue.h"

namespace Games::ToolboxPuzzle {

void ToolboxPuzzleController::Start() {
    LevelController::Start();
    if (!_toolbox)
        Common::ReportBadSceneValue(this, "ToolboxPuzzle: _toolbox is not set, so the box can never shut");
    if (_items.empty())
        Common::ReportBadSceneValue(this, "ToolboxPuzzle: _items is empty, so the box can never shut");
}

void ToolboxPuzzleController::OnEnable() {
    LevelController::OnEnable();
    for (auto& item : _items)
        if (Common::Item* i = item.get()) i->onHolded.Add(this, &ToolboxPuzzleController::OnItemHolded);
    if (Toolbox* box = _toolbox.get()) box->onClosed.Add(this, &ToolboxPuzzleController::OnToolboxClosed);
}

void ToolboxPuzzleController::OnDisable() {
    LevelController::OnDisable();
    for (auto& item : _items)
        if (Common::Item* i = item.get()) i->onHolded.Remove(this, &ToolboxPuzzleController::OnItemHolded);
    if (Toolbox* box = _toolbox.get()) box->onClosed.Remove(this, &ToolboxPuzzleController::OnToolboxClosed);
}

void ToolboxPuzzleController::OnItemHolded(const Common::SlotData&) {
    // An empty reference counts as held, so a tool missing from the scene does not block the rest.
    bool all = std::all_of(_items.begin(), _items.end(),
                           [](const engine::Ref<Common::Item>& i) { return !i || i->IsHolded(); });
    if (!all) return;
    _isAllItemsHolded = true;
    Toolbox* box = _toolbox.get();
    if (!box) return;
    box->EnableCheck();
    // A moment for the last tool to be seen in place (and for the lid's trigger to see what lies there).
    engine::DelayedCall(
        0.5f, [this] { CheckCloseToolbox(); }, true)
        .SetTarget(this);
}

// The tools are not looked at again here, so taking one out during the delay does not stop the
// close. If the lid is blocked there is no retry until another placement completes the set.
void ToolboxPuzzleController::CheckCloseToolbox() {
    if (Toolbox* box = _toolbox.get()) box->Close();
}

void ToolboxPuzzleController::OnToolboxClosed() {
    engine::DelayedCall(
        0.5f, [] { GameController::Instance()->GameWin(); }, true)
        .SetTarget(this);
}

}  // namespace Games::ToolboxPuzzle
