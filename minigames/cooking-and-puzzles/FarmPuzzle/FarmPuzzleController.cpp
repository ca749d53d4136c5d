/*
 * Wins the level once the listed animals are all settled. It listens to their onHolded events
 * while enabled and recounts at each one instead of polling. At start it also checks that every
 * animal's cage can be found, and logs a warning where the scene is set up wrongly, without
 * stopping play.
 */
#include "minigames/cooking-and-puzzles/FarmPuzzle/FarmPuzzleController.h"

#include <algorithm>

#include "core/GameController.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"

using namespace engine;

namespace Games::FarmPuzzle {

void FarmPuzzleController::Start() {
    LevelController::Start();
    CheckScene();
}

void FarmPuzzleController::OnEnable() {
    LevelController::OnEnable();
    for (const auto& cattle : _cattles)
        if (Cattle* c = cattle.get()) c->onHolded.Add(this, &FarmPuzzleController::OnCattleHolded);
}

// Mirrors OnEnable, so a disabled controller gets no calls and enabling it again doesn't subscribe
// twice.
void FarmPuzzleController::OnDisable() {
    LevelController::OnDisable();
    for (const auto& cattle : _cattles)
        if (Cattle* c = cattle.get()) c->onHolded.Remove(this, &FarmPuzzleController::OnCattleHolded);
}

void FarmPuzzleController::OnCattleHolded() {
    // An empty entry counts as held, so it can't block the win. With three animals, the first two
    // events find one still loose and the third wins.
    bool allHolded = std::all_of(_cattles.begin(), _cattles.end(),
                                 [](const Ref<Cattle>& c) { return !c || c->IsHolded(); });
    if (allHolded) GameController::Instance()->GameWin();
}

void FarmPuzzleController::CheckScene() const {
    const std::string level = SceneManager::GetActiveScene()->name();
    if (_cattles.empty()) Debug::LogWarning(level + " (FarmPuzzle): no animals, so the level cannot be won", this);
    // Inactive objects are asked for too, since a cage may be one that only comes into play later.
    std::vector<Collider2D*> colliders = FindObjectsOfType<Collider2D>(true);
    for (const auto& cattle : _cattles) {
        const Cattle* c = cattle.get();
        if (!c) {
            Debug::LogWarning(level + " (FarmPuzzle): an empty entry in the animals", this);
            continue;
        }
        bool found = std::any_of(colliders.begin(), colliders.end(), [c](const Collider2D* col) {
            const GameObject* go = col->gameObject();
            // Same two conditions as the animal's probe on release: the name, and the layer's bit
            // in the mask. An object on layer 3 has bit 8, so a mask of 8 accepts it and a mask of
            // 4 does not.
            return go->name() == c->cageName && (c->_cageLayer & (1 << go->layer())) != 0;
        });
        if (!found)
            Debug::LogWarning(level + " (FarmPuzzle): the animal " + c->gameObject()->name() + " names the cage \"" +
                                  c->cageName + "\", which is not on its cage layer",
                              this);
    }
}

}  // namespace Games::FarmPuzzle
