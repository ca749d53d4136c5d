#pragma once
// One scene part of a multi-step level. The level controller listens to its events; what its number
// means (levels count from 0 or from 1) is the listener's business.
#include "engine/core/Core.h"

namespace Games::Common {

class BaseStep : public engine::Component {
public:
    // Set in the scene
    int _step = 0;
    engine::SceneEvent<> _onHided;

    engine::Event<> onCompleted;  // wired to the cleaning controller's HandleStepCompleted
    engine::Event<> onFailed;     // wired to HandleStepFailed
    engine::Event<int> onFinished;

    virtual void Show();
    virtual void Hide();
    virtual void OnStepCompleted();
    virtual void OnStepFinished();
    virtual void OnStepFailed();
};

}  // namespace Games::Common
