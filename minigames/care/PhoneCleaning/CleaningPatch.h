#pragma once
// The sticky patch that lifts the fluff off the screen: complete only once the fluff left is a tenth or
// less, and in its own step.
#include "engine/paint/ChangeCounter.h"
#include "kit/DraggableTool.h"

namespace Games::PhoneCleaning {

class CleaningPatch : public Games::Common::DraggableTool {
public:
    // Set in the scene
    engine::Ref<engine::ChangeCounter> _counter;  // the fluff's

    bool CheckComplete() override;
};

}  // namespace Games::PhoneCleaning
