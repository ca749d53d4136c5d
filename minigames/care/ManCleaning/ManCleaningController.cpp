/*
 * Runs the man's grooming by whitening, filling and fading texture layers as tools are picked up
 * and let go. Enabling and disabling the controller add and remove one handler per tool. A handler
 * hears both the pick-up, where tools that paint a layer whiten it, and the release, where it
 * hands CompleteOnRelease the work that finishes the layers. The mask brush goes its own way: it
 * completes its step itself, after a delay.
 */
#include "minigames/care/ManCleaning/ManCleaningController.h"

#include <string>

#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "kit/Listen.h"
#include "kit/ToolRelease.h"

using namespace engine;

namespace Games::ManCleaning {

namespace {

// The steps the code itself gives the shower and the towel.
constexpr int kWetHairStep = 1;
constexpr int kRinseHairStep = 3;
constexpr int kDryHairStep = 4;
constexpr int kRinseFaceStep = 9;
constexpr int kDryFaceStep = 10;
constexpr float kFadeTime = 0.5f;
constexpr float kMaskDelay = 1.0f;

// This helper and the two below skip a layer that is not set, so the handlers need no checks of
// their own.
void White(const Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->SetTextureColor(Color::white());
}
void Fill(const Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->FillTexture();
}
void FadeOut(const Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->Fade(kFadeTime, 0.0f);
}

}  // namespace

void ManCleaningController::Start() {
    UseStepCount("ManCleaning", kStepCount);
    CleaningController::Start();
    // Five renderers, for example, leave 5 % 3 = 2 over. The level still runs; only the error
    // tells of it.
    if (_eyeRenderers.size() % 3 != 0)
        Debug::LogError("ManCleaning: _eyeRenderers holds " + std::to_string(_eyeRenderers.size()) +
                            " renderers, not groups of three; the eyes may not close as they should",
                        this);
}

void ManCleaningController::OnEnable() {
    CleaningController::OnEnable();
    Subscribe(true);
}

void ManCleaningController::OnDisable() {
    CleaningController::OnDisable();
    Subscribe(false);
}

void ManCleaningController::Subscribe(bool on) {
    using C = ManCleaningController;
    // The same list serves adding and removing, so a tool entered here is also let go on disable.
    Common::ListenSelected(on, this,
                           {
                               {_shower.get(), &C::OnShowerSelected},
                               {_shampoo.get(), &C::OnShampooSelected},
                               {_towel.get(), &C::OnTowelSelected},
                               {_scissors.get(), &C::OnScrissorsSelected},
                               {_shavingFoam.get(), &C::OnShavingFoamSelected},
                               {_shaver.get(), &C::OnShaverSelected},
                               {_faceCleanser.get(), &C::OnFaceCleanserSelected},
                               {_brushMask.get(), &C::OnBrushMaskSelected},
                               {_hairDryer.get(), &C::OnHairDryerSelected},
                               {_hairComb.get(), &C::OnHairCombSelected},
                           });
}

void ManCleaningController::CloseEyes(bool closed) {
    // With closed true, renderers 0 and 3 are on and 1, 2, 4 and 5 off; with false it is the other
    // way round.
    for (size_t i = 0; i < _eyeRenderers.size(); ++i)
        if (SpriteRenderer* r = _eyeRenderers[i].get()) r->SetEnabled((i % 3 == 0) == closed);
}

void ManCleaningController::OnShowerSelected(bool isSelected) {
    CloseEyes(isSelected);
    // The step is captured by value below, so the finishing work acts for the step the shower was
    // released in, even if CurrentStep has changed by the time it runs.
    const int step = CurrentStep();
    if (isSelected) {
        // The hair rinse, step 3, whitens nothing here, as it only takes foam and dirt away.
        if (step == kWetHairStep) White(_waterHairTexture);
        if (step == kRinseFaceStep) White(_waterFaceTexture);
        return;
    }
    Common::CompleteOnRelease(_shower.get(), this, [this, step] {
        if (step == kWetHairStep) {
            Fill(_waterHairTexture);
        } else if (step == kRinseHairStep) {
            FadeOut(_foamHairTexture);
            FadeOut(_dirtHairTexture);
        } else if (step == kRinseFaceStep) {
            // The rinse clears the lather and the dirt and leaves the face wet; the towel fades
            // that water in step 10.
            FadeOut(_foamFaceTexture);
            FadeOut(_dirtFaceTexture);
            Fill(_waterFaceTexture);
        }
    });
}

void ManCleaningController::OnShampooSelected(bool isSelected) {
    if (isSelected) return White(_foamHairTexture);
    Common::CompleteOnRelease(_shampoo.get(), this, [this] { Fill(_foamHairTexture); });
}

void ManCleaningController::OnTowelSelected(bool isSelected) {
    if (isSelected) return;
    // One towel serves two steps, so the step at release picks the water layer to dry: hair in
    // step 4, face in step 10. In any other step neither layer is touched.
    const int step = CurrentStep();
    Common::CompleteOnRelease(_towel.get(), this, [this, step] {
        if (step == kDryHairStep) FadeOut(_waterHairTexture);
        if (step == kDryFaceStep) FadeOut(_waterFaceTexture);
    });
}

void ManCleaningController::OnScrissorsSelected(bool isSelected) {
    if (isSelected) return;
    // This is _dirHairTexture, a different layer from the _dirtHairTexture that the shower fades
    // in step 3.
    Common::CompleteOnRelease(_scissors.get(), this, [this] { FadeOut(_dirHairTexture); });
}

void ManCleaningController::OnShavingFoamSelected(bool isSelected) {
    if (isSelected) return White(_foamBeardTexture);
    Common::CompleteOnRelease(_shavingFoam.get(), this, [this] { Fill(_foamBeardTexture); });
}

void ManCleaningController::OnShaverSelected(bool isSelected) {
    if (isSelected) return;
    // The foam filled in by the shaving foam goes together with the beard under it.
    Common::CompleteOnRelease(_shaver.get(), this, [this] {
        FadeOut(_foamBeardTexture);
        FadeOut(_beardTexture);
    });
}

void ManCleaningController::OnFaceCleanserSelected(bool isSelected) {
    if (isSelected) return White(_foamFaceTexture);
    Common::CompleteOnRelease(_faceCleanser.get(), this, [this] { Fill(_foamFaceTexture); });
}

// The mask sets for a second before it comes off with the acne; the brush goes back at once and may be
// picked up again meanwhile, but only one completion is ever on its way, so no step is skipped.
void ManCleaningController::OnBrushMaskSelected(bool isSelected) {
    if (isSelected) {
        White(_leftCreamTexture);
        White(_rightCreamTexture);
        return;
    }
    Common::CleaningTool* brush = _brushMask.get();
    if (!brush) return;
    // Only a completed brush starts the delay. A release before that, or while a completion is
    // pending, just sends the brush back.
    if (!_maskPending && brush->IsCompleted()) {
        _maskPending = true;
        DelayedCall(
            kMaskDelay,
            [this] {
                // Cleared before the step completes, so a later release can start a new
                // completion.
                _maskPending = false;
                if (SpriteRenderer* acne = _acneRenderer.get()) DOFade(acne, 0.0f, kFadeTime);
                FadeOut(_leftCreamTexture);
                FadeOut(_rightCreamTexture);
                HandleStepCompleted();
            },
            true)
            .SetTarget(this);
    }
    brush->OnBack(true);
}

void ManCleaningController::OnHairDryerSelected(bool isSelected) {
    if (isSelected) return White(_thirdHairTexture);
    // The hair looks hand over in a chain: the dryer fades the second and fills the third, then
    // the comb fades the third and fills the final one.
    Common::CompleteOnRelease(_hairDryer.get(), this, [this] {
        FadeOut(_secondHairTexture);
        Fill(_thirdHairTexture);
    });
}

void ManCleaningController::OnHairCombSelected(bool isSelected) {
    if (isSelected) return White(_finalHairTexture);
    Common::CompleteOnRelease(_hairComb.get(), this, [this] {
        FadeOut(_thirdHairTexture);
        Fill(_finalHairTexture);
    });
}

}  // namespace Games::ManCleaning
