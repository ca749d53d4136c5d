#pragma once
// The magnifying glass: set on the ear in its step it glides into place, snaps, and the view zooms into
// the ear; anywhere else, or out of its step, it goes back to the tray.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "kit/DraggableTool.h"

namespace Games::CleanEar {

class MagnifyingGlass : public Common::DraggableTool {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _snapSfx;
    engine::Vector3 _zoomPos;  // local, on the ear
    float _moveSpeed = 3.0f;   // units per second

    engine::Event<> onZoomed;

    bool IsZoomed() const { return _isZoomed; }

    void Start() override;
    using Common::DraggableTool::OnDeselected;
    void OnDeselected() override;
    bool CheckComplete() override;
    // Fades out and then switches itself off.
    void Fade();

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
    bool _isZoomed = false;
};

}  // namespace Games::CleanEar
