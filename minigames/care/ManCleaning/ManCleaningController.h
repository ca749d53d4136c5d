#pragma once
// The man's grooming: wet, shampoo and rinse the hair, towel it, cut it, foam and shave the beard, lather,
// rinse and towel the face, lay the mask on the cheeks, dry and comb the hair. Thirteen steps, each done
// by one tool; the shower has steps 1, 3 and 9 and the towel 4 and 10.
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "kit/CleaningTool.h"
#include "minigames/care/ManCleaning/Scissors.h"

namespace Games::ManCleaning {

class ManCleaningController : public CleaningController {
public:
    static constexpr int kStepCount = 13;

    // Set in the scene
    engine::Ref<Common::CleaningTool> _shower, _shampoo, _towel;
    engine::Ref<Scissors> _scissors;
    engine::Ref<Common::CleaningTool> _shavingFoam, _shaver, _faceCleanser, _brushMask, _hairDryer, _hairComb;
    engine::Ref<::PaintableTexture> _waterHairTexture, _foamHairTexture, _dirtHairTexture, _dirHairTexture;
    engine::Ref<::PaintableTexture> _foamBeardTexture, _beardTexture;
    engine::Ref<::PaintableTexture> _foamFaceTexture, _dirtFaceTexture, _waterFaceTexture;
    engine::Ref<::PaintableTexture> _leftCreamTexture, _rightCreamTexture;
    engine::Ref<::PaintableTexture> _secondHairTexture, _thirdHairTexture, _finalHairTexture;
    engine::Ref<engine::SpriteRenderer> _acneRenderer;
    // In threes, one per eye: the first of each three is the shut eye.
    std::vector<engine::Ref<engine::SpriteRenderer>> _eyeRenderers;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShowerSelected(bool isSelected);
    void OnShampooSelected(bool isSelected);
    void OnTowelSelected(bool isSelected);
    void OnScrissorsSelected(bool isSelected);
    void OnShavingFoamSelected(bool isSelected);
    void OnShaverSelected(bool isSelected);
    void OnFaceCleanserSelected(bool isSelected);
    void OnBrushMaskSelected(bool isSelected);
    void OnHairDryerSelected(bool isSelected);
    void OnHairCombSelected(bool isSelected);

    void Subscribe(bool on);
    // Closed while the shower is held, open otherwise.
    void CloseEyes(bool closed);

    bool _maskPending = false;  // the mask's completion is on its way
};

}  // namespace Games::ManCleaning
