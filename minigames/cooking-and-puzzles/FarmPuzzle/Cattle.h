#pragma once
// A farm animal the finger carries to its own cage. Dropped on the cage its cageName names (or on the
// carton's nest it names) it settles there for good and plays its idle loop; dropped anywhere else it
// shrinks back to its size where it lies and can be picked up again.
#include <memory>
#include <string>
#include <vector>

#include "core/SortingOrderController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::FarmPuzzle {

class Cattle : public engine::SelectableBehaviour {
public:
    // Set in the scene
    std::string cageName;  // the object whose collider takes this animal
    std::string idle;      // its looping animation once in the cage
    float _holdedSize = 1.0f;
    int _cageLayer = 0;
    std::shared_ptr<engine::AudioClip> _selectSfx, _holdSfx;

    // Raised once, when the animal settles in its cage.
    engine::Event<> onHolded;
    bool IsHolded() const { return _isHolded; }

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

    void OnHold(engine::Transform* parent);
    void OnDrop();

private:
    engine::Ref<SortingOrderController> _orderController;
    engine::Ref<engine::SkeletonAnimation> _skeleton;
    engine::Ref<engine::SpriteRenderer> _meshRenderer;
    engine::Ref<engine::Collider2D> _collider;
    engine::Sequence _sequence;
    bool _isHolded = false;
    std::vector<engine::Collider2D*> _hits;  // scratch for the release's probe, kept to avoid reallocating
};

}  // namespace Games::FarmPuzzle
