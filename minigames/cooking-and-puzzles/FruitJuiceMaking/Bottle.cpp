/*
 * Carries the blender jar through filling, blending, lifting and pouring. OnFilled marks it full,
 * Blend swaps fruit for juice, and the end of the sound sets _isBlended and raises onCompleted.
 * Once lifted, CheckPour looks below the spout on each drag and hands a vessel to Pour, which
 * moves the jar and starts IEPour. Lifting, returning and pouring share _sequence, so each kills
 * the previous one before moving the jar.
 */
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/Bottle.h"

#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/SelectableItem.h"

using namespace engine;

namespace Games::FruitJuiceMaking {

namespace {
constexpr float kBlendFade = 0.5f;
constexpr float kLiftTime = 0.3f;
constexpr float kLiftAngle = 15.0f;
constexpr float kBackTime = 0.5f;
constexpr float kPourAngle = 60.0f;
constexpr float kPourTurnTime = 1.0f;
constexpr float kBlendSoundFrom = 6.0f;  // the blending is the end of the clip, from 6 s in
constexpr float kProbeLength = 3.0f;
}  // namespace

void Bottle::Start() {
    SelectableBehaviour::Start();
    _sortingGroup = GetComponent<SortingGroup>();
    _audioSource = GetComponent<AudioSource>();
    _box = GetComponent<Common::ItemBox>();
    _startPos = transform()->localPosition();
}

void Bottle::OnFilled() {
    _isFilled = true;
}

void Bottle::EnableSelectable(bool enabled) {
    if (FingerSelectable* s = GetComponent<FingerSelectable>()) s->SetEnabled(enabled);
}

void Bottle::Show(SpriteRenderer* r, const std::vector<std::shared_ptr<Sprite>>& sprites, size_t i) {
    if (r && i < sprites.size()) r->sprite = sprites[i];
}

void Bottle::Blend() {
    Common::ItemBox* box = _box.get();
    // _fruit is filled here with the box's items; without a box or items nothing starts, and
    // onCompleted is not raised.
    if (!box || !box->TryGetItem(_fruit)) return;
    for (Common::Item* item : _fruit)
        if (SpriteRenderer* r = item->Renderer()) DOFade(r, 0.0f, kBlendFade);
    if (SpriteRenderer* juice = _blendedJuiceSR.get()) DOFade(juice, 1.0f, kBlendFade);
    _blendCO = StartCoroutine(IEBlend());
    StartCoroutine(IEWaitForBlendSound());
}

void Bottle::StopBlend() {
    StopCoroutine(_blendCO);
}

Routine Bottle::IEBlend() {
    const size_t n = _blendedJuiceSprites.size();
    if (n == 0) co_return;
    // Starts from the second picture and wraps round: three pictures give 1, 2, 0, 1 and so on,
    // while a single one gives 0 each time.
    size_t i = 1 % n;
    while (true) {
        co_await WaitForSeconds(_blendInterval);
        Show(_blendedJuiceSR.get(), _blendedJuiceSprites, i);
        i = (i + 1) % n;
    }
}

Routine Bottle::IEWaitForBlendSound() {
    if (AudioSource* sound = _audioSource.get()) {
        sound->SetTime(kBlendSoundFrom);
        sound->Play();
        // Blending lasts as long as the sound: an 8 s clip started at 6 s gives about 2 s. Without
        // an audio source it completes at once.
        co_await WaitWhile([this] { return _audioSource && _audioSource->isPlaying(); });
    }
    // Set before the event, so listeners already see the jar as blended.
    _isBlended = true;
    onCompleted();
}

void Bottle::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    Common::PlayKitSound(_selectSfx);
    if (SortingGroup* g = _sortingGroup.get()) g->SetSortingLayerName("SelectedItem");
    _sequence.Kill();
    _sequence = DOTween::Sequence().Join(DOLocalRotate(transform(), {0, 0, kLiftAngle}, kLiftTime));
    if (SpriteRenderer* poured = _pouredJuiceSR.get()) _sequence.Join(DOFade(poured, 1.0f, kLiftTime));
    if (SpriteRenderer* blended = _blendedJuiceSR.get()) _sequence.Join(DOFade(blended, 0.0f, kLiftTime));
    // Selected counts from the end of the 0.3 s lift, so CheckPour ignores drags before that.
    // Letting go earlier kills the sequence and the flag stays false.
    _sequence.OnComplete([this] { _isSelected = true; }).SetTarget(this);
}

void Bottle::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    // The pour lets go of the jar itself and takes it from there.
    if (_isPoured) return;
    _isSelected = false;
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalMove(transform(), _startPos, kBackTime))
                    .Join(DOLocalRotate(transform(), Vector3::zero(), kBackTime));
    if (Transform* r = _rotator.get()) _sequence.Join(DOLocalRotate(r, Vector3::zero(), kBackTime));
    if (SpriteRenderer* poured = _pouredJuiceSR.get()) _sequence.Join(DOFade(poured, 0.0f, kBackTime));
    if (SpriteRenderer* blended = _blendedJuiceSR.get()) _sequence.Join(DOFade(blended, 1.0f, kBackTime));
    _sequence
        .OnComplete([this] {
            if (SortingGroup* g = _sortingGroup.get()) g->SetSortingLayerName("DeselectedItem");
        })
        .SetTarget(this);
}

void Bottle::CheckPour() {
    if (_isPoured || !_isSelected) return;
    Transform* spout = _rotator.get();
    if (!spout) return;
    const Vector3 p = spout->position();
    // The ray reaches 3 units down. With a vessel whose top is at y = 0.5, a spout above it has to
    // be at 3.5 or lower.
    RaycastHit2D hit = Physics2D::Raycast({p.x, p.y}, {0, -1}, kProbeLength, _layerMask);
    if (!hit.collider) return;
    IPourable* vessel = Common::FindPourable(hit.collider->gameObject());
    // The cast crosses from the interface to the component that implements it, and gives null when
    // no vessel was found.
    if (auto* component = dynamic_cast<Component*>(vessel)) Pour(component);
}

void Bottle::Pour(Component* vessel) {
    // Has to come before Deselect: OnDeselected sees it and returns early instead of sending the
    // jar home.
    _isPoured = true;
    if (FingerSelectable* s = GetComponent<FingerSelectable>()) {
        s->Deselect();
        s->SetEnabled(false);
    }
    if (SortingGroup* g = _sortingGroup.get()) g->SetSortingLayerName("DeselectedItem");
    Ref<Component> target(vessel);
    _sequence.Kill();
    _sequence =
        DOTween::Sequence().Append(DOMove(transform(), vessel->transform()->position() + _offset, kBackTime));
    // The callback takes no time in the sequence, so the pictures and the spout's turn start
    // together once the jar has arrived.
    _sequence.AppendCallback([this, target] { StartCoroutine(IEPour(target, kPourTurnTime)); });
    if (Transform* r = _rotator.get()) _sequence.Append(DOLocalRotate(r, {0, 0, kPourAngle}, kPourTurnTime));
    _sequence.SetTarget(this);
}

Routine Bottle::IEPour(Ref<Component> vessel, float duration) {
    const size_t n = _pouredJuiceSprites.size();
    SpriteRenderer* poured = _pouredJuiceSR.get();
    // Shows all but the last picture during the turn. With four pictures and 1 s, each stays 0.25
    // s, so the cup starts filling at 0.75 s, just before the turn ends.
    for (size_t i = 0; i + 1 < n; ++i) {
        Show(poured, _pouredJuiceSprites, i);
        co_await WaitForSeconds(duration / static_cast<float>(n));
    }
    // The reference is read again after the waits, in case the vessel has gone meanwhile.
    if (auto* cup = dynamic_cast<IPourable*>(vessel.get())) cup->OnPour(_pourDuration);
    if (n > 0) Show(poured, _pouredJuiceSprites, n - 1);
    if (GameObject* stream = _waterEffect.get()) stream->SetActive(true);
    if (!poured) co_return;
    // Fades over the same time the cup was given to fill. Then the jar goes home with _isPoured
    // still set, so it cannot be lifted again.
    DOFade(poured, 0.0f, _pourDuration).SetEase(EaseType::InQuad).SetTarget(this).OnComplete([this] {
        if (GameObject* stream = _waterEffect.get()) stream->SetActive(false);
        _sequence.Kill();
        _sequence = DOTween::Sequence()
                        .Join(DOLocalMove(transform(), _startPos, kBackTime))
                        .Join(DOLocalRotate(transform(), Vector3::zero(), kBackTime));
        if (Transform* r = _rotator.get()) _sequence.Join(DOLocalRotate(r, Vector3::zero(), kBackTime));
        _sequence.SetTarget(this);
    });
}

}  // namespace Games::FruitJuiceMaking
