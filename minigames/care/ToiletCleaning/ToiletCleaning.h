#pragma once
// The bathroom: the floor first (cleaning liquid, brush, shower), then the toilet (the same three). Each
// tool's release with its work done shows its result and completes the step; every release sends the
// tool back to its tray.
#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/core/Core.h"
#include "kit/CleaningTool.h"

namespace Games::ToiletCleaning {

class ToiletCleaning : public CleaningController {
public:
    // Five tools, the shower used twice: once for the floor, once for the toilet.
    static constexpr int kSteps = 6;
    // The one step in which the shower rinses the floor; in any other it rinses the toilet.
    static constexpr int kFloorRinseStep = 3;

    // Set in the scene
    engine::Ref<Games::Common::CleaningTool> _floorCleaner, _floorBrush, _shower, _toiletCleaner, _toiletBrush;
    engine::Ref<::PaintableTexture> _floorSoapTexture, _floorFoamTexture, _floorDirtTexture;
    engine::Ref<::PaintableTexture> _toiletSoapTexture, _toiletFoamTexture, _toiletDirtTexture;
    engine::Ref<engine::GameObject> _cleaningVfx;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFloorCleanerSelected(bool isSelected);
    void OnFloorBrushSelected(bool isSelected);
    void OnShowerSelected(bool isSelected);
    void OnToiletCleanerSelected(bool isSelected);
    void OnToiletBrushSelected(bool isSelected);
};

}  // namespace Games::ToiletCleaning
