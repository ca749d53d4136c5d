/*
 * Tweens a target between its normal and pressed scale as pointer events arrive. Down and up keep
 * _isDown, which makes enter and exit act only during a press.
 */
#include "services/ButtonScale.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"

namespace KS::Rate {

void ButtonScale::Awake() {
    if (!_tfTarget) _tfTarget = transform();
    _tfTarget->SetLocalScale(engine::Vector3::one() * _scaleValue.x);
}

void ButtonScale::OnDestroy() {
    _tween.Kill();
}

void ButtonScale::OnPointerDown() {
    _isDown = true;
    ScaleTo(_scaleValue.y);
}

void ButtonScale::OnPointerUp() {
    _isDown = false;
    ScaleTo(_scaleValue.x);
}

void ButtonScale::OnPointerEnter() {
    if (_isDown) ScaleTo(_scaleValue.y);
}

void ButtonScale::OnPointerExit() {
    if (_isDown) ScaleTo(_scaleValue.x);
}

void ButtonScale::ScaleTo(float target) {
    _tween.Kill();
    if (!_tfTarget) return;
    // A constant speed: a half swing takes half the time.
    float duration = std::fabs((target - _tfTarget->localScale().x) / _scaleSpeed);
    _tween = engine::DOScale(_tfTarget.get(), target, duration).SetUpdate(true);
}

}  // namespace KS::Rate
