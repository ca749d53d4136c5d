#pragma once
// The cleaning stage: net the trash, lift the lid off (the old water drains away), take the stones out and
// scrub the glass. Each task completes a step on the release that finishes it.
#include <vector>

#include "core/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/BaseStep.h"
#include "kit/CleaningTool.h"
#include "kit/Item.h"
#include "minigames/care/FishTank/Racket.h"

namespace Games::FishTank {

class Step1 : public Games::Common::BaseStep {
public:
    // Set in the scene
    engine::Ref<Racket> _racket;
    engine::Ref<Games::Common::CleaningTool> _sponge;
    engine::Ref<Games::Common::Item> _lidItem;
    std::vector<engine::Ref<Games::Common::Item>> _stoneItems;  // held in the tank at load
    std::vector<engine::Ref<engine::SpriteRenderer>> _waterRenderers;  // [0] standing, [1] draining
    engine::Ref<::PaintableTexture> _dirtTexture;
    engine::Ref<engine::GameObject> _waterEffect;
    engine::Ref<engine::GameObject> _cleaningEffect;

    void OnEnable() override;
    void OnDisable() override;

    void OnRacketSetlected(bool isSelected);
    void OnSpongeSelected(bool isSelected);
    void OnLidItemSelected(bool isSelected);
    void OnItemSelected(bool isSelected);

private:
    engine::Sequence _drainSequence;
};

}  // namespace Games::FishTank
