/*
 * Tells when each step of the hamburger is complete. Showing a step activates its object and then
 * hooks it to its pieces; the first two steps count finished pieces until the count equals the
 * list's size, while the third moves an index along a fixed order of taps. The step itself shows
 * nothing next, it just raises onFinishEvent.
 */
#include "minigames/cooking-and-puzzles/MakeHamburger/Steps.h"

#include "minigames/cooking-and-puzzles/MakeHamburger/Ingredients.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/Meat.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/Vegetable.h"

namespace Games::MakeHamburger {

void BaseStep::Show() {
    gameObject()->SetActive(true);
    Init();
}

void BaseStep::Hide() { gameObject()->SetActive(false); }

void Step1::Init() {
    for (const auto& m : _meat)
        if (Meat* meat = m.get()) {
            // Without this, showing the step again would add a second handler and one patty would
            // count as two.
            meat->onFinishEvent.RemoveAllListeners();
            meat->onFinishEvent.AddListener(this, &Step1::FinishMeat);
        }
}

void Step1::FinishMeat() {
    ++_doneCount;
    if (_doneCount == static_cast<int>(_meat.size())) onFinishEvent.Invoke();
}

void Step2::Init() {
    for (const auto& v : _vegetables)
        if (Vegetable* vegetable = v.get()) {
            vegetable->onFinishEvent.RemoveAllListeners();
            vegetable->onFinishEvent.AddListener(this, &Step2::FinishVegetable);
            vegetable->onSetToCuttingBoardEvent.RemoveAllListeners();
            vegetable->onSetToCuttingBoardEvent.AddListener(this, &Step2::SetToCuttingBoard);
        }
}

void Step2::SetToCuttingBoard(const std::string& id) {
    for (const auto& b : _cuttingBoardItemBoxes)
        if (Common::ItemBox* board = b.get(); board && board->id != id) board->gameObject()->SetActive(false);
}

void Step2::SetAllCuttingBoards() {
    for (const auto& b : _cuttingBoardItemBoxes)
        if (Common::ItemBox* board = b.get()) board->gameObject()->SetActive(true);
}

void Step2::FinishVegetable() {
    // The other boards were hidden when this vegetable was laid down, so they must return before
    // the next one can be cut.
    SetAllCuttingBoards();
    ++_doneCount;
    if (_doneCount == static_cast<int>(_vegetables.size())) onFinishEvent.Invoke();
}

void Step3::Init() {
    for (const auto& i : _ingredientsOrder)
        if (Ingredients* ingredients = i.get())
            ingredients->Init([this](Ingredients* tapped) { SelectIngredients(tapped); });
}

bool Step3::IsValidIndex(int index) const {
    return index >= 0 && index < static_cast<int>(_ingredientsOrder.size());
}

void Step3::SelectIngredients(Ingredients* ingredients) {
    // After the last right tap the index equals the list's size, so further taps end here and
    // cannot raise onFinishEvent again.
    if (!IsValidIndex(_currentIndex)) return;
    // Compared by identity, so an ingredient listed twice, like the bun, is right at either of its
    // places.
    if (_ingredientsOrder[static_cast<size_t>(_currentIndex)].get() == ingredients) {
        ingredients->Drop();
        ++_currentIndex;
    } else if (engine::GameObject* wrong = _wrongFX.get()) {
        wrong->SetActive(true);
    }
    if (_currentIndex == static_cast<int>(_ingredientsOrder.size())) onFinishEvent.Invoke();
}

}  // namespace Games::MakeHamburger
