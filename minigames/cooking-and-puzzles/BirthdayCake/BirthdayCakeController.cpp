/*
 * Follows the decorating of a cake through the events of its pieces and tools: finished stages add
 * to the step count and show an effect, and placing the big candle wins the level. OnEnable
 * connects the handlers and OnDisable takes them off again. HandleStepFailed switches the drop
 * places off while a piece is held, and OnItemSelected switches them back on at the release;
 * _isItemSelected links the two.
 */
#include "minigames/cooking-and-puzzles/BirthdayCake/BirthdayCakeController.h"

#include <string>

#include "core/AudioController.h"
#include "core/GameController.h"
#include "engine/tween/Tween.h"

namespace Games::BirthdayCake {

void BirthdayCakeController::Start() {
    LevelController::Start();
    if (_items.size() < kItemCount)
        engine::Debug::LogError("Birthday cake (Level33): the controller lists " + std::to_string(_items.size()) +
                                    " items, it needs " + std::to_string(kItemCount) +
                                    " (bow, 8 strawberries, 5 cherries, big candle); the missing ones are skipped",
                                this);
}

// Gives null past the end of the list as well as for an empty entry, so callers test the result.
// Only the upper end is checked: index must not be negative.
Common::Item* BirthdayCakeController::ItemAt(int index) const {
    return index < static_cast<int>(_items.size()) ? _items[static_cast<size_t>(index)].get() : nullptr;
}

// Each Add here needs its matching Remove in OnDisable, with the same handler, or that handler
// would stay connected while the controller is disabled.
void BirthdayCakeController::OnEnable() {
    LevelController::OnEnable();
    for (auto& item : _items)
        if (item) item->onSelected.Add(this, &BirthdayCakeController::OnItemSelected);
    for (int i = kFirstStrawberry; i <= kLastStrawberry; ++i)
        if (Common::Item* item = ItemAt(i)) item->onHolded.Add(this, &BirthdayCakeController::OnStrawberryHolded);
    for (int i = kFirstCherry; i <= kLastCherry; ++i)
        if (Common::Item* item = ItemAt(i)) item->onHolded.Add(this, &BirthdayCakeController::OnCherryHolded);
    if (Common::Item* bow = ItemAt(kBow)) bow->onHolded.Add(this, &BirthdayCakeController::OnBowtieHolded);
    if (Common::Item* big = ItemAt(kBigCandle)) big->onHolded.Add(this, &BirthdayCakeController::OnBigCandleHolded);
    if (_whipping) _whipping->onCompleted.Add(this, &BirthdayCakeController::OnWhippingCompleted);
    if (_pearl) _pearl->onCompleted.Add(this, &BirthdayCakeController::HandleStepCompleted);
    if (_candle) _candle->onCompleted.Add(this, &BirthdayCakeController::HandleStepCompleted);
}

void BirthdayCakeController::OnDisable() {
    for (auto& item : _items)
        if (item) item->onSelected.Remove(this, &BirthdayCakeController::OnItemSelected);
    for (int i = kFirstStrawberry; i <= kLastStrawberry; ++i)
        if (Common::Item* item = ItemAt(i))
            item->onHolded.Remove(this, &BirthdayCakeController::OnStrawberryHolded);
    for (int i = kFirstCherry; i <= kLastCherry; ++i)
        if (Common::Item* item = ItemAt(i)) item->onHolded.Remove(this, &BirthdayCakeController::OnCherryHolded);
    if (Common::Item* bow = ItemAt(kBow)) bow->onHolded.Remove(this, &BirthdayCakeController::OnBowtieHolded);
    if (Common::Item* big = ItemAt(kBigCandle))
        big->onHolded.Remove(this, &BirthdayCakeController::OnBigCandleHolded);
    if (_whipping) _whipping->onCompleted.Remove(this, &BirthdayCakeController::OnWhippingCompleted);
    if (_pearl) _pearl->onCompleted.Remove(this, &BirthdayCakeController::HandleStepCompleted);
    if (_candle) _candle->onCompleted.Remove(this, &BirthdayCakeController::HandleStepCompleted);
    LevelController::OnDisable();
}

// The big candle does not come through here, so _step does not count it.
void BirthdayCakeController::HandleStepCompleted() {
    _isStepFailed = false;
    ++_step;
    // An effect still showing is left to finish.
    if (_correctEffect) _correctEffect->SetActive(true);
}

// A missing item counts as not held, so a group with a gap in it does not complete its step.
bool BirthdayCakeController::AllHolded(int first, int last) const {
    for (int i = first; i <= last; ++i) {
        Common::Item* item = ItemAt(i);
        if (!item || !item->IsHolded()) return false;
    }
    return true;
}

// Whipping has its own handler because the cream must appear too: the cover is switched on and its
// paint replaced with _creamTexture before the step is counted.
void BirthdayCakeController::OnWhippingCompleted() {
    if (_creamCover) _creamCover->SetEnabled(true);
    if (_creamPaintable) _creamPaintable->Replace(_creamTexture, engine::Color::white());
    HandleStepCompleted();
}

// Runs for each strawberry, but the step counts only once the whole group is held: with eight, the
// first seven calls find one still missing. A further event after that would count the step again.
void BirthdayCakeController::OnStrawberryHolded(const Common::SlotData&) {
    if (AllHolded(kFirstStrawberry, kLastStrawberry)) HandleStepCompleted();
}

void BirthdayCakeController::OnCherryHolded(const Common::SlotData&) {
    if (AllHolded(kFirstCherry, kLastCherry)) HandleStepCompleted();
}

void BirthdayCakeController::OnBowtieHolded(const Common::SlotData&) {
    HandleStepCompleted();
}

// The win is put off by one second after OnFired, which leaves the cake that long to be seen.
void BirthdayCakeController::OnBigCandleHolded(const Common::SlotData&) {
    if (_cake) _cake->OnFired();
    engine::DelayedCall(1.0f, [] { GameController::Instance()->GameWin(); }, true).SetTarget(this);
}

void BirthdayCakeController::EnableBoxColliders(bool enabled) {
    for (auto& collider : _boxColliders)
        if (collider) collider->SetEnabled(enabled);
}

// An effect still showing is switched off and on again, so that a second failure restarts it. The
// places go off only while a piece is held, since it is a release that turns them back on; with no
// piece in hand they would stay off until the next one was taken and let go.
void BirthdayCakeController::HandleStepFailed() {
    AudioController::Instance()->PlayHaptic(HapticType::Heavy);
    if (engine::GameObject* fx = _failedEffect.get()) {
        if (fx->activeSelf()) fx->SetActive(false);
        fx->SetActive(true);
    }
    // The held piece finds no place at its release and falls back.
    if (_isItemSelected) EnableBoxColliders(false);
    _isStepFailed = true;
}

// A grab only records that a piece is held; the reset below belongs to the release.
void BirthdayCakeController::OnItemSelected(bool isSelected) {
    _isItemSelected = isSelected;
    if (isSelected) return;
    // The kit reports the release after the drop, so the piece has already fallen back. The places come
    // back on at every release, not only while a failure stands: a step completed during the failed grab
    // has cleared the failure, and the places must not stay off for the rest of the level.
    _isStepFailed = false;
    EnableBoxColliders(true);
}

}  // namespace Games::BirthdayCake
