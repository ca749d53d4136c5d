/*
 * Runs the level as a chain of events: each tool's completion handler prepares the next stage and
 * raises the step. Rolling brings in the bowls and the sauce layer, the sauce opens the cheese,
 * and the cheese opens the topping boxes. Once both kinds of topping are fully placed, OnBake
 * swaps the raw pizza for the cooked one through chained tweens, and the cutters then appear one
 * after another. Handlers are attached in OnEnable and detached in OnDisable, so the two lists
 * must stay in step.
 */
#include "minigames/cooking-and-puzzles/PizzaMaking/PizzaMakingController.h"

#include "core/AudioController.h"
#include "core/GameController.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TransformTweens.h"

namespace Games::PizzaMaking {

namespace {

// An empty list counts as all placed, so a kind without pieces does not hold up the baking; an
// unset entry does.
bool AllHolded(const std::vector<engine::Ref<Common::Item>>& items) {
    for (const auto& item : items)
        if (!item || !item->IsHolded()) return false;
    return true;
}

}  // namespace

void PizzaMakingController::OnEnable() {
    LevelController::OnEnable();
    if (_rollingPin) _rollingPin->onCompleted.Add(this, &PizzaMakingController::OnRollingPinCompleted);
    if (_spoonSauce) _spoonSauce->onCompleted.Add(this, &PizzaMakingController::OnSpoonSauceCompleted);
    if (_cheese) _cheese->onCompleted.Add(this, &PizzaMakingController::OnCheeseCompleted);
    for (auto& item : _mushroomItems)
        if (item) item->onSelected.Add(this, &PizzaMakingController::OnMushroomItemSelected);
    for (auto& item : _salamiItems)
        if (item) item->onSelected.Add(this, &PizzaMakingController::OnSalamiItemSelected);
    for (auto& cutter : _cutters)
        if (cutter) cutter->onCompleted.Add(this, &PizzaMakingController::OnCutterCompleted);
}

void PizzaMakingController::OnDisable() {
    if (_rollingPin) _rollingPin->onCompleted.Remove(this, &PizzaMakingController::OnRollingPinCompleted);
    if (_spoonSauce) _spoonSauce->onCompleted.Remove(this, &PizzaMakingController::OnSpoonSauceCompleted);
    if (_cheese) _cheese->onCompleted.Remove(this, &PizzaMakingController::OnCheeseCompleted);
    for (auto& item : _mushroomItems)
        if (item) item->onSelected.Remove(this, &PizzaMakingController::OnMushroomItemSelected);
    for (auto& item : _salamiItems)
        if (item) item->onSelected.Remove(this, &PizzaMakingController::OnSalamiItemSelected);
    for (auto& cutter : _cutters)
        if (cutter) cutter->onCompleted.Remove(this, &PizzaMakingController::OnCutterCompleted);
    LevelController::OnDisable();
}

void PizzaMakingController::SpawnStar() {
    if (_starVfxPrefab.valid())
        engine::ObjectPool::Spawn(_starVfxPrefab, kStarPosition, engine::Quaternion::identity());
}

void PizzaMakingController::OnRollingPinCompleted() {
    SpawnStar();
    for (auto& bowl : _bowls)
        if (bowl) bowl->OnShow();
    if (_sauceTexture) _sauceTexture->gameObject()->SetActive(true);
    ++_step;
}

void PizzaMakingController::OnSpoonSauceCompleted() {
    SpawnStar();
    if (_sauceTexture) _sauceTexture->SetEnabled(false);
    if (_cheeseTexture) _cheeseTexture->gameObject()->SetActive(true);
    // The cheese starts with its brush switched off, so it can paint only from here on.
    if (_cheese) _cheese->ActivePainter();
    ++_step;
}

void PizzaMakingController::OnCheeseCompleted() {
    SpawnStar();
    for (auto& collider : _colliders)
        if (collider) collider->SetEnabled(true);
    // Before this flag is set, picking up a topping neither shows the marks nor counts towards the
    // baking.
    _topingEnabled = true;
    ++_step;
}

void PizzaMakingController::OnMushroomItemSelected(bool isSelected) {
    OnToppingSelected(isSelected, _mushroomItems, _mushroomShadowGroup.get(), _mushroomShadows, _salamiItems);
}

void PizzaMakingController::OnSalamiItemSelected(bool isSelected) {
    OnToppingSelected(isSelected, _salamiItems, _salamiShadowGroup.get(), _salamiShadows, _mushroomItems);
}

// Picking up a piece shows the marks of its kind. Letting go hides the marks of the places now
// taken, found by the piece's slot index, and then the whole group. Because the taken marks are
// switched off one by one, showing the group again brings back just the free places.
void PizzaMakingController::OnToppingSelected(bool isSelected,
                                              const std::vector<engine::Ref<Common::Item>>& items,
                                              engine::GameObject* shadowGroup,
                                              const std::vector<engine::Ref<engine::GameObject>>& shadows,
                                              const std::vector<engine::Ref<Common::Item>>& others) {
    if (!_topingEnabled) return;
    if (isSelected) {
        if (shadowGroup) shadowGroup->SetActive(true);
    } else {
        // The marks of the taken places stay hidden for the next pick-up.
        for (const auto& item : items) {
            if (!item || !item->IsHolded()) continue;
            int index = item->CurrentIndex();
            if (index >= 0 && index < static_cast<int>(shadows.size()) && shadows[static_cast<size_t>(index)])
                shadows[static_cast<size_t>(index)]->SetActive(false);
        }
        if (shadowGroup) shadowGroup->SetActive(false);
    }
    // Whichever kind is completed second starts the baking, so both handlers pass the other kind's
    // list.
    if (!AllHolded(items) || !AllHolded(others)) return;
    OnBake();
}

void PizzaMakingController::OnBake() {
    // From a first step of 0, rolling, sauce and cheese have made it 3, and the baking makes it 4.
    ++_step;
    SpawnStar();
    for (auto& bowl : _bowls)
        if (bowl) bowl->OnHide(0.5f);
    if (!_pizza) return;
    // The swap is timed by nesting. With the default durations the raw pizza leaves from 0.5 to
    // 1.5 seconds, the cooked one waits another 1.5 and arrives at 4.0, and only then does the
    // first cutter appear, so no cut can begin on a moving pizza.
    engine::DOLocalMoveY(_pizza.get(), 10.0f, _hideDuration)
        .SetDelay(0.5f)
        .SetEase(engine::EaseType::InQuad)
        .OnComplete([this] {
            if (!_cookedPizza) return;
            engine::DOLocalMoveY(_cookedPizza.get(), 0.23f, _showDuration).SetDelay(1.5f).OnComplete([this] {
                if (!_cutters.empty() && _cutters[0]) _cutters[0]->gameObject()->SetActive(true);
            });
        });
}

void PizzaMakingController::OnCutterCompleted(int index) {
    // Cutter 0 brings in cutter 1, cutter 1 brings in cutter 2, and cutter 2 wins.
    if (index < 2) {
        size_t next = static_cast<size_t>(index + 1);
        if (next < _cutters.size() && _cutters[next]) _cutters[next]->gameObject()->SetActive(true);
    } else {
        GameController::Instance()->GameWin();
    }
}

void PizzaMakingController::HandleStepFailed() {
    AudioController::Instance()->PlayHaptic(HapticType::Heavy);
    // A failure effect still playing is left to finish.
    if (_failedEffect) _failedEffect->SetActive(true);
}

}  // namespace Games::PizzaMaking
