#include "minigames/care/FishTank/Step1.h"

#include <algorithm>

#include "engine/tween/RenderTweens.h"

namespace Games::FishTank {

using engine::EaseType;

void Step1::OnEnable() {
    BaseStep::OnEnable();
    if (_racket) _racket->onSelected.Add(this, &Step1::OnRacketSetlected);
    if (_sponge) _sponge->onSelected.Add(this, &Step1::OnSpongeSelected);
    if (_lidItem) _lidItem->onSelected.Add(this, &Step1::OnLidItemSelected);
    for (auto& stone : _stoneItems)
        if (stone) stone->onSelected.Add(this, &Step1::OnItemSelected);
}

void Step1::OnDisable() {
    if (_racket) _racket->onSelected.Remove(this, &Step1::OnRacketSetlected);
    if (_sponge) _sponge->onSelected.Remove(this, &Step1::OnSpongeSelected);
    if (_lidItem) _lidItem->onSelected.Remove(this, &Step1::OnLidItemSelected);
    for (auto& stone : _stoneItems)
        if (stone) stone->onSelected.Remove(this, &Step1::OnItemSelected);
    BaseStep::OnDisable();
}

void Step1::OnRacketSetlected(bool isSelected) {
    if (isSelected) return;
    Racket* racket = _racket.get();
    if (!racket) return;
    if (racket->IsCompleted()) {
        OnStepCompleted();
        racket->OnHide();
        if (Games::Common::Item* lid = _lidItem.get()) lid->EnableSelectable(true, false);
    } else {
        racket->OnBack(true);
    }
}

void Step1::OnLidItemSelected(bool isSelected) {
    if (isSelected) return;
    Games::Common::Item* lid = _lidItem.get();
    if (!lid || lid->IsHolded()) return;  // put back on the tank: the water stays
    lid->EnableSelectable(false, false);
    // It stays where the player left it, and goes with this stage.
    lid->transform()->SetParent(transform(), true);
    if (engine::GameObject* effect = _waterEffect.get()) effect->SetActive(true);

    engine::SpriteRenderer* standing = _waterRenderers.size() > 0 ? _waterRenderers[0].get() : nullptr;
    engine::SpriteRenderer* draining = _waterRenderers.size() > 1 ? _waterRenderers[1].get() : nullptr;
    _drainSequence.Kill();
    _drainSequence = engine::DOTween::Sequence().SetTarget(this);
    if (standing) _drainSequence.Insert(0, engine::DOFade(standing, 0, 1).SetEase(EaseType::InQuad));
    if (draining) _drainSequence.Insert(0, engine::DOFade(draining, 1, 1).SetEase(EaseType::InQuad));
    if (draining) _drainSequence.Insert(1.5f, engine::DOFade(draining, 0, 1));
    _drainSequence.InsertCallback(2.5f, [] {});
    _drainSequence.OnComplete([this] {
        if (engine::GameObject* effect = _waterEffect.get()) effect->SetActive(false);
        OnStepCompleted();
    });
}

void Step1::OnItemSelected(bool isSelected) {
    if (isSelected) return;
    // A stone left out of the tank stays where it was put, and goes with this stage like the lid.
    for (auto& stone : _stoneItems)
        if (stone && !stone->IsHolded() && stone->transform()->parent() != transform())
            stone->transform()->SetParent(transform(), true);
    bool anyInTank = std::any_of(_stoneItems.begin(), _stoneItems.end(),
                                 [](const engine::Ref<Games::Common::Item>& s) { return s && s->IsHolded(); });
    if (!anyInTank) OnStepCompleted();
}

void Step1::OnSpongeSelected(bool isSelected) {
    if (isSelected) return;
    Games::Common::CleaningTool* sponge = _sponge.get();
    if (!sponge) return;
    if (sponge->IsCompleted()) {
        OnStepCompleted();
        if (::PaintableTexture* dirt = _dirtTexture.get()) dirt->Fade(0.5f, 0);
        if (engine::GameObject* effect = _cleaningEffect.get()) effect->SetActive(true);
        engine::DelayedCall(1.0f, [this] { OnStepFinished(); }, true).SetTarget(this);
    }
    sponge->OnBack(true);
}

}  // namespace Games::FishTank
