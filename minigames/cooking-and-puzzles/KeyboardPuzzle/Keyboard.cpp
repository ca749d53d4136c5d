/*
 * Scrolls the keyboard by its own transform while a drag that began on it continues. Start
 * measures the left screen edge and disables the component when scrolling is not needed or the
 * scene is incomplete; KeyboardPuzzleController reads that enabled flag later. Update arms
 * _isTouched on a press, moves while the button is held and disarms on release.
 */
#include "minigames/cooking-and-puzzles/KeyboardPuzzle/Keyboard.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "kit/SceneValue.h"

namespace Games::KeyboardPuzzle {

using engine::Vector2;
using engine::Vector3;

float Keyboard::Width() const {
    if (!_leftPoint || !_rightPoint) return 0;
    return Vector3::Distance(_leftPoint->position(), _rightPoint->position());
}

void Keyboard::Start() {
    _camera = engine::Camera::main();
    if (!_camera || !_leftPoint || !_rightPoint) {
        Games::Common::ReportBadSceneValue(this,
                                           "the keyboard needs the main camera, _leftPoint and _rightPoint");
        SetEnabled(false);
        return;
    }
    // Update takes the negated value as the right edge, which holds only for a camera centred on x
    // 0.
    _leftLimitPosX = _camera->ScreenToWorldPoint(Vector3::zero()).x;
    // It fits on the screen: nothing to scroll.
    if (_leftPoint->position().x >= _leftLimitPosX) SetEnabled(false);
}

void Keyboard::Update() {
    engine::Camera* camera = _camera.get();
    if (!camera) return;
    const Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        const Vector3 world = camera->ScreenToWorldPoint(pointer);
        const Vector2 point{world.x, world.y};
        // Keys are tested before the keyboard, since a key lying over it would otherwise start a
        // scroll as well.
        if (engine::Physics2D::OverlapPoint(point, _itemLayer)) return;  // the press picks up a key
        if (engine::Physics2D::OverlapPoint(point, _layerMask)) {
            _previousPos = {pointer.x, pointer.y};
            _isTouched = true;
        }
    }
    if (engine::Input::GetMouseButton(0) && _isTouched) {
        Vector2 direction = Vector2{pointer.x, pointer.y} - _previousPos;
        const float length = direction.magnitude();
        // Drag length drops out here: 30 pixels across and 40 up give 0.6 sideways, as do 3 and 4.
        // A resting finger gives zero, so nothing divides by zero or scrolls.
        direction = length > 1e-5f ? direction / length : Vector2{};
        // Only the sideways share of the drag's direction scrolls.
        const float sideways = direction.x;
        if (std::abs(sideways) > _threshold) {
            engine::Transform* t = transform();
            Vector3 p = t->position();
            // Only movement further outwards is barred, so a keyboard at its limit can still come
            // back.
            const bool canMove = sideways > 0 ? p.x < -_leftLimitPosX : p.x > _leftLimitPosX;
            if (canMove) {
                // Advances only on frames that scroll; otherwise the direction is still measured
                // from the older point.
                _previousPos = {pointer.x, pointer.y};
                p.x += sideways * _sensitivity * engine::Time::deltaTime();
                t->SetPosition(p);
            }
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) _isTouched = false;
}

}  // namespace Games::KeyboardPuzzle
