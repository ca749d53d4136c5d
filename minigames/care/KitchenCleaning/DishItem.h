#pragma once
// A dirty dish: washed clean under the running tap over its wash time (the visits add up), then put away
// like any other item.
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "kit/Item.h"

namespace Games::KitchenCleaning {

class DishItem : public Common::Item {
public:
    // Set in the scene
    float _washDuration = 2.0f;
    engine::Ref<engine::SpriteRenderer> _dirtRenderer;
    engine::Ref<engine::BoxCollider2D> _dirtCollider;
    engine::Ref<engine::GameObject> _cleaningVfx;

    bool IsCleaned() const { return _isCleaned; }
    float WashedTime() const { return _currentTime; }

    // One frame under the water.
    void OnWash();

private:
    float _currentTime = 0;
    bool _isCleaned = false;
};

}  // namespace Games::KitchenCleaning
