#pragma once
// A cleaning tool with a part that pops out while it is held (the cleanser's foam, the shower's water).
#include "kit/CleaningTool.h"

namespace Games::MakeupCleaning {

class MakeupTool : public Common::CleaningTool {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _piece;

    using CleaningTool::OnDeselected;
    using CleaningTool::OnSelected;
    void OnSelected() override;
    void OnDeselected() override;

private:
    void Turn(const engine::Vector3& euler);

    engine::Tween _pieceTween, _turnTween;
};

}  // namespace Games::MakeupCleaning
