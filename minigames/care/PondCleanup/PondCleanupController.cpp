/*
 * Takes the pond through its six steps by listening to onSelected of the tools, the plug and the
 * loose things. A task is judged on release, except the tap's, which starts on the press; once
 * done, its handler calls HandleStepCompleted to move the step on. The next tool is brought out
 * along the way: Start shows the net, the end of the dirty water's fade shows the broom, and the
 * finished broom shows the hose.
 */
#include "minigames/care/PondCleanup/PondCleanupController.h"

#include <algorithm>
#include <string>

#include "core/AudioController.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::PondCleanup {

namespace {
constexpr float kLayerFadeTime = 0.5f;
}  // namespace

void PondCleanupController::Start() {
    // Goes before the base Start, which then already finds _maxStep corrected.
    CheckScene();
    CleaningController::Start();
    if (auto* t = _racketTool.get()) t->onSelected.Add(this, &PondCleanupController::OnRacketSelected);
    if (auto* t = _broomTool.get()) t->onSelected.Add(this, &PondCleanupController::OnBroomSelected);
    if (auto* t = _waterPipeTool.get()) t->onSelected.Add(this, &PondCleanupController::OnWaterPipeSelected);
    if (auto* t = _valve.get()) t->onSelected.Add(this, &PondCleanupController::OnValveSelected);
    if (auto* t = _waterTapTool.get()) t->onSelected.Add(this, &PondCleanupController::OnWaterTapSelected);
    for (const auto& item : _items)
        if (auto* i = item.get()) i->onSelected.Add(this, &PondCleanupController::OnItemsSelected);
    if (auto* net = _racketTool.get()) net->OnShow();
}

void PondCleanupController::OnDestroy() {
    CleaningController::OnDestroy();
    if (auto* t = _racketTool.get()) t->onSelected.Remove(this, &PondCleanupController::OnRacketSelected);
    if (auto* t = _broomTool.get()) t->onSelected.Remove(this, &PondCleanupController::OnBroomSelected);
    if (auto* t = _waterPipeTool.get()) t->onSelected.Remove(this, &PondCleanupController::OnWaterPipeSelected);
    if (auto* t = _valve.get()) t->onSelected.Remove(this, &PondCleanupController::OnValveSelected);
    if (auto* t = _waterTapTool.get()) t->onSelected.Remove(this, &PondCleanupController::OnWaterTapSelected);
    for (const auto& item : _items)
        if (auto* i = item.get()) i->onSelected.Remove(this, &PondCleanupController::OnItemsSelected);
}

void PondCleanupController::CheckScene() {
    const std::string level = SceneManager::GetActiveScene()->name() + " (PondCleanup): ";
    if (_maxStep != kTapStep) {
        Debug::LogWarning(level + "_maxStep is " + std::to_string(_maxStep) + ", but the tap's step is " +
                              std::to_string(kTapStep) + "; using " + std::to_string(kTapStep),
                          this);
        _maxStep = kTapStep;
    }
    // Only warned about, so the level still opens. The moss and mud textures are left out because
    // their handlers skip a missing one and finish the step all the same.
    const std::pair<const char*, bool> required[] = {
        {"_racketTool", _racketTool.get() != nullptr},       {"_broomTool", _broomTool.get() != nullptr},
        {"_waterPipeTool", _waterPipeTool.get() != nullptr}, {"_waterTapTool", _waterTapTool.get() != nullptr},
        {"_valve", _valve.get() != nullptr},                 {"_freshWater", _freshWater.get() != nullptr},
    };
    for (auto [name, set] : required)
        if (!set) Debug::LogWarning(level + name + " is not set, so the pond cannot be cleaned to its end", this);
}

void PondCleanupController::OnRacketSelected(bool isSelected) {
    if (isSelected) return;
    RacketTool* net = _racketTool.get();
    if (!net->IsCompleted()) {
        // The leaves caught so far ride back with it.
        net->OnBack(true);
        return;
    }
    net->OnHide();
    HandleStepCompleted();
}

void PondCleanupController::OnValveSelected(bool isSelected) {
    if (isSelected) {
        if (CurrentStep() == kValveStep) AudioController::Instance()->PlaySound(_flushSfx, 1.0f);
        return;
    }
    // IsHolded stays true while the plug sits in the drain. The step test keeps a plug pulled in
    // step 1 from draining the pond, and a release in step 3 or later from completing another
    // step.
    if (_valve->IsHolded() || CurrentStep() != kValveStep) return;
    HandleStepCompleted();
    if (GameObject* sewer = _sewerEffect.get()) sewer->SetActive(true);
    SpriteRenderer* water = _dirtyWater.get();
    if (!water) return;
    // The water shrinks from 0.5 to 1.5 seconds and fades over 2, so the fade ends last and
    // carries the follow-up. Step 3 has begun by then, but the broom comes up only once the water
    // is gone.
    DOScale(water->transform(), 0.85f, 1.0f).SetDelay(0.5f).SetTarget(this);
    DOFade(water, 0.0f, 2.0f).SetEase(EaseType::OutQuad).SetTarget(this).OnComplete([this] {
        if (GameObject* sewer = _sewerEffect.get()) sewer->SetActive(false);
        if (auto* broom = _broomTool.get()) broom->OnShow();
    });
}

void PondCleanupController::OnBroomSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* broom = _broomTool.get();
    if (!broom->IsCompleted()) {
        broom->OnBack(true);
        return;
    }
    broom->OnHide();
    if (auto* moss = _mossTexture.get()) moss->Fade(kLayerFadeTime, 0.0f);
    if (auto* pipe = _waterPipeTool.get()) pipe->OnShow();
    HandleStepCompleted();
}

void PondCleanupController::OnWaterPipeSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* pipe = _waterPipeTool.get();
    if (!pipe->IsCompleted()) {
        pipe->OnBack(true);
        return;
    }
    pipe->OnHide();
    if (auto* mud = _muddyTexture.get()) {
        // The callback holds the effect's reference rather than this, and looks it up again when
        // the fade ends. Step 5 starts without waiting for that.
        Ref<GameObject> vfx = _cleaningVfx;
        mud->Fade(kLayerFadeTime, 0.0f, [vfx] {
            if (GameObject* sparkle = vfx.get()) sparkle->SetActive(true);
        });
    }
    HandleStepCompleted();
}

void PondCleanupController::OnItemsSelected(bool isSelected) {
    if (isSelected) return;
    // Each release checks the whole list, so the order is free: with three things, the first two
    // placed change nothing and the third completes the step. An unset entry counts as placed.
    bool allHeld = std::all_of(_items.begin(), _items.end(),
                               [](const Ref<Common::Item>& i) { return !i || i->IsHolded(); });
    if (allHeld) HandleStepCompleted();
}

void PondCleanupController::OnWaterTapSelected(bool isSelected) {
    if (!isSelected) return;
    Common::SwitchableTool* tap = _waterTapTool.get();
    // Spent: it takes no more touches and runs until the pond is full.
    tap->SetEnabled(false);
    SpriteRenderer* fresh = _freshWater.get();
    if (!fresh) return;
    Ref<Common::SwitchableTool> tapRef(tap);
    // Filling takes 1 + 2 = 3 seconds while the fade-in ends at 1.5, so the step is completed from
    // the longer tween. The tap is turned off first, since completing this step ends the level.
    DOScale(fresh->transform(), 1.2f, 2.0f).SetDelay(1.0f).SetTarget(this).OnComplete([this, tapRef] {
        if (auto* t = tapRef.get()) t->TurnOff();
        HandleStepCompleted();
    });
    DOFade(fresh, 1.0f, 1.0f).SetDelay(0.5f).SetEase(EaseType::InQuad).SetTarget(this);
}

}  // namespace Games::PondCleanup
