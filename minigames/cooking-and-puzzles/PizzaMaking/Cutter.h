#pragma once
// A pizza cutter: while it waits for its cut it turns about its own position towards the pointer,
// wherever the pointer is; lifted with the aim within tolerance of the marked angle, it cuts along that
// angle and leaves the cut mark on the pizza.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Games::PizzaMaking {

class Cutter : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _lineSR;  // the aiming line
    std::shared_ptr<engine::Sprite> _cuttingSprite;
    engine::Ref<engine::Transform> _pizza;  // keeps the cut mark
    engine::Ref<engine::Transform> _slice;  // the cut mark
    float _targetAngle = 0.0f;              // z degrees
    float _tolerance = 5.0f;
    float _cutSpeed = 1.5f;
    int _index = 0;  // place in the controller's cutters
    std::shared_ptr<engine::AudioClip> _cutSfx;
    engine::Color _defaultColor = engine::Color::white();
    engine::Color _matchedColor{0, 1, 0, 1};

    // Raised with _index when the cut has ended.
    engine::Event<int> onCompleted;

    float CurrentAngle() const { return _currentAngle; }
    bool IsMatched() const { return _isMatched; }
    bool IsCutting() const { return _isCutting; }

    void Start() override;
    void Update() override;

private:
    void Aim(engine::Vector3 screen);
    void OnCutting();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Vector3 _currentPos;
    float _currentAngle = 0.0f;
    bool _isMatched = false;
    bool _isCutting = false;
};

}  // namespace Games::PizzaMaking
