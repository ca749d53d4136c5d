/*
 * Moves a hamster between its hiding place and its shown position, all in local coordinates. Move
 * pulls it out frame by frame until it is close enough to count as found, and OnDeselected sends
 * it back if it is not. Once found, it ignores further drags and releases, and only Show and Hide
 * move it.
 */
#include "minigames/cooking-and-puzzles/HamsterSeeking/Hamster.h"

#include "core/AudioController.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::HamsterSeeking {

namespace {
constexpr float kFacing = 0.5f;  // within 60 degrees of the way it faces
constexpr float kFoundDistance = 0.1f;
constexpr float kShowDuration = 0.5f;

void PlaySlip() {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound("SFX_slip", 1);
}
}  // namespace

void Hamster::Start() {
    _collider = GetComponent<Collider2D>();
    _startPos = transform()->localPosition();
}

void Hamster::Show() {
    _showTween.Kill();
    _showTween = DOLocalMove(transform(), _showPos, kShowDuration).SetTarget(this);
}

void Hamster::Hide() {
    _showTween.Kill();
    _showTween = DOLocalMove(transform(), _hidePos, kShowDuration)
                     .SetEase(EaseType::InBack)
                     .OnComplete([] { PlaySlip(); })
                     .SetTarget(this);
}

void Hamster::OnSelected() {
    if (AudioController* audio = AudioController::Instance()) audio->PlayHaptic(HapticType::Medium);
}

void Hamster::OnDeselected() {
    if (_isFound || !_isMoved) return;
    PlaySlip();
    Transform* t = transform();
    // Keeps the return at _speed whatever the distance: 2 units at 4 per second take 0.5 seconds.
    // A speed of zero gives an instant return instead of a division by zero.
    float duration = _speed > 0 ? (t->localPosition() - _startPos).magnitude() / _speed : 0.0f;
    _backTween = DOLocalMove(t, _startPos, duration).SetEase(EaseType::InBack).SetTarget(this);
    _isMoved = false;
}

void Hamster::Move(Vector2 direction) {
    if (_isFound) return;
    Transform* t = transform();
    Vector3 up = t->up();
    // The dot product is the cosine of the angle: a drag 45 degrees off gives about 0.71 and
    // passes, and a zero direction gives 0 and is refused.
    if (Vector2::Dot(direction, Vector2{up.x, up.y}) <= kFacing) return;
    // Otherwise a slide back still running would pull against the drag.
    _backTween.Kill();
    t->SetPosition(t->position() + up * (_speed * Time::deltaTime()));
    _isMoved = true;
    if ((t->localPosition() - _showPos).magnitude() > kFoundDistance) return;

    if (AudioController* audio = AudioController::Instance()) {
        audio->PlaySound(_showSfx, 1, 0);
        audio->PlayHaptic(HapticType::Medium);
    }
    if (Collider2D* c = _collider.get()) c->SetEnabled(false);
    t->SetLocalPosition(_showPos);
    _isFound = true;
    onFound.Invoke(this);
}

}  // namespace Games::HamsterSeeking
