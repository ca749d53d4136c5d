/*
 * Reports events and user properties to the platform's analytics service. The advert, level and
 * currency helpers turn their arguments into parameters and go through the LogEvent overloads,
 * which catch the service's exceptions so that a failed report does not interrupt the game. While
 * the manager is enabled it listens for FirebaseInitialize's OnInitDone; that signal updates the
 * play dates in the save store and sends the player's level, retention and days played.
 */
#include "services/AnalyticsManager.h"

#include <ctime>
#include <exception>
#include <limits>

#include "services/Logger.h"
#include "engine/platform/Platform.h"
#include "engine/store/SaveStore.h"
#include "services/FirebaseInitialize.h"
#include "services/ServicesTemplate.h"

using engine::platform::AnalyticsParameter;
using engine::platform::AnalyticsPlatform;
using engine::platform::Platform;

namespace {
ServicesTemplate::Registrar s_registrar("AnalyticsManager", ServicesTemplate::Order::Analytics,
                                        [](engine::GameObject* g) { g->AddComponent<AnalyticsManager>(); });

AnalyticsPlatform& Service() {
    return Platform::Get<AnalyticsPlatform>();
}

// Needs an exact overload for each type a parameter can hold. Without the bool one, true would be
// promoted to int and print as 1.
struct ValueText {
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const { return engine::ToInvariant(v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
};

using TimePoint = engine::SaveStore::TimePoint;

// The local calendar date of a time, as one comparable number.
long LocalDate(TimePoint t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    // Fills the caller's own tm, unlike localtime, whose shared buffer another thread could
    // overwrite.
    localtime_r(&tt, &tm);
    // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 give 20240305. Equal numbers
    // mean the same local day.
    return (tm.tm_year + 1900L) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------------

std::string Parameter::ToString() const {
    return paramName + ":" + std::visit(ValueText{}, paramValue);
}

// Converts only the three types the service takes. A bool or 32-bit integer gives nullopt, and the
// reason goes to `error` unless that is null.
std::optional<AnalyticsParameter> Parameter::ToFBParameter(std::string* error) const {
    if (auto* v = std::get_if<int64_t>(&paramValue)) return AnalyticsParameter{paramName, *v};
    if (auto* v = std::get_if<double>(&paramValue)) return AnalyticsParameter{paramName, *v};
    if (auto* v = std::get_if<std::string>(&paramValue)) return AnalyticsParameter{paramName, *v};
    if (error)
        *error = "the value of parameter " + paramName + " is a " +
                 (std::holds_alternative<bool>(paramValue) ? "bool" : "32-bit integer") +
                 "; send a 64-bit integer, a double or a text";
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------------

void AnalyticsManager::OnEnable() {
    Singleton<AnalyticsManager>::OnEnable();
    FirebaseInitialize::OnInitDone.Add(this, &AnalyticsManager::OnFirebaseInitialized);
}

void AnalyticsManager::OnDisable() {
    // Undone in the reverse order of OnEnable, so the listener is gone before the singleton base
    // is disabled.
    FirebaseInitialize::OnInitDone.Remove(this, &AnalyticsManager::OnFirebaseInitialized);
    Singleton<AnalyticsManager>::OnDisable();
}

// Unlike the two overloads below, this one writes nothing to Logger; checkpoint events take this
// path.
void AnalyticsManager::LogEvent(const std::string& eventName) {
    try {
        Service().LogEvent(eventName);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                const std::string& paramValue) {
    // The parameter is already part of the text, so the list passed along stays empty.
    Logger::LogEvent("[LogEvent]" + eventName + ": " + paramName + ":" + paramValue,
                     std::vector<Parameter>{});
    try {
        Service().LogEvent(eventName, paramName, paramValue);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    Logger::LogEvent(eventName, parameters);
    std::vector<AnalyticsParameter> converted;
    converted.reserve(parameters.size());
    for (const Parameter& p : parameters) {
        std::string error;
        auto fb = p.ToFBParameter(&error);
        if (!fb) {
            engine::Debug::LogError("Error logging event " + eventName + ": " + error);
            // One parameter that cannot be converted drops the whole event, so the service never
            // receives a partial one. Logger has already recorded it by then.
            return;
        }
        converted.push_back(std::move(*fb));
    }
    try {
        Service().LogEvent(eventName, converted);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Error logging event " + eventName + ": " + e.what());
    }
}

// Only the placement is sent; the error text is accepted but not reported.
void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement,
                                   const std::string& /*error*/) {
    LogEvent(eventName, std::vector<Parameter>{Parameter("placement", placement)});
}

void AnalyticsManager::LogLevelEvent(const std::string& eventName, int level, std::optional<int> failCount) {
    std::vector<Parameter> parameters{Parameter("level", std::to_string(level))};
    // Left out altogether when no count is given, so a missing count differs from a count of 0.
    // Numbers travel as text here.
    if (failCount) parameters.emplace_back("failcount", std::to_string(*failCount));
    LogEvent(eventName, parameters);
}

void AnalyticsManager::LogVirtualCurrencyEvent(const std::string& eventName, const std::string& currencyName,
                                               int64_t value,
                                               const std::optional<std::string>& additionalParam) {
    std::vector<Parameter> parameters{Parameter("virtualCurrencyName", currencyName),
                                      Parameter("value", std::to_string(value))};
    if (additionalParam) parameters.emplace_back("source", *additionalParam);
    LogEvent(eventName, parameters);
}

void AnalyticsManager::LogCheckpointEvent(int checkPoint) {
    LogEvent("check_point_" + std::to_string(checkPoint));
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    engine::Debug::Log("Setting User Property: " + name + " - " + value);
    try {
        Service().SetUserProperty(name, value);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Error setting user property " + name + ": " + e.what());
    }
}

void AnalyticsManager::OnFirebaseInitialized() {
    auto& store = engine::SaveStore::Main();
    const TimePoint now = engine::Time::Now();
    // Read before it is overwritten below, or the day comparison would always see today. On a
    // first start it falls back to now, so no new day is counted.
    const TimePoint lastTimePlay = store.GetDateTime("lastTimePlay", now);
    // The first start is recorded here, so that retention can grow past 0.
    if (!store.GetDateTime("firstTimePlay")) store.SetDateTime("firstTimePlay", now);
    const TimePoint firstTimePlay = store.GetDateTime("firstTimePlay", now);
    store.SetDateTime("lastTimePlay", now);

    // Calendar dates, not days of the month: a start a month later is another day.
    int daysPlayed = store.GetInt("days_played", 1);
    if (daysPlayed < 1) {
        engine::Debug::LogWarning("days_played holds " + std::to_string(daysPlayed) + "; counting from 1");
        daysPlayed = 1;
    }
    // Adds one for a start on a different day, however long the gap: coming back after ten days
    // raises 3 to 4, not 13.
    if (LocalDate(lastTimePlay) != LocalDate(now)) {
        if (daysPlayed < std::numeric_limits<int>::max())
            ++daysPlayed;
        else
            engine::Debug::LogWarning("days_played is at its largest; it stays there");
        store.SetInt("days_played", daysPlayed);
    }

    // In seconds: two stored times may lie further apart than the clock's nanoseconds can count.
    long long retention = 0;
    if (LocalDate(firstTimePlay) != LocalDate(now)) {
        using std::chrono::seconds;
        auto since = std::chrono::duration_cast<seconds>(now.time_since_epoch()) -
                     std::chrono::duration_cast<seconds>(firstTimePlay.time_since_epoch());
        // Whole periods of 86400 s, rounded toward zero. A first start at 23:00 and another at
        // 01:00 are 7200 s apart and give 0 despite the new date; 49 hours give 2.
        retention = since.count() / 86400;
    }

    int highLevel = store.GetInt("high_level", 0);
    // The largest int is refused because adding 1 below would overflow. A stored 4 is reported as
    // level 5, and a missing value as level 1.
    if (highLevel < 0 || highLevel == std::numeric_limits<int>::max()) {
        engine::Debug::LogWarning("high_level holds " + std::to_string(highLevel) + "; reporting level 1");
        highLevel = 0;
    }
    const int level = highLevel + 1;

    SetUserProperty("level", std::to_string(level));
    SetUserProperty("retention_type", std::to_string(retention));
    SetUserProperty("days_played", std::to_string(daysPlayed));
}
