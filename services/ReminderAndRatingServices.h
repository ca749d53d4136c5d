#pragma once
// Puts the reminders, the update check and the rating prompt on the services object.
#include "engine/core/Core.h"

// Adds NotificationHelper and NotificationManager (texts from content/Notifications.json), the update
// check with its (hidden) popup and the rating prompt with its parts as children of `services`.
void AddReminderAndRatingServices(engine::GameObject* services);
