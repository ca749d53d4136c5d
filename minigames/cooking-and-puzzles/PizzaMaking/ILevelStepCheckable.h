#pragma once
// A level controller that numbers its own steps, so that a tool can tell when it is used out of turn and
// the controller can answer the wrong move.
class ILevelStepCheckable {
public:
    virtual int CurrentStep() const = 0;
    virtual void SetCurrentStep(int step) = 0;
    virtual void HandleStepFailed() = 0;

protected:
    ~ILevelStepCheckable() = default;
};
