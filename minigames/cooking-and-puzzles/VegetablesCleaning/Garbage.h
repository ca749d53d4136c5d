#pragma once
// A scrap left by a cut: picked up, it rises above the rest; let go anywhere, it drops off the bottom of
// the screen and is gone.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::VegetablesCleaning {

class Garbage : public engine::SelectableBehaviour {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _selectSfx;
    std::shared_ptr<engine::AudioClip> _dropSfx;
    float _dropSpeed = 10.0f;  // world units per second
    engine::Ref<engine::SpriteRenderer> _renderer;

    engine::Event<> onDropped;
    bool IsDropped() const { return _isDropped; }

    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    engine::Tween _dropTween;
    bool _isDropped = false;
};

}  // namespace Games::VegetablesCleaning
