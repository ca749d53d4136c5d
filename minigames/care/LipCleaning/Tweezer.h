#pragma once
// The tweezer: dragged in its step over a flake of dry skin, it catches it with a little wiggle and the
// flake drops when the wiggle ends. A second catch drops the first flake at once.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "kit/DraggableTool.h"

namespace Games::LipCleaning {

class DrySkin;

class Tweezer : public Common::DraggableTool {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _rotator;
    int _drySkinLayer = 0;  // layer mask of the flakes
    std::shared_ptr<engine::AudioClip> _peelSfx;

    using Common::DraggableTool::OnDeselected;
    using Common::DraggableTool::OnSelected;
    void OnDeselected() override;
    void OnDrag(engine::Vector2 delta) override;

private:
    engine::Tween _peelTween;
};

}  // namespace Games::LipCleaning
