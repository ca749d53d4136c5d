/*
 * Turns the release of each nail tool into progress through the level. OnEnable and OnDisable join
 * and leave the tools' selection events through Subscribe, and each handler acts on one tool. A
 * release goes to CompleteOnRelease with the follow-up for that tool, while the coat tools also
 * ready their layers on pick-up. The buff and the polish also change which tools are on screen,
 * using delayed calls, and the dryer ends the level through HandleStepCompleted.
 */
#include "minigames/care/NailSpa/NailSpaController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "kit/Listen.h"
#include "kit/ToolRelease.h"

using namespace engine;

namespace Games::NailSpa {

namespace {

using Layers = std::vector<Ref<::PaintableTexture>>;

// The scene creates the coat layers with a clear tint, so this runs when their tool is picked up,
// before any painting.
void White(const Layers& layers) {
    for (const auto& l : layers)
        if (::PaintableTexture* layer = l.get()) layer->SetTextureColor(Color::white());
}
// Covers the whole layer, so gaps the player left in a coat don't show afterwards.
void Fill(const Layers& layers) {
    for (const auto& l : layers)
        if (::PaintableTexture* layer = l.get()) layer->FillTexture();
}
void ShowTray(const Ref<Common::Toolbox>& tray, bool show) {
    if (Common::Toolbox* t = tray.get()) show ? t->OnShow(0) : t->OnHide(0.5f);
}
// A template because the first set mixes CleaningTool, NailClipper and NailFile references; an
// empty reference is skipped.
template <typename T>
void Hide(const Ref<T>& tool) {
    if (T* t = tool.get()) t->OnHide();
}

}  // namespace

void NailSpaController::Start() {
    // Comes before the base Start so that the base already sees the corrected count: a scene with
    // _maxStep 10 is logged and runs with 8.
    UseStepCount("NailSpa", kStepCount);
    CleaningController::Start();
    const std::pair<const char*, const Layers*> layers[] = {{"_dirtTextures", &_dirtTextures},
                                                            {"_dirtBuffTextures", &_dirtBuffTextures},
                                                            {"_hardenerTextures", &_hardenerTextures},
                                                            {"_paintTextures", &_paintTextures},
                                                            {"_polishTextures", &_polishTextures}};
    // An empty list is only reported and the level still starts. Null entries inside a filled list
    // are not reported; White and Fill skip them.
    for (const auto& [name, list] : layers)
        if (list->empty())
            Debug::LogError(std::string("NailSpa: ") + name + " is empty; its tool has nothing to paint",
                            this);
}

void NailSpaController::OnEnable() {
    CleaningController::OnEnable();
    Subscribe(true);
}

void NailSpaController::OnDisable() {
    CleaningController::OnDisable();
    Subscribe(false);
}

// The tool references are read at the moment of the call, so they must be assigned before the
// controller is enabled.
void NailSpaController::Subscribe(bool on) {
    using C = NailSpaController;
    Common::ListenSelected(on, this,
                           {
                               {_cottonPad.get(), &C::OnCottonPadSelected},
                               {_nailClipper.get(), &C::OnNailClipperSelected},
                               {_nailFile.get(), &C::OnNailFileSelected},
                               {_buff.get(), &C::OnBuffSelected},
                               {_hardener.get(), &C::OnHardenerSelected},
                               {_brush.get(), &C::OnBrushSelected},
                               {_polish.get(), &C::OnPolishSelected},
                               {_dryer.get(), &C::OnDryerSelected},
                           });
}

void NailSpaController::OnCottonPadSelected(bool isSelected) {
    if (isSelected) return;
    // Wiping needs only part of the dirt gone, so the follow-up fades what is left on every nail.
    Common::CompleteOnRelease(_cottonPad.get(), this, [this] {
        for (const auto& l : _dirtTextures)
            if (::PaintableTexture* layer = l.get()) layer->Fade(0.5f, 0.0f);
    });
}

void NailSpaController::OnNailClipperSelected(bool isSelected) {
    if (isSelected) return;
    // Nothing is left to do here, because each nail changes its own look as it is cut.
    Common::CompleteOnRelease(_nailClipper.get(), this, [] {});
}

void NailSpaController::OnNailFileSelected(bool isSelected) {
    if (isSelected) return;
    Common::CompleteOnRelease(_nailFile.get(), this, [] {});
}

void NailSpaController::OnBuffSelected(bool isSelected) {
    if (isSelected) return White(_dirtBuffTextures);
    Common::CompleteOnRelease(_buff.get(), this, [this] {
        Fill(_dirtBuffTextures);
        // The first set makes way for the three trays of the second.
        DelayedCall(
            1.0f,
            [this] {
                // Both halves of the swap share one callback, so the old tools leave as the trays
                // arrive.
                Hide(_buff);
                Hide(_nailFile);
                Hide(_cottonPad);
                Hide(_nailClipper);
                ShowTray(_hardenerToolbox, true);
                ShowTray(_nailToolbox, true);
                ShowTray(_polishToolbox, true);
            },
            true)
            .SetTarget(this);
    });
}

void NailSpaController::OnHardenerSelected(bool isSelected) {
    if (isSelected) return White(_hardenerTextures);
    // The trays stay up here, since the colour and the polish are still to come.
    Common::CompleteOnRelease(_hardener.get(), this, [this] { Fill(_hardenerTextures); });
}

void NailSpaController::OnBrushSelected(bool isSelected) {
    if (isSelected) return White(_paintTextures);
    Common::CompleteOnRelease(_brush.get(), this, [this] { Fill(_paintTextures); });
}

void NailSpaController::OnPolishSelected(bool isSelected) {
    if (isSelected) return White(_polishTextures);
    Common::CompleteOnRelease(_polish.get(), this, [this] {
        Fill(_polishTextures);
        ShowTray(_hardenerToolbox, false);
        ShowTray(_nailToolbox, false);
        ShowTray(_polishToolbox, false);
        // Half a second lets the trays leave before the dryer takes their place.
        DelayedCall(
            0.5f,
            [this] {
                if (Common::DraggableTool* dryer = _dryer.get()) dryer->OnShow();
            },
            true)
            .SetTarget(this);
    });
}

// The dryer goes back by itself.
void NailSpaController::OnDryerSelected(bool isSelected) {
    if (isSelected) return;
    Common::DraggableTool* dryer = _dryer.get();
    // Checked here instead of through CompleteOnRelease; a release with the drying unfinished
    // completes nothing.
    if (dryer && dryer->IsCompleted())
        DelayedCall(
            0.5f, [this] { HandleStepCompleted(); }, true)
            .SetTarget(this);
}

}  // namespace Games::NailSpa
