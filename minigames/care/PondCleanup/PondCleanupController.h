#pragma once
// The garden pond: net the leaves out, pull the drain valve, sweep the moss, hose off the mud, put the
// pond's things back and open the tap; the pond filling up wins. Each task is one cleaning step; the tap's
// is the last.
#include <memory>
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "kit/CleaningTool.h"
#include "kit/Item.h"
#include "minigames/care/PondCleanup/RacketTool.h"
#include "minigames/care/PondCleanup/WaterTapTool.h"

namespace Games::PondCleanup {

class PondCleanupController : public CleaningController {
public:
    // The step the drain valve belongs to, and the tap's: the last.
    static constexpr int kValveStep = 2;
    static constexpr int kTapStep = 6;

    // Set in the scene
    engine::Ref<RacketTool> _racketTool;
    engine::Ref<Common::CleaningTool> _broomTool;
    engine::Ref<Common::CleaningTool> _waterPipeTool;
    engine::Ref<Common::SwitchableTool> _waterTapTool;
    engine::Ref<::PaintableTexture> _mossTexture, _muddyTexture;
    engine::Ref<engine::SpriteRenderer> _dirtyWater, _freshWater;
    engine::Ref<engine::GameObject> _sewerEffect;
    engine::Ref<Common::Item> _valve;
    std::vector<engine::Ref<Common::Item>> _items;
    std::shared_ptr<engine::AudioClip> _flushSfx;
    engine::Ref<engine::GameObject> _cleaningVfx;

    void Start() override;
    void OnDestroy() override;

private:
    void OnRacketSelected(bool isSelected);
    void OnBroomSelected(bool isSelected);
    void OnWaterPipeSelected(bool isSelected);
    void OnValveSelected(bool isSelected);
    void OnWaterTapSelected(bool isSelected);
    void OnItemsSelected(bool isSelected);
    // Logs the scene values the chain cannot run without; a wrong last step is put right.
    void CheckScene();
};

}  // namespace Games::PondCleanup
