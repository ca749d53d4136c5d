#pragma once
// The analytics service (events and user properties) and the game-analytics service (progression).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Service.h"

namespace engine::platform {

// One named value of an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};

// The analytics service.
class AnalyticsPlatform : public Service {
public:
    virtual void LogEvent(const std::string& name) = 0;  // an event without parameters
    // An event with one text parameter.
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
    // An event with several parameters.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    // A property of the player.
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    static std::unique_ptr<AnalyticsPlatform> CreateDesktop();  // the desktop stand-in
};

// Where a level progression event stands.
enum class ProgressionStatus { Start, Complete, Fail };
const char* ProgressionStatusName(ProgressionStatus s);  // "Start", "Complete" or "Fail"

// The game-analytics service.
class GameAnalyticsPlatform : public Service {
public:
    virtual void Initialize() = 0;  // starts the service
    // A level started, completed or failed, with its retries and play time.
    virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression, int level,
                                     int64_t retryCount, std::optional<double> playTime = std::nullopt) = 0;

    static std::unique_ptr<GameAnalyticsPlatform> CreateDesktop();  // the desktop stand-in
};

}  // namespace engine::platform
