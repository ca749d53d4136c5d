/*
 * Turns the cutter towards the pressed pointer, then plays the cut once the pointer is released on
 * the mark. Update feeds Aim while the button is held; a matched release locks out input, snaps to
 * the target angle and schedules OnCutting. That moves the cutter along its own up axis and raises
 * onCompleted at the end.
 */
#include "minigames/cooking-and-puzzles/PizzaMaking/Cutter.h"

#include <cmath>

#include "core/AudioController.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"

namespace Games::PizzaMaking {

using engine::Vector3;

void Cutter::Start() {
    Component::Start();
    _camera = engine::Camera::main();
    _renderer = GetComponent<engine::SpriteRenderer>();
}

void Cutter::Update() {
    if (_isCutting) return;
    if (engine::Input::GetMouseButtonUp(0)) {
        if (!_isMatched) return;  // off the mark: the player aims again
        _isCutting = true;
        if (_lineSR) _lineSR->SetEnabled(false);
        if (_renderer) _renderer->sprite = _cuttingSprite;
        transform()->SetLocalEulerAngles({0, 0, _targetAngle});
        engine::DelayedCall(
            0.5f, [this] { OnCutting(); }, true)
            .SetTarget(this);
        return;
    }
    if (engine::Input::GetMouseButton(0)) {
        Vector3 screen = engine::Input::mousePosition();
        if ((screen - _currentPos).sqrMagnitude() >= 1e-10f) Aim(screen);
    }
}

void Cutter::Aim(Vector3 screen) {
    _currentPos = screen;
    if (!_camera) return;
    Vector3 w = _camera->ScreenToWorldPoint(screen);
    Vector3 p = transform()->position();
    Vector3 d = Vector3(w.x - p.x, w.y - p.y, 0 - p.z).normalized();
    float a = Vector3::Angle(d, Vector3::up());
    // Positive z turns counter-clockwise: a pointer 45 degrees to the left of straight up gives
    // 45, to the right -45. With a target of -60 and tolerance 5, -65 to -55 matches.
    _currentAngle = w.x < p.x ? a : -a;
    _isMatched = std::fabs(_currentAngle - _targetAngle) <= _tolerance;
    if (_lineSR) _lineSR->color = _isMatched ? _matchedColor : _defaultColor;
    transform()->SetLocalEulerAngles({0, 0, _currentAngle});
}

void Cutter::OnCutting() {
    AudioController::Instance()->PlaySound(_cutSfx, 1.0f, 0.0f);
    Vector3 end = transform()->TransformPoint({0, 10, 0});
    if (_slice) {
        // The mark leaves the cutter before the move starts, or it would travel along and vanish
        // when the cutter is switched off.
        _slice->SetParent(_pizza.get(), true);
        engine::DOScaleY(_slice.get(), 8.5f, _cutSpeed).SetEase(engine::EaseType::Linear);
    }
    engine::DOMove(transform(), end, _cutSpeed).SetEase(engine::EaseType::Linear).OnComplete([this] {
        gameObject()->SetActive(false);
        onCompleted.Invoke(_index);
    });
}

}  // namespace Games::PizzaMaking
