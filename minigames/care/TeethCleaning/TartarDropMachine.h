#pragma once
// The suction tool: held in its step, it takes every piece of tartar near its nozzle and draws the pieces
// towards its tip while they shrink away. Pieces taken in an earlier grab still count.
#include <vector>

#include "kit/DraggableTool.h"

namespace Games::TeethCleaning {

class TartarDrop;

class TartarDropMachine : public Common::DraggableTool {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _suckPoint;
    int _tartarLayer = 0;  // layer mask
    float _suckSize = 0.8f;
    int _requiredAmount = 1;

    int SuckedCount() const { return static_cast<int>(_tartars.size()); }

    void Start() override;
    void Activate() override;
    void Deactivate() override;
    bool CheckComplete() override;

private:
    engine::Routine IESuckTartar();

    engine::Coroutine _suckTartarCO;
    std::vector<engine::Ref<TartarDrop>> _tartars;
    std::vector<engine::Collider2D*> _hits;
};

}  // namespace Games::TeethCleaning
