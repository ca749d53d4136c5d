#pragma once
// A tray tool that, while held in one of its steps, advances every pimple its tip passes over that is in
// its target state (a popper takes None to Peeled, a cream tube Peeled to Applied). Each pimple moves on
// once per pass: after the advance it no longer matches.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "kit/DraggableTool.h"
#include "minigames/care/MakeupCleaning/Pimple.h"

namespace Games::MakeupCleaning {

class PimpleTool : public Common::DraggableTool {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _head;  // the tip that probes
    int _layerMask = 0;                    // layers of the pimples' colliders
    PimpleState _targetState = PimpleState::None;
    std::shared_ptr<engine::AudioClip> _peelSfx;

    void Activate() override;
    void Deactivate() override;

private:
    engine::Routine IEPeel();

    engine::Coroutine _peelCO;
};

}  // namespace Games::MakeupCleaning
