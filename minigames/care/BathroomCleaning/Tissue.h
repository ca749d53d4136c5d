#pragma once
// The tissue: picked up, its paper unfolds (and wipes, its brush riding on the paper) with a rustle;
// let go, the paper folds away and the tissue slides back to its place.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/tween/Tween.h"

namespace Games::BathroomCleaning {

class Tissue : public engine::SelectableBehaviour {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _paper;
    std::shared_ptr<engine::AudioClip> _selectSfx;

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    engine::Vector3 _startPos;
    engine::Sequence _sequence;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Games::BathroomCleaning
