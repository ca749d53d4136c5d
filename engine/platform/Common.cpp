// Names, conversions and helpers shared by the stand-ins and the fakes.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Consent.h"
#include "engine/platform/MobileAds.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Readiness.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Store.h"
#include "engine/store/Json.h"

namespace engine::platform {

// Holds the helpers that platform services share whichever implementation stands behind them. Enum
// values become fixed texts for logs and settings, and remote values become text and are read back
// as a bool, double or integer. Remote lookups prefer activated values over defaults. JSON text is
// flattened into a string map and an app identifier is checked before it goes into a store link.
// The bridge keeps a map from receiver and method to handler, and messages look it up only when
// they are delivered.
const char* ConsentStatusName(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    // Reached only by a value outside the enumerators. The switch has no default case, so
    // compilers that check enum switches can warn when a new enumerator lacks a name.
    return "Unknown";
}

const char* AdPrecisionName(AdPrecision p) {
    switch (p) {
        case AdPrecision::Unknown:
            return "Unknown";
        case AdPrecision::Estimated:
            return "Estimated";
        case AdPrecision::PublisherProvided:
            return "PublisherProvided";
        case AdPrecision::Precise:
            return "Precise";
    }
    return "Unknown";
}

const char* ProgressionStatusName(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "Start";
}

const char* PermissionStatusName(PermissionStatus s) {
    switch (s) {
        case PermissionStatus::Pending:
            return "Pending";
        case PermissionStatus::Allowed:
            return "Allowed";
        case PermissionStatus::Denied:
            return "Denied";
        case PermissionStatus::NotificationsBlocked:
            return "NotificationsBlocked";
    }
    return "Pending";
}

const char* DependencyStatusName(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

// ---------------------------------------------------------------------------------------------------------
// Remote values

namespace {
// The character goes through unsigned char because std::tolower is undefined for negative values,
// which plain char can give for non-ASCII bytes.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
template <typename T>
std::optional<T> ParseWhole(const std::string& s) {
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole text: "12" converts, while "12abc", " 12", an empty text and
    // an out-of-range number give nothing. from_chars skips no leading spaces and ignores the
    // locale.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}
}  // namespace

// A key nobody set reads as the type's zero; a set text that does not convert reads as nothing.
std::optional<bool> ConfigValue::BooleanValue() const {
    if (source == ValueSource::Static) return false;
    // Case is ignored, so "Yes" reads as true. An empty set text reads as false here, whereas the
    // number readers give nothing for it.
    std::string t = Lower(text);
    for (const char* s : {"1", "true", "t", "yes", "y", "on"})
        if (t == s) return true;
    for (const char* s : {"0", "false", "f", "no", "n", "off", ""})
        if (t == s) return false;
    return std::nullopt;
}

std::optional<double> ConfigValue::DoubleValue() const {
    if (source == ValueSource::Static) return 0.0;
    return ParseWhole<double>(text);
}

std::optional<int64_t> ConfigValue::LongValue() const {
    if (source == ValueSource::Static) return int64_t{0};
    // A fraction is not rounded: for "3.5" parsing stops at the point, so the result is nothing,
    // though DoubleValue reads 3.5.
    return ParseWhole<int64_t>(text);
}

std::string RemoteValueText(const RemoteValue& v) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        // The JSON form keeps a whole double recognisable: 1.0 becomes "1.0", which DoubleValue
        // reads back and LongValue does not. NaN and infinities become "null", which reads as
        // nothing.
        std::string operator()(double d) const { return nlohmann::json(d).dump(); }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, v);
}

ConfigValue RemoteConfigPlatform::Lookup(const std::string& key) const {
    // Activated values win over defaults, and the source tells the caller which map answered. A
    // key in neither map gives a default-constructed ConfigValue.
    if (auto it = _active.find(key); it != _active.end()) return {it->second, ValueSource::Remote};
    if (auto it = _defaults.find(key); it != _defaults.end()) return {it->second, ValueSource::Default};
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// Attribution, store pages, the Android bridge

StringMap AttributionPlatform::ParseJsonToMap(const std::string& text) {
    StringMap out;
    std::optional<nlohmann::json> j = Json::Parse(text);
    if (!j || !j->is_object()) return out;
    // Text is copied without quotes and the rest is dumped: {"a":"x","b":2,"c":null} gives a = x,
    // b = 2 and c = null, each as text.
    for (auto& [k, v] : j->items()) out[k] = v.is_string() ? v.get<std::string>() : v.dump();
    return out;
}

std::string StorePlatform::StorePageUrl(const std::string& appIdentifier) {
    // The emptiness test comes first because front() and back() need a character. Limiting the
    // characters keeps the identifier from adding to the link's query: "com.example.game" passes,
    // while ".game", "game." and "my-game" give an empty string.
    bool valid = !appIdentifier.empty() && appIdentifier.front() != '.' && appIdentifier.back() != '.' &&
                 std::all_of(appIdentifier.begin(), appIdentifier.end(),
                             [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
    return valid ? "market://details?id=" + appIdentifier : std::string();
}

void AndroidBridge::SetReceiver(const std::string& objectName, const std::string& method, Receiver handler) {
    // A second registration for the same pair replaces the first handler.
    _receivers[{objectName, method}] = std::move(handler);
}

void AndroidBridge::RemoveReceiver(const std::string& objectName, const std::string& method) {
    _receivers.erase({objectName, method});
}

void AndroidBridge::SendMessage(const std::string& objectName, const std::string& method,
                                const std::string& text, const Timing& timing) {
    // The texts are captured by value because the delivery may outlive the caller's strings. The
    // map is searched inside the delivery, so a receiver set or removed after the send still
    // counts, and an empty handler is treated like a missing one.
    Deliver(timing, [this, objectName, method, text] {
        auto it = _receivers.find({objectName, method});
        if (it == _receivers.end() || !it->second) {
            Debug::LogWarning(Format("No receiver {0}.{1} for a plug-in message", objectName, method));
            return;
        }
        // A copy: the handler may replace its own registration.
        Receiver handler = it->second;
        handler(text);
    });
}

}  // namespace engine::platform
