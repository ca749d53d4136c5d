#include "minigames/cooking-and-puzzles/JuiceSort/Cup.h"

#include "core/AudioController.h"
#include "engine/tween/TransformTweens.h"

namespace Games::JuiceSort {

using engine::DOTween;

void Cup::Show() {
    // The cups follow the bottle in a second later.
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.AppendInterval(1.0f);
    _sequence.Append(engine::DOLocalMove(transform(), _showPos, 1.0f));
}

void Cup::OnFill(float fillAmount) {
    if (IsFull()) return;
    // No cap: the last frame of a pour may carry the cup past its brim line.
    _fillAmount += fillAmount / _factor;
    SetMaskFloat("_FillAmount", _fillAmount);
    if (_isEmpty && _fillAmount > kEmptyLevel) _isEmpty = false;
}

void Cup::OnFilled(float amount) {
    DOTween::To([this] { return _fillAmount; },
                [this](float v) {
                    _fillAmount = v;
                    SetMaskFloat("_FillAmount", v);
                },
                amount, 0.5f)
        .SetTarget(this);
}

void Cup::OnDrink() {
    engine::Transform* straw = _straw.get();
    if (!straw) {
        Drain();
        return;
    }
    straw->gameObject()->SetActive(true);
    _strawSequence.Kill();
    _strawSequence = DOTween::Sequence().SetTarget(this);
    _strawSequence.Append(engine::DOLocalMoveY(straw, 2.0f, 0.5f));
    _strawSequence.Join(engine::DOScale(straw, _strawScale * 1.1f, 0.5f));
    _strawSequence.Insert(0.5f, engine::DOLocalMove(straw, _strawPos, 0.5f));
    _strawSequence.Insert(0.5f, engine::DOLocalRotate(straw, _strawRot, 0.5f));
    _strawSequence.Insert(0.5f, engine::DOScale(straw, _strawScale, 0.5f));
    _strawSequence.OnComplete([this] { Drain(); });
}

void Cup::Drain() {
    if (_waterOutSfx) AudioController::Instance()->PlaySound(_waterOutSfx, 1.0f, 0.0f);
    // The drawn level drains; the cup's own level stays as it was.
    DOTween::To(_fillAmount, -0.5f, 1.0f, [this](float v) { SetMaskFloat("_FillAmount", v); })
        .SetTarget(this)
        .OnComplete([this] { _isDrinked = true; });
}

}  // namespace Games::JuiceSort
