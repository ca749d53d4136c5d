#pragma once
// The gel cream: let go over the skin in a grab that did not go wrong, it drops its gel there. Done only
// once dropped.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "kit/DraggableTool.h"

namespace Games::ArmpitHairCleaning {

class GelCream : public Common::DraggableTool {
public:
    // Set in the scene
    int _targetLayer = 0;
    std::shared_ptr<engine::AudioClip> _dropSfx;

    bool IsDropped() const { return _isDropped; }

    using Common::DraggableTool::OnDeselected;
    void OnDeselected() override;
    bool CheckComplete() override;

private:
    bool _isDropped = false;
};

}  // namespace Games::ArmpitHairCleaning
