#pragma once
// A numbered bird. Picked off a rope it flies with the finger; let go over a free place it perches there,
// anywhere else it flies off across the screen, edge to edge, and can be caught again in flight.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "minigames/cooking-and-puzzles/BirdPuzzle/BirdAnimator.h"

namespace Games::BirdPuzzle {

class BirdPuzzleController;

class Bird : public engine::SelectableBehaviour {
public:
    // Set in the scene
    int level = 0;       // the number the win rule compares
    int _ropeLayer = 0;  // layer mask of the places
    float _moveSpeed = 3;
    std::shared_ptr<engine::AudioClip> _selectSfx, _perchedSfx;
    engine::Vector3 _leftFlipScale{-1, 1, 1};  // flipped: faces and flies right
    engine::Vector3 _rightFlipScale{1, 1, 1};

    bool IsFlying() const { return _isFlying; }
    bool IsFlipped() const { return _isFlipped; }
    bool CanFly() const { return _canFly; }
    engine::Transform* CurrentSlot() const { return _currentSlot.get(); }

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

    // The opening flight onto `slot`, at twice the normal speed.
    void Initialize(engine::Transform* slot);
    void MoveLeft();
    void MoveRight();
    void Flip(bool isFlipped);
    void EnableFly(bool enabled);
    void Sing();
    void Perched();
    void EnableSelect(bool enabled);

private:
    void Cross();  // in the facing direction
    void MoveTo(engine::Vector3 target, float speed, std::function<void()> onArrive);

    engine::Ref<engine::FingerSelectable> _selectable;
    engine::Ref<BirdAnimator> _animator;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<BirdPuzzleController> _controller;
    engine::Tween _moveTween;
    bool _isFlipped = false;
    bool _canFly = false;
    bool _isFlying = false;
    engine::Ref<engine::Transform> _currentSlot;
};

}  // namespace Games::BirdPuzzle
