#pragma once
// The scene's switch for picking things up: off, every finger lets go of what it holds and nothing can be
// picked up or dragged until it is switched on again.
#include "core/ExecutionOrder.h"
#include "core/Singleton.h"
#include "engine/input/TouchController.h"

class DragController : public Singleton<DragController> {
public:
    static constexpr const char* kTypeName = "DragController";

    // Set in the scene
    engine::Ref<engine::TouchController> _leanTouch;  // unset: the scene's touch controller

    void EnableSelect(bool enabled);

    int ExecutionOrder() const override { return ExecutionOrder::DragController; }
};
