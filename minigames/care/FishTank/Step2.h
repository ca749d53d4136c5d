#pragma once
// The refilling stage: the water is opened and fills the tank in three levels while the frog looks on;
// then the decorations go back and the fish goes in, in either order.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/BaseStep.h"
#include "kit/Item.h"

namespace Games::FishTank {

class Step2 : public Games::Common::BaseStep {
public:
    // Set in the scene
    engine::Ref<engine::Collider2D> _fishTankCollider;  // off until the tank is full
    engine::Ref<engine::GameObject> _frogFace;
    std::shared_ptr<engine::AudioClip> _openSfx;
    engine::Ref<Games::Common::Item> _fish;
    std::vector<engine::Ref<engine::SpriteRenderer>> _waterRenderers;  // low, middle, full
    std::vector<engine::Ref<engine::GameObject>> _waterEffects;        // [0] flickers, [1] for the run
    std::vector<engine::Ref<Games::Common::Item>> _decorItems;

    void OnEnable() override;
    void OnDisable() override;

    // Bound by the scene to the control that opens the water, which calls it once.
    void OnWaterOpened();
    void OnItemHolded(const Games::Common::SlotData& slot);
    void OnFishHolded(const Games::Common::SlotData& slot);

private:
    bool AllDecorHeld() const;
    engine::SpriteRenderer* Water(size_t i) const {
        return i < _waterRenderers.size() ? _waterRenderers[i].get() : nullptr;
    }
    void ShowEffect(size_t i, bool show);

    engine::Sequence _fillSequence;
    float _flickerTimer = 0;
};

}  // namespace Games::FishTank
