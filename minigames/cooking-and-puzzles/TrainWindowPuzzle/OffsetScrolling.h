#pragma once
// Scrolls a renderer's texture sideways at a steady speed: the landscape passing the train.
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

namespace Games::TrainWindowPuzzle {

class OffsetScrolling : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Renderer> _renderer;
    float _scrollSpeed = 0.1f;  // texture widths per second

    void Update() override;
};

}  // namespace Games::TrainWindowPuzzle
