#include "minigames/care/FishTank/Step2.h"

#include <algorithm>

#include "core/AudioController.h"
#include "engine/core/Time.h"
#include "engine/tween/RenderTweens.h"

namespace Games::FishTank {

using Games::Common::Item;
using Games::Common::SlotData;

void Step2::OnEnable() {
    BaseStep::OnEnable();
    for (auto& decor : _decorItems)
        if (decor) decor->onHolded.Add(this, &Step2::OnItemHolded);
    if (_fish) _fish->onHolded.Add(this, &Step2::OnFishHolded);
}

void Step2::OnDisable() {
    for (auto& decor : _decorItems)
        if (decor) decor->onHolded.Remove(this, &Step2::OnItemHolded);
    if (_fish) _fish->onHolded.Remove(this, &Step2::OnFishHolded);
    BaseStep::OnDisable();
}

void Step2::ShowEffect(size_t i, bool show) {
    if (i < _waterEffects.size())
        if (engine::GameObject* effect = _waterEffects[i].get()) effect->SetActive(show);
}

void Step2::OnWaterOpened() {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_openSfx, 1, 0);
    if (engine::GameObject* frog = _frogFace.get()) frog->SetActive(true);
    ShowEffect(1, true);

    _fillSequence.Kill();
    _fillSequence = engine::DOTween::Sequence().SetTarget(this);
    // Each level rises while the one below it gives way.
    for (size_t i = 0; i < 3; ++i) {
        const float at = static_cast<float>(i);
        if (engine::SpriteRenderer* up = Water(i)) _fillSequence.Insert(at, engine::DOFade(up, 1, 1));
        if (i > 0)
            if (engine::SpriteRenderer* down = Water(i - 1)) _fillSequence.Insert(at, engine::DOFade(down, 0, 1));
    }
    _fillSequence.InsertCallback(3.0f, [] {});  // three seconds, whatever the scene set
    _flickerTimer = 0;
    _fillSequence.OnUpdate([this] {
        _flickerTimer += engine::Time::deltaTime();
        if (_flickerTimer > 0.2f) {
            _flickerTimer = 0;
            if (!_waterEffects.empty())
                if (engine::GameObject* stream = _waterEffects[0].get()) stream->SetActive(!stream->activeSelf());
        }
    });
    _fillSequence.OnComplete([this] {
        if (engine::GameObject* frog = _frogFace.get()) frog->SetActive(false);
        if (engine::Collider2D* tank = _fishTankCollider.get()) tank->SetEnabled(true);
        for (size_t i = 0; i < _waterEffects.size(); ++i) ShowEffect(i, false);
        OnStepCompleted();
    });
}

bool Step2::AllDecorHeld() const {
    return std::all_of(_decorItems.begin(), _decorItems.end(),
                       [](const engine::Ref<Item>& d) { return !d || d->IsHolded(); });
}

void Step2::OnItemHolded(const SlotData& slot) {
    (void)slot;
    if (!AllDecorHeld()) return;
    OnStepCompleted();
    if (_fish && _fish->IsHolded()) OnStepFinished();
}

void Step2::OnFishHolded(const SlotData& slot) {
    (void)slot;
    OnStepCompleted();
    if (AllDecorHeld()) OnStepFinished();
}

}  // namespace Games::FishTank
