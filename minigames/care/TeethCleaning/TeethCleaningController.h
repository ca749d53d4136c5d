#pragma once
// The dentist level: knock the tartar loose with the scaler, suck the bits away, rinse, lay the blue gel
// and pick its blobs off, lay the white gel and bleach the teeth under the UV lamp. Each tool is one
// cleaning step; the lamp's is the last.
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/CleaningTool.h"
#include "minigames/care/TeethCleaning/TartarDropMachine.h"
#include "minigames/care/TeethCleaning/Tweezers.h"
#include "minigames/care/TeethCleaning/UVMachine.h"

namespace Games::TeethCleaning {

class TeethCleaningController : public CleaningController {
public:
    // Set in the scene
    engine::Ref<Common::CleaningTool> _tartarMachine;
    engine::Ref<TartarDropMachine> _tartarDropMachine;
    engine::Ref<Common::CleaningTool> _waterBlower;
    engine::Ref<Common::CleaningTool> _blueGelSyringe, _whiteGelSyringe;
    engine::Ref<Tweezers> _tweezers;
    engine::Ref<UVMachine> _teethUVMachine;
    engine::Ref<::PaintableTexture> _tartarTexture;
    engine::Ref<::PaintableTexture> _waterDropTexture;
    std::vector<engine::Ref<::PaintableTexture>> _blueGelTextures;
    engine::Ref<::PaintableTexture> _whiteGelTexture;
    engine::Ref<engine::SpriteRenderer> _uVLightSR;  // transparent at first
    engine::Ref<engine::SpriteRenderer> _yellowTeethSR;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTartarMachineSelected(bool isSelected);
    void OnTartarDropMachineSelected(bool isSelected);
    void OnWaterBlowerSelected(bool isSelected);
    void OnBlueGelSyringeSelected(bool isSelected);
    void OnWhiteGelSyringeSelected(bool isSelected);
    void OnTweezersSelected(bool isSelected);
    void OnUVMachineSelected();
    void Subscribe(bool on);

    engine::Sequence _bleachSequence;
    bool _subscribed = false;
    bool _started = false;
};

}  // namespace Games::TeethCleaning
