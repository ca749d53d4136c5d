#pragma once
// A tool that sprays once over its target while held in its step, then returns to its tray by itself.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "kit/DraggableTool.h"

namespace Games::Common {

class SprayTool : public DraggableTool {
public:
    // Set in the scene
    int _targetLayer = 0;
    std::shared_ptr<engine::AudioClip> _spraySfx;
    engine::Ref<engine::ParticleSystem> _sprayVfx;
    engine::Vector3 _sprayPos;  // local spraying pose
    bool _moveToSprayPos = true;

    // Once per spray; the mini-game completes its step on it.
    engine::Event<> onCompleted;

    bool IsSprayed() const { return _isSprayed; }

    void Activate() override;
    void Deactivate() override;

private:
    engine::Routine IESpray();

    engine::Coroutine _sprayCO;
    bool _isSprayed = false;
};

}  // namespace Games::Common
