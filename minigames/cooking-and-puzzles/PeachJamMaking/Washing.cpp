/*
 * Takes a peach from gathered to washed to laid out, with its state deciding which box accepts it.
 * The basket wants None, the basin starts the wash that leads through Washing to Cleaned, and the
 * dish wants Cleaned and sets Done. The basin also runs its water and sound for as long as it
 * holds at least one item.
 */
#include "minigames/cooking-and-puzzles/PeachJamMaking/Washing.h"

#include "engine/tween/RenderTweens.h"

using namespace engine;

namespace Games::PeachJamMaking {

namespace {
constexpr float kWashDelay = 0.5f;
constexpr float kWashTime = 0.5f;
constexpr float kWaterBeat = 0.15f;
}  // namespace

Common::Item* ItemIn(const Common::ItemBox& box, int index) {
    std::vector<Common::Item*> items;
    box.TryGetItem(items);
    for (Common::Item* item : items)
        if (box.GetIndex(item) == index) return item;
    return nullptr;
}

void Peach::OnPlaced() {
    _state = State::Done;
    EnableSelectable(false, false);
}

void Peach::Wash() {
    _state = State::Washing;
    SpriteRenderer* dirt = GetComponent<SpriteRenderer>();
    _washSequence.Kill();
    // Cleaned comes only when the sequence ends: 0.5 s of waiting plus 0.5 s of fading, or 0.5 s
    // in all when there is no sprite to fade. Until then the dish refuses the peach.
    _washSequence = DOTween::Sequence().AppendInterval(kWashDelay);
    if (dirt) _washSequence.Append(DOFade(dirt, 0.0f, kWashTime));
    _washSequence
        .OnComplete([this] {
            if (GameObject* fx = _effect.get()) fx->SetActive(true);
            _state = State::Cleaned;
        })
        .SetTarget(this);
}

bool Basket::TryAddItem(Common::Item* item, Common::SlotData*& slotData) {
    auto* peach = dynamic_cast<Peach*>(item);
    if (!peach || peach->CurrentState() != Peach::State::None) {
        slotData = nullptr;
        return false;
    }
    return ItemBox::TryAddItem(item, slotData);
}

void Basin::OnHolded(int index) {
    ItemBox::OnHolded(index);
    if (auto* peach = dynamic_cast<Peach*>(ItemIn(*this, index))) peach->Wash();
    // A second peach gets its own wash above but joins the water already running, so there is
    // never a second coroutine or a restarted sound.
    if (_isWashing) return;
    _isWashing = true;
    if (AudioSource* audio = _audioSource.get()) audio->Play();
    _washCoroutine = StartCoroutine(IEWater());
}

void Basin::OnRemoved(int index) {
    (void)index;
    if (HasItem()) return;
    if (_washCoroutine) StopCoroutine(_washCoroutine);
    _washCoroutine.Reset();
    _isWashing = false;
    if (AudioSource* audio = _audioSource.get()) audio->Stop();
    // The flicker may stop on either look, so the resting one, look 0, is put back by hand.
    ShowWater(0, true);
    ShowWater(1, false);
}

void Basin::ShowWater(size_t look, bool show) {
    if (look < _water.size())
        if (GameObject* go = _water[look].get()) go->SetActive(show);
}

Routine Basin::IEWater() {
    // The loop has no end of its own and runs until OnRemoved stops it. At 0.15 s c is 0 and look
    // 1 replaces look 0; at 0.30 s c is 1 and look 0 returns.
    for (int c = 0;; ++c) {
        co_await WaitForSeconds(kWaterBeat);
        if (c % 2 == 1)
            ShowWater(0, true);
        else
            ShowWater(1, true);
        // One look at a time.
        ShowWater(c % 2 == 1 ? 1 : 0, false);
    }
}

bool Dish::TryAddItem(Common::Item* item, Common::SlotData*& slotData) {
    auto* peach = dynamic_cast<Peach*>(item);
    if (!peach || peach->CurrentState() != Peach::State::Cleaned) {
        slotData = nullptr;
        return false;
    }
    return ItemBox::TryAddItem(item, slotData);
}

void Dish::OnHolded(int index) {
    // Done is set before the base class handles the landing, because Step2 reads the state when it
    // hears that a peach is held.
    if (auto* peach = dynamic_cast<Peach*>(ItemIn(*this, index))) peach->OnPlaced();
    ItemBox::OnHolded(index);
}

}  // namespace Games::PeachJamMaking
