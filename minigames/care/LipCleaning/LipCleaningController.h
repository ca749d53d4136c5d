#pragma once
// The lip care level: shave the stubble over the lip, draw out the pimple, put ointment on the wound, lay
// and wipe the white cream, pluck the dry skin, put on vaseline, lay the lip mask, and paint the lips. Each
// task is one step; the lipstick's is the last.
#include <memory>
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "kit/CleaningTool.h"
#include "kit/Toolbox.h"
#include "minigames/care/LipCleaning/Acne.h"
#include "minigames/care/LipCleaning/AcneCleaner.h"
#include "minigames/care/LipCleaning/CottonSwab.h"
#include "minigames/care/LipCleaning/DrySkin.h"
#include "minigames/care/LipCleaning/LipMask.h"
#include "minigames/care/LipCleaning/Tweezer.h"

namespace Games::LipCleaning {

class LipCleaningController : public CleaningController {
public:
    static constexpr int kStepCount = 8;
    static constexpr int kDrySkinStep = 5;

    // Set in the scene
    engine::Ref<Common::CleaningTool> _shaverTool;
    engine::Ref<Common::CleaningTool> _ointmentTool;
    engine::Ref<CottonSwab> _cottonSwab;
    engine::Ref<Common::CleaningTool> _vaselineCottonSwab;
    engine::Ref<LipMask> _lipMaskTool;
    engine::Ref<Common::CleaningTool> _lipstick;
    engine::Ref<Common::Toolbox> _vaselineToolbox, _lipMaskToolbox;
    engine::Ref<Common::DraggableTool> _acneCleaner;
    engine::Ref<Common::DraggableTool> _tweezer;
    engine::Ref<::PaintableTexture> _beardTexture, _greenCreamTexture, _whiteCreamTexture,
        _yellowCreamTexture, _pinkLipTexture;
    engine::Ref<engine::SpriteRenderer> _injureSR;
    std::vector<engine::Ref<engine::SpriteRenderer>>
        _lipRenderers;  // [0] after the vaseline, [1] after the mask
    std::shared_ptr<engine::Texture2D> _whiteCream;
    engine::Ref<Acne> _acne;
    std::vector<engine::Ref<DrySkin>> _drySkins;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void OnShaverToolSelected(bool isSelected);
    void OnOintmentSelected(bool isSelected);
    void OnCottonSwabSelected(bool isSelected);
    void OnVaselineSelected(bool isSelected);
    void OnLipstickSelected(bool isSelected);
    void OnLipMaskCompleted();
    void OnDrySkinDropped();
    void OnAcneHealed();
    void FadeLipLook(size_t index, float delay);

    bool _isGreenCreamPainted = false;
    // The cream and the vaseline complete ~2 s after the release; a second completed release in that
    // window must not complete the next step as well.
    bool _isWhiteCreamPainted = false;
    bool _isVaselinePainted = false;
    bool _subscribed = false;
    bool _started = false;
};

}  // namespace Games::LipCleaning
