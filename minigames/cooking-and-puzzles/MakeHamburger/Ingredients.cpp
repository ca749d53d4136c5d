/*
 * Turns taps on one source into a callback, and on Drop hides the next waiting copy and shows its
 * twin on the plate.
 */
#include "minigames/cooking-and-puzzles/MakeHamburger/Ingredients.h"

#include "core/AudioController.h"

namespace Games::MakeHamburger {

void Ingredients::OnSelect() {
    if (onSelectEvent) onSelectEvent(this);
}

bool Ingredients::IsValidIndex(int index) const {
    return index >= 0 && index < static_cast<int>(_previewObjects.size());
}

void Ingredients::Drop() {
    if (!IsValidIndex(_currentIndex)) return;
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_selectSfx, 1.0f);
    // Both lists are read at this index, so they must be filled in the same order.
    const size_t i = static_cast<size_t>(_currentIndex);
    if (engine::GameObject* preview = _previewObjects[i].get()) preview->SetActive(false);
    if (i < _objectsOnPlate.size())
        if (engine::GameObject* onPlate = _objectsOnPlate[i].get()) onPlate->SetActive(true);
    // With two copies the index reaches 2 after the second drop, and the collider goes off.
    ++_currentIndex;
    if (_currentIndex == static_cast<int>(_previewObjects.size()))
        if (engine::Collider2D* c = _collider.get()) c->SetEnabled(false);
}

}  // namespace Games::MakeHamburger
