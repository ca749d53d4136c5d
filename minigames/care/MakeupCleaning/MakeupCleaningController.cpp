/*
 * Turns events from the level's tools, accessories and pimples into step completions. A tool's
 * handler acts at the release: it asks the tool, and for the pimple tools the pimples too, whether
 * the work is done, calls the base class's HandleStepCompleted if so, and sends the tool back
 * either way. Accessories and pimples report through their own events, which can come late, so
 * those handlers check the current step first. Start and OnDestroy run the same subscription list,
 * once to add and once to remove.
 */
#include "minigames/care/MakeupCleaning/MakeupCleaningController.h"

#include <algorithm>

#include "kit/Listen.h"

using namespace engine;

namespace Games::MakeupCleaning {

namespace {

// The steps the code itself names; the others come from the tools' own steps.
constexpr int kItemsStep = 1;
// These have to match the step lists the scene gives the tools: {4} for the cleanser, {5} for the
// shower, {7} for the cream.
constexpr int kCleanserStep = 4;
constexpr int kShowerStep = 5;
constexpr int kCreamStep = 7;
constexpr float kFadeTime = 0.5f;

}  // namespace

void MakeupCleaningController::Start() {
    CleaningController::Start();
    Subscribe(true);
}

void MakeupCleaningController::OnDestroy() {
    CleaningController::OnDestroy();
    Subscribe(false);
}

void MakeupCleaningController::Subscribe(bool on) {
    using C = MakeupCleaningController;
    for (const auto& item : _makeupItems)
        if (MakeupItem* i = item.get()) Common::Listen(on, i->onDropped, this, &C::OnItemDropped);
    for (const auto& pimple : _pimples)
        if (Pimple* p = pimple.get()) Common::Listen(on, p->onStateChanged, this, &C::OnPimpleStateChanged);
    // The mask needs no handler here: its completion goes straight to the base class, and the cast
    // makes the receiver fit that class's member pointer.
    if (auto* t = _mask.get())
        Common::Listen(on, t->onCompleted, static_cast<CleaningController*>(this),
                       &CleaningController::HandleStepCompleted);
    Common::ListenSelected(on, this,
                           {
                               {_cottonPad.get(), &C::OnCottonPadSelected},
                               {_cottonBud.get(), &C::OnCottonBudSelected},
                               {_cleanser.get(), &C::OnCleanserSelected},
                               {_shower.get(), &C::OnShowerSelected},
                               {_pimplePop.get(), &C::OnPimplePopSelected},
                               {_pimpleCream.get(), &C::OnPimpleCreamSelected},
                           });
}

bool MakeupCleaningController::AllPimples(bool (*test)(const Pimple&)) const {
    // Empty references pass, and so does an empty list, so a pimple that is not set cannot block
    // its step.
    return std::all_of(_pimples.begin(), _pimples.end(),
                       [test](const Ref<Pimple>& p) { return !p || test(*p.get()); });
}

void MakeupCleaningController::OnItemDropped() {
    if (CurrentStep() != kItemsStep) return;
    bool allDropped = std::all_of(_makeupItems.begin(), _makeupItems.end(),
                                  [](const Ref<MakeupItem>& i) { return !i || i->IsDropped(); });
    if (allDropped) HandleStepCompleted();
}

void MakeupCleaningController::OnCottonPadSelected(bool selected) {
    if (selected) return;
    Common::CleaningTool* pad = _cottonPad.get();
    if (pad->IsCompleted()) {
        // The pad counts as done with some make-up still on, so the remainder is faded out.
        if (auto* layer = _makeupTexture.get()) layer->Fade(kFadeTime, 0.0f);
        HandleStepCompleted();
    }
    pad->OnBack(true);
}

void MakeupCleaningController::OnCottonBudSelected(bool selected) {
    if (selected) return;
    Common::CleaningTool* bud = _cottonBud.get();
    if (bud->IsCompleted()) {
        if (auto* layer = _eyelinerTexture.get()) layer->Fade(kFadeTime, 0.0f);
        HandleStepCompleted();
    }
    bud->OnBack(true);
}

void MakeupCleaningController::UpdateClosedEyes(bool selected, int step) {
    GameObject* eyes = _closedEyes.get();
    if (!eyes) return;
    if (selected) {
        // Only the showing depends on the step. The hiding does not, so a step that changes during
        // the hold cannot leave the lids shut.
        if (CurrentStep() == step) eyes->SetActive(true);
    } else if (eyes->activeSelf()) {
        eyes->SetActive(false);
    }
}

void MakeupCleaningController::OnCleanserSelected(bool selected) {
    UpdateClosedEyes(selected, kCleanserStep);
    if (selected) return;
    Common::CleaningTool* cleanser = _cleanser.get();
    if (cleanser->IsCompleted()) {
        // A fresh, even foam over the whole face, whatever the strokes left.
        if (auto* foam = _foamTexture.get()) foam->FillTexture();
        HandleStepCompleted();
    }
    cleanser->OnBack(true);
}

void MakeupCleaningController::OnShowerSelected(bool selected) {
    UpdateClosedEyes(selected, kShowerStep);
    if (selected) return;
    Common::CleaningTool* shower = _shower.get();
    if (shower->IsCompleted()) {
        if (auto* foam = _foamTexture.get()) foam->Fade(kFadeTime, 0.0f);
        HandleStepCompleted();
    }
    shower->OnBack(true);
}

void MakeupCleaningController::OnPimplePopSelected(bool selected) {
    if (selected) return;
    Common::DraggableTool* pop = _pimplePop.get();
    if (pop->IsCompleted() &&
        AllPimples([](const Pimple& p) { return p.CurrentState() == PimpleState::Peeled; }))
        HandleStepCompleted();
    pop->OnBack(true);
}

void MakeupCleaningController::OnPimpleCreamSelected(bool selected) {
    if (selected) return;
    Common::DraggableTool* cream = _pimpleCream.get();
    // Cream that is still soaking in fails this test; OnPimpleStateChanged then completes the
    // step.
    if (cream->IsCompleted() && AllPimples([](const Pimple& p) { return p.IsHealed(); }))
        HandleStepCompleted();
    cream->OnBack(true);
}

// The cream may finish its work after the tube has been put down: the last pimple to heal completes the
// step then.
void MakeupCleaningController::OnPimpleStateChanged(PimpleState state) {
    if (state != PimpleState::Completed) return;
    Common::DraggableTool* cream = _pimpleCream.get();
    // With the tube still in use the release handler decides. It checks no step itself, so
    // completing here as well could advance the level twice.
    if (cream && cream->IsActivated()) return;
    if (CurrentStep() != kCreamStep) return;
    if (AllPimples([](const Pimple& p) { return p.IsHealed(); })) HandleStepCompleted();
}

}  // namespace Games::MakeupCleaning
