#pragma once
// Ear care in nine steps: the earrings into their box, which slides away; outside, the hair shaved, the
// dirt wiped and the wound treated; the magnifying glass zooms inside, where the earwax is scraped and
// wiped and the germs cleaned; back outside the box returns, and taking the earrings out ends the level.
#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "kit/CleaningTool.h"
#include "minigames/care/CleanEar/CottonBudClean.h"
#include "minigames/care/CleanEar/EarringBox.h"
#include "minigames/care/CleanEar/MagnifyingGlass.h"

namespace Games::CleanEar {

class CleanEarController : public CleaningController {
public:
    // Set in the scene
    engine::Ref<engine::GameObject> _outside, _inside;
    engine::Ref<EarringBox> _earringBox;
    engine::Ref<Common::CleaningTool> _knifeTool, _cottonBudMedicine, _scrappleTool, _cottonCleaner;
    engine::Ref<Common::CleaningTool> _cottonBudClean;
    engine::Ref<MagnifyingGlass> _magnifyingGlass;
    engine::Ref<::PaintableTexture> _hairTexture, _dirtTexture, _woundTexture;
    engine::Ref<::PaintableTexture> _earwaxTexture, _earwax2Texture, _earGermTexture;
    engine::Ref<engine::SpriteRenderer> _woundSR;
    engine::Ref<engine::SpriteRenderer> _outsideEarSR, _insideEarSR;
    engine::Ref<engine::GameObject> _cleaningVfx;

    // The level's steps, from the earrings in to the earrings out.
    static constexpr int kStepCount = 9;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEarringBoxHided();
    void OnEarringBoxEmptied();
    void OnMagnifyingGlassZoomed();
    void OnKnifeSelected(bool isSelected);
    void OnBudCleanSelected(bool isSelected);
    void OnBudMedicineSelected(bool isSelected);
    void OnScrappleSelected(bool isSelected);
    void OnCottonCleanerSelected(bool isSelected);

    engine::Routine IEShowTools();
    engine::Routine IEHealed();
    engine::Routine IEBackOutside();
    void ForEachTool(void (Common::DraggableTool::*action)());

    bool _isHealed = false;
    bool _isBackOutside = false;  // the cleaner's completion counts once
};

}  // namespace Games::CleanEar
