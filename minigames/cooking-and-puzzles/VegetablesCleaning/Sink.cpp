/*
 * Keeps the basin's state and the washing in step. ToggleOpen switches the running water and, if
 * the basin is empty, fills it and turns washing on in the box; OpenLid empties it and turns
 * washing off. SinkBox washes what it already holds when washing comes on, and later arrivals as
 * they are held.
 */
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Sink.h"

#include <vector>

#include "core/AudioController.h"
#include "engine/tween/RenderTweens.h"
#include "kit/SelectableItem.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Vegetable.h"

using namespace engine;

namespace Games::VegetablesCleaning {

bool SinkBox::TryAddItem(Common::Item* item, Common::SlotData*& slotData) {
    if (auto* vegetable = dynamic_cast<Vegetable*>(item); vegetable && vegetable->IsWashed()) {
        slotData = nullptr;
        return false;
    }
    return ItemBox::TryAddItem(item, slotData);
}

void SinkBox::OnHolded(int index) {
    ItemBox::OnHolded(index);
    if (!_canWash) return;
    std::vector<Common::Item*> items;
    if (!TryGetItem(items)) return;
    // Only the item in the slot just filled, and only if unwashed, so its neighbours are not
    // washed again.
    for (Common::Item* item : items)
        if (auto* vegetable = dynamic_cast<Vegetable*>(item); vegetable && GetIndex(item) == index &&
                                                             !vegetable->IsWashed())
            vegetable->OnWashed();
}

void SinkBox::EnableWash(bool enabled) {
    _canWash = enabled;
    if (!enabled) return;
    std::vector<Common::Item*> items;
    if (!TryGetItem(items)) return;
    for (Common::Item* item : items)
        if (auto* vegetable = dynamic_cast<Vegetable*>(item); vegetable && !vegetable->IsWashed())
            vegetable->OnWashed();
}

void Sink::Awake() { _audioSource = GetComponent<AudioSource>(); }

void Sink::ToggleOpen() {
    Common::PlayKitSound(_selectSfx);
    if (AudioController* audio = AudioController::Instance()) audio->PlayHaptic(HapticType::Medium);
    GameObject* effect = _effect.get();
    // With an effect object its active state decides; the flag is flipped by itself only when
    // there is none.
    _isWatering = effect ? !effect->activeSelf() : !_isWatering;
    if (effect) effect->SetActive(_isWatering);
    // The plug stays put while the water runs.
    if (Common::Item* lid = _lid.get(); lid && lid->IsHolded()) lid->EnableSelectable(!_isWatering, false);
    // A second tap on a full basin skips this, so it stops the water but leaves the basin full.
    // Washing starts at once, while the water fades in from 0.5 s to 1 s.
    if (!_isFilled) {
        if (SinkBox* box = _sinkBox.get()) box->EnableWash(true);
        _fadeSequence.Kill();
        _fadeSequence = DOTween::Sequence().SetTarget(this).AppendInterval(0.5f);
        for (SpriteRenderer* r : {_water.get(), _filter.get()})
            if (r) _fadeSequence.Insert(0.5f, DOFade(r, 1, 0.5f).SetEase(EaseType::InQuad));
        _isFilled = true;
    }
    onStateChanged.Invoke();
}

void Sink::OpenLid() {
    if (!_isFilled) return;
    if (AudioSource* source = _audioSource.get()) source->Play();
    if (SinkBox* box = _sinkBox.get()) box->EnableWash(false);
    // A fill still under way would go on pulling the same alphas towards 1.
    _fadeSequence.Kill();
    _fadeSequence = DOTween::Sequence().SetTarget(this);
    for (SpriteRenderer* r : {_water.get(), _filter.get()})
        if (r) _fadeSequence.Join(DOFade(r, 0, 1.0f).SetEase(EaseType::InQuad));
    _isFilled = false;
}

}  // namespace Games::VegetablesCleaning
