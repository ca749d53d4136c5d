#pragma once
// Washing the girl's hair in ten steps: ornaments off, comb, wet, shampoo, lather, rinse, oil, rinse,
// towel, dry. Each tool, let go with its work done, swaps or fades the hair layers and completes its
// step; the shower serves three steps and picks its effect by the step at its release.
#include <memory>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "kit/CleaningTool.h"
#include "kit/SprayTool.h"

namespace Games::GirlHairCleaning {

class GirlHairCleaningController : public CleaningController {
public:
    static constexpr int kStepCount = 10;

    // Set in the scene
    engine::Ref<Common::CleaningTool> _combTool;
    engine::Ref<Common::CleaningTool> _showerTool;  // steps 3, 6 and 8
    engine::Ref<Common::SprayTool> _shampooTool;
    engine::Ref<Common::CleaningTool> _hairWasher;
    engine::Ref<Common::CleaningTool> _oilBottle;
    engine::Ref<Common::CleaningTool> _towelTool;
    engine::Ref<Common::CleaningTool> _hairDryer;
    engine::Ref<::PaintableTexture> _hair2PT, _hair4WetPT, _hair4CreamPT, _hair4FoamPT, _hair4OilPT, _hair5PT,
        _hair7PT;
    engine::Ref<engine::SpriteRenderer> _hair1Renderer;
    std::shared_ptr<engine::Texture2D> _hair3Texture, _hair6Texture;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // From the scene, once the ornaments are off.
    void OnItemsHided();

private:
    // Adds (on) or takes off (off) the handlers on the scene's pieces.
    void Subscribe(bool on);
    void OnCombSelected(bool isSelected);
    void OnShowerSelected(bool isSelected);
    void OnShampooCompleted();
    void OnWasherSelected(bool isSelected);
    void OnOilSelected(bool isSelected);
    void OnTowelSelected(bool isSelected);
    void OnDryerSelected(bool isSelected);
};

}  // namespace Games::GirlHairCleaning
