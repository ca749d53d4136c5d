#pragma once
// The tape: let go over the skin in a grab that did not go wrong, it is pasted there and hides itself
// (the peel view takes over). Done only once pasted.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "kit/DraggableTool.h"

namespace Games::ArmpitHairCleaning {

class Tape : public Common::DraggableTool {
public:
    // Set in the scene
    int _targetLayer = 0;
    std::shared_ptr<engine::AudioClip> _dropSfx;

    bool IsPasted() const { return _isPasted; }

    using Common::DraggableTool::OnDeselected;
    void OnDeselected() override;
    bool CheckComplete() override;

private:
    bool _isPasted = false;
};

}  // namespace Games::ArmpitHairCleaning
