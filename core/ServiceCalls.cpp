/*
 * Forwards the level flow's requests to the engine's platform services, looking each one up
 * through Platform::Get at the moment of the call, so nothing is kept here between calls. Both
 * LogEvent overloads go through Guarded, which turns a standard exception into an error log entry
 * and lets the caller carry on. The progression, attribution and countdown calls go to their
 * services directly.
 */
#include "core/ServiceCalls.h"

#include <exception>

#include "engine/core/Core.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RemoteConfig.h"

namespace ServiceCalls {

namespace {

using engine::platform::Platform;

// The analytics library may throw; a lost event must never stop the level.
template <typename F>
void Guarded(const std::string& eventName, F&& send) {
    try {
        // The lookup sits inside the try as well, so a std::exception from Platform::Get is logged
        // like one from the send.
        send(Platform::Get<engine::platform::AnalyticsPlatform>());
    } catch (const std::exception& e) {
        engine::Debug::LogError("Could not log the event " + eventName + ": " + e.what());
    }
}

}  // namespace

void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    // Guarded runs the lambda before it returns, so the captured references cannot outlive the
    // arguments.
    Guarded(eventName, [&](auto& analytics) { analytics.LogEvent(eventName, parameters); });
}

void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) {
    Guarded(eventName, [&](auto& analytics) { analytics.LogEvent(eventName, paramName, paramValue); });
}

void AddProgressionEvent(engine::platform::ProgressionStatus status, const std::string& progression,
                         int level, int64_t retryCount, std::optional<double> playTime) {
    Platform::Get<engine::platform::GameAnalyticsPlatform>().AddProgressionEvent(status, progression, level,
                                                                                 retryCount, playTime);
}

void SendAttributionEvent(const std::string& eventName) {
    Platform::Get<engine::platform::AttributionPlatform>().SendEvent(eventName, {});
}

int64_t CountdownPlayLevelSeconds() {
    auto value =
        Platform::Get<engine::platform::RemoteConfigPlatform>().GetValue("time_countdown_play_level");
    // An empty result becomes 0, so a caller cannot tell it from a configured 0.
    return value.LongValue().value_or(0);
}

void HideMRec() {}

void ShowRewarded(const std::string& placement, std::function<void()> onRewarded) {
    (void)onRewarded;
    engine::Debug::LogWarning("No rewarded advert can be shown for " + placement + " yet");
}

}  // namespace ServiceCalls
