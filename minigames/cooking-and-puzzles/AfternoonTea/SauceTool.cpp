/*
 * Runs the painter object and the pouring sound while the bottle is held, with a half-second tween
 * each way. EnablePaint separately enables the painter component and unmutes the sound, so it can
 * come before or during a hold. Coverage is read only on release, and onCompleted is raised once.
 */
#include "minigames/cooking-and-puzzles/AfternoonTea/SauceTool.h"

#include "core/AudioController.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::AfternoonTea {

namespace {
constexpr float kMoveTime = 0.5f;
constexpr float kDressed = 0.9f;
}  // namespace

void SauceTool::Start() {
    _startPos = transform()->localPosition();
    _startRot = transform()->localEulerAngles();
}

void SauceTool::OnSelected() {
    if (_selectSfx) AudioController::Instance()->PlaySound(_selectSfx, 1.0f, 0.0f);
    if (Painter* painter = _painter.get()) painter->gameObject()->SetActive(true);
    if (AudioSource* pour = _audioSource.get()) pour->Play();
    // The return tween must stop first, or it would keep pulling the bottle home while it is held.
    _tweenSeq.Kill();
    _tweenSeq = DOTween::Sequence().SetTarget(this);
    _tweenSeq.Join(DOLocalRotate(transform(), Vector3::zero(), kMoveTime)).Join(DOScale(transform(), 1.2f, kMoveTime));
}

void SauceTool::OnDeselected() {
    if (Painter* painter = _painter.get()) painter->gameObject()->SetActive(false);
    if (AudioSource* pour = _audioSource.get()) pour->Stop();
    _tweenSeq.Kill();
    _tweenSeq = DOTween::Sequence().SetTarget(this);
    _tweenSeq.Join(DOLocalMove(transform(), _startPos, kMoveTime))
        .Join(DOLocalRotate(transform(), _startRot, kMoveTime))
        .Join(DOScale(transform(), 1.0f, kMoveTime));
    if (_isCompleted) return;
    ChangeCounter* counter = _changeCounter.get();
    // At 0.85 the bottle can be picked up again to add more; at 0.95 the release completes it.
    if (counter && counter->Ratio() >= kDressed) {
        _isCompleted = true;
        onCompleted.Invoke();
    }
}

void SauceTool::EnablePaint() {
    if (Painter* painter = _painter.get()) painter->SetEnabled(true);
    if (AudioSource* pour = _audioSource.get()) pour->mute = false;
}

}  // namespace Games::AfternoonTea
