#pragma once
// Put beside a tool's finger selectable: while the tool is held outside its own step, it watches for the
// tool touching its check layer and reports that to the level controller, once per grab. Other levels
// borrow it with ILevelStepCheckable: their library links minigame_PizzaMaking.
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/ILevelStepCheckable.h"

namespace Games::PizzaMaking {

class CheckableFailedStep : public engine::SelectableBehaviour {
public:
    // Set in the scene
    int _checkLayer = 0;      // layer mask of the places that are wrong for this tool
    float _checkSize = 0.0f;  // probe radius; 0 or less probes the single point
    int _ignoreStep = 0;      // the tool's own step, in which it may go anywhere

    // True once this grab has reported; cleared on each pick-up.
    bool IsFailed() const { return _isFailed; }
    void SetFailed(bool failed) { _isFailed = failed; }

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    engine::Routine IECheckFailedStep();
    ILevelStepCheckable* Controller() const { return _controllerComponent ? _controller : nullptr; }

    engine::Coroutine _checkFailedStepCO;
    engine::Ref<engine::Component> _controllerComponent;  // keeps _controller safe to read
    ILevelStepCheckable* _controller = nullptr;
    bool _isFailed = false;
};

}  // namespace Games::PizzaMaking
