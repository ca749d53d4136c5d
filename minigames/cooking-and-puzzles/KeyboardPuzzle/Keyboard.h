#pragma once
// A keyboard wider than the screen, scrolled sideways by a drag that starts on the keyboard itself (a
// press on a key picks the key up instead). It scrolls at a steady speed while the finger moves sideways,
// and no further once its middle reaches either screen edge. On a screen that shows it whole it never
// scrolls.
#include "engine/core/Core.h"
#include "engine/render/Camera.h"

namespace Games::KeyboardPuzzle {

class Keyboard : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _leftPoint, _rightPoint;
    int _layerMask = 0;  // the keyboard's own collider
    int _itemLayer = 0;  // the keys
    float _sensitivity = 20.0f;
    float _threshold = 0.1f;

    float Width() const;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> _camera;
    engine::Vector2 _previousPos;
    float _leftLimitPosX = 0;
    bool _isTouched = false;
};

}  // namespace Games::KeyboardPuzzle
