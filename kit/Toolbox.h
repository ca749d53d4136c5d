#pragma once
// A tray panel at the edge of the screen that slides in and out. A new move does not stop a running one.
#include "engine/core/Core.h"

namespace Games::Common {

class Toolbox : public engine::Component {
public:
    // Set in the scene (local positions)
    engine::Vector3 _showPos;
    engine::Vector3 _hidePos;
    float _showDuration = 0.5f;
    float _hideDuration = 0.5f;

    void OnShow(float delay);
    void OnHide(float delay);
};

}  // namespace Games::Common
