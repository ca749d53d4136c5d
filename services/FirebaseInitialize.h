#pragma once
// Checks that the platform behind analytics and remote configuration is ready, and says so once per run.
#include "engine/core/Core.h"
#include "engine/platform/Readiness.h"

class FirebaseInitialize : public engine::Component {
public:
    // Raised at most once per run, on the main thread, when the platform is ready. A listener that
    // subscribes after it was raised is not called.
    static inline engine::Event<> OnInitDone;

    void Start() override;

private:
    void HandleDependencies(engine::platform::DependencyStatus status);
};
