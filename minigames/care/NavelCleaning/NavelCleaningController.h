#pragma once
// The navel piercing care, in ten steps: the jewelry into its box, the pus soaked up with the tissue, the
// six treatments (sanitizer cream, cotton-tipped tweezer, cotton swab, tweezer, piercing tool, povidone),
// the povidone soaked up, and the jewelry taken back out of the returned box, which wins.
#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kit/CleaningTool.h"
#include "kit/Toolbox.h"
#include "minigames/care/NavelCleaning/CottonTools.h"
#include "minigames/care/NavelCleaning/JewelryBox.h"
#include "minigames/care/NavelCleaning/Pierce.h"
#include "minigames/care/NavelCleaning/Povidone.h"
#include "minigames/care/NavelCleaning/Tissue.h"
#include "minigames/care/NavelCleaning/Tweezer.h"

namespace Games::NavelCleaning {

class NavelCleaningController : public CleaningController {
public:
    static constexpr int kJewelryStep = 1;
    static constexpr int kPusStep = 2;
    static constexpr int kPovidoneSoakStep = 9;

    // Set in the scene
    engine::Ref<JewelryBox> _jewelryBox;
    engine::Ref<Common::Toolbox> _tissueBox, _pierceBox, _povidoneBox;
    engine::Ref<Tissue> _tissue;
    engine::Ref<Pierce> _pierce;
    engine::Ref<Common::CleaningTool> _sanitizer;
    engine::Ref<TweezerCotton> _tweezerCotton;
    engine::Ref<CottonSwab> _cottonSwab;
    engine::Ref<Tweezer> _tweezer;
    engine::Ref<Povidone> _povidone;
    engine::Ref<engine::SpriteRenderer> _pusSR;
    engine::Ref<engine::SpriteRenderer> _navelCoverSR, _navelCover2SR;
    engine::Ref<engine::SpriteRenderer> _povidoneLiquidSR;
    engine::Ref<engine::SpriteRenderer> _navelInjurySR;
    engine::Ref<::PaintableTexture> _sanitizerCreamTexture, _navelDirtOutsideTexture, _navelDirtInsideTexture;
    engine::Ref<engine::GameObject> _intro;
    engine::Ref<engine::GameObject> _smokeVfx;
    engine::Ref<engine::RectTransform> _girlRect;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IEPlayIntro();
    void OnJewelryHolded();
    void OnJewelryHide();
    void OnJewelryEmptied();
    void OnTissuePermeated();
    void OnPierceCompleted();
    void OnSanitizerSelected(bool isSelected);
    void OnTweezerCottonSelected(bool isSelected);
    void OnCottonSwabSelected(bool isSelected);
    void OnPovidoneDropped();
    void CompleteStep() { HandleStepCompleted(); }
    // The four tools that come and go with the trays.
    template <typename F>
    void ForTrayTools(F f);
};

}  // namespace Games::NavelCleaning
