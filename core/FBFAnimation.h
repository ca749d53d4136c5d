#pragma once
// A frame-by-frame sprite loop, restarted at every enable.
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

class FBFAnimation : public engine::Component {
public:
    // Set in the scene (at least one sprite)
    float _interval = 0.1f;
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IEPlay();

    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Coroutine _playCO;
};
