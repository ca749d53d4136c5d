/*
 * Asks the readiness platform for its dependencies at Start and, if they are available, sets up
 * the default app and raises OnInitDone. The flag that limits this to one raise lives in
 * ServicesRun, so it is shared by all instances of the component.
 */
#include "services/FirebaseInitialize.h"

#include "engine/platform/Platform.h"
#include "services/ServicesRun.h"
#include "services/ServicesTemplate.h"

using engine::platform::DependencyStatus;
using engine::platform::Platform;
using engine::platform::ReadinessPlatform;

namespace {
ServicesTemplate::Registrar s_registrar("FirebaseInitialize", ServicesTemplate::Order::Platform,
                                        [](engine::GameObject* g) { g->AddComponent<FirebaseInitialize>(); });
}  // namespace

void FirebaseInitialize::Start() {
    engine::Component::Start();
    // The answer arrives later, so the callback holds a weak handle and drops the answer if the
    // component has been destroyed meanwhile.
    engine::Ref<FirebaseInitialize> self = this;
    Platform::Get<ReadinessPlatform>().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        if (self) self->HandleDependencies(status);
    });
}

void FirebaseInitialize::HandleDependencies(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        // No remote fetch and no user properties in this run.
        engine::Debug::LogError(std::string("Could not resolve all platform dependencies: ") +
                                engine::platform::DependencyStatusName(status));
        return;
    }
    engine::Debug::Log("The analytics and remote-configuration platform is ready.");
    // Done before the event, so listeners find the default app already requested.
    Platform::Get<ReadinessPlatform>().EnsureDefaultApp();
    // Once per run, even if a second check should answer.
    if (ServicesRun::Get().initDone) return;
    // Set before raising, so a listener that causes another answer cannot trigger a second raise.
    ServicesRun::Get().initDone = true;
    OnInitDone();
}
