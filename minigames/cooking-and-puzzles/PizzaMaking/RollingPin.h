#pragma once
// The rolling pin: held and dragged over the dough, each drag step rolls the dough a little further; let
// go once the dough is fully rolled, it leaves the table for good. The scene wires the pin's finger
// selection to OnSelect and OnDeselect and its finger drag to OnDrag.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

namespace Games::PizzaMaking {

class RollingPin : public engine::Component {
public:
    // Set in the scene
    int _checkLayer = 0;         // layer mask of the dough
    engine::Vector2 _checkSize;  // the probe box around the pin
    float _interval = 0.01f;     // progress per drag step over the dough
    engine::Vector3 _hidePos;    // local position once rolling is done
    float _rotateSpeed = 0.5f;
    float _backSpeed = 0.5f;
    float _hideSpeed = 1.5f;
    std::shared_ptr<engine::AudioClip> _selectSfx;
    std::shared_ptr<engine::AudioClip> _hideSfx;

    // Raised when the pin has left after a completed rolling.
    engine::Event<> onCompleted;

    float Progress() const { return _current; }
    bool IsCompleted() const { return _current >= 1.0f; }

    void Start() override;
    void OnSelect();
    void OnDrag();
    void OnDeselect();

private:
    engine::Routine IEVibrate();

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Collider2D> _collider;
    engine::Sequence _sequence;
    engine::Vector3 _startPos;
    engine::Vector3 _startRot;
    float _current = 0.0f;
    engine::Coroutine _vibrateCO;
};

}  // namespace Games::PizzaMaking
