/*
 * Drives the level from its tools' events, which reach the handlers here while the component is
 * enabled. A typical handler ignores the pick-up and, on release, asks the tool whether its work
 * is done; if so it finishes the look on the armpit, completes the step and sends the tool back.
 * The tape and the two hands are not sent back once done, and the dryer and the perfume complete
 * their steps through events of their own. The acne hand has to finish before the dryer, because
 * its handler stores the renderer that drying fades.
 */
#include "minigames/care/ArmpitHairCleaning/ArmpitHairCleaningController.h"

#include <string>

#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "kit/Listen.h"

using namespace engine;

namespace Games::ArmpitHairCleaning {

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kZoomDelay = 1.0f;
constexpr float kZoomTime = 0.5f;

using Common::Listen;

// An unset layer is skipped, so the step that asked for the fade still completes.
void Fade(const Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->Fade(kFadeTime, 0.0f);
}

void Fill(const Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->FillTexture();
}

void Show(GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

// The clamp matters at the end of drying: 3.03 s of a 3 s duration gives an alpha of -0.01.
void SetAlpha(SpriteRenderer* r, float alpha) {
    if (!r) return;
    Color c = r->color;
    c.a = Mathf::Clamp01(alpha);
    r->color = c;
}

}  // namespace

// The references have to be set before this runs: a tool assigned later goes unheard until the
// component is enabled again.
void ArmpitHairCleaningController::OnEnable() {
    CleaningController::OnEnable();
    LogMissingValues();
    Subscribe(true);
}

void ArmpitHairCleaningController::OnDisable() {
    CleaningController::OnDisable();
    Subscribe(false);
}

// Enabling and disabling share this one list, so a listener added here is also removed. Unset
// tools are skipped, which is why most handlers can use their tool's pointer without a check: the
// call comes from that tool.
void ArmpitHairCleaningController::Subscribe(bool on) {
    using C = ArmpitHairCleaningController;
    if (auto* b = _blindfold.get()) Listen(on, b->onHolded, this, &C::OnBlindfoldHolded);
    if (auto* t = _waterSpray.get()) Listen(on, t->onSelected, this, &C::OnWaterSpraySelected);
    if (auto* t = _scrissor.get()) Listen(on, t->onSelected, this, &C::OnScrissorSelected);
    if (auto* t = _shaver.get()) Listen(on, t->onSelected, this, &C::OnShaverSelected);
    if (auto* t = _waxBrush.get()) Listen(on, t->onSelected, this, &C::OnWaxBrushSelected);
    if (auto* t = _tape.get()) Listen(on, t->onSelected, this, &C::OnTapeSelected);
    if (auto* t = _acneTube.get()) Listen(on, t->onSelected, this, &C::OnAcneTubeSelected);
    if (auto* t = _acneHand.get()) Listen(on, t->onSelected, this, &C::OnAcneHandSelected);
    if (auto* t = _dryerTool.get()) {
        Listen(on, t->onSelected, this, &C::OnDryerSelected);
        Listen(on, t->onDried, this, &C::OnDryerDried);
    }
    if (auto* t = _razor.get()) Listen(on, t->onSelected, this, &C::OnRazorSelected);
    if (auto* t = _towel.get()) Listen(on, t->onSelected, this, &C::OnTowelSelected);
    if (auto* t = _gelCream.get()) Listen(on, t->onSelected, this, &C::OnGelCreamSelected);
    if (auto* t = _gelHand.get()) Listen(on, t->onSelected, this, &C::OnGelHandSelected);
    if (auto* t = _perfume.get()) {
        Listen(on, t->onSelected, this, &C::OnPerfumeSelect);
        Listen(on, t->onCompleted, this, &C::OnPerfumeCompleted);
    }
}

// A scene that lacks a piece still plays as far as it can; the log says what is missing.
void ArmpitHairCleaningController::LogMissingValues() const {
    auto missing = [](bool set, const char* field) {
        if (!set) Debug::LogError(std::string("ArmpitHairCleaning: ") + field + " is not set");
    };
    missing(_blindfold.get(), "_blindfold");
    missing(_girl.get(), "_girl");
    missing(_waterSpray.get(), "_waterSpray");
    missing(_scrissor.get(), "_scrissor");
    missing(_shaver.get(), "_shaver");
    missing(_waxBrush.get(), "_waxBrush");
    missing(_tape.get(), "_tape");
    missing(_acneTube.get(), "_acneTube");
    missing(_acneHand.get(), "_acneHand");
    missing(_dryerTool.get(), "_dryerTool");
    missing(_razor.get(), "_razor");
    missing(_towel.get(), "_towel");
    missing(_gelCream.get(), "_gelCream");
    missing(_gelHand.get(), "_gelHand");
    missing(_perfume.get(), "_perfume");
    missing(_tapeCanvas.get(), "_tapeCanvas");
    // Index 0 is the look before the wax comes off and index 1 the one after. The handlers check
    // the size before each use, so a wrong count costs a look but not the step.
    if (_acneRenderers.size() != 2)
        Debug::LogError("ArmpitHairCleaning: _acneRenderers holds " + std::to_string(_acneRenderers.size()) +
                        " renderers, needs 2");
    // Written as a negation so that a NaN is reported too; OnDryerDried treats it like 0.
    if (!(_dryDuration > 0))
        Debug::LogError("ArmpitHairCleaning: _dryDuration " + std::to_string(_dryDuration) +
                        " is not above 0; one frame of drying will do");
}

// The step completes before the girl is looked up, so a scene without her loses only the zoom.
void ArmpitHairCleaningController::OnBlindfoldHolded(const Common::SlotData&) {
    HandleStepCompleted();
    Transform* girl = _girl.get();
    if (!girl) return;
    // A zoom still running would pull at the same transform as the new one.
    _zoomSequence.Kill();
    // Moving and scaling run side by side after the pause, so the view is settled 1.5 s after the
    // blindfold is on.
    _zoomSequence = DOTween::Sequence()
                        .AppendInterval(kZoomDelay)
                        .Append(DOLocalMove(girl, _zoomPos, kZoomTime))
                        .Join(DOScale(girl, _zoomSize, kZoomTime))
                        .SetTarget(this);
}

// The event passes false on release. Filling the layer covers the spots the spray missed, and the
// tool goes back whether or not it was done, so an unfinished job can be taken up again.
void ArmpitHairCleaningController::OnWaterSpraySelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* tool = _waterSpray.get();
    if (tool->IsCompleted()) {
        Fill(_waterTexture);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void ArmpitHairCleaningController::OnScrissorSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* tool = _scrissor.get();
    if (tool->IsCompleted()) {
        Fade(_scrissorTexture);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void ArmpitHairCleaningController::OnShaverSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* tool = _shaver.get();
    if (tool->IsCompleted()) {
        Fade(_clipperTexture);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

// The wax is a plain sprite and not a paint layer, so it appears by fading its alpha up to 1.
void ArmpitHairCleaningController::OnWaxBrushSelected(bool isSelected) {
    if (isSelected) return;
    Common::DraggableTool* tool = _waxBrush.get();
    if (tool->IsCompleted()) {
        if (SpriteRenderer* wax = _waxCreamRenderer.get()) DOFade(wax, 1.0f, kFadeTime);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

// Pasting and peeling are two steps. This one ends the pasting and opens the peel view, and
// OnTapePeeled ends the next, so a finished tape is not sent back to the tray.
void ArmpitHairCleaningController::OnTapeSelected(bool isSelected) {
    if (isSelected) return;
    Common::DraggableTool* tool = _tape.get();
    if (!tool->IsCompleted()) {
        tool->OnBack(true);
        return;
    }
    // The tape has hidden itself: it lies on the skin in the peel view now.
    Show(_waxTexture.get(), false);
    // Hiding the wax layer hides this sprite only where it is a child of that layer, so it is
    // switched off by itself as well.
    if (SpriteRenderer* wax = _waxCreamRenderer.get()) wax->gameObject()->SetActive(false);
    if (_acneRenderers.size() > 0 && _acneRenderers[0]) _acneRenderers[0]->gameObject()->SetActive(false);
    if (_acneRenderers.size() > 1 && _acneRenderers[1]) _acneRenderers[1]->gameObject()->SetActive(true);
    Show(_tapeCanvas.get(), true);
    HandleStepCompleted();
}

// There is no check for a repeat here: each call completes one step, so the peel view has to
// report once.
void ArmpitHairCleaningController::OnTapePeeled() {
    HandleStepCompleted();
}

void ArmpitHairCleaningController::OnAcneTubeSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* tool = _acneTube.get();
    if (tool->IsCompleted()) {
        Fill(_acneCreamTexture);
        // The hand is the next step's tool and starts hidden, so without this the level could not
        // go on.
        if (auto* hand = _acneHand.get()) hand->gameObject()->SetActive(true);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void ArmpitHairCleaningController::OnAcneHandSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* tool = _acneHand.get();
    if (!tool->IsCompleted()) {
        tool->OnBack(true);
        return;
    }
    // Kept for the dryer, which fades the spread cream through this renderer.
    if (::PaintableTexture* spread = _acneCream2Texture.get())
        _acneCreamRenderer = spread->GetComponent<SpriteRenderer>();
    // The tube's dab goes as the spread layer is filled, leaving one coat of cream to dry.
    Fade(_acneCreamTexture);
    Fill(_acneCream2Texture);
    tool->gameObject()->SetActive(false);
    HandleStepCompleted();
}

// Releasing the dryer decides nothing. OnDryerDried counts the time, so the step can complete
// while the dryer is still held.
void ArmpitHairCleaningController::OnDryerSelected(bool isSelected) {
    if (isSelected) return;
    if (auto* tool = _dryerTool.get()) tool->OnBack(true);
}

// Every frame the dryer blows on the skin in its step; the time adds up over as many passes as it takes.
void ArmpitHairCleaningController::OnDryerDried() {
    // The dryer may go on blowing after the cream is gone; without this each further frame would
    // complete another step.
    if (_isDried) return;
    _dryTime += Time::deltaTime();
    // With a duration of 3, 1.5 s of blowing gives alpha 0.5, and the step completes at 3 s. A
    // duration of 0 or less gives alpha 0 on the first frame.
    float alpha = _dryDuration > 0 ? 1.0f - _dryTime / _dryDuration : 0.0f;
    // The spread cream's paint is drawn through this renderer, so it fades with it.
    SetAlpha(_acneCreamRenderer.get(), alpha);
    if (_acneRenderers.size() > 1) SetAlpha(_acneRenderers[1].get(), alpha);
    if (alpha > 0) return;
    _isDried = true;
    HandleStepCompleted();
}

void ArmpitHairCleaningController::OnRazorSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* tool = _razor.get();
    if (tool->IsCompleted()) {
        Fade(_hairTexture);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void ArmpitHairCleaningController::OnTowelSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* tool = _towel.get();
    if (tool->IsCompleted()) {
        // The same layer that the water spray filled, so the towel has something to wipe only
        // after that step.
        Fade(_waterTexture);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void ArmpitHairCleaningController::OnGelCreamSelected(bool isSelected) {
    if (isSelected) return;
    Common::DraggableTool* tool = _gelCream.get();
    if (tool->IsCompleted()) {
        if (auto* hand = _gelHand.get()) hand->gameObject()->SetActive(true);
        Fill(_gelTexture);
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void ArmpitHairCleaningController::OnGelHandSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* tool = _gelHand.get();
    if (!tool->IsCompleted()) {
        tool->OnBack(true);
        return;
    }
    // Like the acne hand, this one vanishes when done, and the gel goes together with the dirt it
    // has worked loose.
    tool->gameObject()->SetActive(false);
    Fade(_gelTexture);
    Fade(_dirtTexture);
    HandleStepCompleted();
}

void ArmpitHairCleaningController::OnPerfumeSelect(bool isSelected) {
    if (isSelected) return;
    if (auto* tool = _perfume.get()) tool->OnBack(true);
}

// The spray tool reports its own end, so the step does not wait for the release.
void ArmpitHairCleaningController::OnPerfumeCompleted() {
    HandleStepCompleted();
}

}  // namespace Games::ArmpitHairCleaning
