#pragma once
// The fish: once placed in the tank it swims back and forth for ever, turning at each end.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "kit/Item.h"

namespace Games::FishTank {

class Fish : public Games::Common::Item {
public:
    // Set in the scene
    engine::Ref<engine::SkeletonAnimation> _skeleton;
    float _speed = 1;  // seconds for one crossing

    bool IsFlipped() const { return _isFlipped; }

    void OnHolded(Games::Common::SlotData* slot) override;
    void OnDestroy() override;

private:
    void MoveRight();
    void MoveLeft();
    void Flip();

    engine::Tween _swimmingTween;
    bool _isFlipped = false;
};

}  // namespace Games::FishTank
