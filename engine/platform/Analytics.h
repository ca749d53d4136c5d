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

struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};

class AnalyticsPlatform : public Service {
public:
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    static std::unique_ptr<AnalyticsPlatform> CreateDesktop();
};

enum class ProgressionStatus { Start, Complete, Fail };
const char* ProgressionStatusName(ProgressionStatus s);

class GameAnalyticsPlatform : public Service {
public:
    virtual void Initialize() = 0;
    virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression, int level,
                                     int64_t retryCount, std::optional<double> playTime = std::nullopt) = 0;

    static std::unique_ptr<GameAnalyticsPlatform> CreateDesktop();
};

}  // namespace engine::platform
