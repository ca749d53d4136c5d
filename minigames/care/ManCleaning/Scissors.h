#pragma once
// The scissors: while held their blades open and close, one look every 0.2 s of game time.
#include "engine/core/Core.h"
#include "kit/CleaningTool.h"

namespace Games::ManCleaning {

class Scissors : public Common::CleaningTool {
public:
    using Common::CleaningTool::OnDeselected;
    using Common::CleaningTool::OnSelected;
    void OnSelected() override;
    void OnDeselected() override;

private:
    engine::Routine IEPlayCuttingAnim();

    engine::Coroutine _playCuttingAnimCo;
};

}  // namespace Games::ManCleaning
