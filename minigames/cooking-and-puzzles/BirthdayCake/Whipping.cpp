/*
 * Runs the whisk from pick-up to release. Picking up starts tilt, growth, sound and brush
 * together; release stops sound and brush, then the cream counter decides between putting away and
 * going back. Both share _sequence, killed before it is rebuilt, so pick-up and return tweens do
 * not pull against each other.
 */
#include "minigames/cooking-and-puzzles/BirthdayCake/Whipping.h"

#include "engine/tween/TransformTweens.h"

namespace Games::BirthdayCake {

void Whipping::Awake() {
    SelectableBehaviour::Awake();
    _renderer = GetComponent<engine::SpriteRenderer>();
    _audioSource = GetComponent<engine::AudioSource>();
    _startPos = transform()->localPosition();
}

void Whipping::OnSelected(engine::TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    engine::Transform* t = transform();
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    _sequence.Join(engine::DOLocalRotate(t, _selectedRot, 0.3f)).Join(engine::DOScale(t, _selectedSize, 0.3f));
    if (_renderer) _renderer->SetSortingLayerName(_selectedLayer);
    if (_audioSource) _audioSource->Play();
    if (_painter) _painter->SetActive(true);
}

void Whipping::OnDeselected(engine::TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    if (_audioSource) _audioSource->Stop();
    if (_painter) _painter->SetActive(false);
    engine::Transform* t = transform();
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    // Exactly 0.9 is enough; at 0.89, or with no counter set, the whisk goes back.
    if (_counter && _counter->Ratio() >= kDoneRatio) {
        if (engine::FingerSelectable* own = selectable()) own->SetEnabled(false);
        // Selection is already off, so no new pick-up kills this slide before it hides the whisk;
        // onCompleted fires at its start.
        _sequence.Append(engine::DOLocalMove(t, _hidePos, 0.5f)).OnComplete([this] { gameObject()->SetActive(false); });
        onCompleted.Invoke();
        return;
    }
    _sequence.Join(engine::DOLocalMove(t, _startPos, 0.3f))
        .Join(engine::DOLocalRotate(t, engine::Vector3::zero(), 0.3f))
        .Join(engine::DOScale(t, 1.0f, 0.3f))
        .OnComplete([this] {
            if (_renderer) _renderer->SetSortingLayerName(_deselectedLayer);
        });
}

}  // namespace Games::BirthdayCake
