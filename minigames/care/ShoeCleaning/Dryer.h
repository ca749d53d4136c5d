#pragma once
// The lamp dryer: let go with its light on the glue seam in its step, it hangs itself over the seam,
// switches its light on and hums until the glue has dried; let go anywhere else it goes back to its tray.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/DraggableTool.h"

namespace Games::ShoeCleaning {

class Dryer : public Games::Common::DraggableTool {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _lightSR;  // faded out at first; its position is the probe point
    std::shared_ptr<engine::AudioClip> _adaptSfx;
    int _lightLayer = 0;        // where the light must fall
    engine::Vector3 _lightPos;  // local: where it hangs while it dries
    float _moveSpeed = 3.0f;

    engine::Event<> onLighted;
    bool IsLighted() const { return _isLighted; }

    void Awake() override;
    using DraggableTool::OnDeselected;
    void OnDeselected() override;
    // After the drying: light off, hum off, back to the tray.
    void OnReturn();

private:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Sequence _lightSequence;
    bool _isLighted = false;
};

}  // namespace Games::ShoeCleaning
