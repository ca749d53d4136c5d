#pragma once
// The pimple cleaner: held in its step, it draws the pus out of whatever pimple its tip is over.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "kit/DraggableTool.h"

namespace Games::LipCleaning {

class AcneCleaner : public Common::DraggableTool {
public:
    // Set in the scene
    int _acneLayer = 0;  // layer mask of the pimples
    std::shared_ptr<engine::AudioClip> _peelSfx;

    using Common::DraggableTool::OnDeselected;
    using Common::DraggableTool::OnSelected;
    void OnSelected() override;
    void OnDeselected() override;

private:
    engine::Routine IEPeel();

    engine::Coroutine _peelCO;
    bool _isPeeling = false;
};

}  // namespace Games::LipCleaning
