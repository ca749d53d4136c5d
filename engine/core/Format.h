#pragma once
// Invariant-culture text formatting: composite "{0}" formats, the "00" custom number format and mm:ss.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The value as invariant-culture text: a dot for the decimal point, 7 significant digits (15 for double).
std::string ToInvariant(float v);
std::string ToInvariant(double v);
// The same for integers and text: as they are.
inline std::string ToInvariant(int v) {
    return std::to_string(v);
}
inline std::string ToInvariant(long long v) {
    return std::to_string(v);
}
inline std::string ToInvariant(const std::string& v) {
    return v;
}
inline std::string ToInvariant(std::string_view v) {
    return std::string(v);
}
inline std::string ToInvariant(const char* v) {
    return v;
}

// Format with the arguments already turned into text.
std::string FormatArgs(std::string_view format, const std::vector<std::string>& args);

// String.Format-style composite formatting with "{0}", "{1}", ... and "{0:00}" for zero padding.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatArgs(format, std::vector<std::string>{ToInvariant(args)...});
}

// The custom numeric format "00": at least `digits` digits, zero padded.
std::string PadNumber(long long value, int digits = 2);

// A time span as "mm:ss": minutes 0-59 (hours dropped), seconds 0-59.
std::string FormatMinutesSeconds(double totalSeconds);

}  // namespace engine
