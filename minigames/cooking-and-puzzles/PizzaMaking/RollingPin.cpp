/*
 * Turns a held drag into rolling progress. OnSelect starts the sounds, the vibration loop and the
 * pick-up tween; each OnDrag that finds dough under the pin adds a step to _current and hands the
 * sum to the dough. OnDeselect then reads _current to choose between gliding back and leaving.
 * Pick-up and release share _sequence, so each kills the tween before it and the two never pull at
 * the pin together.
 */
#include "minigames/cooking-and-puzzles/PizzaMaking/RollingPin.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/Dough.h"

namespace Games::PizzaMaking {

void RollingPin::Start() {
    Component::Start();
    _audioSource = GetComponent<engine::AudioSource>();
    _collider = GetComponent<engine::Collider2D>();
    _startPos = transform()->localPosition();
    _startRot = transform()->localEulerAngles();
}

void RollingPin::OnSelect() {
    AudioController::Instance()->PlaySound(_selectSfx, 1.0f, 0.0f);
    // IEVibrate has no end of its own, so an earlier loop must be stopped before its handle is
    // overwritten.
    if (_vibrateCO) StopCoroutine(_vibrateCO);
    _vibrateCO = StartCoroutine(IEVibrate());
    if (_audioSource) _audioSource->Play();
    engine::Transform* t = transform();
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    _sequence.Join(engine::DOLocalRotate(t, {1, 1, 1}, _rotateSpeed))
        .Join(engine::DOScale(t, 1.1f, _rotateSpeed));
}

engine::Routine RollingPin::IEVibrate() {
    // A hold shorter than half a second gives no pulse.
    co_await engine::WaitForSeconds(0.5f);
    while (true) {
        AudioController::Instance()->PlayConstant(0.5f, 0.5f, 0.5f);
        co_await engine::WaitForSeconds(1.5f);
    }
}

void RollingPin::OnDrag() {
    // Tested before the step is added, so the dough can receive a value above 1: with an _interval
    // of 0.3 it gets 0.3, 0.6, 0.9 and 1.2, and the next drag stops here.
    if (_current > 1.0f) {
        if (_collider) _collider->SetEnabled(false);
        return;
    }
    engine::Vector3 p = transform()->position();
    engine::Collider2D* hit = engine::Physics2D::OverlapBox({p.x, p.y}, _checkSize, 0.0f, _checkLayer);
    Dough* dough = hit ? hit->GetComponent<Dough>() : nullptr;
    if (!dough) return;
    _current += _interval;
    dough->UpdateVisual(_current);
}

void RollingPin::OnDeselect() {
    if (_audioSource) _audioSource->Stop();
    if (_vibrateCO) StopCoroutine(_vibrateCO);
    _vibrateCO.Reset();
    engine::Transform* t = transform();
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    _sequence.Join(engine::DOLocalRotate(t, _startRot, _rotateSpeed))
        .Join(engine::DOScale(t, 1.0f, _rotateSpeed));
    if (IsCompleted()) {
        AudioController::Instance()->PlaySound(_hideSfx, 1.0f, 0.0f);
        if (_collider) _collider->SetEnabled(false);
        // Inserted at 0 to run beside the turn and the scaling. The sequence ends with its longest
        // part, so the default values raise onCompleted after 1.5 seconds, not 0.5.
        _sequence.Insert(0, engine::DOLocalMove(t, _hidePos, _hideSpeed).SetEase(engine::EaseType::InQuad));
        _sequence.OnComplete([this] { onCompleted.Invoke(); });
    } else {
        _sequence.Join(engine::DOLocalMove(t, _startPos, _backSpeed));
    }
}

}  // namespace Games::PizzaMaking
