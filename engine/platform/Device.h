#pragma once
// Facts of the phone and the app. Screen size, safe area and density come from engine::Screen.
#include <memory>
#include <string>

#include "engine/platform/Service.h"

namespace engine::platform {

// How the phone reaches the network.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The device service.
class DevicePlatform : public Service {
public:
    virtual NetworkReachability reachability() const = 0;  // the network now
    virtual std::string appVersion() const = 0;            // the installed version
    virtual std::string appIdentifier() const = 0;         // the bundle identifier
    virtual bool isAndroid() const = 0;                    // whether it runs on Android
    // A short system message over the app.
    virtual void ShowToast(const std::string& text) = 0;

    static std::unique_ptr<DevicePlatform> CreateDesktop();  // the desktop stand-in
};

}  // namespace engine::platform
