#pragma once
// The tweezers: held in their step, they pick off every gel blob their tip touches. Blobs picked in an
// earlier grab still count.
#include <vector>

#include "kit/DraggableTool.h"

namespace Games::TeethCleaning {

class BlueGel;

class Tweezers : public Common::DraggableTool {
public:
    // Set in the scene
    int _targetLayer = 0;  // layer mask of the blobs
    int _requiredAmount = 1;

    int PickedCount() const { return static_cast<int>(_gels.size()); }

    void Start() override;
    void Activate() override;
    void Deactivate() override;
    bool CheckComplete() override;

private:
    engine::Routine IESuckTartar();

    engine::Coroutine _suckTartarCO;
    std::vector<engine::Ref<BlueGel>> _gels;
};

}  // namespace Games::TeethCleaning
