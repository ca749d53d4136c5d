#pragma once
// The povidone dropper: held over the navel in its step it moves above it and lets one drop fall; it
// drips once only, later it is only carried about.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "kit/DraggableTool.h"

namespace Games::NavelCleaning {

class Povidone : public Common::DraggableTool {
public:
    // Set in the scene
    int _navelLayer = 0;
    engine::Vector3 _targetPos;  // world, where it drips from
    engine::Ref<engine::SpriteRenderer> _waterDropSR;
    std::shared_ptr<engine::AudioClip> _dropSfx;

    // The drop has faded out on the navel.
    engine::Event<> onDropped;

    bool IsDropped() const { return _isDropped; }

    using DraggableTool::OnDeselected;
    using DraggableTool::OnSelected;
    void OnDeselected() override;
    void OnDrag(engine::Vector2 delta) override;

private:
    void Drip(engine::Vector3 onto);

    bool _isDropping = false;
    bool _isDropped = false;
    engine::Sequence _dripSequence;
};

}  // namespace Games::NavelCleaning
