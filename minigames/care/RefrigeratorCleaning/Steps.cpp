/*
 * Plays each scene's response to its task and raises the finish event that moves the level on. The
 * door finishes when its slide ends, the wipe after a fixed delay, and the restocking when the
 * last item is held. Missing references to effects, the bin or the tray are skipped.
 */
#include "minigames/care/RefrigeratorCleaning/Steps.h"

#include <algorithm>

#include "core/AudioController.h"
#include "engine/tween/TransformTweens.h"

namespace Games::RefrigeratorCleaning {

void Step1::OpenRefrigerator() {
    engine::Transform* door = refrigerator.get();
    if (!door) return;
    engine::DOLocalMove(door, movePos, moveTime).SetEase(ease).OnComplete([this] {
        if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_openSfx, 1, 0);
        onFinishEvent.Invoke();
    });
}

void Step2::OnStepFailed() {
    if (engine::GameObject* effect = _failedEffect.get()) effect->SetActive(true);
    if (AudioController* audio = AudioController::Instance()) audio->PlayHaptic(HapticType::Heavy);
}

void Step2::OnCleanCompleted() {
    if (engine::GameObject* effect = _cleaningEffect.get()) effect->SetActive(true);
    if (engine::Transform* bin = _recycleBin.get()) engine::DOMoveX(bin, -15, 0.5f);
    // The wait lets the bin's 0.5 s exit and the star be seen before the scene is hidden.
    engine::DelayedCall(1.5f, [this] { onFinishEvent.Invoke(); }).SetTarget(this);
}

void Step3::OnEnable() {
    BaseStep::OnEnable();
    if (engine::Transform* tray = _itemsContainer.get()) engine::DOMoveX(tray, 0, 0.5f);
    for (auto& i : _items)
        if (Games::Common::Item* item = i.get()) item->onHolded.Add(this, &Step3::OnItemHolded);
}

void Step3::OnDisable() {
    // Mirrors OnEnable, so showing the scene again doesn't subscribe the handler twice.
    for (auto& i : _items)
        if (Games::Common::Item* item = i.get()) item->onHolded.Remove(this, &Step3::OnItemHolded);
    BaseStep::OnDisable();
}

void Step3::OnItemHolded(const Games::Common::SlotData&) {
    // Runs on each placement and looks at the whole list, so the order of placing doesn't matter.
    // A null entry counts as held and can't block the finish.
    bool allHeld = std::all_of(_items.begin(), _items.end(),
                               [](const engine::Ref<Games::Common::Item>& i) { return !i || i->IsHolded(); });
    if (allHeld) onFinishEvent.Invoke();
}

}  // namespace Games::RefrigeratorCleaning
