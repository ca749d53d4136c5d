#pragma once
// The face-care level: take the accessories off, wipe the make-up and the eyeliner, lather the cleanser
// and rinse it, pop the pimples, cream them, and lay the mask. Each task is one cleaning step; the mask's
// is the last.
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "kit/CleaningTool.h"
#include "kit/DraggableTool.h"
#include "minigames/care/MakeupCleaning/MakeupItem.h"
#include "minigames/care/MakeupCleaning/MaskTool.h"
#include "minigames/care/MakeupCleaning/Pimple.h"

namespace Games::MakeupCleaning {

class MakeupCleaningController : public CleaningController {
public:
    // Set in the scene
    engine::Ref<Common::CleaningTool> _cottonPad;  // wipes the make-up
    engine::Ref<Common::CleaningTool> _cottonBud;  // wipes the eyeliner
    engine::Ref<Common::CleaningTool> _cleanser;
    engine::Ref<Common::CleaningTool> _shower;
    engine::Ref<Common::DraggableTool> _pimplePop;
    engine::Ref<Common::DraggableTool> _pimpleCream;
    engine::Ref<MaskTool> _mask;
    engine::Ref<::PaintableTexture> _makeupTexture, _eyelinerTexture, _foamTexture;
    engine::Ref<engine::GameObject> _closedEyes;  // while the face is being lathered or rinsed
    std::vector<engine::Ref<MakeupItem>> _makeupItems;
    std::vector<engine::Ref<Pimple>> _pimples;

    void Start() override;
    void OnDestroy() override;

private:
    // Adds (on) or takes off (off) the handlers on the scene's pieces.
    void Subscribe(bool on);
    void OnItemDropped();
    void OnPimpleStateChanged(PimpleState state);
    void OnCottonPadSelected(bool selected);
    void OnCottonBudSelected(bool selected);
    void OnCleanserSelected(bool selected);
    void OnShowerSelected(bool selected);
    void OnPimplePopSelected(bool selected);
    void OnPimpleCreamSelected(bool selected);

    // Shows the closed eyes when `tool` is picked up in `step`, hides them at its release.
    void UpdateClosedEyes(bool selected, int step);
    bool AllPimples(bool (*test)(const Pimple&)) const;
};

}  // namespace Games::MakeupCleaning
