/*
 * Moves the level from stage to stage on the items' onHolded events. The last utensil on its hook
 * brings the second carton, the last kitchen thing brings the dish tray, and the tray's arrival
 * makes the dishes selectable. Placements of kitchen things and of dishes both lead to CheckWin,
 * so either kind can be the one that wins.
 */
#include "minigames/care/KitchenCleaning/KitchenCleaningController.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/GameController.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace Games::KitchenCleaning {

namespace {

// Unset entries count as held, and an empty list gives true.
template <typename T>
bool AllHeld(const std::vector<Ref<T>>& items) {
    return std::all_of(items.begin(), items.end(), [](const Ref<T>& i) { return !i || i->IsHolded(); });
}

}  // namespace

void KitchenCleaningController::Start() {
    LevelController::Start();
    _spatulaItems.clear();
    // Filtering keeps the order of _kitchenItems, which CheckWin relies on when it compares
    // neighbours.
    for (const auto& item : _kitchenItems)
        if (item && item->BoxId() == kSpatulaBoxId) _spatulaItems.push_back(item);
    CheckScene();
    DelayedCall(0.5f, [this] {
        if (CartonBox* carton = _hangerItemsBox.get()) carton->Show();
    }).SetTarget(this);
}

void KitchenCleaningController::OnEnable() {
    LevelController::OnEnable();
    for (const auto& i : _hangerItems)
        if (i) i->onHolded.Add(this, &KitchenCleaningController::OnHangerItemHolded);
    for (const auto& i : _kitchenItems)
        if (i) i->onHolded.Add(this, &KitchenCleaningController::OnKitchenItemHolded);
    for (const auto& i : _dishItems)
        if (i) i->onHolded.Add(this, &KitchenCleaningController::OnDishItemHolded);
}

// Has to mirror OnEnable list by list, or a handler would stay subscribed or be added twice after
// the next enable.
void KitchenCleaningController::OnDisable() {
    LevelController::OnDisable();
    for (const auto& i : _hangerItems)
        if (i) i->onHolded.Remove(this, &KitchenCleaningController::OnHangerItemHolded);
    for (const auto& i : _kitchenItems)
        if (i) i->onHolded.Remove(this, &KitchenCleaningController::OnKitchenItemHolded);
    for (const auto& i : _dishItems)
        if (i) i->onHolded.Remove(this, &KitchenCleaningController::OnDishItemHolded);
}

void KitchenCleaningController::CheckScene() const {
    const std::string level = SceneManager::GetActiveScene()->name() + " (KitchenCleaning): ";
    const std::pair<const char*, bool> required[] = {
        {"_hangerItemsBox", _hangerItemsBox.get() != nullptr},
        {"_kitchenItemsBox", _kitchenItemsBox.get() != nullptr},
        {"_dishTray", _dishTray.get() != nullptr},
    };
    for (auto [name, set] : required)
        if (!set) Debug::LogWarning(level + name + " is not set, so the kitchen cannot be tidied to its end", this);
    if (_kitchenItems.empty() || _dishItems.empty())
        Debug::LogWarning(level + "no kitchen things or no dishes, so the level cannot be won", this);
}

void KitchenCleaningController::OnHangerItemHolded(const Common::SlotData&) {
    if (!AllHeld(_hangerItems)) return;
    // The utensils are done with once all of them hang, so they can no longer be picked.
    for (const auto& i : _hangerItems)
        if (i) i->EnableSelectable(false, false);
    if (CartonBox* carton = _kitchenItemsBox.get()) carton->Show();
}

bool KitchenCleaningController::AllKitchenItemsPlaced() const { return AllHeld(_kitchenItems); }

bool KitchenCleaningController::AllDishesPlacedAndClean() const {
    return std::all_of(_dishItems.begin(), _dishItems.end(),
                       [](const Ref<DishItem>& d) { return !d || (d->IsHolded() && d->IsCleaned()); });
}

void KitchenCleaningController::OnKitchenItemHolded(const Common::SlotData&) {
    if (!AllKitchenItemsPlaced()) return;
    DishTray* tray = _dishTray.get();
    // Moving a placed spatula can bring control here again; IsShowed keeps the tray from being
    // sent twice.
    if (tray && !tray->IsShowed())
        tray->Show([this] {
            for (const auto& d : _dishItems)
                if (d) d->EnableSelectable(true, false);
        });
    if (!AllDishesPlacedAndClean()) return;
    CheckWin();
}

void KitchenCleaningController::OnDishItemHolded(const Common::SlotData&) {
    if (!AllDishesPlacedAndClean() || !AllKitchenItemsPlaced()) return;
    CheckWin();
}

void KitchenCleaningController::CheckWin() {
    // Compares each spatula with the next in list order: slots 1, 2, 3 or 3, 2, 1 pass, while 1,
    // 3, 2 fails because 1 and 3 are two apart. Returning here is not final, as the next kitchen
    // or dish placement checks again. Writing i + 1 < size keeps an empty list from wrapping the
    // unsigned size.
    for (size_t i = 0; i + 1 < _spatulaItems.size(); ++i) {
        const Common::Item* a = _spatulaItems[i].get();
        const Common::Item* b = _spatulaItems[i + 1].get();
        if (!a || !b || std::abs(a->CurrentIndex() - b->CurrentIndex()) != 1) return;
    }
    if (Sink* sink = _sink.get(); sink && sink->IsOn()) sink->TurnOff();
    GameController::Instance()->GameWin();
}

}  // namespace Games::KitchenCleaning
