#pragma once
// The hair dryer: while held in its step it blows on whatever skin lies under its tip, raising onDried on
// every frame it is over the skin; the level counts the drying time.
#include "engine/core/Core.h"
#include "kit/DraggableTool.h"

namespace Games::ArmpitHairCleaning {

class Dryer : public Common::DraggableTool {
public:
    // Set in the scene
    int _targetLayer = 0;  // the skin
    float _size = 0.5f;    // radius of the blow test at the check point

    engine::Event<> onDried;

    void Activate() override;
    void Deactivate() override;

private:
    engine::Routine IEDry();

    engine::Coroutine _dryCoroutine;
};

}  // namespace Games::ArmpitHairCleaning
