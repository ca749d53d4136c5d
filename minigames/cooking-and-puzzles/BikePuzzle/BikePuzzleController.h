#pragma once
// The bike assembled from its parts: the hold of the last part wins at once, and two seconds later the
// loose parts give way to the whole bike, which rides off to the left while the result comes up.
#include <vector>

#include "core/LevelController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/Item.h"

namespace Games::BikePuzzle {

class BikePuzzleController : public LevelController {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _bike;  // the riding bike, its renderer off until the ride-off
    std::vector<engine::Ref<Common::Item>> _items;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemHolded(const Common::SlotData& slot);
    void RideOff();

    engine::Ref<engine::MeshRenderer> _bikeRenderer;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    engine::Tween _rideOff;
    bool _won = false;
};

}  // namespace Games::BikePuzzle
