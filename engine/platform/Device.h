#pragma once
// Facts of the phone and the app. Screen size, safe area and density come from engine::Screen.
#include <memory>
#include <string>

#include "engine/platform/Service.h"

namespace engine::platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class DevicePlatform : public Service {
public:
    virtual NetworkReachability reachability() const = 0;
    virtual std::string appVersion() const = 0;
    virtual std::string appIdentifier() const = 0;
    virtual bool isAndroid() const = 0;
    // A short system message over the app.
    virtual void ShowToast(const std::string& text) = 0;

    static std::unique_ptr<DevicePlatform> CreateDesktop();
};

}  // namespace engine::platform
