/*
 * Animates the tissue between lying in its place and being dragged. Picking up and letting go each
 * kill the running sequence and start their own, so a tissue caught on its way home unfolds its
 * paper again instead of sliding on.
 */
#include "minigames/care/BathroomCleaning/Tissue.h"

#include "core/AudioController.h"
#include "engine/tween/TransformTweens.h"

namespace Games::BathroomCleaning {

using namespace engine;

void Tissue::Start() {
    // Taken once, so a pick-up halfway through the slide does not move the resting place.
    _startPos = transform()->localPosition();
    _audioSource = GetComponent<AudioSource>();
}

void Tissue::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_selectSfx, 1.0f);
    if (AudioSource* rustle = _audioSource.get()) rustle->Play();
    Transform* paper = _paper.get();
    if (!paper) return;
    paper->gameObject()->SetActive(true);
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Join(DOLocalRotate(paper, {0, 0, -30}, 0.5f)).Join(DOScale(paper, 0.5f, 0.5f));
}

void Tissue::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    if (AudioSource* rustle = _audioSource.get()) rustle->Stop();
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    if (Transform* paper = _paper.get())
        _sequence.Join(DOLocalRotate(paper, {0, 0, 0}, 0.5f)).Join(DOScale(paper, 0.0f, 0.5f));
    // The paper is switched off only after folding for 0.5 s. A new pick-up kills this sequence
    // first, so the callback does not hide paper in use.
    _sequence.Join(DOLocalMove(transform(), _startPos, 0.5f)).OnComplete([this] {
        if (Transform* paper = _paper.get()) paper->gameObject()->SetActive(false);
    });
}

}  // namespace Games::BathroomCleaning
