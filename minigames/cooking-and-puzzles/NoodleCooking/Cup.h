#pragma once
// A cup of water of the first stage. Released over the pour target above the electric kettle it moves
// there, tips and pours, then slides off to the left; anywhere else it goes back. Each cup pours once.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/DragTranslate.h"

namespace Games::NoodleCooking {

class Cup : public engine::SelectableBehaviour {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _visual;  // carries the sprite; tilts further while pouring
    int _pourLayer = 0;
    engine::Ref<engine::GameObject> _waterEffect;
    std::vector<std::shared_ptr<engine::Sprite>> _step1Sprites, _step2Sprites;
    std::shared_ptr<engine::AudioClip> _selectSfx;
    engine::SceneEvent<> onHided;  // the cup has poured and leaves

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    void Pour(engine::Vector3 target);
    void Hide();
    void Return();
    engine::Routine IEUpdateVisual(int step, float duration);

    engine::Vector3 _startPos;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<Common::DragTranslate> _leanDrag;
    engine::Sequence _sequence;
};

}  // namespace Games::NoodleCooking
