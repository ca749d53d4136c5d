#pragma once
// The doormat washed in three cycles of the same four tools: hose, spray, scrubber, wiper. Each wipe
// takes one layer of dirt off with the foam and the water; the twelfth step wins.
#include <memory>
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "minigames/care/WashDoormat/WashDoormatTools.h"

namespace Games::WashDoormat {

class WashDoormatController : public CleaningController {
public:
    static constexpr int kStepCount = 12;

    // Set in the scene
    engine::Ref<::PaintableTexture> _countTexture;  // coverage of the hose, the spray and the scrubber
    engine::Ref<::PaintableTexture> _wetTexture;    // what the wiper paints
    engine::Ref<::PaintableTexture> _foamTexture;
    std::vector<engine::Ref<::PaintableTexture>> _dirtyTextures;  // one per cycle
    engine::Ref<Games::Common::CleaningTool> _waterPipeTool, _sprayTool, _wipeTool;
    engine::Ref<ScrubberTool> _scrubberTool;
    engine::Ref<Water> _water;
    std::vector<std::shared_ptr<engine::Material>> _wetMaterials;  // after cycles 1 and 2
    engine::Ref<engine::GameObject> _smokeVfx, _cleaningVfx;

    void Start() override;
    void OnDestroy() override;

private:
    void OnWaterPipeSelected(bool isSelected);
    void OnSpraySelected(bool isSelected);
    void OnScrubberSelected(bool isSelected);
    void OnWipeSelected(bool isSelected);
    void OnWipeProgressChanged(float progress);
    // The end of cycle 1 or 2: `cycle` is 0 or 1.
    void EndCycle(int cycle);
    void EndLastCycle();
    void ClearFoam();
};

}  // namespace Games::WashDoormat
