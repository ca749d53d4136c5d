#include "minigames/care/ManCleaning/ManCleaningController.h"

#include <string>

#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"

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
    using Handler = void (ManCleaningController::*)(bool);
    const std::pair<Common::CleaningTool*, Handler> tools[] = {
        {_shower.get(), &ManCleaningController::OnShowerSelected},
        {_shampoo.get(), &ManCleaningController::OnShampooSelected},
        {_towel.get(), &ManCleaningController::OnTowelSelected},
        {_scissors.get(), &ManCleaningController::OnScrissorsSelected},
        {_shavingFoam.get(), &ManCleaningController::OnShavingFoamSelected},
        {_shaver.get(), &ManCleaningController::OnShaverSelected},
        {_faceCleanser.get(), &ManCleaningController::OnFaceCleanserSelected},
        {_brushMask.get(), &ManCleaningController::OnBrushMaskSelected},
        {_hairDryer.get(), &ManCleaningController::OnHairDryerSelected},
        {_hairComb.get(), &ManCleaningController::OnHairCombSelected},
    };
    for (const auto& [tool, handler] : tools) {
        if (!tool) continue;
        if (on)
            tool->onSelected.Add(this, handler);
        else
            tool->onSelected.Remove(this, handler);
    }
}

template <typename F>
void ManCleaningController::Release(Common::CleaningTool* tool, F done) {
    if (!tool) return;
    if (tool->IsCompleted()) {
        done();
        HandleStepCompleted();
    }
    tool->OnBack(true);
}

void ManCleaningController::CloseEyes(bool closed) {
    for (size_t i = 0; i < _eyeRenderers.size(); ++i)
        if (SpriteRenderer* r = _eyeRenderers[i].get()) r->SetEnabled((i % 3 == 0) == closed);
}

void ManCleaningController::OnShowerSelected(bool isSelected) {
    CloseEyes(isSelected);
    const int step = CurrentStep();
    if (isSelected) {
        if (step == kWetHairStep) White(_waterHairTexture);
        if (step == kRinseFaceStep) White(_waterFaceTexture);
        return;
    }
    Release(_shower.get(), [this, step] {
        if (step == kWetHairStep) {
            Fill(_waterHairTexture);
        } else if (step == kRinseHairStep) {
            FadeOut(_foamHairTexture);
            FadeOut(_dirtHairTexture);
        } else if (step == kRinseFaceStep) {
            FadeOut(_foamFaceTexture);
            FadeOut(_dirtFaceTexture);
            Fill(_waterFaceTexture);
        }
    });
}

void ManCleaningController::OnShampooSelected(bool isSelected) {
    if (isSelected) return White(_foamHairTexture);
    Release(_shampoo.get(), [this] { Fill(_foamHairTexture); });
}

void ManCleaningController::OnTowelSelected(bool isSelected) {
    if (isSelected) return;
    const int step = CurrentStep();
    Release(_towel.get(), [this, step] {
        if (step == kDryHairStep) FadeOut(_waterHairTexture);
        if (step == kDryFaceStep) FadeOut(_waterFaceTexture);
    });
}

void ManCleaningController::OnScrissorsSelected(bool isSelected) {
    if (isSelected) return;
    Release(_scissors.get(), [this] { FadeOut(_dirHairTexture); });
}

void ManCleaningController::OnShavingFoamSelected(bool isSelected) {
    if (isSelected) return White(_foamBeardTexture);
    Release(_shavingFoam.get(), [this] { Fill(_foamBeardTexture); });
}

void ManCleaningController::OnShaverSelected(bool isSelected) {
    if (isSelected) return;
    Release(_shaver.get(), [this] {
        FadeOut(_foamBeardTexture);
        FadeOut(_beardTexture);
    });
}

void ManCleaningController::OnFaceCleanserSelected(bool isSelected) {
    if (isSelected) return White(_foamFaceTexture);
    Release(_faceCleanser.get(), [this] { Fill(_foamFaceTexture); });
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
    if (!_maskPending && brush->IsCompleted()) {
        _maskPending = true;
        DelayedCall(
            kMaskDelay,
            [this] {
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
    Release(_hairDryer.get(), [this] {
        FadeOut(_secondHairTexture);
        Fill(_thirdHairTexture);
    });
}

void ManCleaningController::OnHairCombSelected(bool isSelected) {
    if (isSelected) return White(_finalHairTexture);
    Release(_hairComb.get(), [this] {
        FadeOut(_thirdHairTexture);
        Fill(_finalHairTexture);
    });
}

}  // namespace Games::ManCleaning
