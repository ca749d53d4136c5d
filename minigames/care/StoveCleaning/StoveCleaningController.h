#pragma once
// The gas stove cleaned piece by piece in ten steps: the things taken off it; then the small pan, the big
// pan, the burner stand and the stove top, each slid in on its own stage, foamed (spray or brush) and
// scrubbed with the sponge; finally the clean things put back in their order, which wins.
#include <functional>
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/core/Scene.h"
#include "kit/CleaningTool.h"
#include "kit/ItemRules.h"
#include "kit/Toolbox.h"

namespace Games::StoveCleaning {

class StoveCleaningController : public CleaningController {
public:
    static constexpr int kSteps = 10;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kNextPieceDelay = 1.5f;  // real time
    static constexpr float kFinalSlide = 0.5f;

    // Set in the scene
    engine::Ref<Common::Toolbox> _stove, _smallPan, _bigPan, _pedestal;
    engine::Ref<engine::Transform> _finalStep;
    Common::ItemList _firstItems;  // held on the stove at the start
    Common::ItemList _finalItems;  // put back at the end
    engine::Ref<Common::CleaningTool> _sponge, _cleaningSpray, _cleaningBrush;
    engine::Ref<::PaintableTexture> _smallPanFoamTexture, _smallPanDirtTexture, _bigPanFoamTexture,
        _bigPanDirtTexture, _pedestalFoamTexture, _pedestalDirtTexture, _stoveFoamTexture, _stoveDirtTexture;
    std::vector<engine::Template> _cleaningEffects;  // 0: the pans and the stand, 1: the stove top

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFirstItemSelected(bool isSelected);
    void OnFinalItemSelected(bool isSelected);
    void OnSpongeSelected(bool isSelected);
    void OnCleaningSpraySelected(bool isSelected);
    void OnCleaningBrushSelected(bool isSelected);
    // The shared release of the two foam tools: `foam` is the layer of the current step, if it has one.
    void OnFoamToolReleased(Common::CleaningTool* tool, ::PaintableTexture* foam);
    // The piece on stage scrubbed clean: its layers fade and it sparkles; then the next stage comes.
    void Scrubbed(::PaintableTexture* foam, ::PaintableTexture* dirt, size_t effect, engine::Vector3 at);
    void Sparkle(size_t effect, engine::Vector3 at);
    void After(float seconds, std::function<void()> action);

    Common::ItemListeners _firstListeners, _finalListeners;
};

}  // namespace Games::StoveCleaning
