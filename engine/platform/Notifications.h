#pragma once
// The phone's local notifications: a channel, a permission request whose status is polled, scheduling.
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Service.h"

namespace engine::platform {

// How much a channel's notifications interrupt.
enum class Importance { Low, Default, High };
// A channel notifications are sent on.
struct NotificationChannel {
    std::string id;
    std::string name;
    Importance importance = Importance::Default;
    std::string description;
};

// The answer to the notification permission.
enum class PermissionStatus { Pending, Allowed, Denied, NotificationsBlocked };
// The status's name, for logs.
const char* PermissionStatusName(PermissionStatus s);

// A permission request; its status leaves Pending when the player answers (read it once a frame).
class PermissionRequest {
public:
    PermissionStatus status() const { return _status.load(); }  // the answer so far
    void SetStatus(PermissionStatus s) { _status.store(s); }    // the service sets it

private:
    std::atomic<PermissionStatus> _status{PermissionStatus::Pending};
};

// One notification to schedule.
struct Notification {
    std::string title;
    std::string text;
    Time::Clock::time_point fireTime{};  // local wall-clock time
    std::optional<std::string> smallIcon = {};
    std::optional<std::string> largeIcon = {};
    std::optional<std::string> intentData = {};
    std::optional<std::chrono::seconds> repeatInterval = {};
};

// The scheduled notification's id, or why the service refused it.
struct SendResult {
    std::optional<int> id;
    std::string error;
};

// The notification service.
class NotificationPlatform : public Service {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;  // makes a channel
    virtual void CancelAllScheduled() = 0;  // cancels every scheduled notification
    virtual std::shared_ptr<const PermissionRequest> RequestPermission() = 0;  // asks the player
    // Schedules a notification on a channel.
    virtual SendResult SendNotification(const Notification& notification, const std::string& channelId) = 0;
    // The intent data of the notification that opened the app, if one did.
    virtual std::optional<std::string> LastNotificationIntent() const = 0;

    static std::unique_ptr<NotificationPlatform> CreateDesktop();  // the desktop stand-in
};

}  // namespace engine::platform
