#pragma once
// The leg-grooming level: sock off, shower, electric shaver, shaving cream, razor and hair machine on the
// right leg, the same on the left, then pimple cream, whitening cream and new socks. Each task is one
// cleaning step, judged at the release of its tool or sock; the new socks are the last.
#include <memory>
#include <vector>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/render/Texture2D.h"
#include "kit/CleaningTool.h"
#include "kit/Item.h"
#include "minigames/care/MakeupCleaning/Pimple.h"
#include "minigames/care/MakeupCleaning/PimpleTool.h"

namespace Games::ShaveLegs {

class ShaveLegsController : public CleaningController {
public:
    // Set in the scene
    engine::Ref<Common::Item> _rightSockItem, _leftSockItem;  // worn at the start
    engine::Ref<::PaintableTexture> _rightDirtyTexture, _leftDirtyTexture;
    engine::Ref<::PaintableTexture> _rightLegHairTexture, _leftLegHairTexture;
    engine::Ref<::PaintableTexture> _rightLegFoamTexture, _leftLegFoamTexture;
    engine::Ref<::PaintableTexture> _cleanLegsTexture;  // the whitening
    engine::Ref<Common::CleaningTool> _shower, _electricShaver, _shavingCream, _shaver, _machine,
        _whiteningCream;
    engine::Ref<MakeupCleaning::PimpleTool> _pimpleCream;
    std::vector<engine::Ref<MakeupCleaning::Pimple>> _pimples;
    std::vector<engine::Ref<Common::Item>> _socks;  // the new ones, hidden until the whitening is done
    // [0], [1]: stubble after the electric shaver (right, left); [2], [3]: skin after the razor.
    std::vector<std::shared_ptr<engine::Texture2D>> _legHairTextures;
    // What the legs' counters compare with once the razor is done (right, left).
    std::vector<std::shared_ptr<engine::Texture2D>> _poresTextures;
    engine::Ref<engine::ChangeCounter> _rightLegChangeCounter, _leftLegChangeCounter;
    std::vector<engine::Ref<engine::GameObject>> _checkColliders;  // the sensitive zone of each leg
    engine::Ref<engine::GameObject> _cleaningEffect;

    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void LogMissingValues() const;

    void OnRightSockSelected(bool selected);
    void OnLeftSockSelected(bool selected);
    void OnShowerSelected(bool selected);
    void OnElectricShaverSelected(bool selected);
    void OnShavingCreamSelected(bool selected);
    void OnShaverSelected(bool selected);
    void OnMachineSelected(bool selected);
    void OnPimpleCreamSelected(bool selected);
    void OnWhiteningCreamSelected(bool selected);
    void OnSockSelected(bool selected);
    void OnPimpleStateChanged(MakeupCleaning::PimpleState state);

    void OnSockReleased(Common::Item* sock);
    bool AllPimplesHealed() const;
    std::shared_ptr<engine::Texture2D> HairTexture(size_t index) const;
    std::shared_ptr<engine::Texture2D> PoresTexture(size_t index) const;
    void ShowCheckCollider(size_t index, bool show);
};

}  // namespace Games::ShaveLegs
