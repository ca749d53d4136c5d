#pragma once
// The net: dragged through the water it catches the two pieces of floating trash, each onto its own place
// in the net. It counts as used once both are caught.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "kit/DraggableTool.h"

namespace Games::FishTank {

class Racket : public Games::Common::DraggableTool {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _collectSfx;
    int _trashLayer = 0;                                  // layer mask of the floating trash
    std::vector<engine::Ref<engine::Transform>> _trashPoints;  // in the net: [0] "Concept1", [1] "Concept2"

    int Count() const { return _count; }

    void OnDrag(engine::Vector2 delta) override;
    bool CheckComplete() override;

private:
    int _count = 0;  // never reset: the net keeps what it caught
};

}  // namespace Games::FishTank
