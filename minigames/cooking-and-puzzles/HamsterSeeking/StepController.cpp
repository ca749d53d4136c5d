/*
 * Runs one scene while its object is active: it listens to its hamsters, shakes random scenery,
 * and after the last find waits before reporting its number through onCompleted. Enabling and
 * disabling mirror each other, so a scene shown again does not listen twice.
 */
#include "minigames/cooking-and-puzzles/HamsterSeeking/StepController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace Games::HamsterSeeking {

namespace {
constexpr float kHideDelay = 1.0f;
}  // namespace

void StepController::OnEnable() {
    if (GameObject* group = _group.get()) group->SetActive(true);
    // IEPlayAnim indexes the list without checking its size, so it must not start on an empty one.
    if (!_animations.empty()) {
        _playAnim = StartCoroutine(IEPlayAnim());
        _playing = true;
    }
    for (const auto& ref : _hamsters)
        if (Hamster* h = ref.get()) h->onFound.Add(this, &StepController::OnHamsterFound);
}

void StepController::OnDisable() {
    if (_playing) StopCoroutine(_playAnim);
    _playing = false;
    for (const auto& ref : _hamsters)
        if (Hamster* h = ref.get()) h->onFound.Remove(this, &StepController::OnHamsterFound);
}

void StepController::Show() {
    if (GameObject* group = _group.get()) group->SetActive(true);
    gameObject()->SetActive(true);
}

void StepController::Hide() {
    if (GameObject* group = _group.get()) group->SetActive(false);
    gameObject()->SetActive(false);
}

Routine StepController::IEPlayAnim() {
    while (true) {
        // Relies on Range leaving out its upper bound: two entries give 0 or 1.
        int index = Random::Effects().Range(0, static_cast<int>(_animations.size()));
        if (TouchableObject* scenery = _animations[static_cast<size_t>(index)].get()) scenery->Play();
        // The pause can be shorter than the one second shake, so picking the same scenery twice
        // may restart it midway.
        co_await WaitForSeconds(Random::Effects().Range(0.5f, 1.0f));
    }
}

void StepController::OnHamsterFound(Hamster* hamster) {
    auto it = std::find_if(_hamsters.begin(), _hamsters.end(),
                           [hamster](const Ref<Hamster>& h) { return h.get() == hamster; });
    size_t index = static_cast<size_t>(it - _hamsters.begin());
    if (index < _images.size())
        if (Image* image = _images[index].get()) image->color = _activeColor;

    // Missing hamsters count as found, so an empty reference cannot block the scene.
    bool allFound = std::all_of(_hamsters.begin(), _hamsters.end(),
                                [](const Ref<Hamster>& h) { return !h || h->IsFound(); });
    if (!allFound) return;
    DelayedCall(
        kHideDelay,
        [this] {
            if (!_isFinal)
                for (const auto& ref : _hamsters)
                    if (Hamster* h = ref.get()) h->Hide();
            // Sent right after the Hide calls, without waiting for the slides to end.
            onCompleted.Invoke(_step);
        },
        true)
        .SetTarget(this);
}

}  // namespace Games::HamsterSeeking
