/*
 * Flies one bird between its place on the rope and the two sides of the play area. Initialize
 * sends it to a first slot; picking it up frees that slot through the controller, and letting it
 * go either perches it where the controller accepts it or sends it across. These flights share
 * MoveTo and its single tween, so a new one replaces the last. _canFly decides at the end of a
 * crossing whether the bird turns back, and _isFlying keeps EnableFly from starting a second
 * flight.
 */
#include "minigames/cooking-and-puzzles/BirdPuzzle/Bird.h"

#include "core/AudioController.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/BirdPuzzle/BirdPuzzleController.h"

namespace Games::BirdPuzzle {

using engine::Vector3;

void Bird::Start() {
    SelectableBehaviour::Start();
    _selectable = GetComponent<engine::FingerSelectable>();
    _animator = GetComponent<BirdAnimator>();
    _renderer = GetComponentInChildren<engine::SpriteRenderer>(true);
    _controller = dynamic_cast<BirdPuzzleController*>(LevelController::Instance());
    // Nobody catches a bird before the whole flock has flown in.
    EnableSelect(false);
}

void Bird::EnableSelect(bool enabled) {
    if (engine::FingerSelectable* s = _selectable.get()) s->SetEnabled(enabled);
}

void Bird::MoveTo(Vector3 target, float speed, std::function<void()> onArrive) {
    _moveTween.Kill();
    float distance = Vector3::Distance(transform()->position(), target);
    // Linear easing over this time gives a constant speed: 6 units at speed 3 take 2 seconds. A
    // speed of zero or less gives a duration of 0 instead of a division by zero.
    float duration = speed > 0 ? distance / speed : 0;
    _moveTween = engine::DOMove(transform(), target, duration)
                     .SetEase(engine::EaseType::Linear)
                     .OnComplete(std::move(onArrive));
}

void Bird::Initialize(engine::Transform* slot) {
    _currentSlot = slot;
    if (_renderer) _renderer->SetSortingLayerName("SelectedItem");
    if (_animator) _animator->Fly();
    MoveTo(slot->position(), 2 * _moveSpeed, [this] { Perched(); });
}

void Bird::Perched() {
    if (_renderer) _renderer->SetSortingLayerName("DeselectedItem");
    if (_animator) _animator->Idle();
}

void Bird::OnSelected(engine::TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    if (engine::Transform* slot = _currentSlot.get()) {
        if (BirdPuzzleController* c = _controller.get()) c->RemoveBird(slot);
        _currentSlot = nullptr;
    }
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_selectSfx, 1, 0);
    // Also cancels the crossing that freeing the place may have set off: the finger holds the bird now.
    _moveTween.Kill();
    if (_renderer) _renderer->SetSortingLayerName("SelectedItem");
    if (_animator) _animator->Fly();
    // Keeps EnableFly(true) from starting a crossing that would pull the bird off the finger.
    _isFlying = true;
}

void Bird::OnDeselected(engine::TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    Vector3 at = transform()->position();
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({at.x, at.y}, _ropeLayer);
    BirdPuzzleController* c = _controller.get();
    // A place the controller refuses is treated like a miss, and the bird crosses.
    if (hit && c && c->TryAddBird(hit->transform(), this)) {
        engine::Transform* slot = hit->transform();
        if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_perchedSfx, 1, 0);
        _isFlying = false;
        MoveTo(slot->position(), _moveSpeed, [this] { Perched(); });
        _currentSlot = slot;
        return;
    }
    Cross();
}

void Bird::Cross() {
    // Flip(true) happens on reaching the left side, so a flipped bird goes right next.
    if (_isFlipped)
        MoveRight();
    else
        MoveLeft();
}

void Bird::MoveLeft() {
    BirdPuzzleController* c = _controller.get();
    float edge = c ? c->leftLimit.x : -5.4f;
    // The target lies 1.5 beyond the limit, so -5.4 gives x -6.9, at a random height.
    Vector3 target(edge - 1.5f, engine::Random::Range(-3.0f, 7.0f), 0);
    MoveTo(target, _moveSpeed, [this] {
        Flip(true);
        // Read on arrival: EnableFly(false) in mid-flight lets the crossing finish before the bird
        // stops.
        if (_canFly)
            MoveRight();
        else
            _isFlying = false;
    });
}

void Bird::MoveRight() {
    BirdPuzzleController* c = _controller.get();
    float edge = c ? c->rightLimit.x : 5.4f;
    Vector3 target(edge + 1.5f, engine::Random::Range(-3.0f, 7.0f), 0);
    MoveTo(target, _moveSpeed, [this] {
        Flip(false);
        if (_canFly)
            MoveLeft();
        else
            _isFlying = false;
    });
}

void Bird::Flip(bool isFlipped) {
    _isFlipped = isFlipped;
    transform()->SetLocalScale(isFlipped ? _leftFlipScale : _rightFlipScale);
}

void Bird::EnableFly(bool enabled) {
    _canFly = enabled;
    if (enabled && !_isFlying) {
        _isFlying = true;
        Cross();
    }
}

void Bird::Sing() {
    // Also resets the direction, whichever side the bird last reached.
    Flip(false);
    if (_animator) _animator->Sing();
    EnableSelect(false);
}

}  // namespace Games::BirdPuzzle
