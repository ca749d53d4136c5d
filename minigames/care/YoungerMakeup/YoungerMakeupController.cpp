/*
 * Moves the make-over from step to step as its tools are released. Start wires the tool events to
 * handlers, and disabling or destroying the controller unwires them. Most handlers act on release
 * and pass the tool to CompleteOnRelease, with the finishing touch for the face as a callback. The
 * massage instead checks completion itself, because it also swaps the treatment tools for the
 * make-up tools. The perfume reports through its own completion event.
 */
#include "minigames/care/YoungerMakeup/YoungerMakeupController.h"

#include <string>
#include <utility>

#include "core/Extension.h"
#include "engine/tween/RenderTweens.h"
#include "kit/ToolRelease.h"
#include "kit/Listen.h"

using namespace engine;

namespace Games::YoungerMakeup {

namespace {

// Shared by the mole, the dark skin and the pots, so they all fade at the same pace.
constexpr float kFadeTime = 0.5f;

void FillAll(const std::vector<Ref<::PaintableTexture>>& layers) {
    for (const auto& l : layers)
        if (auto* layer = l.get()) layer->FillTexture();
}
void WhitenAll(const std::vector<Ref<::PaintableTexture>>& layers) {
    for (const auto& l : layers)
        if (auto* layer = l.get()) layer->SetTextureColor(Color(1, 1, 1, 1));
}

}  // namespace

void YoungerMakeupController::Start() {
    CleaningController::Start();
    // A missing tool leaves its step unplayable; say which one.
    const std::pair<const char*, bool> required[] = {
        {"_laser", bool(_laser)},         {"_syringe", bool(_syringe)},       {"_massage", bool(_massage)},
        {"_powderPad", bool(_powderPad)}, {"_blushBrush", bool(_blushBrush)}, {"_lipstick", bool(_lipstick)},
        {"_masscara", bool(_masscara)},   {"_eyebrowPencil", bool(_eyebrowPencil)},
        {"_hairDryer", bool(_hairDryer)}, {"_perfume", bool(_perfume)},
    };
    // Goes through the whole list, so several missing tools are all reported in one run. An error
    // doesn't stop the start.
    for (const auto& [field, set] : required)
        if (!set) Debug::LogError(std::string("YoungerMakeup: no ") + field + " set in the scene", this);
    // The scene sets the tools after the controller is made, so the wiring waits for the start.
    _started = true;
    // `_started` is set just before this, so from now on OnEnable may do the wiring again after a
    // disable.
    Subscribe(true);
}

void YoungerMakeupController::OnEnable() {
    CleaningController::OnEnable();
    // Before Start has run, the tools may not be set yet, so an early enable leaves the wiring to
    // Start.
    if (_started) Subscribe(true);
}

void YoungerMakeupController::OnDisable() {
    CleaningController::OnDisable();
    Subscribe(false);
}

void YoungerMakeupController::OnDestroy() {
    CleaningController::OnDestroy();
    // When OnDisable has already unwired the events, this call changes nothing.
    Subscribe(false);
}

void YoungerMakeupController::Subscribe(bool on) {
    // Keeps the wiring balanced: repeated calls with the same value return here, so no handler is
    // added twice.
    if (_subscribed == on) return;
    _subscribed = on;
    using C = YoungerMakeupController;
    // The perfume isn't in this list, as its step doesn't end on a release; its completion event
    // is handled below.
    Common::ListenSelected(on, this,
                           {
                               {_laser.get(), &C::OnLaserSelected},
                               {_syringe.get(), &C::OnSyringeSelected},
                               {_massage.get(), &C::OnMassageSelected},
                               {_powderPad.get(), &C::OnPowderPadSelected},
                               {_blushBrush.get(), &C::OnBlushBrushSelected},
                               {_lipstick.get(), &C::OnLipstickSelected},
                               {_masscara.get(), &C::OmMasscaraSelected},
                               {_eyebrowPencil.get(), &C::OnEyebrowPencilSelected},
                               {_hairDryer.get(), &C::OnHairDryerSelected},
                           });
    if (Massage* massage = _massage.get()) {
        if (on)
            massage->onProgressChanged.Add(this, &C::OnMassageProgressChanged);
        else
            massage->onProgressChanged.Remove(this, &C::OnMassageProgressChanged);
    }
    if (Common::SprayTool* perfume = _perfume.get()) {
        if (on)
            perfume->onCompleted.Add(this, &C::OnPerfumeCompleted);
        else
            perfume->onCompleted.Remove(this, &C::OnPerfumeCompleted);
    }
}

void YoungerMakeupController::OnLaserSelected(bool isSelected) {
    // True means picked up and false let go. Only the release matters here.
    if (isSelected) return;
    Common::CompleteOnRelease(_laser.get(), this, [this] {
        if (auto* mole = _moleTexture.get()) mole->Fade(kFadeTime, 0.0f);
    });
}

void YoungerMakeupController::OnSyringeSelected(bool isSelected) {
    if (isSelected) return;
    // No callback is needed, because each wrinkle has already faded during its own injection.
    Common::CompleteOnRelease(_syringe.get(), this);
}

// Done: the treatment tools leave, the pots and the make-up tools come in.
void YoungerMakeupController::OnMassageSelected(bool isSelected) {
    if (isSelected) return;
    Massage* massage = _massage.get();
    if (!massage) return;
    // Let go too early, the roller goes back and can be picked up again. Its contact time is kept,
    // so the next grab continues from there.
    if (!massage->IsCompleted()) {
        massage->OnBack(true);
        return;
    }
    if (auto* laser = _laser.get()) laser->OnHide();
    if (auto* syringe = _syringe.get()) syringe->OnHide();
    massage->OnHide();
    // The pots start transparent, so fading them to 1 makes them appear along with the tools.
    for (const auto& pot : {_powderSR, _blushSR})
        if (SpriteRenderer* r = pot.get()) DOFade(r, 1, kFadeTime);
    Common::DraggableTool* makeup[] = {_powderPad.get(), _blushBrush.get(),    _lipstick.get(), _masscara.get(),
                                       _eyebrowPencil.get(), _hairDryer.get(), _perfume.get()};
    for (Common::DraggableTool* tool : makeup)
        if (tool) tool->FadeIn();
    // Comes last, after the make-up tools have been told to fade in, so the step moves on only
    // once the swap has begun.
    HandleStepCompleted();
}

void YoungerMakeupController::OnPowderPadSelected(bool isSelected) {
    if (isSelected) return;
    Common::CompleteOnRelease(_powderPad.get(), this, [this] {
        // The powder only has to cover enough to complete; the fade then clears whatever dark skin
        // is left.
        if (auto* dark = _darkSkinTexture.get()) dark->Fade(kFadeTime, 0.0f);
    });
}

void YoungerMakeupController::OnBlushBrushSelected(bool isSelected) {
    if (isSelected) return;
    // Filling the layers evens out patches that the brush missed. The lips, eyeliner, eyebrows and
    // hair are finished the same way.
    Common::CompleteOnRelease(_blushBrush.get(), this, [this] { FillAll(_pinkCheekTextures); });
}

void YoungerMakeupController::OnLipstickSelected(bool isSelected) {
    if (isSelected) return;
    Common::CompleteOnRelease(_lipstick.get(), this, [this] {
        if (auto* lips = _lipsTexture.get()) lips->FillTexture();
    });
}

void YoungerMakeupController::OmMasscaraSelected(bool isSelected) {
    if (isSelected) {
        // The layers are coloured white when the tool is picked up, before its strokes, and filled
        // on release. The eyebrow pencil follows the same pattern.
        WhitenAll(_eyelinerTextures);
        return;
    }
    Common::CompleteOnRelease(_masscara.get(), this, [this] { FillAll(_eyelinerTextures); });
}

void YoungerMakeupController::OnEyebrowPencilSelected(bool isSelected) {
    if (isSelected) {
        WhitenAll(_eyebrowTextures);
        return;
    }
    Common::CompleteOnRelease(_eyebrowPencil.get(), this, [this] { FillAll(_eyebrowTextures); });
}

void YoungerMakeupController::OnHairDryerSelected(bool isSelected) {
    if (isSelected) return;
    Common::CompleteOnRelease(_hairDryer.get(), this, [this] {
        if (auto* hair = _hairTexture.get()) hair->FillTexture();
    });
}

void YoungerMakeupController::OnMassageProgressChanged(float progress) {
    // The old face thins out as contact adds up: a progress of 0.25 leaves it at an alpha of 0.75,
    // and at 1 it is gone.
    if (SpriteRenderer* old = _oldFaceSR.get()) Corvin::Extension::SetAlpha(old, 1 - progress);
}

// A second after the spray, whatever the time scale.
void YoungerMakeupController::OnPerfumeCompleted() {
    // Completes the step directly, without CompleteOnRelease. The call is tied to this controller
    // as its target.
    DelayedCall(1.0f, [this] { HandleStepCompleted(); }, true).SetTarget(this);
}

}  // namespace Games::YoungerMakeup
