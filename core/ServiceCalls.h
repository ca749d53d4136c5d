#pragma once
// The level flow's calls into the outside services, kept in one place. AnalyticsManager, RemoteConfigControl
// and AdsManager are not part of the game yet: until they are, events go straight to the analytics service
// (guarded as the manager guards them), the countdown comes straight from the remote-configuration
// service, the medium-rectangle zone is left alone and no rewarded advert can be shown. Swap the bodies in
// ServiceCalls.cpp for the managers' calls once they arrive; the callers stay as they are.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"

namespace ServiceCalls {

using Parameter = engine::platform::AnalyticsParameter;

// AnalyticsManager.LogEvent with a list of parameters, and with one parameter.
void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters);
void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);

// A progression event straight to the game-analytics service.
void AddProgressionEvent(engine::platform::ProgressionStatus status, const std::string& progression,
                         int level, int64_t retryCount, std::optional<double> playTime = std::nullopt);

// An event with no values straight to the install-attribution service.
void SendAttributionEvent(const std::string& eventName);

// RemoteConfigControl's "time_countdown_play_level", in whole seconds.
int64_t CountdownPlayLevelSeconds();

// AdsManager.HideMRec.
void HideMRec();
// AdsManager.ShowRewarded: `onRewarded` runs only when the reward is earned.
void ShowRewarded(const std::string& placement, std::function<void()> onRewarded);

}  // namespace ServiceCalls
