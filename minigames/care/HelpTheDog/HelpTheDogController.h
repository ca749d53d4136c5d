#pragma once
// Caring for a shaggy, hurt, dirty and hungry dog in eight steps, one tool each: shears, bandages, soap,
// shower, towel, dryer, comb and food.
#include <memory>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Texture2D.h"
#include "minigames/care/HelpTheDog/DogSkin.h"
#include "minigames/care/HelpTheDog/DogTools.h"

namespace Games::HelpTheDog {

class HelpTheDogController : public CleaningController {
public:
    // Set in the scene
    engine::Ref<DogSkin> dogSkin;
    engine::Ref<ShearsTool> shearsTool;
    engine::Ref<BandageTool> bandageTool;
    engine::Ref<SoapTool> soapTool;
    engine::Ref<WaterTool> waterTool;
    engine::Ref<TowelTool> towelTool;
    engine::Ref<DryerTool> dryerTool;
    engine::Ref<FoodTool> foodTool;
    engine::Ref<CompTool> compTool;
    engine::Ref<engine::ChangeCounter> counterDirty, counterLiquid;
    engine::Ref<::PaintableTexture> paintableDirtyTex, paintableHairyTex, paintableLiquidTex;
    engine::Ref<engine::PaintableTexture> paintableMeshLiquidTex;  // what fills the liquid layer
    std::shared_ptr<engine::Texture2D> soapTex2D, wetTex2D_1, wetTex2D_2;

    // Shears, bandages, soap, shower, towel, dryer, comb, food.
    static constexpr int kStepCount = 8;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShearsTool_Selected(bool isSelected);
    void OnBandageTool_Drop(bool correctArea);
    void OnSoapTool_Selected(bool isSelected);
    void OnWaterTapTool_Selected(bool isSelected);
    void OnTowelTool_Selected(bool isSelected);
    void OnDryerTool_Selected(bool isSelected);
    void OnCompTool_Drop(bool isSelected);
    void OnFoodTool_Drop(bool correctArea);

    void SetLiquidTexture(const std::shared_ptr<engine::Texture2D>& texture);
    void PointLiquidCounter();
    void FillLiquid();
};

}  // namespace Games::HelpTheDog
