#pragma once
// Tidying in two phases: every piece of rubbish into its place (containers are tapped open and emptied
// first), then the broom sweeps the floor; the level is won once enough of the dirt has been swept.
#include "core/PaintableTexture.h"
#include "engine/paint/ChangeCounter.h"
#include "kit/PuzzleController.h"
#include "minigames/care/GarbageMaster/SweepTool.h"

namespace Games::GarbageMaster {

class GarbagemasterController : public PuzzleController {
public:
    // Set in the scene
    engine::Ref<SweepTool> sweepTool;
    float _cleanThreshold = 0.9f;                     // swept share of the dirt that wins
    engine::Ref<::PaintableTexture> _dirtTex;         // takes no paint until the sweeping begins
    engine::Ref<engine::ChangeCounter> _dirtCounter;  // the swept share of the dirt

    bool IsCleaningStep() const { return _isCleaningStep; }

    void Start() override;
    void OnItemSelected(bool isSelected) override;

    bool CheckAllItemHolded() const;
    void SwitchToCleanStep();

private:
    engine::Routine IE_CheckWin();
    void SetDirtEnabled(bool enabled);

    bool _isCleaningStep = false;
};

}  // namespace Games::GarbageMaster
