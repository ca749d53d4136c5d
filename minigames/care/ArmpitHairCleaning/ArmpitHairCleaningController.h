#pragma once
// The armpit-grooming level: blindfold on (the view then zooms onto the armpit), water, scissors,
// clipper, wax and tape (peeled off in its own view), acne cream spread by hand and dried, razor, towel,
// gel spread by hand, perfume. Each action is one cleaning step; the tools' steps fix the order.
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "kit/CleaningTool.h"
#include "kit/Item.h"
#include "kit/SlotData.h"
#include "kit/SprayTool.h"
#include "minigames/care/ArmpitHairCleaning/Dryer.h"

namespace Games::ArmpitHairCleaning {

class ArmpitHairCleaningController : public CleaningController {
public:
    // Set in the scene
    engine::Ref<Common::Item> _blindfold;
    engine::Ref<engine::Transform> _girl;
    engine::Vector3 _zoomPos{6.5f, -7.0f, 0};  // the girl's local position once zoomed
    float _zoomSize = 1.65f;
    engine::Ref<Common::CleaningTool> _waterSpray, _scrissor, _shaver;
    engine::Ref<Common::DraggableTool> _waxBrush, _tape;
    engine::Ref<Common::CleaningTool> _acneTube, _acneHand;  // the hand is hidden at load
    engine::Ref<Dryer> _dryerTool;
    engine::Ref<Common::CleaningTool> _razor, _towel;
    engine::Ref<Common::DraggableTool> _gelCream;
    engine::Ref<Common::CleaningTool> _gelHand;  // hidden at load
    engine::Ref<Common::SprayTool> _perfume;
    engine::Ref<::PaintableTexture> _waterTexture, _scrissorTexture, _clipperTexture, _acneCreamTexture,
        _acneCream2Texture, _hairTexture, _gelTexture, _dirtTexture;
    engine::Ref<engine::GameObject> _waxTexture;
    engine::Ref<engine::GameObject> _tapeCanvas;  // the peel view, shown once the tape is pasted
    engine::Ref<engine::SpriteRenderer> _waxCreamRenderer;
    std::vector<engine::Ref<engine::SpriteRenderer>> _acneRenderers;  // before and after the wax comes off
    float _dryDuration = 3.0f;

    bool IsDried() const { return _isDried; }
    float DryTime() const { return _dryTime; }

    void OnEnable() override;
    void OnDisable() override;

    // Called by the peel view once the tape is off.
    void OnTapePeeled();

private:
    void Subscribe(bool on);
    void LogMissingValues() const;

    void OnBlindfoldHolded(const Common::SlotData& slot);
    void OnWaterSpraySelected(bool isSelected);
    void OnScrissorSelected(bool isSelected);
    void OnShaverSelected(bool isSelected);
    void OnWaxBrushSelected(bool isSelected);
    void OnTapeSelected(bool isSelected);
    void OnAcneTubeSelected(bool isSelected);
    void OnAcneHandSelected(bool isSelected);
    void OnDryerSelected(bool isSelected);
    void OnRazorSelected(bool isSelected);
    void OnTowelSelected(bool isSelected);
    void OnGelCreamSelected(bool isSelected);
    void OnGelHandSelected(bool isSelected);
    void OnPerfumeSelect(bool isSelected);
    void OnDryerDried();
    void OnPerfumeCompleted();

    engine::Ref<engine::SpriteRenderer> _acneCreamRenderer;  // the spread cream, once the hand is done
    float _dryTime = 0;
    bool _isDried = false;
    engine::Sequence _zoomSequence;
};

}  // namespace Games::ArmpitHairCleaning
