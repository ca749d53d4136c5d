/*
 * Watches a held tool for touching places that are wrong for it. Start looks up the step interface
 * on the level controller, OnSelected starts a coroutine that probes around the tool every frame,
 * and OnDeselected stops it. The first hit reports one failure and ends the coroutine, so another
 * report needs a new grab.
 */
#include "minigames/cooking-and-puzzles/PizzaMaking/CheckableFailedStep.h"

#include "core/LevelController.h"
#include "engine/physics/Physics2D.h"

namespace Games::PizzaMaking {

void CheckableFailedStep::Start() {
    SelectableBehaviour::Start();
    LevelController* level = LevelController::HasInstance() ? LevelController::Instance() : nullptr;
    if (level) {
        for (engine::Component* c : level->gameObject()->GetComponents<engine::Component>()) {
            // The step interface is not a Component, so each component is cross-cast to it and the
            // first match wins.
            if (auto* checkable = dynamic_cast<ILevelStepCheckable*>(c)) {
                _controller = checkable;
                _controllerComponent = c;
                break;
            }
        }
    }
    if (!_controller)
        engine::Debug::LogError("CheckableFailedStep: the level controller keeps no step", this);
}

void CheckableFailedStep::OnSelected(engine::TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    _isFailed = false;
    ILevelStepCheckable* controller = Controller();
    // The step is compared only at pick-up, so a step change during the grab neither starts nor
    // stops the watch.
    if (controller && controller->CurrentStep() != _ignoreStep)
        _checkFailedStepCO = StartCoroutine(IECheckFailedStep());
}

void CheckableFailedStep::OnDeselected(engine::TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    if (_checkFailedStepCO) StopCoroutine(_checkFailedStepCO);
    _checkFailedStepCO.Reset();
}

engine::Routine CheckableFailedStep::IECheckFailedStep() {
    while (true) {
        engine::Vector3 p = transform()->position();
        engine::Vector2 at{p.x, p.y};
        engine::Collider2D* hit = _checkSize > 0
                                      ? engine::Physics2D::OverlapCircle(at, _checkSize, _checkLayer)
                                      : engine::Physics2D::OverlapPoint(at, _checkLayer);
        // Probing comes before the wait, so a tool picked up on a wrong place needs no drag to be
        // reported.
        if (hit) {
            if (ILevelStepCheckable* controller = Controller()) controller->HandleStepFailed();
            _isFailed = true;
            co_return;
        }
        co_await engine::WaitForNextFrame{};
    }
}

}  // namespace Games::PizzaMaking
