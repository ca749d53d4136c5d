/*
 * Passes notification requests from game code to the platform service. Initialize registers the
 * channel under the id that SendNotification later schedules on. The permission runs beside this
 * as a coroutine polling a shared request, which IsPermissionGranted reads; scheduling does not
 * wait for the answer.
 */
#include "services/NotificationHelper.h"

#include "engine/platform/Platform.h"

using engine::platform::NotificationPlatform;
using engine::platform::PermissionStatus;
using engine::platform::Platform;

void NotificationHelper::Initialize(bool cancelPendingNotifications) {
    auto& service = Platform::Get<NotificationPlatform>();
    // The flag covers the registration alone; cancelling and the permission request happen again
    // on later calls.
    if (!_initialized) {
        service.RegisterChannel(
            {kChannelId, "Default Channel", engine::platform::Importance::High, "Generic notifications"});
        _initialized = true;
    }
    if (cancelPendingNotifications) service.CancelAllScheduled();
    RequestPermision();
}

void NotificationHelper::RequestPermision(std::function<void(PermissionStatus)> completeMethod) {
    StartCoroutine(IERequestPermission(std::move(completeMethod)));
}

engine::Routine NotificationHelper::IERequestPermission(
    std::function<void(PermissionStatus)> completeMethod) {
    auto request = Platform::Get<NotificationPlatform>().RequestPermission();
    // Stored before the first wait, so IsPermissionGranted sees this request while it is still
    // pending. A newer request replaces the member, but this coroutine keeps polling its own local
    // one.
    _request = request;
    while (request->status() == PermissionStatus::Pending) co_await engine::WaitForNextFrame{};
    if (completeMethod) completeMethod(request->status());
}

bool NotificationHelper::SendNotification(const std::string& title, const std::string& text,
                                          engine::Time::Clock::duration delay,
                                          const std::optional<std::string>& smallIcon,
                                          const std::optional<std::string>& largeIcon,
                                          const std::optional<std::string>& customData,
                                          const std::optional<std::chrono::seconds>& repeatInterval,
                                          std::string* error) {
    engine::platform::Notification n;
    n.title = title;
    n.text = text;
    n.fireTime = engine::Time::Now() + delay;
    // A large icon given without a small one is dropped.
    if (smallIcon) {
        n.smallIcon = smallIcon;
        n.largeIcon = largeIcon;
    }
    if (customData) n.intentData = customData;
    if (repeatInterval) n.repeatInterval = repeatInterval;
    auto result = Platform::Get<NotificationPlatform>().SendNotification(n, kChannelId);
    if (!result.id) {
        // An empty reason is replaced by a fixed text, so the caller has something to log.
        if (error) *error = result.error.empty() ? "the notification was refused" : result.error;
        return false;
    }
    return true;
}

std::optional<std::string> NotificationHelper::AppWasOpenFromNotification() const {
    return Platform::Get<NotificationPlatform>().LastNotificationIntent();
}

bool NotificationHelper::IsPermissionGranted() const {
    return _request && _request->status() == PermissionStatus::Allowed;
}
