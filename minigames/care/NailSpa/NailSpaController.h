#pragma once
// The manicure: wipe the nails clean, clip and file all five, buff them, paint the hardener, the colour
// and the polish, and dry them. One step per task; the buff swaps the first tool set for three trays,
// the polish swaps the trays for the dryer, whose completion wins.
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "kit/CleaningTool.h"
#include "kit/Toolbox.h"
#include "minigames/care/NailSpa/NailTools.h"

namespace Games::NailSpa {

class NailSpaController : public CleaningController {
public:
    static constexpr int kStepCount = 8;

    // Set in the scene
    engine::Ref<Common::CleaningTool> _cottonPad;
    engine::Ref<NailClipper> _nailClipper;
    engine::Ref<NailFile> _nailFile;
    engine::Ref<Common::CleaningTool> _buff, _hardener, _brush, _polish;
    engine::Ref<Common::DraggableTool> _dryer;
    engine::Ref<Common::Toolbox> _hardenerToolbox, _nailToolbox, _polishToolbox;
    std::vector<engine::Ref<::PaintableTexture>> _dirtTextures, _dirtBuffTextures, _hardenerTextures,
        _paintTextures, _polishTextures;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCottonPadSelected(bool isSelected);
    void OnNailClipperSelected(bool isSelected);
    void OnNailFileSelected(bool isSelected);
    void OnBuffSelected(bool isSelected);
    void OnHardenerSelected(bool isSelected);
    void OnBrushSelected(bool isSelected);
    void OnPolishSelected(bool isSelected);
    void OnDryerSelected(bool isSelected);

    void Subscribe(bool on);
};

}  // namespace Games::NailSpa
