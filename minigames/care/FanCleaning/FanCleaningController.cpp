/*
 * Drives the fan level from the release events of its parts and tools. On a release the handlers
 * look at the tool's completion, fill or fade the paint layers, report the step and bring in the
 * next trays and tools. Pulling off the last part and the second sponging also start IETransition,
 * which swaps the scene while the screen is black. Two counters run side by side: CurrentStep()
 * counts the player's steps, while _step is only the index of the active scene. The final
 * completion comes from the switch through OnSwitchTurnOn.
 */
#include "minigames/care/FanCleaning/FanCleaningController.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "kit/SceneValue.h"
#include "kit/ToolRelease.h"

using namespace engine;
using Games::Common::CleaningTool;
using Games::Common::CompleteOnRelease;
using Games::Common::Item;
using Games::Common::Toolbox;

namespace Games::FanCleaning {

namespace {

constexpr float kFadeTime = 0.5f;
constexpr size_t kScenes = 3;

// This and the helpers below skip a reference that is not set, so a layer, tray or tool left out
// of the scene only loses its effect.
void Fade(const Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->Fade(kFadeTime, 0);
}

void Fill(const Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->FillTexture();
}

void White(const Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->SetTextureColor(Color(1, 1, 1, 1));
}

void Show(const Ref<Toolbox>& box) {
    if (Toolbox* b = box.get()) b->OnShow(0);
}

void Hide(const Ref<Toolbox>& box) {
    if (Toolbox* b = box.get()) b->OnHide(0);
}

void Show(const Ref<CleaningTool>& tool) {
    if (CleaningTool* t = tool.get()) t->OnShow();
}

void Hide(const Ref<CleaningTool>& tool) {
    if (CleaningTool* t = tool.get()) t->OnHide();
}

}  // namespace

void FanCleaningController::Start() {
    UseStepCount("FanCleaning", kSteps);
    // A wrong count is reported but does not stop the level from starting; IETransition checks the
    // bounds again before it moves on.
    if (_steps.size() != kScenes)
        Games::Common::ReportBadSceneValue(
            this, Format("_steps holds {0} scenes, not {1}; the level stops at the last one", static_cast<int>(_steps.size()), static_cast<int>(kScenes)));
    CleaningController::Start();
}

void FanCleaningController::OnEnable() {
    CleaningController::OnEnable();
    using C = FanCleaningController;
    // Each Add here needs its Remove in OnDisable with the same handler, or a disabled controller
    // would go on reacting to the tools.
    for (auto& i : _firstItems)
        if (Item* item = i.get()) item->onSelected.Add(this, &C::OnFirstItemSelected);
    if (auto* t = _sprayTool.get()) t->onSelected.Add(this, &C::OnSprayToolSelected);
    if (auto* t = _spongeTool.get()) t->onSelected.Add(this, &C::OnSpongeSelected);
    if (auto* t = _brushTool.get()) t->onSelected.Add(this, &C::OnBrushToolSelected);
    if (auto* t = _featherDusterTool.get()) t->onSelected.Add(this, &C::OnFeatherDusterSelected);
    if (auto* t = _towelTool.get()) t->onSelected.Add(this, &C::OnTowelToolSelected);
}

void FanCleaningController::OnDisable() {
    using C = FanCleaningController;
    for (auto& i : _firstItems)
        if (Item* item = i.get()) item->onSelected.Remove(this, &C::OnFirstItemSelected);
    if (auto* t = _sprayTool.get()) t->onSelected.Remove(this, &C::OnSprayToolSelected);
    if (auto* t = _spongeTool.get()) t->onSelected.Remove(this, &C::OnSpongeSelected);
    if (auto* t = _brushTool.get()) t->onSelected.Remove(this, &C::OnBrushToolSelected);
    if (auto* t = _featherDusterTool.get()) t->onSelected.Remove(this, &C::OnFeatherDusterSelected);
    if (auto* t = _towelTool.get()) t->onSelected.Remove(this, &C::OnTowelToolSelected);
    CleaningController::OnDisable();
}

// The parts can be taken off only in the first step (the scene gives them that), so this runs once.
void FanCleaningController::OnFirstItemSelected(bool isSelected) {
    if (isSelected) return;
    // A part dropped back into its slot counts as held again, so the step ends only on a release
    // that leaves all the parts off. With three off and the fourth put back, nothing happens yet.
    bool anyHeld = std::any_of(_firstItems.begin(), _firstItems.end(),
                               [](const Ref<Item>& i) { return i && i->IsHolded(); });
    if (anyHeld) return;
    HandleStepCompleted();
    // The callback runs after both fades: 0.5 s of waiting, 1 s to black and 1 s back, so the
    // trays come in about 2.5 s after the release, on a visible screen.
    StartCoroutine(IETransition(0.5f, [this] {
        Show(_bandToolbox);
        Show(_wingToolbox);
        Show(_spongeTool);
        Show(_sprayTool);
    }));
}

void FanCleaningController::OnSprayToolSelected(bool isSelected) {
    if (isSelected) {
        // The scene builds the foam layers with a clear tint; picking up the spray makes them
        // visible before the first stroke.
        White(_bandFoamTexture);
        White(_wingFoamTexture);
        return;
    }
    CleaningTool* spray = _sprayTool.get();
    if (CurrentStep() == 2 && spray->IsCompleted()) {
        // The spray may count as completed with gaps left, so the foam is filled up and the sponge
        // starts from full layers.
        Fill(_bandFoamTexture);
        Fill(_wingFoamTexture);
        HandleStepCompleted();
    }
    spray->OnBack(true);
}

void FanCleaningController::OnSpongeSelected(bool isSelected) {
    if (isSelected) return;
    CleaningTool* sponge = _spongeTool.get();
    // One sponge serves two steps, and the step number decides which pair of parts is finished:
    // the band and blades in step 3, the grilles in step 5.
    if (CurrentStep() == 3 && sponge->IsCompleted()) {
        Fade(_bandFoamTexture);
        Fade(_wingFoamTexture);
        Fade(_bandDirtTexture);
        Fade(_wingDirtTexture);
        HandleStepCompleted();
        // Waits as long as kFadeTime, so the foam and dirt have faded before their trays leave.
        // The grilles are in the same scene, so trays and tools change without a transition.
        DelayedCall(0.5f, [this] {
            Hide(_bandToolbox);
            Hide(_wingToolbox);
            Hide(_sprayTool);
            Show(_brushTool);
            Show(_backToolbox);
            Show(_frontToolbox);
        }).SetTarget(this);
    } else if (CurrentStep() == 5 && sponge->IsCompleted()) {
        Fade(_frontFoamTexture);
        Fade(_backFoamTexture);
        Fade(_frontDirtTexture);
        Fade(_backDirtTexture);
        HandleStepCompleted();
        StartCoroutine(IETransition(0.5f, [this] {
            Show(_featherDusterTool);
            Show(_towelTool);
        }));
    }
    sponge->OnBack(true);
}

void FanCleaningController::OnBrushToolSelected(bool isSelected) {
    if (isSelected) {
        White(_frontFoamTexture);
        White(_backFoamTexture);
        return;
    }
    CleaningTool* brush = _brushTool.get();
    if (CurrentStep() == 4 && brush->IsCompleted()) {
        Fill(_frontFoamTexture);
        Fill(_backFoamTexture);
        HandleStepCompleted();
    }
    brush->OnBack(true);
}

void FanCleaningController::OnFeatherDusterSelected(bool isSelected) {
    if (isSelected) return;
    CompleteOnRelease(_featherDusterTool.get(), this, [this] { Fade(_spiderWebTexture); });
}

void FanCleaningController::OnTowelToolSelected(bool isSelected) {
    if (isSelected) return;
    CleaningTool* towel = _towelTool.get();
    // An unfinished towel goes back to its place; a finished one is hidden together with the
    // duster to make way for the control trays.
    if (!towel->IsCompleted()) {
        towel->OnBack(true);
        return;
    }
    Fade(_bodyDirtTexture);
    Hide(_towelTool);
    Hide(_featherDusterTool);
    Show(_leftToolbox);
    Show(_rightToolbox);
    HandleStepCompleted();
}

void FanCleaningController::OnSwitchTurnOn() {
    DelayedCall(1.0f, [this] { HandleStepCompleted(); }).SetTarget(this);
}

// The callback is taken by value because the coroutine outlives the call that started it; a
// reference would dangle after the first co_await.
Routine FanCleaningController::IETransition(float delay, std::function<void()> callback) {
    if (delay > 0) co_await WaitForSeconds(delay);
    if (Image* fade = _fadeImage.get()) {
        fade->SetEnabled(true);
        co_await DOFade(fade, 1, 1.0f).SetEase(EaseType::OutQuad).ToWait();
    }
    // Read once the screen is black. With three scenes, from 0 turns scene 0 off and scene 1 on;
    // from 2 fails the test since 3 < 3 is false, and the last scene stays. The fade back and the
    // callback still run in that case.
    const size_t from = static_cast<size_t>(_step);
    if (from + 1 < _steps.size()) {
        if (GameObject* was = _steps[from].get()) was->SetActive(false);
        if (GameObject* next = _steps[from + 1].get()) next->SetActive(true);
        ++_step;
    } else {
        // Rather than read past the scenes (a black screen and a crash), stay on this one.
        Games::Common::ReportBadSceneValue(this, Format("no scene after scene {0} of _steps", static_cast<int>(from + 1)));
    }
    // Fetched again, here and after the next wait, because the image may have gone while the
    // coroutine was suspended.
    if (Image* fade = _fadeImage.get()) {
        co_await DOFade(fade, 0, 1.0f).SetEase(EaseType::InQuad).ToWait();
        if (Image* still = _fadeImage.get()) still->SetEnabled(false);
    }
    if (callback) callback();
}

}  // namespace Games::FanCleaning
