#pragma once
// The readiness of the platform behind analytics and remote configuration.
#include <functional>
#include <memory>

#include "engine/platform/Service.h"

namespace engine::platform {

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
const char* DependencyStatusName(DependencyStatus s);

class ReadinessPlatform : public Service {
public:
    // Answers on the main thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void EnsureDefaultApp() = 0;

    static std::unique_ptr<ReadinessPlatform> CreateDesktop();
};

}  // namespace engine::platform
