#pragma once
// A carton the finger can set into any cage, where it stays and becomes a further place for animals: its
// nest collider (off until then) lies on the cage layer and takes the animal that names it.
#include <memory>

#include "core/SortingOrderController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sorting.h"
#include "engine/tween/Tween.h"

namespace Games::FarmPuzzle {

class CartonBox : public engine::SelectableBehaviour {
public:
    // Set in the scene
    float _holdedSize = 1.0f;
    int _cageLayer = 0;
    std::shared_ptr<engine::AudioClip> _selectSfx, _holdSfx;
    engine::Ref<engine::Collider2D> _colliderContainer;

    bool IsHolded() const { return _isHolded; }

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

    void OnHold(engine::Transform* parent);
    void OnDrop();

private:
    engine::Ref<SortingOrderController> _orderController;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Ref<engine::Collider2D> _collider;
    engine::Sequence _sequence;
    bool _isHolded = false;
};

}  // namespace Games::FarmPuzzle
