#pragma once
// A hamster hiding behind the scenery: pulled out along the way it faces it comes out a little each frame,
// and it is found once it is out; let go early, it slides back into hiding.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

namespace Games::HamsterSeeking {

class Hamster : public engine::Component {
public:
    // Set in the scene
    engine::Vector3 _showPos;  // local: fully out
    engine::Vector3 _hidePos;  // local: where it slides once its scene is done
    std::shared_ptr<engine::AudioClip> _showSfx;
    float _speed = 4.0f;  // units per second, pulled out and sliding back

    engine::Event<Hamster*> onFound;

    bool IsFound() const { return _isFound; }

    void Start() override;
    void Show();
    void Hide();
    void OnSelected();
    void OnDeselected();
    // A drag this frame, in screen directions (normalised, or zero).
    void Move(engine::Vector2 direction);

private:
    engine::Ref<engine::Collider2D> _collider;
    engine::Vector3 _startPos;
    engine::Tween _backTween;
    engine::Tween _showTween;
    bool _isMoved = false;
    bool _isFound = false;
};

}  // namespace Games::HamsterSeeking
