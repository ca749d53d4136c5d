/*
 * Drives the level by events: a tool or the jewelry box reports its work, a handler changes the
 * navel's look and HandleStepCompleted() moves the level on. The listeners live from OnEnable to
 * OnDisable, while Start checks the scene's references and runs the intro. Two steps share the
 * tissue's event, so its handler goes by CurrentStep(). The three wiping tools instead report
 * being released, finished or not, and are sent back either way. Delays and fades are bound to the
 * controller with SetTarget(this).
 */
#include "minigames/care/NavelCleaning/NavelCleaningController.h"

#include "engine/ui/UITweens.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

namespace Games::NavelCleaning {

namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

// A tool that is not set is skipped. The template's body can stay in this file because its callers
// are here too.
template <typename F>
void NavelCleaningController::ForTrayTools(F f) {
    Common::DraggableTool* tools[] = {_sanitizer.get(), _tweezerCotton.get(), _cottonSwab.get(), _tweezer.get()};
    for (Common::DraggableTool* tool : tools)
        if (tool) f(tool);
}

void NavelCleaningController::Start() {
    CleaningController::Start();
    // Names the first gap only: with the tissue and the tweezer both unset, the log says tissue.
    // The intro still plays after it.
    const char* missing = !_jewelryBox ? "jewelry box" : !_tissue ? "tissue" : !_pierce ? "piercing tool"
                          : !_sanitizer ? "sanitizer" : !_tweezerCotton ? "cotton-tipped tweezer"
                          : !_cottonSwab ? "cotton swab" : !_tweezer ? "tweezer" : !_povidone ? "dropper" : nullptr;
    if (missing)
        engine::Debug::LogError(std::string("Navel cleaning (Level25): the controller has no ") + missing +
                                    "; the level cannot be finished",
                                this);
    StartCoroutine(IEPlayIntro());
}

// Keep this list and the one in OnDisable matched: a listener added but not removed could run
// twice after the next enable and complete two steps for one action.
void NavelCleaningController::OnEnable() {
    CleaningController::OnEnable();
    if (auto* box = _jewelryBox.get()) {
        box->onHolded.Add(this, &NavelCleaningController::OnJewelryHolded);
        box->onHided.Add(this, &NavelCleaningController::OnJewelryHide);
        box->onEmptied.AddListener(this, &NavelCleaningController::OnJewelryEmptied);
    }
    if (auto* t = _tissue.get()) t->onPermeated.Add(this, &NavelCleaningController::OnTissuePermeated);
    if (auto* t = _pierce.get()) t->onPierced.Add(this, &NavelCleaningController::OnPierceCompleted);
    if (auto* t = _sanitizer.get()) t->onSelected.Add(this, &NavelCleaningController::OnSanitizerSelected);
    if (auto* t = _tweezerCotton.get()) t->onSelected.Add(this, &NavelCleaningController::OnTweezerCottonSelected);
    if (auto* t = _cottonSwab.get()) t->onSelected.Add(this, &NavelCleaningController::OnCottonSwabSelected);
    if (auto* t = _tweezer.get()) t->onCleaned.Add(this, &NavelCleaningController::CompleteStep);
    if (auto* t = _povidone.get()) t->onDropped.Add(this, &NavelCleaningController::OnPovidoneDropped);
}

void NavelCleaningController::OnDisable() {
    if (auto* box = _jewelryBox.get()) {
        box->onHolded.Remove(this, &NavelCleaningController::OnJewelryHolded);
        box->onHided.Remove(this, &NavelCleaningController::OnJewelryHide);
        box->onEmptied.RemoveListener(this, &NavelCleaningController::OnJewelryEmptied);
    }
    if (auto* t = _tissue.get()) t->onPermeated.Remove(this, &NavelCleaningController::OnTissuePermeated);
    if (auto* t = _pierce.get()) t->onPierced.Remove(this, &NavelCleaningController::OnPierceCompleted);
    if (auto* t = _sanitizer.get()) t->onSelected.Remove(this, &NavelCleaningController::OnSanitizerSelected);
    if (auto* t = _tweezerCotton.get())
        t->onSelected.Remove(this, &NavelCleaningController::OnTweezerCottonSelected);
    if (auto* t = _cottonSwab.get()) t->onSelected.Remove(this, &NavelCleaningController::OnCottonSwabSelected);
    if (auto* t = _tweezer.get()) t->onCleaned.Remove(this, &NavelCleaningController::CompleteStep);
    if (auto* t = _povidone.get()) t->onDropped.Remove(this, &NavelCleaningController::OnPovidoneDropped);
    CleaningController::OnDisable();
}

engine::Routine NavelCleaningController::IEPlayIntro() {
    // Smoke at 1 s, the fly-off and fade from 2 s, everything off at 3 s, just as the one-second
    // tweens end.
    co_await engine::WaitForSeconds(1.0f);
    if (_smokeVfx) _smokeVfx->SetActive(true);
    co_await engine::WaitForSeconds(1.0f);
    if (engine::RectTransform* girl = _girlRect.get()) {
        engine::DOScale(girl, 1.5f, 1.0f).SetTarget(this);
        // Enlarged 1.5 times, the 820-high picture reaches 615 below its middle, so at 1920 it
        // lies past the backdrop's top edge at 960.
        engine::DOAnchorPosY(girl, 1920.0f, 1.0f).SetTarget(this);
    }
    if (engine::CanvasGroup* group = _canvasGroup.get())
        engine::DOFade(group, 0.0f, 1.0f).SetEase(engine::EaseType::InQuad).SetTarget(this);
    co_await engine::WaitForSeconds(1.0f);
    if (_intro) _intro->SetActive(false);
}

void NavelCleaningController::OnJewelryHolded() {
    // Counted from the jewelry going in: the box leaves at 0.5 s, the pus grows from 1 s to 2 s,
    // and with the default one-second slide the trays start up at 2 s, when it is full size.
    engine::DelayedCall(1.0f, [this] {
        engine::SpriteRenderer* pus = _pusSR.get();
        if (!pus) return;
        pus->gameObject()->SetActive(true);
        engine::DOScale(pus->transform(), 1.0f, 1.0f).SetTarget(this);
    }, true).SetTarget(this);
}

void NavelCleaningController::OnJewelryHide() {
    HandleStepCompleted();
    engine::DelayedCall(0.5f, [this] {
        for (auto* box : {_tissueBox.get(), _pierceBox.get(), _povidoneBox.get()})
            if (box) box->OnShow(0);
        ForTrayTools([](Common::DraggableTool* tool) { tool->OnShow(); });
    }, true).SetTarget(this);
}

void NavelCleaningController::OnTissuePermeated() {
    if (CurrentStep() == kPusStep) {
        if (_pusSR) _pusSR->gameObject()->SetActive(false);
        engine::DelayedCall(0.5f, [this] { HandleStepCompleted(); }, true).SetTarget(this);
        return;
    }
    if (CurrentStep() != kPovidoneSoakStep) return;
    if (_povidoneLiquidSR) _povidoneLiquidSR->gameObject()->SetActive(false);
    // Captures only this, so the copy kept by the fade stays valid after the handler returns.
    auto finish = [this] {
        for (auto* box : {_tissueBox.get(), _pierceBox.get(), _povidoneBox.get()})
            if (box) box->OnHide(0);
        ForTrayTools([](Common::DraggableTool* tool) { tool->OnHide(); });
        if (_jewelryBox) _jewelryBox->Show();
        if (_navelInjurySR) _navelInjurySR->gameObject()->SetActive(false);
        if (_navelCover2SR) _navelCover2SR->gameObject()->SetActive(true);
        HandleStepCompleted();
    };
    // Without a wound to fade the step must still end, so the same closing runs at once.
    if (engine::SpriteRenderer* injury = _navelInjurySR.get())
        engine::DOFade(injury, 0.0f, kFadeTime).OnComplete(finish).SetTarget(this);
    else
        finish();
}

void NavelCleaningController::OnPierceCompleted() {
    if (_navelCoverSR) _navelCoverSR->gameObject()->SetActive(false);
    HandleStepCompleted();
}

void NavelCleaningController::OnSanitizerSelected(bool isSelected) {
    // The event comes for the pick-up as well; only the release counts.
    if (isSelected) return;
    Common::CleaningTool* tool = _sanitizer.get();
    if (tool->IsCompleted()) {
        // The scene asks for 90, not full cover, so the fill closes the gaps the player left.
        if (auto* cream = _sanitizerCreamTexture.get()) cream->FillTexture();
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void NavelCleaningController::OnTweezerCottonSelected(bool isSelected) {
    if (isSelected) return;
    TweezerCotton* tool = _tweezerCotton.get();
    if (tool->IsCompleted()) {
        // Fades what is left of both layers, as the tool is done with a remainder of up to 10.
        if (auto* cream = _sanitizerCreamTexture.get()) cream->Fade(kFadeTime, 0);
        if (auto* dirt = _navelDirtOutsideTexture.get()) dirt->Fade(kFadeTime, 0);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void NavelCleaningController::OnCottonSwabSelected(bool isSelected) {
    if (isSelected) return;
    CottonSwab* tool = _cottonSwab.get();
    if (tool->IsCompleted()) {
        if (auto* dirt = _navelDirtInsideTexture.get()) dirt->Fade(kFadeTime, 0);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void NavelCleaningController::OnPovidoneDropped() {
    if (engine::SpriteRenderer* liquid = _povidoneLiquidSR.get()) {
        liquid->gameObject()->SetActive(true);
        engine::DOFade(liquid, 1.0f, kFadeTime).SetTarget(this);
    }
    // Called without waiting for the liquid's fade-in to end.
    HandleStepCompleted();
}

void NavelCleaningController::OnJewelryEmptied() {
    if (_jewelryBox) _jewelryBox->gameObject()->SetActive(false);
    // The delay is tied to the controller and not to the box, which has just been switched off.
    engine::DelayedCall(0.5f, [this] { HandleStepCompleted(); }, true).SetTarget(this);
}

}  // namespace Games::NavelCleaning
