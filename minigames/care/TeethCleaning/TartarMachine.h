#pragma once
// The scaler: while held, in any step, it knocks loose every piece of tartar near its tip; in its own step
// it also scrapes the tartar layer.
#include "kit/CleaningTool.h"

namespace Games::TeethCleaning {

class TartarMachine : public Common::CleaningTool {
public:
    // Set in the scene
    int _tartarLayer = 0;      // layer mask of the pieces
    float _brokenSize = 0.5f;  // radius round the tip

    void Activate() override;
    void Deactivate() override;

private:
    engine::Routine IEBroken();

    engine::Coroutine _brokenCO;
    std::vector<engine::Collider2D*> _hits;  // reused each frame
};

}  // namespace Games::TeethCleaning
