/*
 * Turns tool releases and events from the pimple, the flakes and the mask into step completions.
 * Start checks the scene's references and subscribes; after that each handler reacts to its own
 * task, plays the result and calls HandleStepCompleted, often only once a delay or fade has ended.
 * One flag keeps the subscriptions from doubling, and one flag per cream keeps a repeated release
 * from completing twice.
 */
#include "minigames/care/LipCleaning/LipCleaningController.h"

#include <string>

#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "kit/SceneValue.h"
#include "kit/ToolRelease.h"

using namespace engine;

namespace Games::LipCleaning {

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kShowTime = 1.5f;  // the result shows this long before it fades

// Adds or removes one handler on a tool's onSelected, skipping a missing tool. The event passes
// true on the grab and false on the release; the handlers here act on the release.
template <typename Tool, typename C>
void Wire(bool on, Tool* tool, C* controller, void (C::*method)(bool)) {
    if (!tool) return;
    if (on)
        tool->onSelected.Add(controller, method);
    else
        tool->onSelected.Remove(controller, method);
}

template <typename C>
void WireEvent(bool on, Event<>& event, C* controller, void (C::*method)()) {
    if (on)
        event.Add(controller, method);
    else
        event.Remove(controller, method);
}

}  // namespace

void LipCleaningController::Start() {
    UseStepCount("LipCleaning", kStepCount);
    CleaningController::Start();
    // Lists the references a step cannot do without. The toolboxes, the paint layers and the wound
    // are left out because the handlers check them at use and carry on without them.
    const std::pair<const char*, bool> required[] = {
        {"_shaverTool", bool(_shaverTool)},
        {"_ointmentTool", bool(_ointmentTool)},
        {"_cottonSwab", bool(_cottonSwab)},
        {"_vaselineCottonSwab", bool(_vaselineCottonSwab)},
        {"_lipMaskTool", bool(_lipMaskTool)},
        {"_lipstick", bool(_lipstick)},
        {"_acneCleaner", bool(_acneCleaner)},
        {"_tweezer", bool(_tweezer)},
        {"_acne", bool(_acne)},
    };
    for (const auto& [field, set] : required)
        if (!set) Common::ReportBadSceneValue(this, std::string("no ") + field);
    if (_drySkins.empty()) Common::ReportBadSceneValue(this, "no _drySkins: the dry skin step cannot end");
    if (_lipRenderers.size() < 2)
        Common::ReportBadSceneValue(
            this, "_lipRenderers has " + std::to_string(_lipRenderers.size()) + " looks, needs 2");
    // The scene sets the tools after the controller is made, so the wiring waits for the start.
    _started = true;
    Subscribe(true);
}

void LipCleaningController::OnEnable() {
    CleaningController::OnEnable();
    // An enable that comes before Start is left to Start; later ones restore what OnDisable
    // removed.
    if (_started) Subscribe(true);
}

void LipCleaningController::OnDisable() {
    CleaningController::OnDisable();
    Subscribe(false);
}

void LipCleaningController::OnDestroy() {
    CleaningController::OnDestroy();
    Subscribe(false);
}

void LipCleaningController::Subscribe(bool on) {
    // Makes repeated calls harmless: OnDestroy after OnDisable finds nothing left to remove.
    if (_subscribed == on) return;
    _subscribed = on;
    using C = LipCleaningController;
    for (const auto& skin : _drySkins)
        if (DrySkin* s = skin.get()) WireEvent(on, s->onDropped, this, &C::OnDrySkinDropped);
    // The pimple and the flakes report for themselves, so the acne cleaner and the tweezer need no
    // onSelected handler here.
    if (Acne* acne = _acne.get()) WireEvent(on, acne->onHealed, this, &C::OnAcneHealed);
    Wire(on, _shaverTool.get(), this, &C::OnShaverToolSelected);
    Wire(on, _ointmentTool.get(), this, &C::OnOintmentSelected);
    Wire(on, _cottonSwab.get(), this, &C::OnCottonSwabSelected);
    Wire(on, _vaselineCottonSwab.get(), this, &C::OnVaselineSelected);
    if (LipMask* mask = _lipMaskTool.get()) WireEvent(on, mask->onCompleted, this, &C::OnLipMaskCompleted);
    Wire(on, _lipstick.get(), this, &C::OnLipstickSelected);
}

void LipCleaningController::OnAcneHealed() {
    HandleStepCompleted();
}

void LipCleaningController::OnShaverToolSelected(bool isSelected) {
    if (isSelected) return;
    Common::CompleteOnRelease(_shaverTool.get(), this, [this] {
        if (auto* beard = _beardTexture.get()) beard->Fade(kFadeTime, 0.0f);
    });
}

void LipCleaningController::OnOintmentSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* tool = _ointmentTool.get();
    if (!tool) return;
    // The flag is set before the wait, so another release during it cannot queue a second
    // completion. With a wound the step ends after 1.5 s plus its 0.5 s fade, without one after
    // 1.5 s.
    if (!_isGreenCreamPainted && tool->IsCompleted()) {
        _isGreenCreamPainted = true;
        if (auto* green = _greenCreamTexture.get()) green->FillTexture();
        DelayedCall(kShowTime, [this] {
            if (auto* green = _greenCreamTexture.get()) green->Fade(kFadeTime, 0.0f);
            if (SpriteRenderer* wound = _injureSR.get())
                DOFade(wound, 0.0f, kFadeTime).SetTarget(this).OnComplete([this] { HandleStepCompleted(); });
            else
                HandleStepCompleted();
        }).SetTarget(this);
    }
    // Reached on every release, so an unfinished tool goes back too and can be picked up again.
    tool->OnBack(true);
}

void LipCleaningController::OnCottonSwabSelected(bool isSelected) {
    if (isSelected) return;
    CottonSwab* tool = _cottonSwab.get();
    if (!tool) return;
    if (!_isWhiteCreamPainted && tool->IsCompleted()) {
        _isWhiteCreamPainted = true;
        if (auto* cream = _whiteCreamTexture.get()) {
            cream->FillTexture(_whiteCream);
            cream->Fade(kFadeTime, kShowTime, [this] { HandleStepCompleted(); });
        } else {
            HandleStepCompleted();
        }
    }
    tool->OnBack(true);
}

void LipCleaningController::OnVaselineSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* tool = _vaselineCottonSwab.get();
    if (!tool) return;
    if (!_isVaselinePainted && tool->IsCompleted()) {
        _isVaselinePainted = true;
        // Shares the vaseline's 1.5 s delay and 0.5 s fade, so the new look comes in just as the
        // vaseline goes out.
        FadeLipLook(0, kShowTime);
        if (auto* vaseline = _yellowCreamTexture.get()) {
            vaseline->FillTexture();
            vaseline->Fade(kFadeTime, kShowTime, [this] { HandleStepCompleted(); });
        } else {
            HandleStepCompleted();
        }
    }
    tool->OnBack(true);
}

void LipCleaningController::OnLipMaskCompleted() {
    FadeLipLook(1, 0.0f);
    HandleStepCompleted();
}

// Only fades a look in, never an earlier one out: the scene draws look 1 over look 0. An index
// past the list or an empty entry does nothing.
void LipCleaningController::FadeLipLook(size_t index, float delay) {
    if (index >= _lipRenderers.size()) return;
    if (SpriteRenderer* look = _lipRenderers[index].get())
        DOFade(look, 1.0f, kFadeTime).SetDelay(delay).SetTarget(this);
}

void LipCleaningController::OnDrySkinDropped() {
    if (CurrentStep() != kDrySkinStep) return;
    // Each flake marks itself dropped before it raises the event, so the last one counts itself.
    // With five flakes the first four calls return here and the fifth completes the step; empty
    // entries are skipped.
    for (const auto& skin : _drySkins)
        if (DrySkin* s = skin.get(); s && !s->IsDropped()) return;
    HandleStepCompleted();
}

void LipCleaningController::OnLipstickSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* lipstick = _lipstick.get();
    if (!lipstick) return;
    if (!lipstick->IsCompleted()) {
        lipstick->OnBack(true);
        return;
    }
    if (auto* pink = _pinkLipTexture.get()) pink->FillTexture();
    // The vaseline swab and the lip mask are not listed: the scene parents them to their
    // toolboxes, which are hidden below. The lipstick is hidden rather than sent back.
    Common::DraggableTool* tools[] = {_shaverTool.get(), _ointmentTool.get(), _cottonSwab.get(),
                                      lipstick,          _acneCleaner.get(),  _tweezer.get()};
    for (Common::DraggableTool* tool : tools)
        if (tool) tool->OnHide();
    if (auto* box = _vaselineToolbox.get()) box->OnHide(0);
    if (auto* box = _lipMaskToolbox.get()) box->OnHide(0);
    // Holds the last completion for a second, after the tools have been told to leave.
    DelayedCall(1.0f, [this] { HandleStepCompleted(); }).SetTarget(this);
}

}  // namespace Games::LipCleaning
