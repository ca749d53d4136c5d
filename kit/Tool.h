#pragma once
// The base of every tool a player holds: active (its effects showing) while held, and the right tool only
// in its own cleaning steps.
#include <algorithm>
#include <vector>

#include "engine/core/Core.h"
#include "kit/SelectableItem.h"

namespace Games::Common {

class Tool : public SelectableItem {
public:
    // Set in the scene
    std::vector<engine::Ref<engine::GameObject>> _activeEffects;  // shown while active
    std::vector<int> _activeSteps;                                // the steps this tool belongs to

    bool IsActivated() const { return _isActivated; }

    using SelectableItem::OnDeselected;
    using SelectableItem::OnSelected;
    void OnSelected() override;
    void OnDeselected() override;
    virtual void Activate();
    virtual void Deactivate();

protected:
    bool IsActiveStep(int step) const {
        return std::find(_activeSteps.begin(), _activeSteps.end(), step) != _activeSteps.end();
    }
    // The place of `step` in _activeSteps, or -1.
    int ActiveStepIndex(int step) const {
        auto it = std::find(_activeSteps.begin(), _activeSteps.end(), step);
        return it == _activeSteps.end() ? -1 : static_cast<int>(it - _activeSteps.begin());
    }

private:
    void ShowEffects(bool show);

    bool _isActivated = false;
};

}  // namespace Games::Common
