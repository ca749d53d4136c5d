#pragma once
// The UV lamp: let go over the teeth in its step, it locks in front of them and lights up; anywhere else,
// or out of its step, it goes back to the tray.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "kit/DraggableTool.h"

namespace Games::TeethCleaning {

class UVMachine : public Common::DraggableTool {
public:
    // Set in the scene
    engine::Vector3 _lightPos;  // local, in front of the teeth
    float _moveSpeed = 3.0f;    // units per second
    std::shared_ptr<engine::AudioClip> _adaptSfx;

    engine::Event<> onLighted;
    bool IsLighted() const { return _isLighted; }

    void Awake() override;
    using DraggableTool::OnDeselected;
    void OnDeselected() override;
    // After the bleaching: selectable again, hum off, back to the tray.
    void OnReturn();

private:
    engine::Ref<engine::AudioSource> _audioSource;
    bool _isLighted = false;
};

}  // namespace Games::TeethCleaning
