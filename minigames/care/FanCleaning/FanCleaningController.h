#pragma once
// The electric fan, taken apart and cleaned in three scenes behind a fade: the parts pulled off; the band
// and the blades foamed and sponged; the grilles brushed with foam and sponged; then the body dusted and
// wiped, and the fan switched on, which wins.
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "kit/CleaningTool.h"
#include "kit/Item.h"
#include "kit/Toolbox.h"

namespace Games::FanCleaning {

class FanCleaningController : public CleaningController {
public:
    // Parts, spray, sponge, brush, sponge, duster, towel, switch: the switch must be the last completion.
    static constexpr int kSteps = 8;

    // Set in the scene
    engine::Ref<engine::Image> _fadeImage;  // full screen, off except during a transition
    std::vector<engine::Ref<engine::GameObject>> _steps;  // the three scenes, in order; the first active
    std::vector<engine::Ref<Games::Common::Item>> _firstItems;
    engine::Ref<Games::Common::CleaningTool> _spongeTool, _sprayTool, _brushTool, _featherDusterTool, _towelTool;
    engine::Ref<Games::Common::Toolbox> _bandToolbox, _wingToolbox, _frontToolbox, _backToolbox, _leftToolbox,
        _rightToolbox;
    engine::Ref<::PaintableTexture> _bandFoamTexture, _wingFoamTexture, _frontFoamTexture, _backFoamTexture;
    engine::Ref<::PaintableTexture> _bandDirtTexture, _wingDirtTexture, _frontDirtTexture, _backDirtTexture;
    engine::Ref<::PaintableTexture> _spiderWebTexture, _bodyDirtTexture;

    int SceneIndex() const { return _step; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Called by the scene's switch when the player turns the fan on.
    void OnSwitchTurnOn();

private:
    void OnFirstItemSelected(bool isSelected);
    void OnSprayToolSelected(bool isSelected);
    void OnSpongeSelected(bool isSelected);
    void OnBrushToolSelected(bool isSelected);
    void OnFeatherDusterSelected(bool isSelected);
    void OnTowelToolSelected(bool isSelected);
    engine::Routine IETransition(float delay, std::function<void()> callback);

    int _step = 0;
};

}  // namespace Games::FanCleaning
