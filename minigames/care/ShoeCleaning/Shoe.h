#pragma once
// The repaired shoe: it fades in over the torn one with its glue seam, can be picked up only once the
// seam has dried, and then goes to its place.
#include <functional>

#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/Item.h"

namespace Games::ShoeCleaning {

class Shoe : public Games::Common::Item {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _glueRenerer;  // the seam, faded out at first

    void Start() override;
    // The shoe and its seam appear; then the seam takes the dryer's light.
    void FadeIn();
    // The seam dries over `duration`; then the shoe may be picked up and `callback` runs.
    void OnDried(float duration, std::function<void()> callback);

private:
    engine::Ref<engine::Collider2D> _glueCollider;
    engine::Sequence _fadeSequence;
};

}  // namespace Games::ShoeCleaning
