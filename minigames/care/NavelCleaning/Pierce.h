#pragma once
// The piercing tool: its needle shows only while it is held; released over the piercing hole in its step,
// it pushes in along its piercing move while the opening grows, then goes back to its tray.
#include "engine/audio/AudioSource.h"
#include "kit/DraggableTool.h"

namespace Games::NavelCleaning {

class Pierce : public Common::DraggableTool {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _mask;  // the opening, grown while the tool goes in
    int _holeLayer = 0;
    engine::Vector3 _beginPos, _endPos;  // local to the tray's parent
    float _duration = 1.0f;

    engine::Event<> onPierced;

    bool IsPiercing() const { return _isPiercing; }

    void Start() override;
    using DraggableTool::OnDeselected;
    using DraggableTool::OnSelected;
    void OnSelected() override;
    void OnDeselected() override;

private:
    engine::SpriteRenderer* Needle() const { return _renderers.empty() ? nullptr : _renderers.front().get(); }

    engine::Ref<engine::AudioSource> _audioSource;
    bool _isPiercing = false;
};

}  // namespace Games::NavelCleaning
