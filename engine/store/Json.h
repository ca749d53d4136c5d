#pragma once
// JSON on nlohmann-json for the game's records. Nothing here throws into game code: bad text is reported
// as a message and the caller's defaults stay.
//
// A record opts in with two free functions next to it, found by argument-dependent lookup:
//
//     void FromJson(const engine::Json::Value& j, PlayerData& d) {
//         engine::Json::Get(j, "sticker", d.sticker);          // missing or mistyped: keeps the default
//         engine::Json::Get(j, "levelPlayCounts", d.levelPlayCounts);
//     }
//     void ToJson(engine::Json::Value& j, const PlayerData& d) {
//         engine::Json::Put(j, "sticker", d.sticker);
//         engine::Json::Put(j, "levelPlayCounts", d.levelPlayCounts);
//     }
//
// then `Json::Read(text, record)` and `Json::Write(record)` do the rest. Fields may be bools, numbers,
// strings, vectors, maps keyed by int (written as decimal-string keys) or by string, and other records.
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::Json {

using Value = nlohmann::json;  // a parsed JSON value

// Deeper documents are refused: copying, comparing, dumping or merging a value recurses once per level, and
// tens of thousands of levels overflow the stack. No file of ours comes near it.
inline constexpr int kMaxDepth = 200;

// Parses `text`; on failure returns nothing and, when asked, the parser's message. A document nested deeper
// than kMaxDepth is refused with a warning.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);
// Compact text. Invalid UTF-8 in strings (outside input) is replaced rather than thrown on.
std::string Dump(const Value& value);

// Conversions between values and fields; false (and `out` untouched) when the value doesn't fit.
bool Convert(const Value& v, bool& out);
bool Convert(const Value& v, std::string& out);
// An integer that fits the type.
template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) bool Convert(const Value& v, T& out) {
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(u);
        return true;
    }
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<T>::max()) return false;
        } else {
            if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) return false;
        }
        out = static_cast<T>(i);
        return true;
    }
    // 40.0 is 40: some writers keep every number as a double.
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The type's range as doubles: min() is exact, and 2^digits is one past max().
        const double low = static_cast<double>(std::numeric_limits<T>::min());
        const double high = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (!(d == std::floor(d)) || d < low || d >= high) return false;
        out = static_cast<T>(d);
        return true;
    }
    return false;
}
// Any number.
template <typename T>
requires std::is_floating_point_v<T>
bool Convert(const Value& v, T& out) {
    if (!v.is_number()) return false;
    out = v.get<T>();
    return true;
}
// Lists and maps whose every item converts (declared here so records may hold them).
template <typename T>
bool Convert(const Value& v, std::vector<T>& out);
template <typename V>
bool Convert(const Value& v, std::map<int, V>& out);
template <typename V>
bool Convert(const Value& v, std::map<std::string, V>& out);
// A record with its own FromJson.
template <typename T>
requires requires(const Value& v, T& t) {
    FromJson(v, t);
}
bool Convert(const Value& v, T& out) {
    if (!v.is_object()) return false;
    FromJson(v, out);
    return true;
}

// An array whose every item converts.
template <typename T>
bool Convert(const Value& v, std::vector<T>& out) {
    if (!v.is_array()) return false;
    std::vector<T> items;
    items.reserve(v.size());
    for (const Value& e : v) {
        T item{};
        if (!Convert(e, item)) return false;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}
// Maps keep every entry that reads: one bad entry is skipped with a warning naming its key, so that a
// saved record is never reset (and then saved back) over one entry.
void WarnSkippedEntry(std::string_view key, std::string_view why);
void WarnSkippedValue(std::string_view key, const Value& unexpected);
template <typename V>
bool Convert(const Value& v, std::map<int, V>& out) {
    if (!v.is_object()) return false;
    std::map<int, V> items;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        int key = 0;
        auto [end, ec] = std::from_chars(k.data(), k.data() + k.size(), key);
        if (ec != std::errc() || end != k.data() + k.size()) {
            WarnSkippedEntry(k, "the key is not a whole number");
            continue;
        }
        V item{};
        if (!Convert(it.value(), item)) {
            WarnSkippedValue(k, it.value());
            continue;
        }
        items[key] = std::move(item);
    }
    out = std::move(items);
    return true;
}
// An object whose every value converts.
template <typename V>
bool Convert(const Value& v, std::map<std::string, V>& out) {
    if (!v.is_object()) return false;
    std::map<std::string, V> items;
    for (auto it = v.begin(); it != v.end(); ++it) {
        V item{};
        if (!Convert(it.value(), item)) {
            WarnSkippedValue(it.key(), it.value());
            continue;
        }
        items[it.key()] = std::move(item);
    }
    out = std::move(items);
    return true;
}

// Values from fields: the JSON form of a bool, a text, a number, a list, a map or a record.
inline Value Make(bool b) {
    return Value(b);
}
inline Value Make(const std::string& s) {
    return Value(s);
}
inline Value Make(const char* s) {
    return Value(s);
}
template <typename T>
requires std::is_arithmetic_v<T> Value Make(T n) {
    return Value(n);
}
// Floats as their shortest text (0.1f as 0.1, not 0.10000000149011612); it reads back to the same float.
inline Value Make(float f) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    if (ec == std::errc()) std::from_chars(buf, end, d);
    return Value(d);
}
// Lists and maps (declared here so records may hold them).
template <typename T>
Value Make(const std::vector<T>& items);
template <typename V>
Value Make(const std::map<int, V>& items);
template <typename V>
Value Make(const std::map<std::string, V>& items);
// A record through its own ToJson.
template <typename T>
requires requires(Value& v, const T& t) {
    ToJson(v, t);
}
Value Make(const T& record) {
    Value v = Value::object();
    ToJson(v, record);
    return v;
}
template <typename T>
Value Make(const std::vector<T>& items) {
    Value v = Value::array();
    for (const T& e : items) v.push_back(Make(e));
    return v;
}
template <typename V>
Value Make(const std::map<int, V>& items) {
    Value v = Value::object();
    for (const auto& [k, e] : items) {
        char buf[16];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, k);
        v[std::string(buf, end)] = Make(e);
    }
    return v;
}
template <typename V>
Value Make(const std::map<std::string, V>& items) {
    Value v = Value::object();
    for (const auto& [k, e] : items) v[k] = Make(e);
    return v;
}

// A field of an object: copied into `out` when present and of a fitting type, else `out` keeps its value.
template <typename T>
bool Get(const Value& object, std::string_view name, T& out) {
    if (!object.is_object()) return false;
    auto it = object.find(name);
    return it != object.end() && Convert(*it, out);
}
// Sets a field of an object to the JSON form of `value`.
template <typename T>
void Put(Value& object, std::string_view name, const T& value) {
    object[std::string(name)] = Make(value);
}

// Reads a record from text: fields the text lacks keep the record's defaults. Bad text logs a warning
// naming `what` and leaves the record as it was.
template <typename T>
bool Read(std::string_view text, T& record, std::string_view what = "record");
// Parses a whole text as one type (an int array, a string array...), or nothing with a warning.
template <typename T>
std::optional<T> ReadAs(std::string_view text, std::string_view what = "value");
// A record as compact text.
template <typename T>
std::string Write(const T& record) {
    return Dump(Make(record));
}

// An object to a map of texts: string members as they are, others as their JSON text.
std::optional<std::map<std::string, std::string>> ReadStringMap(std::string_view text,
                                                                std::string* error = nullptr);

// Logs the warning for text that can't be read as `what`.
void WarnUnreadable(std::string_view what, std::string_view error);

template <typename T>
bool Read(std::string_view text, T& record, std::string_view what) {
    std::string error;
    std::optional<Value> v = Parse(text, &error);
    if (!v) {
        WarnUnreadable(what, error);
        return false;
    }
    if (!v->is_object()) {
        WarnUnreadable(what, "not an object");
        return false;
    }
    FromJson(*v, record);
    return true;
}

template <typename T>
std::optional<T> ReadAs(std::string_view text, std::string_view what) {
    std::string error;
    std::optional<Value> v = Parse(text, &error);
    if (!v) {
        WarnUnreadable(what, error);
        return std::nullopt;
    }
    T out{};
    if (!Convert(*v, out)) {
        WarnUnreadable(what, "unexpected type " + std::string(v->type_name()));
        return std::nullopt;
    }
    return out;
}

}  // namespace engine::Json
