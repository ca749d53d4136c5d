/*
 * Links each tool's release to its cleaning step, and the layer changes that go with that step.
 * Start subscribes the handlers once the scene has set the tools; after that, enabling and
 * disabling add and remove them in pairs. Six tools report through their selected event and hand
 * their follow-up to CompleteOnRelease, while the lamp reports when it is lit and runs a timed
 * bleaching sequence that completes the step itself.
 */
#include "minigames/care/TeethCleaning/TeethCleaningController.h"

#include <string>

#include "engine/tween/RenderTweens.h"
#include "kit/ToolRelease.h"
#include "kit/Listen.h"

using namespace engine;

namespace Games::TeethCleaning {

namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

void TeethCleaningController::Start() {
    CleaningController::Start();
    // A missing piece leaves its step unplayable; say which one.
    const std::pair<const char*, bool> required[] = {
        {"_tartarMachine", bool(_tartarMachine)},     {"_tartarDropMachine", bool(_tartarDropMachine)},
        {"_waterBlower", bool(_waterBlower)},         {"_blueGelSyringe", bool(_blueGelSyringe)},
        {"_whiteGelSyringe", bool(_whiteGelSyringe)}, {"_tweezers", bool(_tweezers)},
        {"_teethUVMachine", bool(_teethUVMachine)},
    };
    // A missing tool is only logged: the loop does not stop the level, and the other tools are
    // still wired up below.
    for (const auto& [field, set] : required)
        if (!set) Debug::LogError(std::string("TeethCleaning: no ") + field + " set in the scene", this);
    // The scene sets the tools after the controller is made, so the wiring waits for the start.
    _started = true;
    Subscribe(true);
}

void TeethCleaningController::OnEnable() {
    CleaningController::OnEnable();
    // An enable that comes before Start subscribes nothing; one that follows a disable puts the
    // handlers back.
    if (_started) Subscribe(true);
}

void TeethCleaningController::OnDisable() {
    CleaningController::OnDisable();
    Subscribe(false);
}

void TeethCleaningController::OnDestroy() {
    CleaningController::OnDestroy();
    Subscribe(false);
}

void TeethCleaningController::Subscribe(bool on) {
    // Start and OnEnable can both ask for true, and OnDisable and OnDestroy both ask for false.
    // The guard lets just the first of a pair through, so no handler is added twice.
    if (_subscribed == on) return;
    _subscribed = on;
    using C = TeethCleaningController;
    Common::ListenSelected(on, this,
                           {
                               {_tartarMachine.get(), &C::OnTartarMachineSelected},
                               {_tartarDropMachine.get(), &C::OnTartarDropMachineSelected},
                               {_waterBlower.get(), &C::OnWaterBlowerSelected},
                               {_blueGelSyringe.get(), &C::OnBlueGelSyringeSelected},
                               {_whiteGelSyringe.get(), &C::OnWhiteGelSyringeSelected},
                               {_tweezers.get(), &C::OnTweezersSelected},
                           });
    if (UVMachine* uv = _teethUVMachine.get()) {
        if (on)
            uv->onLighted.Add(this, &C::OnUVMachineSelected);
        else
            uv->onLighted.Remove(this, &C::OnUVMachineSelected);
    }
}

void TeethCleaningController::OnTartarMachineSelected(bool isSelected) {
    if (isSelected) return;
    Common::CompleteOnRelease(_tartarMachine.get(), this, [this] {
        if (auto* tartar = _tartarTexture.get()) tartar->Fade(kFadeTime, 0.0f);
        // The rinse water goes on as the tartar comes off.
        if (auto* water = _waterDropTexture.get()) water->FillTexture();
    });
}

void TeethCleaningController::OnTartarDropMachineSelected(bool isSelected) {
    if (isSelected) return;
    Common::CompleteOnRelease(_tartarDropMachine.get(), this);
}

void TeethCleaningController::OnWaterBlowerSelected(bool isSelected) {
    if (isSelected) return;
    Common::CompleteOnRelease(_waterBlower.get(), this, [this] {
        if (auto* water = _waterDropTexture.get()) water->Fade(kFadeTime, 0.0f);
    });
}

void TeethCleaningController::OnBlueGelSyringeSelected(bool isSelected) {
    // The colour is set on each pick-up without looking at the step; the rest waits for the
    // release.
    if (isSelected) {
        for (const auto& gel : _blueGelTextures)
            if (auto* layer = gel.get()) layer->SetTextureColor(Color(1, 1, 1, 1));
        return;
    }
    Common::CompleteOnRelease(_blueGelSyringe.get(), this, [this] {
        for (const auto& gel : _blueGelTextures)
            if (auto* layer = gel.get()) layer->FillTexture();
    });
}

void TeethCleaningController::OnTweezersSelected(bool isSelected) {
    if (isSelected) return;
    Common::CompleteOnRelease(_tweezers.get(), this);
}

void TeethCleaningController::OnWhiteGelSyringeSelected(bool isSelected) {
    if (isSelected) return;
    Common::CompleteOnRelease(_whiteGelSyringe.get(), this, [this] {
        if (auto* gel = _whiteGelTexture.get()) gel->FillTexture();
    });
}

// The lamp is on the teeth: the glow comes up, the white gel and the yellow go, the glow dies down, and the
// lamp goes back to the tray as the step ends.
void TeethCleaningController::OnUVMachineSelected() {
    SpriteRenderer* glow = _uVLightSR.get();
    // Ends a sequence still running from an earlier signal, so that two timelines cannot each
    // complete the step.
    _bleachSequence.Kill();
    // Insert takes absolute times. The glow rises from 0.5 to 1.5, the white gel and the yellow
    // fade from 1.5 to 2.0, and the glow falls from 3.5 to 4.5. Without a glow the yellow's fade
    // would end the sequence at 2.0, hence the empty callback at 4.5.
    _bleachSequence = DOTween::Sequence().SetTarget(this);
    if (glow) _bleachSequence.Insert(0.5f, DOFade(glow, 1, 1.0f));
    _bleachSequence.InsertCallback(1.5f, [this] {
        if (auto* gel = _whiteGelTexture.get()) gel->Fade(kFadeTime, 0.0f);
    });
    if (SpriteRenderer* yellow = _yellowTeethSR.get()) _bleachSequence.Insert(1.5f, DOFade(yellow, 0, kFadeTime));
    if (glow) _bleachSequence.Insert(3.5f, DOFade(glow, 0, 1.0f));
    _bleachSequence.InsertCallback(4.5f, [] {});  // the same length without a glow
    // The step is completed here and not through CompleteOnRelease, because the lamp has long been
    // let go when the bleaching ends.
    _bleachSequence.OnComplete([this] {
        if (UVMachine* uv = _teethUVMachine.get()) uv->OnReturn();
        HandleStepCompleted();
    });
}

}  // namespace Games::TeethCleaning
