#pragma once
// Switches its object's finger selection or paintability on in the listed cleaning steps and off in the
// others, on every step announcement while it is enabled.
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paintable.h"

class EnableByStep : public engine::Component {
public:
    enum class EnableType { Selectable = 0, Paintable = 1 };

    // Set in the scene
    EnableType _type = EnableType::Selectable;
    std::vector<int> _steps;
    bool _applyOnEnable = false;  // also follows the current step when switched on (a piece shown mid-level)
    engine::SceneEvent<> _onEnabled;
    engine::SceneEvent<> _onDisabled;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleStepChanged(int step);

    engine::Ref<engine::FingerSelectable> _selectable;
    engine::Ref<engine::Paintable> _paintable;
};
