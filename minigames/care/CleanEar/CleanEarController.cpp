/*
 * Moves the ear level forward by listening to the tools, the magnifying glass and the earring box,
 * and calling HandleStepCompleted() as their work is finished. Tool handlers act when a tool is
 * let go: if it is completed, what remains of its layer fades and the step closes, and the tool
 * goes back either way. Healing the wound and returning outside close their steps later, from
 * coroutines, and a flag for each keeps a second release from starting them again. The base
 * class's step number is the shared state, and listeners live from OnEnable() to OnDisable().
 */
#include "minigames/care/CleanEar/CleanEarController.h"

#include "engine/tween/RenderTweens.h"

using namespace engine;

namespace Games::CleanEar {

namespace {
constexpr float kFadeTime = 0.5f;
constexpr float kViewFade = 1.0f;
}  // namespace

void CleanEarController::Start() {
    // Set before the base class starts, so its Start() already runs with the nine steps.
    UseStepCount("CleanEar", kStepCount);
    CleaningController::Start();
}

// Pieces that are not set at this moment are skipped and not tried again, so the scene has to
// assign them before the controller is enabled.
void CleanEarController::OnEnable() {
    CleaningController::OnEnable();
    if (EarringBox* box = _earringBox.get()) {
        box->onHided.Add(this, &CleanEarController::OnEarringBoxHided);
        box->onEmptied.Add(this, &CleanEarController::OnEarringBoxEmptied);
    }
    if (MagnifyingGlass* glass = _magnifyingGlass.get())
        glass->onZoomed.Add(this, &CleanEarController::OnMagnifyingGlassZoomed);
    if (auto* t = _knifeTool.get()) t->onSelected.Add(this, &CleanEarController::OnKnifeSelected);
    if (auto* t = _cottonBudClean.get()) t->onSelected.Add(this, &CleanEarController::OnBudCleanSelected);
    if (auto* t = _cottonBudMedicine.get())
        t->onSelected.Add(this, &CleanEarController::OnBudMedicineSelected);
    if (auto* t = _scrappleTool.get()) t->onSelected.Add(this, &CleanEarController::OnScrappleSelected);
    if (auto* t = _cottonCleaner.get()) t->onSelected.Add(this, &CleanEarController::OnCottonCleanerSelected);
}

// Mirrors OnEnable() line by line; a listener added there needs its removal here, or enabling
// again would subscribe it twice.
void CleanEarController::OnDisable() {
    CleaningController::OnDisable();
    if (EarringBox* box = _earringBox.get()) {
        box->onHided.Remove(this, &CleanEarController::OnEarringBoxHided);
        box->onEmptied.Remove(this, &CleanEarController::OnEarringBoxEmptied);
    }
    if (MagnifyingGlass* glass = _magnifyingGlass.get())
        glass->onZoomed.Remove(this, &CleanEarController::OnMagnifyingGlassZoomed);
    if (auto* t = _knifeTool.get()) t->onSelected.Remove(this, &CleanEarController::OnKnifeSelected);
    if (auto* t = _cottonBudClean.get()) t->onSelected.Remove(this, &CleanEarController::OnBudCleanSelected);
    if (auto* t = _cottonBudMedicine.get())
        t->onSelected.Remove(this, &CleanEarController::OnBudMedicineSelected);
    if (auto* t = _scrappleTool.get()) t->onSelected.Remove(this, &CleanEarController::OnScrappleSelected);
    if (auto* t = _cottonCleaner.get())
        t->onSelected.Remove(this, &CleanEarController::OnCottonCleanerSelected);
}

// Takes a method of the tools' common base, so the glass, which does not clean, is shown and
// hidden along with the rest. A new tool has to join this list to appear in the tray.
void CleanEarController::ForEachTool(void (Common::DraggableTool::*action)()) {
    Common::DraggableTool* tools[] = {_knifeTool.get(),       _cottonBudClean.get(), _cottonBudMedicine.get(),
                                      _magnifyingGlass.get(), _scrappleTool.get(),   _cottonCleaner.get()};
    for (Common::DraggableTool* tool : tools)
        if (tool) (tool->*action)();
}

// A layer that is not set is passed over, and the step still goes on.
static void FadeLayer(const Ref<::PaintableTexture>& layer, float duration, float delay = 0.0f) {
    if (::PaintableTexture* l = layer.get()) l->Fade(duration, delay);
}

void CleanEarController::OnEarringBoxHided() {
    HandleStepCompleted();
    // The step has already moved on; only the tools' arrival waits a second.
    StartCoroutine(IEShowTools());
}

Routine CleanEarController::IEShowTools() {
    co_await WaitForSecondsRealtime(1.0f);
    ForEachTool(&Common::DraggableTool::OnShow);
}

void CleanEarController::OnKnifeSelected(bool isSelected) {
    // The signal comes both on picking up and on letting go; the work is judged only on letting
    // go.
    if (isSelected) return;
    Common::CleaningTool* knife = _knifeTool.get();
    if (knife->IsCompleted()) {
        FadeLayer(_hairTexture, kFadeTime);
        HandleStepCompleted();
    }
    knife->OnBack(true);
}

void CleanEarController::OnBudCleanSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* bud = _cottonBudClean.get();
    if (bud->IsCompleted()) {
        // One bud serves two steps, and the current step tells which layer it has just wiped. It
        // must be read before HandleStepCompleted() changes it.
        FadeLayer(CurrentStep() == kOuterDirtStep ? _dirtTexture : _earwax2Texture, kFadeTime);
        HandleStepCompleted();
    }
    bud->OnBack(true);
}

void CleanEarController::OnBudMedicineSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* medicine = _cottonBudMedicine.get();
    if (medicine->IsCompleted() && !_isHealed) {
        // The step closes two seconds later, and until then the cream could be taken and let go
        // again; without the flag a second coroutine would advance the level twice.
        _isHealed = true;
        // Wound and ointment both wait one second and fade for one, so they are gone at the two
        // seconds when IEHealed() closes the step.
        if (SpriteRenderer* wound = _woundSR.get()) DOFade(wound, 0.0f, 1.0f).SetDelay(1.0f);
        FadeLayer(_woundTexture, 1.0f, 1.0f);
        StartCoroutine(IEHealed());
    }
    medicine->OnBack(true);
}

Routine CleanEarController::IEHealed() {
    co_await WaitForSecondsRealtime(2.0f);
    HandleStepCompleted();
}

void CleanEarController::OnScrappleSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* scraper = _scrappleTool.get();
    if (scraper->IsCompleted()) {
        FadeLayer(_earwaxTexture, kFadeTime);
        HandleStepCompleted();
    }
    scraper->OnBack(true);
}

void CleanEarController::OnCottonCleanerSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* cleaner = _cottonCleaner.get();
    // Grabbed again and finished again within the second before the view changes, it would count twice
    // and skip the earrings: the first completion is the one.
    if (cleaner->IsCompleted() && !_isBackOutside) {
        _isBackOutside = true;
        FadeLayer(_earGermTexture, kFadeTime);
        if (GameObject* vfx = _cleaningVfx.get()) vfx->SetActive(true);
        StartCoroutine(IEBackOutside());
    }
    cleaner->OnBack(true);
}

Routine CleanEarController::IEBackOutside() {
    co_await WaitForSecondsRealtime(1.0f);
    // Closes the step before the views cross-fade, so the last step is already current when the
    // box is shown again below.
    HandleStepCompleted();
    if (SpriteRenderer* inside = _insideEarSR.get())
        DOFade(inside, 0.0f, kViewFade).OnComplete([this] {
            // Switched off only at the end of the fade; done earlier, the inside would vanish at
            // once.
            if (GameObject* view = _inside.get()) view->SetActive(false);
        });
    if (GameObject* view = _outside.get()) view->SetActive(true);
    if (SpriteRenderer* outside = _outsideEarSR.get()) DOFade(outside, 1.0f, kViewFade);
    if (EarringBox* box = _earringBox.get()) box->Show();
    // The last step needs only the box and the earrings, so the tray is cleared.
    ForEachTool(&Common::DraggableTool::OnHide);
}

void CleanEarController::OnMagnifyingGlassZoomed() {
    if (MagnifyingGlass* glass = _magnifyingGlass.get()) glass->Fade();
    if (SpriteRenderer* outside = _outsideEarSR.get())
        DOFade(outside, 0.0f, kViewFade).OnComplete([this] {
            if (GameObject* view = _outside.get()) view->SetActive(false);
        });
    if (GameObject* view = _inside.get()) view->SetActive(true);
    // The scene creates these layers with zero alpha, so they have to be faded in along with the
    // view.
    for (const auto* layer : {&_earwaxTexture, &_earwax2Texture, &_earGermTexture})
        if (::PaintableTexture* l = layer->get()) l->FadeIn(kViewFade);
    // The step waits until the inside is fully visible. With no renderer there is no fade to wait
    // for, so it closes at once and the level does not stall.
    if (SpriteRenderer* inside = _insideEarSR.get())
        DOFade(inside, 1.0f, kViewFade).OnComplete([this] { HandleStepCompleted(); });
    else
        HandleStepCompleted();
}

void CleanEarController::OnEarringBoxEmptied() {
    // Closes the last step, which no tool takes part in.
    HandleStepCompleted();
}

}  // namespace Games::CleanEar
