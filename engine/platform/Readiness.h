#pragma once
// The readiness of the platform behind analytics and remote configuration.
#include <functional>
#include <memory>

#include "engine/platform/Service.h"

namespace engine::platform {

// Whether the platform's dependencies are usable.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
// The status's name, for logs.
const char* DependencyStatusName(DependencyStatus s);

// The readiness service.
class ReadinessPlatform : public Service {
public:
    // Answers on the main thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void EnsureDefaultApp() = 0;  // makes the default app object

    static std::unique_ptr<ReadinessPlatform> CreateDesktop();  // the desktop stand-in
};

}  // namespace engine::platform
