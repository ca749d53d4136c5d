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

enum class Importance { Low, Default, High };
struct NotificationChannel {
    std::string id;
    std::string name;
    Importance importance = Importance::Default;
    std::string description;
};

enum class PermissionStatus { Pending, Allowed, Denied, NotificationsBlocked };
const char* PermissionStatusName(PermissionStatus s);

// A permission request; its status leaves Pending when the player answers (read it once a frame).
class PermissionRequest {
public:
    PermissionStatus status() const { return _status.load(); }
    void SetStatus(PermissionStatus s) { _status.store(s); }

private:
    std::atomic<PermissionStatus> _status{PermissionStatus::Pending};
};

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

class NotificationPlatform : public Service {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual std::shared_ptr<const PermissionRequest> RequestPermission() = 0;
    virtual SendResult SendNotification(const Notification& notification, const std::string& channelId) = 0;
    // The intent data of the notification that opened the app, if one did.
    virtual std::optional<std::string> LastNotificationIntent() const = 0;

    static std::unique_ptr<NotificationPlatform> CreateDesktop();
};

}  // namespace engine::platform
