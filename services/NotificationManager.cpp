/*
 * Schedules a run of daily reminders when the component starts. Each day gets a randomly drawn
 * text and a fire time worked out on the local calendar. A day that fails is logged and the loop
 * goes on with the next.
 */
#include "services/NotificationManager.h"

#include <ctime>

#include "services/NotificationHelper.h"

namespace {

// Day 1 gives +1, day 2 -1, day 3 +2, day 4 -2, then the pattern repeats: day 30 gives -1, since
// 30 % 4 is 2.
int HourShift(int i) {
    switch (i % 4) {
        case 1:
            return 1;
        case 2:
            return -1;
        case 3:
            return 2;
        default:
            return -2;
    }
}

}  // namespace

void NotificationManager::Start() {
    // Has to come before the scheduling: cancelling afterwards would remove the new reminders too.
    NotificationHelper::Instance()->Initialize(true);
    ScheduleNotifications();
}

engine::Time::Clock::time_point NotificationManager::FireTime(engine::Time::Clock::time_point now, int i) {
    std::time_t t = engine::Time::Clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Calendar arithmetic on the broken-down local time; mktime carries over days, months and years.
    local.tm_mday += i;
    local.tm_hour += HourShift(i);
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime decide whether summer time holds on the target date; today's flag could put the
    // hour off by one across a clock change.
    local.tm_isdst = -1;
    return engine::Time::Clock::from_time_t(std::mktime(&local));
}

void NotificationManager::ScheduleNotifications() {
    const auto& contents = _data.NotiContents();
    auto* helper = NotificationHelper::Instance();
    for (int i = 1; i <= kDays; ++i) {
        if (contents.empty()) {
            engine::Debug::LogError(
                engine::Format("[NotificationManager] No notification texts for day {0}", i));
            continue;
        }
        const NotiContent& content =
            contents[engine::Random::Effects().Range(0, static_cast<int>(contents.size()))];
        auto now = engine::Time::Now();
        std::string error;
        if (!helper->SendNotification(content.Tittle, content.Des, FireTime(now, i) - now, std::nullopt,
                                      std::nullopt, std::string(), std::nullopt, &error))
            engine::Debug::LogError(engine::Format(
                "[NotificationManager] Could not schedule the notification of day {0}: {1}", i, error));
    }
}
