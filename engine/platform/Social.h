#pragma once
// The social network's SDK: start-up and the app-activation report.
#include <functional>
#include <memory>

#include "engine/platform/Service.h"

namespace engine::platform {

// The social network service.
class SocialPlatform : public Service {
public:
    virtual bool IsInitialized() const = 0;  // the start succeeded
    // `onInitComplete` runs when the start ends (read IsInitialized for its outcome); `onHideGame(shown)`
    // runs whenever the SDK covers the game with its own view (false) or uncovers it (true).
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;  // reports the app's activation

    static std::unique_ptr<SocialPlatform> CreateDesktop();  // the desktop stand-in
};

}  // namespace engine::platform
