#pragma once
// The one door to the analytics service. Every send is guarded: a failure is logged and never reaches
// the caller. The user properties go out once per run, when the platform is ready.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/Singleton.h"
#include "engine/platform/Analytics.h"

// One name-value pair of an event. The service takes 64-bit integers, doubles and texts; a 32-bit integer
// or a bool is kept as given and refused when the event is sent, so pass counts as int64_t.
struct Parameter {
    using Value = std::variant<int64_t, double, std::string, int32_t, bool>;

    std::string paramName;
    Value paramValue;

    Parameter(std::string name, Value value) : paramName(std::move(name)), paramValue(std::move(value)) {}
    Parameter(std::string name, const char* value)
        : paramName(std::move(name)), paramValue(std::string(value)) {}

    // "name:value"
    std::string ToString() const;
    // The service's parameter; nothing (and `error` says why) for a value type the service does not take.
    std::optional<engine::platform::AnalyticsParameter> ToFBParameter(std::string* error = nullptr) const;
};

// Event names of the core's level and currency events.
namespace AnalyticsEvent {
inline constexpr const char* LEVEL_START = "level_start";
inline constexpr const char* LEVEL_COMPLETE = "level_complete";
inline constexpr const char* LEVEL_FAIL = "level_fail";
inline constexpr const char* EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
inline constexpr const char* SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
}  // namespace AnalyticsEvent

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    static constexpr const char* kTypeName = "AnalyticsManager";

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters);
    // "placement" only; `error` is not sent.
    void LogAdsEvent(const std::string& eventName, const std::string& placement,
                     const std::string& error = {});
    void LogLevelEvent(const std::string& eventName, int level, std::optional<int> failCount = std::nullopt);
    void LogVirtualCurrencyEvent(const std::string& eventName, const std::string& currencyName, int64_t value,
                                 const std::optional<std::string>& additionalParam = std::nullopt);
    void LogCheckpointEvent(int checkPoint);
    void SetUserProperty(const std::string& name, const std::string& value);

    // Sets "level", "retention_type" and "days_played" from the saved play dates.
    void OnFirebaseInitialized();

    void OnEnable() override;
    void OnDisable() override;
};
