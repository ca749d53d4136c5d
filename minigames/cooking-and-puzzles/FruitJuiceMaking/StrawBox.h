#pragma once
// The straw dispenser: picked up, it draws a straw; let go with the straw over a box that takes it, the
// straw goes in and the dispenser is done; anywhere else the straw slides back in.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/Item.h"

namespace Games::FruitJuiceMaking {

class StrawBox : public engine::SelectableBehaviour {
public:
    // Set in the scene
    engine::Ref<Games::Common::Item> _item;  // the straw, inactive until drawn
    int _layerMask = 0;                      // the boxes that take the straw
    std::shared_ptr<engine::AudioClip> _selectSfx, _holdSfx;

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Sequence _sequence;
    std::vector<engine::Collider2D*> _hits;  // scratch for the release's probe, kept to avoid reallocating
};

}  // namespace Games::FruitJuiceMaking
