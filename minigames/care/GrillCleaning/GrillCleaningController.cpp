/*
 * Moves the grill through its cleaning steps and then lets the food grill to the win. Start
 * corrects the scene's numbers, and OnEnable and OnDisable attach and detach the handlers. Each
 * cleaning handler acts when its piece is let go: if the work is done, it tidies the paint layers
 * and calls HandleStepCompleted, which moves on the step that the scrubber and the hose read to
 * choose their layers. The towel's handler puts the tools away and brings out the food, and once
 * all the food is on the grate a timed sequence calls GameWin.
 */
#include "minigames/care/GrillCleaning/GrillCleaningController.h"

#include <algorithm>

#include "core/GameController.h"
#include "engine/core/Format.h"
#include "engine/tween/RenderTweens.h"
#include "kit/Listen.h"
#include "kit/SceneValue.h"

namespace Games::GrillCleaning {

using Games::Common::CleaningTool;
using Games::Common::Item;

namespace {

constexpr float kFadeTime = 0.5f;

// Clears what the tool left behind, since a tool can count as completed before its layer is quite
// gone. An unset layer is skipped.
void Fade(const engine::Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->Fade(kFadeTime, 0);
}

void Fill(const engine::Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->FillTexture();
}

}  // namespace

void GrillCleaningController::Start() {
    // Both values are put right before the base Start runs. A _maxStep of 10 is reported and
    // becomes 11, while 11 or more is kept.
    if (_maxStep <= kTowelStep) {
        Games::Common::ReportBadSceneValue(
            this, engine::Format("_maxStep {0} ends the level at the towel, before the grilling; using {1}", _maxStep,
                                 kTowelStep + 1));
        _maxStep = kTowelStep + 1;
    }
    if (_grillDuration < 0) {
        Games::Common::ReportBadSceneValue(this, engine::Format("_grillDuration {0} is negative; using 0", _grillDuration));
        _grillDuration = 0;
    }
    CleaningController::Start();
}

void GrillCleaningController::OnEnable() {
    CleaningController::OnEnable();
    Subscribe(true);
}

void GrillCleaningController::OnDisable() {
    Subscribe(false);
    CleaningController::OnDisable();
}

void GrillCleaningController::Subscribe(bool on) {
    using C = GrillCleaningController;
    // The leftovers report being let go, but the food reports landing in a slot, because grilling
    // depends on where it lies.
    for (auto& i : _leftoverItems)
        if (Item* item = i.get()) Common::Listen(on, item->onSelected, this, &C::OnLeftoverSelected);
    for (auto& i : _foodItems)
        if (Item* item = i.get()) Common::Listen(on, item->onHolded, this, &C::OnFoodHolded);
    Common::ListenSelected(on, this,
                           {
                               {_brushTool.get(), &C::OnBrushSelected},
                               {_scraperTool.get(), &C::OnScraperSelected},
                               {_spray1Tool.get(), &C::OnSpray1Selected},
                               {_scrubberTool.get(), &C::OnScrubberSelected},
                               {_waterPipe.get(), &C::OnWaterPipeSelected},
                               {_spray2Tool.get(), &C::OnSpray2Selected},
                               {_towelTool.get(), &C::OnTowelSelected},
                           });
}

std::vector<CleaningTool*> GrillCleaningController::Tools() const {
    std::vector<CleaningTool*> tools;
    for (const auto* ref : {&_brushTool, &_scraperTool, &_scrubberTool, &_waterPipe, &_spray1Tool, &_spray2Tool,
                            &_towelTool})
        if (CleaningTool* t = ref->get()) tools.push_back(t);
    return tools;
}

void GrillCleaningController::OnLeftoverSelected(bool isSelected) {
    if (isSelected) return;
    // Each release looks at all the leftovers again, so one put back into a slot keeps the step
    // open. Unset entries count as taken off.
    bool noneHeld = std::none_of(_leftoverItems.begin(), _leftoverItems.end(),
                                 [](const engine::Ref<Item>& i) { return i && i->IsHolded(); });
    if (noneHeld) HandleStepCompleted();
}

void GrillCleaningController::OnBrushSelected(bool isSelected) {
    if (isSelected) return;
    CleaningTool* tool = _brushTool.get();
    if (tool->IsCompleted()) {
        Fade(_dirt1PT);
        HandleStepCompleted();
    }
    // Reached whether or not the work was done: a brush let go early also returns to the tray,
    // with the step unchanged.
    tool->OnBack(true);
}

void GrillCleaningController::OnScraperSelected(bool isSelected) {
    if (isSelected) return;
    CleaningTool* tool = _scraperTool.get();
    if (tool->IsCompleted()) {
        Fade(_dirt2PT);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void GrillCleaningController::OnSpray1Selected(bool isSelected) {
    if (isSelected) return;
    CleaningTool* tool = _spray1Tool.get();
    if (tool->IsCompleted()) {
        Fill(_foam1PT);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void GrillCleaningController::OnScrubberSelected(bool isSelected) {
    CleaningTool* tool = _scrubberTool.get();
    // Read before HandleStepCompleted can change the step. The scrubber works in steps 5 and 8: 5
    // takes the first foam layer, 8 the second.
    const bool firstSet = CurrentStep() == 5;
    if (isSelected) {
        if (::PaintableTexture* layer = (firstSet ? _foamDirt1PT : _foamDirt2PT).get())
            layer->SetTextureColor(engine::Color(1, 1, 1, 1));
        return;
    }
    if (tool->IsCompleted()) {
        Fill(firstSet ? _foamDirt1PT : _foamDirt2PT);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void GrillCleaningController::OnWaterPipeSelected(bool isSelected) {
    if (isSelected) return;
    CleaningTool* tool = _waterPipe.get();
    if (tool->IsCompleted()) {
        // The step must be chosen before HandleStepCompleted below. The rinse of step 6 also takes
        // the grime and the panel's first dirt, that of step 9 the panel's second.
        if (CurrentStep() == 6) {
            Fade(_grillDirtPT);
            Fade(_frontDirt1PT);
            Fade(_foamDirt1PT);
        } else {
            Fade(_frontDirt2PT);
            Fade(_foamDirt2PT);
        }
        if (::PaintableTexture* foam = _foam1PT.get()) foam->ClearTexture();
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void GrillCleaningController::OnSpray2Selected(bool isSelected) {
    if (isSelected) return;
    CleaningTool* tool = _spray2Tool.get();
    if (tool->IsCompleted()) {
        Fill(_foam2PT);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void GrillCleaningController::OnTowelSelected(bool isSelected) {
    if (isSelected) return;
    CleaningTool* towel = _towelTool.get();
    if (!towel->IsCompleted()) {
        towel->OnBack(true);
        return;
    }
    Fade(_foam2PT);
    Fade(_frontDirt3PT);
    HandleStepCompleted();
    for (CleaningTool* tool : Tools()) tool->OnHide();
    if (engine::GameObject* fx = _cleanedEffect.get()) fx->SetActive(true);
    // The wait equals kFadeTime, so the food and plates appear as the last foam and smear finish
    // fading.
    engine::DelayedCall(0.5f, [this] {
        if (engine::GameObject* items = _itemContainer.get()) items->SetActive(true);
        if (engine::GameObject* plates = _plateContainer.get()) plates->SetActive(true);
    }).SetTarget(this);
}

void GrillCleaningController::OnFoodHolded(const Games::Common::SlotData&) {
    // Runs for each piece laid down. With three pieces the first two calls return here and the
    // third lights the fire.
    bool allHeld = std::all_of(_foodItems.begin(), _foodItems.end(),
                               [](const engine::Ref<Item>& i) { return !i || i->IsHolded(); });
    if (!allHeld) return;
    if (engine::SpriteRenderer* fire = _fireRenderer.get()) engine::DOFade(fire, 1, 0.5f);
    // A sequence still running is dropped first, so two of them cannot both reach the win.
    _grillSequence.Kill();
    _grillSequence = engine::DOTween::Sequence().SetTarget(this);
    // Join runs the fades side by side: three pieces at 3 seconds each take 3 seconds together,
    // not 9.
    for (auto& g : _grilledRenderers)
        if (engine::SpriteRenderer* r = g.get())
            _grillSequence.Join(engine::DOFade(r, 1, _grillDuration).SetEase(engine::EaseType::InQuad));
    // With no grilled looks the grilling still takes its time and ends.
    if (_grilledRenderers.empty()) _grillSequence.AppendInterval(_grillDuration);
    // The win is called directly, as no handler completes the step after the towel's.
    _grillSequence.OnComplete([] {
        if (GameController* game = GameController::Instance()) game->GameWin();
    });
}

}  // namespace Games::GrillCleaning
