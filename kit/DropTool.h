#pragma once
// A tool judged where it is let go: a circle probe at an offset from it looks for a correct target.
#include "kit/DraggableTool.h"

namespace Games::Common {

class DropTool : public DraggableTool {
public:
    // Set in the scene
    engine::Vector2 offsetPointCheck;  // not rotated with the tool
    float radiusCheck = 0.0f;
    int correctMask = 0;

    // Raised at every release, after onSelected(false), with whether the drop hit a correct target.
    engine::Event<bool> OnDrop;

    void OnEnable() override;
    void OnDisable() override;
    using DraggableTool::OnDeselected;
    void OnDeselected(engine::TouchController* select) override;

    virtual bool CheckDropCorrect();
    // Subclasses act on the drop here.
    virtual void PerformDropCorrect(bool result);
    engine::Vector3 GetPointCheck() const;
    bool CheckValidStep() const { return IsActiveStep(_currentStep); }

private:
    int _dropToken = 0;
};

}  // namespace Games::Common
