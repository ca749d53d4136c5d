#pragma once
// The remote-configuration service: defaults, fetch, activation and typed reads of text values.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Time.h"
#include "engine/platform/Service.h"

namespace engine::platform {

using RemoteValue = std::variant<bool, double, int64_t, std::string>;  // a default's typed value

// How an asynchronous task ended.
enum class TaskStatus { Completed, Canceled, Faulted, NotCompleted };
// The outcome of an asynchronous task.
struct TaskResult {
    TaskStatus status = TaskStatus::Completed;
    std::string error;                                                    // for Faulted
    bool isCompleted() const { return status == TaskStatus::Completed; }  // it succeeded
    bool isCanceled() const { return status == TaskStatus::Canceled; }    // it was cancelled
    bool isFaulted() const { return status == TaskStatus::Faulted; }      // it failed (see error)
};
using TaskCallback = std::function<void(const TaskResult&)>;  // receives a task's outcome

// How the last fetch went.
enum class LastFetchStatus { Success, Failure, Pending };
// Why the last fetch failed.
enum class FetchFailureReason { Unknown, Throttled, Error };

// What the service knows of its fetches.
struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
    Time::Clock::time_point throttledEndTime{};  // when throttling ends
    Time::Clock::time_point fetchTime{};         // when the last fetch succeeded
};

// Where a value comes from.
enum class ValueSource { Static, Default, Remote };

// One value as the service keeps it: text, read in the type the caller wants. A text that does not
// convert reads as nothing, never as an exception.
struct ConfigValue {
    std::string text;                          // the value as text
    ValueSource source = ValueSource::Static;  // Static: neither the server nor the defaults have the key

    std::optional<bool> BooleanValue() const;                // as a bool, or nothing
    std::optional<double> DoubleValue() const;               // as a double, or nothing
    std::optional<int64_t> LongValue() const;                // as an integer, or nothing
    const std::string& StringValue() const { return text; }  // as text
};

// The text form the service keeps a typed value in.
std::string RemoteValueText(const RemoteValue& v);

// The remote-configuration service.
class RemoteConfigPlatform : public Service {
public:
    // Sets the values used until the server answers.
    virtual void SetDefaultsAsync(const std::map<std::string, RemoteValue>& defaults,
                                  TaskCallback done = {}) = 0;
    // Asks the server; cached values younger than `cacheExpiration` may answer instead (0: always ask).
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, TaskCallback done) = 0;
    virtual FetchInfo info() const = 0;  // what it knows of its fetches
    // Makes the last fetched values the ones GetValue answers.
    virtual void ActivateAsync(TaskCallback done = {}) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;  // the active value of a key

    static std::unique_ptr<RemoteConfigPlatform> CreateDesktop();  // the desktop stand-in

protected:
    // The store both implementations share: defaults, fetched and active server values.
    ConfigValue Lookup(const std::string& key) const;
    std::map<std::string, std::string> _defaults, _fetched, _active;
    FetchInfo _info;
};

}  // namespace engine::platform
