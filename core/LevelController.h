#pragma once
// The base of every level scene's one controller, whatever its class: LevelController::Instance() is the
// scene's controller. The game controller drives it through the virtual operations below.
#include "core/ExecutionOrder.h"
#include "core/Singleton.h"

class LevelController : public Singleton<LevelController> {
public:
    static constexpr const char* kTypeName = "LevelController";

    // Set in the scene
    engine::Ref<engine::GameObject> _completeVfx;

    int ExecutionOrder() const override { return ExecutionOrder::LevelController; }
    // Plays one of the two level tunes. Overrides call the base first.
    void Start() override;

    // After a won level's buttons have faded; shows the completion effect. Overrides call the base.
    virtual void CompleteLevel();
    // Once, on the level's first touch: mini-games start their play here.
    virtual void StartLevel() {}
    // Instead of CompleteLevel when the level was skipped.
    virtual void SkipLevel() {}
};
