#pragma once
// The tray the dirty dishes arrive on.
#include <functional>

#include "engine/core/Core.h"

namespace Games::KitchenCleaning {

class DishTray : public engine::Component {
public:
    // Set in the scene
    engine::Vector3 _showPos;
    float _showDuration = 0.5f;

    bool IsShowed() const { return _isShowed; }
    void Show(std::function<void()> callback);

private:
    bool _isShowed = false;
};

}  // namespace Games::KitchenCleaning
