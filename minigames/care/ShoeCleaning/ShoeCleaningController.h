#pragma once
// Cleaning and mending a torn shoe, step by step: foam and rinse the big dirt (1, 2), foam and rinse the
// small dirt (3, 4), glue the tear (5), press the shoe together with a tap (6), dry the glue under the lamp
// (7); the level is won when the mended shoe is put in its place.
#include <memory>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/CleaningTool.h"
#include "minigames/care/ShoeCleaning/Dryer.h"
#include "minigames/care/ShoeCleaning/Shoe.h"

namespace Games::ShoeCleaning {

class ShoeCleaningController : public CleaningController {
public:
    // The steps the code names; the tools' own steps come from the scene.
    static constexpr int kBigRinseStep = 2;
    static constexpr int kSmallRinseStep = 4;
    static constexpr int kPressStep = 6;
    static constexpr int kStepCount = 8;  // one past the drying, so only the placed shoe wins

    // Set in the scene
    int _layerMask = 0;  // the torn shoe's press target
    engine::Ref<Shoe> _shoeItem;
    engine::Ref<engine::SpriteRenderer> _tornShoeSR;
    std::shared_ptr<engine::AudioClip> _pressSfx;
    engine::Ref<Games::Common::CleaningTool> _showerTool, _brushTool, _toothbrush, _shoeGlue;
    engine::Ref<Dryer> _dryerTool;
    engine::Ref<::PaintableTexture> _bigDirtTexture, _bigFoamTexture;
    engine::Ref<::PaintableTexture> _smallDirtTexture, _smallFoamTexture;
    engine::Ref<::PaintableTexture> _glueTexture;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnBrushSelected(bool selected);
    void OnToothbrushSelected(bool selected);
    void OnShowerSelected(bool selected);
    void OnGlueSelected(bool selected);
    void OnDryerLighted();
    void OnShoeHolded(const Games::Common::SlotData& slot);

    engine::Ref<engine::Camera> _camera;
    engine::Tween _tornFade;
    int _shoeToken = 0;
};

}  // namespace Games::ShoeCleaning
