/*
 * Plays a text as one sequence that grows it, shrinks it and then hides the whole object. Show and
 * Move both start from StartSequence and add a flight beside the scaling, one to an anchored
 * position, the other to a world position. It runs on unscaled time, so a paused game doesn't
 * freeze it.
 */
#include "ui/UIMessage.h"

#include "engine/tween/RenderTweens.h"
#include "engine/ui/UITweens.h"

using namespace engine;

Sequence UIMessage::StartSequence(const std::string& msg) {
    gameObject()->SetActive(true);
    // Killed without completing: the old sequence's completion would hide the object that was just
    // switched on.
    _sequence.Kill();
    if (!_messageText) return {};
    _messageText->text = msg;
    Transform* t = _messageText->transform();
    t->SetLocalScale(_startSize);
    if (auto* rt = _messageText->rectTransform()) rt->SetAnchoredPosition({_starPos.x, _starPos.y});
    _sequence = DOTween::Sequence();
    _sequence.Append(DOScale(t, _zoomInSize, _zoomInDuration))
        .Append(DOScale(t, _zoomOutSize, _zoomOutDuration).SetEase(EaseType::InQuad))
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete([this] { Hide(); });
    return _sequence;
}

void UIMessage::Show(const std::string& msg) {
    Sequence s = StartSequence(msg);
    RectTransform* rt = _messageText ? _messageText->rectTransform() : nullptr;
    // Inserted at 0, the flight runs beside both scalings and lasts as long as they do, 0.3 + 0.7
    // = 1 second by default.
    if (s.IsActive() && rt)
        s.Insert(0, DOAnchorPos(rt, {_endPos.x, _endPos.y}, _zoomInDuration + _zoomOutDuration)
                        .SetEase(EaseType::InOutQuad));
}

void UIMessage::Move(const std::string& msg, const Vector3& pos) {
    Sequence s = StartSequence(msg);
    if (s.IsActive())
        s.Insert(0, DOMove(_messageText->transform(), pos, _zoomInDuration + _zoomOutDuration)
                        .SetEase(EaseType::InOutQuad));
}

void UIMessage::Hide() {
    gameObject()->SetActive(false);
}

void UIMessage::OnDisable() {
    Component::OnDisable();
    // Finish at once: its completion hides the message.
    if (_sequence.IsActive()) _sequence.Kill(true);
}
