#pragma once
// What the services remember for the current run only; a new engine is a new run.
#include "engine/core/Engine.h"

struct ServicesRun : engine::EngineSystem {
    bool initDone = false;   // the platform's ready event was raised
    bool fetchDone = false;  // a remote refresh completed

    static ServicesRun& Get() { return engine::Engine::Get().GetSystem<ServicesRun>(); }
};
