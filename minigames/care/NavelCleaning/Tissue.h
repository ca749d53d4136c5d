#pragma once
// The tissue: held in its soaking steps it unfolds, and the moment it is over what it soaks up (the pus,
// the povidone) it settles on it, soaks it, lets go of the finger and goes back to its tray.
#include "engine/render/Renderer.h"
#include "kit/DraggableTool.h"

namespace Games::NavelCleaning {

class Tissue : public Common::DraggableTool {
public:
    static constexpr int kPusStep = 2;
    static constexpr int kPovidoneStep = 9;

    // Set in the scene
    int _targetLayer = 0;  // what it soaks up
    float _moveSpeed = 3.0f;
    engine::Ref<engine::Transform> _visual;  // the unfolded tissue, grown while held
    engine::Ref<engine::SpriteRenderer> _dirtyPusSR;
    engine::Ref<engine::SpriteRenderer> _dirtyNavel;

    engine::Event<> onPermeated;

    bool IsPermeating() const { return _isPermeating; }

    using DraggableTool::OnDeselected;
    using DraggableTool::OnSelected;
    void OnSelected() override;
    void OnDeselected() override;
    void OnBack(bool enableSelect) override;

private:
    engine::Routine IEPermeate();
    engine::SpriteRenderer* SoakedLook(int step) const;

    engine::Coroutine _permeateCO;
    bool _isPermeating = false;
};

}  // namespace Games::NavelCleaning
