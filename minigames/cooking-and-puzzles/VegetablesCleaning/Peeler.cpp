/*
 * Ties the scraping sound to the hold: playing starts on selection and stops on release, when the
 * peeler is also sent back; without an AudioSource it works silently.
 */
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Peeler.h"

using namespace engine;

namespace Games::VegetablesCleaning {

void Peeler::Awake() {
    DraggableTool::Awake();
    _audioSource = GetComponent<AudioSource>();
}

void Peeler::OnSelected() {
    DraggableTool::OnSelected();
    if (AudioSource* source = _audioSource.get()) source->Play();
}

void Peeler::OnDeselected() {
    DraggableTool::OnDeselected();
    if (AudioSource* source = _audioSource.get()) source->Stop();
    OnBack(true);
}

}  // namespace Games::VegetablesCleaning
