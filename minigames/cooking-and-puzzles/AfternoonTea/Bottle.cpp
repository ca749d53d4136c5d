/*
 * Lets the finger carry a teapot that pours by itself once its spout comes over a cup.
 * UpdateVisual marks the tea as in, and until then OnDrag does nothing. Lifting, pouring and going
 * home share one sequence, killed before each new one, so two movements never pull at the pot
 * together. While _isPouring is set the finger's events are ignored; the pour ends by calling
 * Release itself.
 */
#include "minigames/cooking-and-puzzles/AfternoonTea/Bottle.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "kit/DragTranslate.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/Cup.h"

using namespace engine;

namespace Games::AfternoonTea {

namespace {
constexpr float kMoveTime = 0.5f;
const Vector3 kPourPos{4.3f, -2.8f, 0};
const Vector3 kPourRot{0, 0, 15};
}  // namespace

void Bottle::Awake() {
    _collider = GetComponent<Collider2D>();
    _sortingGroup = GetComponentInChildren<SortingGroup>();
    _audioSource = GetComponent<AudioSource>();
    _draggable = GetComponent<Common::DragTranslate>();
}

void Bottle::Start() {
    // Kept in local space because Release returns the pot with a local move.
    _startPos = transform()->localPosition();
}

void Bottle::OnSelected() {
    if (_isPouring) return;
    if (_selectSfx) AudioController::Instance()->PlaySound(_selectSfx, 1.0f, 0.0f);
    if (SortingGroup* group = _sortingGroup.get()) group->SetSortingLayerName("SelectedItem");
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Join(DOScale(transform(), 1.2f, kMoveTime));
}

void Bottle::OnDeselected() {
    if (_isPouring) return;
    Release();
}

void Bottle::Release() {
    if (SortingGroup* group = _sortingGroup.get()) group->SetSortingLayerName("Default");
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Join(DOLocalMove(transform(), _startPos, kMoveTime))
        .Join(DOLocalRotate(transform(), Vector3::zero(), kMoveTime))
        .Join(DOScale(transform(), 1.0f, kMoveTime).OnComplete([this] {
            if (Collider2D* c = _collider.get()) c->SetEnabled(true);
        }));
}

void Bottle::OnDrag() {
    if (_isPouring || !_hasTea) return;
    Transform* spout = _checkPoint.get();
    Vector3 p = spout ? spout->position() : transform()->position();
    // Tests the spout's position, or the pot's own if there is no spout, against the layers in the
    // mask.
    Collider2D* hit = Physics2D::OverlapPoint({p.x, p.y}, _layerMask);
    if (!hit) return;
    if (auto* cup = hit->GetComponent<Cup>()) Pour(cup);
}

void Bottle::Pour(Cup* cup) {
    _isPouring = true;
    if (Collider2D* c = _collider.get()) c->SetEnabled(false);
    // For good: the teapot pours once.
    if (Common::DragTranslate* drag = _draggable.get()) drag->SetEnabled(false);
    // The tilt ends a second later, so the cup is held by reference and checked again before it is
    // filled.
    Ref<Cup> target(cup);
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    // Appended steps run one after the other: 0.5 s of moving, then 0.5 s of tilting, and the tea
    // flows after that.
    _sequence.Append(DOLocalMove(transform(), kPourPos, kMoveTime))
        .Append(DOLocalRotate(transform(), kPourRot, kMoveTime))
        .OnComplete([this, target] {
            if (AudioSource* pour = _audioSource.get()) pour->Play();
            if (GameObject* water = _water.get()) water->SetActive(true);
            if (Cup* c = target.get()) c->OnFilled();
            DelayedCall(1.0f, [this] {
                if (GameObject* water = _water.get()) water->SetActive(false);
                if (AudioSource* pour = _audioSource.get()) pour->Stop();
                _isPouring = false;
                Release();
            }, true).SetTarget(this);
        });
}

void Bottle::UpdateVisual() {
    _hasTea = true;
    if (GameObject* tea = _tea.get()) tea->SetActive(true);
    if (TweenAnimation* tween = _bottleTween.get()) tween->DORestart();
}

}  // namespace Games::AfternoonTea
