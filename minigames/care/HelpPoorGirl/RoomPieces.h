#pragma once
// The cold room: the fireplace mended with the hammer, laid with firewood and lit, and the broken window
// fitted with two panes. Step1 is the room stage: it completes a step for each and finishes once the fire
// burns and both panes are in.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "kit/BaseStep.h"
#include "kit/DraggableTool.h"

namespace Games::HelpPoorGirl {

class Fireplace : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _cover;  // the mended front
    engine::Ref<engine::GameObject> _firewood, _fire;
    std::vector<engine::Ref<engine::Transform>> points;  // where the hammer strikes, first and second

    engine::Event<int> onCompleted;  // with the new stage
    int CurrentStep() const { return _step; }

    void NextStep();

private:
    int _step = 0;  // 0 to 3
};

// Released over the fireplace it mends it: four swings at one point, four mirrored at the other.
class Hammer : public Common::DraggableTool {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _buildSfx;

    void Start() override;
    using Common::DraggableTool::OnDeselected;
    void OnDeselected() override;
};

// The firewood (stage 1) or the fire (stage 2): goes in only at its own fireplace stage.
class FireTool : public Common::DraggableTool {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _dropSfx;
    int _step = 1;
    engine::SceneEvent<> _onFailed;

    void Start() override;
    using Common::DraggableTool::OnDeselected;
    void OnDeselected() override;
};

// A pane of glass, fitted into the first free frame of the window it is released on.
class Glasses : public Common::DraggableTool {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _dropSfx;

    engine::Event<> onCompleted;

    using Common::DraggableTool::OnDeselected;
    void OnDeselected() override;
};

class Step1 : public Common::BaseStep {
public:
    // Set in the scene
    engine::Ref<Fireplace> _fireplace;
    std::vector<engine::Ref<Glasses>> _glasses;
    engine::Ref<engine::ParticleSystem> _snowVfx;
    engine::Ref<engine::GameObject> _cleaningEffect;

    void OnEnable() override;
    void OnDisable() override;
    void CheckComplete();

private:
    void OnFireplaceCompleted(int step);
    void OnGlassesCompleted();

    int _fireplaceStep = 0;
    int _glassesCount = 0;
};

// What a tool released over the fireplace finds: the fireplace under its box, or none.
Fireplace* FireplaceUnder(Common::DraggableTool* tool, engine::BoxCollider2D* box, int layerMask);

}  // namespace Games::HelpPoorGirl
