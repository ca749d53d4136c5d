#pragma once
// A piece of food from the pool: put on the grill by a paw, it cooks (done at 10 grill seconds, burnt and
// gone at 20); the finger carries done food to the plate for its kind. Held, it stops cooking.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::GrillPuzzle {

class Food : public engine::SelectableBehaviour {
public:
    enum class State { None = 0, Cooking = 1, Cooked = 2, Holded = 3, Burned = 4 };

    // Set in the scene
    int id = 0;  // the kind; a plate takes only its own
    float _duration = 20.0f;
    float _grillDuration = 10.0f;
    engine::Ref<engine::GameObject> _smokeVfx, _cookedVfx;
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;  // raw, done, burnt, then meat's turning frames
    std::shared_ptr<engine::AudioClip> _selectSfx, _holdSfx;
    int _checkLayer = 0;
    float _checkSize = 0.4f;

    State CurrentState() const { return _state; }
    float CurrentTime() const { return _currentTime; }
    bool IsStarted() const { return _isStarted; }
    engine::Bounds Bounds() const;

    void OnEnable() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;
    void Awake() override;
    virtual void OnCook();
    virtual void OnCooked();
    virtual void OnBurned();
    virtual void OnStart(engine::Transform* parent);

    void ResetState();
    void OnHold(engine::Transform* parent);
    void OnDrop();

protected:
    void ShowSprite(size_t index);
    void StopSparkle();

    State _state = State::None;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Rigidbody2D> _rigidbody;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Coroutine _cookingCo;
    engine::Tween _scaleTween;
    engine::Vector3 _currentPos;
    float _currentTime = 0;
    bool _isStarted = false;

private:
    engine::Routine IECook();
    void StartCooking();
    void Settle(bool served);
    void StartSizzle();
    engine::Tween _moveTween;
};

// Meat must be turned once: picked up done the first time, it flips raw side up and cooks again.
class Meat : public Food {
public:
    int Step() const { return _step; }
    void OnSelected(engine::TouchController* select) override;

private:
    engine::Routine IETurn();
    int _step = 0;
    engine::Coroutine _turnCo;
};

}  // namespace Games::GrillPuzzle
