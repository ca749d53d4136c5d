#pragma once
// The pond's water tap: touched, it runs until the pond is full. Its running-water sound rests while the
// game is paused or over.
#include "engine/audio/AudioSource.h"
#include "kit/SwitchableTool.h"

namespace Games::PondCleanup {

class WaterTapTool : public Common::SwitchableTool {
public:
    // Set in the scene
    engine::Ref<engine::AudioSource> _audioSource;

    void Update() override;
    // The water sounds while the tap runs.
    void Activate() override;
    void Deactivate() override;

private:
    bool _isPausing = false;
};

}  // namespace Games::PondCleanup
