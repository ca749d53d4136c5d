#pragma once
// The younger-look level: a laser takes the mole off, a syringe fills two wrinkles and a roller massages
// the old face away; then the treatment tools leave and seven make-up tools come in, ending with the
// perfume. Each tool is one cleaning step; the perfume's is the last.
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "kit/CleaningTool.h"
#include "kit/SprayTool.h"
#include "minigames/care/YoungerMakeup/Massage.h"
#include "minigames/care/YoungerMakeup/Syringe.h"

namespace Games::YoungerMakeup {

class YoungerMakeupController : public CleaningController {
public:
    // Set in the scene
    engine::Ref<Common::CleaningTool> _laser;
    engine::Ref<Syringe> _syringe;
    engine::Ref<Massage> _massage;
    engine::Ref<Common::CleaningTool> _powderPad, _blushBrush, _lipstick, _masscara, _eyebrowPencil, _hairDryer;
    engine::Ref<Common::SprayTool> _perfume;
    engine::Ref<::PaintableTexture> _moleTexture, _darkSkinTexture, _lipsTexture, _hairTexture;
    std::vector<engine::Ref<::PaintableTexture>> _pinkCheekTextures, _eyelinerTextures, _eyebrowTextures;
    engine::Ref<engine::SpriteRenderer> _oldFaceSR;
    engine::Ref<engine::SpriteRenderer> _powderSR, _blushSR;  // transparent until the make-up

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLaserSelected(bool isSelected);
    void OnSyringeSelected(bool isSelected);
    void OnMassageSelected(bool isSelected);
    void OnPowderPadSelected(bool isSelected);
    void OnBlushBrushSelected(bool isSelected);
    void OnLipstickSelected(bool isSelected);
    void OmMasscaraSelected(bool isSelected);
    void OnEyebrowPencilSelected(bool isSelected);
    void OnHairDryerSelected(bool isSelected);
    void OnMassageProgressChanged(float progress);
    void OnPerfumeCompleted();
    void Subscribe(bool on);

    bool _subscribed = false;
    bool _started = false;
};

}  // namespace Games::YoungerMakeup
