#pragma once
// The teacup: filled once from the teapot, its tea rising over a second.
#include "engine/core/Core.h"

namespace Games::AfternoonTea {

class Cup : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _mask;  // its y scale is the tea level

    // Raised when the tea has risen.
    engine::Event<> onCompleted;
    bool IsCompelted() const { return _isCompleted; }

    void OnFilled();

private:
    bool _isCompleted = false;
};

}  // namespace Games::AfternoonTea
