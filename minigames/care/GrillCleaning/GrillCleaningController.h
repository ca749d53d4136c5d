#pragma once
// The barbecue grill: the leftovers taken off, then brushed, scraped, sprayed, scrubbed and rinsed twice,
// wiped with the towel, and then used: the food laid on it grills, and the end of the grilling wins.
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/CleaningTool.h"
#include "kit/Item.h"
#include "kit/SlotData.h"

namespace Games::GrillCleaning {

class GrillCleaningController : public CleaningController {
public:
    // The towel is the tenth completion; the steps must outlast it, or it would win before any grilling.
    static constexpr int kTowelStep = 10;

    // Set in the scene
    engine::Ref<Games::Common::CleaningTool> _brushTool, _scraperTool, _scrubberTool, _waterPipe, _spray1Tool,
        _spray2Tool, _towelTool;
    engine::Ref<::PaintableTexture> _dirt1PT, _dirt2PT, _grillDirtPT, _frontDirt1PT, _frontDirt2PT, _frontDirt3PT,
        _foam1PT, _foam2PT, _foamDirt1PT, _foamDirt2PT;
    engine::Ref<engine::GameObject> _cleanedEffect;
    engine::Ref<engine::GameObject> _itemContainer, _plateContainer;
    engine::Ref<engine::SpriteRenderer> _fireRenderer;
    std::vector<engine::Ref<engine::SpriteRenderer>> _grilledRenderers;
    std::vector<engine::Ref<Games::Common::Item>> _leftoverItems;
    std::vector<engine::Ref<Games::Common::Item>> _foodItems;
    float _grillDuration = 3.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Adds (on) or takes off (off) the handlers on the scene's pieces.
    void Subscribe(bool on);
    void OnLeftoverSelected(bool isSelected);
    void OnBrushSelected(bool isSelected);
    void OnScraperSelected(bool isSelected);
    void OnSpray1Selected(bool isSelected);
    void OnScrubberSelected(bool isSelected);
    void OnWaterPipeSelected(bool isSelected);
    void OnSpray2Selected(bool isSelected);
    void OnTowelSelected(bool isSelected);
    void OnFoodHolded(const Games::Common::SlotData& slot);
    std::vector<Games::Common::CleaningTool*> Tools() const;

    engine::Sequence _grillSequence;
};

}  // namespace Games::GrillCleaning
