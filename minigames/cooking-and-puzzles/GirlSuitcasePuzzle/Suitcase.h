#pragma once
// The girl's suitcase: the first three taps shake it, the fourth springs it open, lets the cat out and
// tells the level so.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenAnimation.h"

namespace Games::GirlSuitcasePuzzle {

class Suitcase : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::GameObject> _cat;
    engine::Ref<engine::GameObject> _closedObj;  // carries the tap target, so it opens once
    engine::Ref<engine::GameObject> _openEffect;
    std::shared_ptr<engine::AudioClip> _touchSfx, _openSfx;
    engine::Ref<engine::TweenAnimation> _tweenAnimation;
    std::vector<engine::Ref<engine::SpriteRenderer>> _suitcaseSpriteRenderers;  // closed, open
    int _touchCount = 0;

    engine::Event<> onOpened;

    void Start() override;
    // One tap on the suitcase.
    void OnSelected();
    int TouchCount() const { return _touchCount; }

private:
    void Open();
};

}  // namespace Games::GirlSuitcasePuzzle
