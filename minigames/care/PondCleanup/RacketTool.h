#pragma once
// The net: while held it catches every leaf that comes near enough to its holder, with a shake and a
// splash; it is done once it holds the level's number of leaves.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "kit/DraggableTool.h"

namespace Games::PondCleanup {

class RacketTool : public Common::DraggableTool {
public:
    // Set in the scene
    int _leavesLayer = 0;
    engine::Ref<engine::Transform> _holder;
    int _leavesCount = 1;
    float _holdRange = 0.5f;
    engine::Template _waterDropEffect;
    int _startOrder = 10;

    int CurrentLeaves() const { return _currentLeaves; }

    void Update() override;
    void Deactivate() override;
    bool CheckComplete() override;

private:
    int _currentLeaves = 0;
    engine::Tween _shakeTween;
};

}  // namespace Games::PondCleanup
