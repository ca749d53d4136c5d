#pragma once
// Replaces the reminders at every start: thirty, one a day, at hours that alternate around the start's hour.
#include <vector>

#include "engine/core/Core.h"
#include "services/NotificationConfig.h"

class NotificationManager : public engine::Component {
public:
    static constexpr int kDays = 30;

    // Set in the scene
    NotificationConfig _data;

    void Start() override;
    // Schedules the thirty reminders from the current local time.
    void ScheduleNotifications();

    // When reminder i (1 to 30) of a start at `now` fires: i days and an alternating 1 or 2 hours later or
    // earlier, on the whole hour, local wall-clock time (so month ends and clock changes fall right).
    static engine::Time::Clock::time_point FireTime(engine::Time::Clock::time_point now, int i);
};
