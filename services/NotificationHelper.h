#pragma once
// Wraps the phone's local notifications: the channel, cancelling, the permission request and scheduling.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/Singleton.h"
#include "engine/platform/Notifications.h"

class NotificationHelper : public Singleton<NotificationHelper> {
public:
    static constexpr const char* kTypeName = "NotificationHelper";
    static constexpr const char* kChannelId = "channel_id";

    // Registers the channel (once per run), cancels what is pending when asked, and asks for permission.
    void Initialize(bool cancelPendingNotifications);
    // Polls a new permission request once a frame; its final status goes to `completeMethod`.
    void RequestPermision(std::function<void(engine::platform::PermissionStatus)> completeMethod = {});
    // Schedules one notification on "channel_id" at now + delay. Icons only with a small icon, intent
    // data only with custom data, a repeat only when given. False (with the service's reason) when refused.
    bool SendNotification(const std::string& title, const std::string& text,
                          engine::Time::Clock::duration delay,
                          const std::optional<std::string>& smallIcon = {},
                          const std::optional<std::string>& largeIcon = {},
                          const std::optional<std::string>& customData = {},
                          const std::optional<std::chrono::seconds>& repeatInterval = {},
                          std::string* error = nullptr);
    // The intent data of the notification that opened the app, if one did.
    std::optional<std::string> AppWasOpenFromNotification() const;
    // Whether the last permission request ended allowed.
    bool IsPermissionGranted() const;

private:
    engine::Routine IERequestPermission(
        std::function<void(engine::platform::PermissionStatus)> completeMethod);

    bool _initialized = false;
    std::shared_ptr<const engine::platform::PermissionRequest> _request;
};
