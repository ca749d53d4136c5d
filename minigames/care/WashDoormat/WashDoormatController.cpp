/*
 * Leads the player through twelve steps, in which the same four tools come round three times. The
 * work happens when a tool is let go: an unfinished one goes back to its place, a finished one is
 * hidden, the next is shown and the step is counted. The wiper differs, since its step is counted
 * only after the dirt, foam and water have faded, and the hose then returns for the next cycle.
 * The current step tells the handlers which cycle they are in, so they read it before counting the
 * step.
 */
#include "minigames/care/WashDoormat/WashDoormatController.h"

#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "kit/SceneValue.h"

namespace Games::WashDoormat {

using Games::Common::CleaningTool;

namespace {
constexpr float kFadeTime = 0.5f;
constexpr float kLastFadeTime = 2.0f;
}  // namespace

void WashDoormatController::Start() {
    UseStepCount("WashDoormat", kStepCount);
    CleaningController::Start();
    // A short list is reported but does not stop the level; the ends of the cycles check the sizes
    // again before they index.
    if (_dirtyTextures.size() < 3)
        Games::Common::ReportBadSceneValue(
            this, engine::Format("_dirtyTextures holds {0} layers; the three cycles need 3",
                                 static_cast<int>(_dirtyTextures.size())));
    if (_wetMaterials.size() < 2)
        Games::Common::ReportBadSceneValue(
            this, engine::Format("_wetMaterials holds {0} materials; cycles 1 and 2 need 2",
                                 static_cast<int>(_wetMaterials.size())));
    if (auto* t = _waterPipeTool.get()) t->onSelected.Add(this, &WashDoormatController::OnWaterPipeSelected);
    if (auto* t = _sprayTool.get()) t->onSelected.Add(this, &WashDoormatController::OnSpraySelected);
    if (auto* t = _scrubberTool.get()) t->onSelected.Add(this, &WashDoormatController::OnScrubberSelected);
    if (auto* t = _wipeTool.get()) {
        t->onSelected.Add(this, &WashDoormatController::OnWipeSelected);
        t->onProgressChanged.Add(this, &WashDoormatController::OnWipeProgressChanged);
    }
    // Shown last, when every listener is in place, so that no selection of the hose goes unheard.
    if (auto* t = _waterPipeTool.get()) t->OnShow();
}

void WashDoormatController::OnDestroy() {
    CleaningController::OnDestroy();
    if (auto* t = _waterPipeTool.get()) t->onSelected.Remove(this, &WashDoormatController::OnWaterPipeSelected);
    if (auto* t = _sprayTool.get()) t->onSelected.Remove(this, &WashDoormatController::OnSpraySelected);
    if (auto* t = _scrubberTool.get()) t->onSelected.Remove(this, &WashDoormatController::OnScrubberSelected);
    if (auto* t = _wipeTool.get()) {
        t->onSelected.Remove(this, &WashDoormatController::OnWipeSelected);
        t->onProgressChanged.Remove(this, &WashDoormatController::OnWipeProgressChanged);
    }
}

// Called with true when the tool is taken and false when it is let go. The tool is used without a
// null check because the call comes from that tool's own event.
void WashDoormatController::OnWaterPipeSelected(bool isSelected) {
    if (isSelected) return;
    CleaningTool* hose = _waterPipeTool.get();
    if (!hose->IsCompleted()) {
        hose->OnBack(true);
        return;
    }
    // The hose, spray and scrubber share this coverage layer, so it is emptied for the next tool.
    // That must come after IsCompleted has been read.
    if (auto* count = _countTexture.get()) count->ClearTexture();
    if (auto* foam = _foamTexture.get()) foam->gameObject()->SetActive(true);
    hose->OnHide();
    if (auto* spray = _sprayTool.get()) spray->OnShow();
    HandleStepCompleted();
}

void WashDoormatController::OnSpraySelected(bool isSelected) {
    if (isSelected) return;
    CleaningTool* spray = _sprayTool.get();
    if (!spray->IsCompleted()) {
        spray->OnBack(true);
        return;
    }
    if (auto* count = _countTexture.get()) count->ClearTexture();
    spray->OnHide();
    if (auto* scrubber = _scrubberTool.get()) scrubber->OnShow();
    HandleStepCompleted();
}

void WashDoormatController::OnScrubberSelected(bool isSelected) {
    if (isSelected) return;
    ScrubberTool* scrubber = _scrubberTool.get();
    if (!scrubber->IsCompleted()) {
        scrubber->OnBack(true);
        return;
    }
    // Prepares what comes later: steps 3 and 7 set the foam for the scrubber's next turn, at 7 and
    // 11, and step 11 switches the puddle's look for the last wipe. HandleStepCompleted has to
    // stay below this, or the numbers would no longer match.
    if (CurrentStep() == 3)
        scrubber->UpdatePaintTexture(1);
    else if (CurrentStep() == 7)
        scrubber->UpdatePaintTexture(2);
    else if (CurrentStep() == 11)
        if (Water* water = _water.get()) water->UpdateTexture(1);
    if (auto* count = _countTexture.get()) count->ClearTexture();
    scrubber->OnHide();
    if (auto* wipe = _wipeTool.get()) wipe->OnShow();
    HandleStepCompleted();
}

void WashDoormatController::OnWipeSelected(bool isSelected) {
    CleaningTool* wipe = _wipeTool.get();
    if (isSelected) {
        // The puddle appears the first time the wiper is taken in a cycle; picking it up again
        // leaves it as it is.
        if (Water* water = _water.get(); water && !water->gameObject()->activeSelf())
            water->gameObject()->SetActive(true);
        return;
    }
    if (!wipe->IsCompleted()) {
        wipe->OnBack(true);
        return;
    }
    wipe->OnHide();
    if (auto* wet = _wetTexture.get()) wet->ClearTexture();
    // The step is not counted here but at the end of the fades, so it still reads 4 or 8 when the
    // cycle is chosen. Any other value is treated as the last cycle.
    if (CurrentStep() == 4)
        EndCycle(0);
    else if (CurrentStep() == 8)
        EndCycle(1);
    else
        EndLastCycle();
}

void WashDoormatController::OnWipeProgressChanged(float progress) {
    Water* water = _water.get();
    if (water && water->gameObject()->activeSelf()) water->Overflow(progress);
}

// The foam has been faded to 0 by now. Its colour must be restored or the next cycle's foam would
// stay invisible, and the old foam is cleared first so that it does not come back into view.
void WashDoormatController::ClearFoam() {
    if (auto* foam = _foamTexture.get()) {
        foam->ClearTexture();
        foam->ResetMaterialColor();
    }
}

// The index picks both the dirt layer to remove and the look of the wet streaks from then on:
// cycle 0 takes entry 0 of each list.
void WashDoormatController::EndCycle(int cycle) {
    const size_t i = static_cast<size_t>(cycle);
    if (auto* wet = _wetTexture.get())
        if (i < _wetMaterials.size() && _wetMaterials[i])
            if (auto* r = wet->GetComponent<engine::SpriteRenderer>()) r->SetMaterial(_wetMaterials[i]);
    if (i < _dirtyTextures.size())
        if (auto* dirt = _dirtyTextures[i].get()) dirt->Fade(kFadeTime, 0);
    if (auto* foam = _foamTexture.get()) foam->Fade(kFadeTime, 0);
    // Runs when the water has faded, or at once if there is no water, so the level cannot get
    // stuck on a missing puddle. The hose comes a second after the step is counted.
    auto next = [this] {
        if (engine::GameObject* vfx = _cleaningVfx.get()) vfx->SetActive(true);
        ClearFoam();
        HandleStepCompleted();
        engine::DelayedCall(1.0f, [this] {
            if (auto* hose = _waterPipeTool.get()) hose->OnShow();
        }).SetTarget(this);
    };
    if (Water* water = _water.get())
        water->Fade(kFadeTime, next);
    else
        next();
}

// A slower ending, with smoke for as long as the fade lasts: 2 seconds of fading and 1 more of
// waiting, then the twelfth step is counted.
void WashDoormatController::EndLastCycle() {
    if (_dirtyTextures.size() > 2)
        if (auto* dirt = _dirtyTextures[2].get()) dirt->Fade(kLastFadeTime, 0);
    if (auto* foam = _foamTexture.get()) foam->Fade(kLastFadeTime, 0);
    if (engine::GameObject* smoke = _smokeVfx.get()) smoke->SetActive(true);
    auto done = [this] {
        if (engine::GameObject* smoke = _smokeVfx.get()) smoke->SetActive(false);
        ClearFoam();
        engine::DelayedCall(1.0f, [this] { HandleStepCompleted(); }).SetTarget(this);
    };
    if (Water* water = _water.get())
        water->Fade(kLastFadeTime, done);
    else
        done();
}

}  // namespace Games::WashDoormat
