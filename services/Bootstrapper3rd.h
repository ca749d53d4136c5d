#pragma once
// Creates the persistent services object before the first scene:
// `engine.AddBootstrap(Bootstrapper3rd::Execute)`.
#include "engine/core/Core.h"

class Bootstrapper3rd {
public:
    // Instantiates the template "Services" and keeps it across scene loads; returns it (null on failure).
    static engine::GameObject* Execute();
};
