#pragma once
// An ingredient bowl that slides into view for the toppings and out again for the baking.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"

namespace Games::PizzaMaking {

class Bowl : public engine::Component {
public:
    // Set in the scene
    engine::Vector3 _showPos;
    engine::Vector3 _hidePos;
    float _showSpeed = 0.5f;
    float _hideSpeed = 1.0f;
    std::shared_ptr<engine::AudioClip> _hideSfx;

    void OnShow();
    void OnHide(float delay);
};

}  // namespace Games::PizzaMaking
