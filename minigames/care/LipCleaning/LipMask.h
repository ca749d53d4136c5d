#pragma once
// The lip mask: held, a mask grows in it; let go over the lips in its step, the mask stays there, fades
// and completes. Only the first placement counts: later grabs show the spare mask and take it back.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "kit/DraggableTool.h"

namespace Games::LipCleaning {

class LipMask : public Common::DraggableTool {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _holdSfx;
    std::vector<engine::Ref<engine::Transform>> _items;  // the masks it carries; [1] is the spare

    engine::Event<> onCompleted;

    int Current() const { return _current; }

    void Start() override;
    void ZoomIn() override;
    void ZoomOut() override;

private:
    engine::Transform* Item() const;
    void ShrinkAway(engine::Transform* item);

    int _current = 0;
};

}  // namespace Games::LipCleaning
