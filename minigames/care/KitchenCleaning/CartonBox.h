#pragma once
// A carton that slides in with kitchen things inside: each tap pops the next one out into the room, and
// the tap that empties it sends it away again.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/tween/TweenAnimation.h"

namespace Games::KitchenCleaning {

class CartonBox : public engine::SelectableBehaviour {
public:
    // Where a popped thing flies to, in the world.
    static inline const engine::Vector3 kPopPoint{0, 3, 0};

    // Set in the scene
    engine::Ref<engine::TweenAnimation> _tweenAnimation;
    std::shared_ptr<engine::AudioClip> _popSfx;
    engine::Ref<engine::Transform> _container;
    std::vector<engine::Ref<engine::Transform>> _items;
    engine::Vector3 _showPos, _hidePos;
    float _duration = 0.5f;
    engine::SceneEvent<> onHided;

    void Show();
    void Hide();
    void OnSelected(engine::TouchController* select) override;

private:
    void SetSelectable(bool on);
};

}  // namespace Games::KitchenCleaning
