#pragma once
// The peeler: its brush (an active effect) wipes the peel of the vegetable on the board while it is held,
// with its scraping sound.
#include "engine/audio/AudioSource.h"
#include "kit/DraggableTool.h"

namespace Games::VegetablesCleaning {

class Peeler : public Common::DraggableTool {
public:
    void Awake() override;
    void OnSelected() override;
    void OnDeselected() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Games::VegetablesCleaning
