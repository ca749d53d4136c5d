#pragma once
// The engine's record of a started routine. Engine code only; game code holds routines by Coroutine.
#include "engine/core/Routine.h"

namespace engine {

// A started routine as the engine tracks it: its coroutine, owner, state and current wait.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    bool finished = false;
    bool stopped = false;
    bool running = false;  // inside its own resume
    Wait wait;
    double accumulated = 0;
    long long yieldFrame = 0;
    ~RoutineState();
};

}  // namespace engine
