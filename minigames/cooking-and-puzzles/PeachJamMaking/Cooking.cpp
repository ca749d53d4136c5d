/*
 * Runs the cooking clock of the pan and the switch that starts it. A press on the stove's switch
 * checks plug and pan, locks both switch and plug, and calls OnCooked, whose coroutine drives the
 * water looks, the boiling and the completion event.
 */
#include "minigames/cooking-and-puzzles/PeachJamMaking/Cooking.h"

#include "engine/tween/RenderTweens.h"
#include "kit/SelectableItem.h"

using namespace engine;

namespace Games::PeachJamMaking {

namespace {
constexpr float kBeat = 0.15f;
}

void Cooker::Awake() {
    Item::Awake();
    if (!_audioSource) _audioSource = GetComponent<AudioSource>();
}

void Cooker::OnDisable() {
    if (AudioSource* audio = _audioSource.get()) audio->Stop();
    Item::OnDisable();
}

void Cooker::OnCooked() {
    // A call while the pan is cooking is ignored, so two routines cannot advance the same clock.
    if (_cookCO) return;
    _cookCO = StartCoroutine(IECook());
}

// Counts in tenths on a beat; single-precision sums, as the clock of the pan has always counted.
Routine Cooker::IECook() {
    // Each beat lasts 0.15 seconds but adds 0.1 to the clock. With the defaults, boiling starts
    // after about 1.5 real seconds and cooking ends after about 4.5.
    for (int c = 0;; ++c) {
        if (_currentTime >= _cookDuration) {
            onCompleted.Invoke();
            co_return;
        }
        if (!_isBoiled && _currentTime >= _boilingTime) {
            _isBoiled = true;
            if (AudioSource* audio = _audioSource.get()) audio->Play();
            for (const auto& fx : _boilingEffects)
                if (GameObject* go = fx.get()) go->SetActive(true);
        }
        _currentTime += 0.1f;
        // Even beats show effect 1 and odd beats effect 0.
        const size_t on = c % 2 == 1 ? 0 : 1;
        for (size_t i = 0; i < _waterEffects.size(); ++i)
            if (GameObject* go = _waterEffects[i].get()) go->SetActive(i == on);
        co_await WaitForSeconds(kBeat);
    }
}

void Stove::Start() {
    if (FingerSelectable* s = _switch.get()) s->onSelected.AddPersistent(this, &Stove::OnSwitchSelected);
}

void Stove::OnSwitchSelected() {
    NoodleCooking::Plug* plug = _plug.get();
    Cooker* cooker = _cooker.get();
    // An early press changes nothing, so the switch can be tried again once plug and pan are in
    // place.
    if (_isOn || !plug || !cooker || !plug->IsPlugged() || !cooker->IsHolded()) return;
    _isOn = true;
    Common::PlayKitSound(_switchSfx);
    if (FingerSelectable* s = _switch.get()) s->SetEnabled(false);
    cooker->OnCooked();
    plug->EnableSelectable(false);
    if (SpriteRenderer* fire = _fireRenderer.get()) DOFade(fire, 1.0f, 0.3f).SetEase(EaseType::InQuad);
}

}  // namespace Games::PeachJamMaking
