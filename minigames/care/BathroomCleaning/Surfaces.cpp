/*
 * Tells whether the two surfaces are clean and plays their switching. A tap flips _isOn and raises
 * the surface's event; the sink runs tweens for it, the mirror just shows or hides its door.
 * IsCleaned on both goes through ReadCleaned, which is no plain query: a clean reading changes the
 * scene.
 */
#include "minigames/care/BathroomCleaning/Surfaces.h"

#include "core/AudioController.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

namespace Games::BathroomCleaning {

using namespace engine;

bool ReadCleaned(ChangeCounter* counter, GameObject* effect) {
    if (!counter) return false;
    // Strict: a ratio of exactly 0.9 is not clean.
    bool clean = counter->Ratio() > kCleanRatio;
    if (clean) {
        if (effect) effect->SetActive(true);
        // The switched-off counter is read again at later checks and has to keep its ratio, or a
        // surface cleaned earlier would stop counting.
        counter->gameObject()->SetActive(false);
    }
    return clean;
}

static void PlayTapSound(const std::shared_ptr<AudioClip>& clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(clip, 1.0f);
}

void Sink::Start() { TurnOn(); }

void Sink::ToggleOnOff() {
    PlayTapSound(_selectSfx);
    if (_isOn)
        TurnOff();
    else
        TurnOn();
}

void Sink::TurnOn() {
    _isOn = true;
    if (GameObject* water = _waterEffect.get()) water->SetActive(true);
    // Ends a drain still under way; its callback would otherwise hide the stream just turned on.
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    if (Transform* mask = _waterMask.get())
        _sequence.Append(DOScaleY(mask, 1, 0.5f)).AppendCallback([this] {
            if (GameObject* bubbles = _bubbleVfx.get()) bubbles->SetActive(true);
        });
    // Starts while the level is still rising: the rise takes 0 to 0.5 s, the surface 0.2 to 0.7 s.
    if (SpriteRenderer* surface = _waterSR.get())
        _sequence.Insert(0.2f, DOFade(surface, 1, 0.5f)).Insert(0.2f, DOScale(surface->transform(), 1.5f, 0.5f));
    onClosed.Invoke(false);
}

void Sink::TurnOff() {
    _isOn = false;
    if (GameObject* bubbles = _bubbleVfx.get()) bubbles->SetActive(false);
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    if (Transform* mask = _waterMask.get())
        _sequence.Append(DOScaleY(mask, 0, 0.3f)).AppendCallback([this] {
            // The stream stays visible until the level is down, 0.3 s after the tap.
            if (GameObject* water = _waterEffect.get()) water->SetActive(false);
        });
    if (SpriteRenderer* surface = _waterSR.get())
        _sequence.Insert(0, DOFade(surface, 0, 1.0f)).Insert(0, DOScale(surface->transform(), 1.0f, 1.0f));
    onClosed.Invoke(true);
}

bool Sink::IsCleaned() { return ReadCleaned(_changeCounter.get(), _cleanedVfx.get()); }

void Mirror::ToggleOnOff() {
    PlayTapSound(_selectSfx);
    if (_isOn)
        TurnOff();
    else
        TurnOn();
}

void Mirror::TurnOn() {
    _isOn = true;
    if (SpriteRenderer* door = _mirrorSR.get()) door->SetEnabled(false);
    onOpened.Invoke(true);
}

void Mirror::TurnOff() {
    _isOn = false;
    if (SpriteRenderer* door = _mirrorSR.get()) door->SetEnabled(true);
    onOpened.Invoke(false);
}

bool Mirror::IsCleaned() { return ReadCleaned(_changeCounter.get(), _cleaningVfx.get()); }

}  // namespace Games::BathroomCleaning
