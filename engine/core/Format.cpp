/*
 * Turns floating-point values into short text and expands numbered placeholders in a format
 * string. The header's Format template first turns its arguments into strings through the
 * ToInvariant overloads, then FormatArgs copies those strings into place. Zero padding therefore
 * works on text that is parsed back into an integer. No state is kept between calls.
 */
#include "engine/core/Format.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
// Zeros are dropped only when there is a dot, so "1.50" becomes "1.5" and "2." becomes "2" while
// "100" stays whole.
std::string Trim(std::string s) {
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}
}  // namespace

std::string ToInvariant(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    std::string s(buf);
    // Exponent text skips Trim, which would turn "1.5e+10" into "1.5e+1".
    return s.find('e') == std::string::npos ? Trim(s) : s;
}

std::string ToInvariant(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    std::string s(buf);
    return s.find('e') == std::string::npos ? Trim(s) : s;
}

std::string PadNumber(long long value, int digits) {
    std::string s = std::to_string(value < 0 ? -value : value);
    while (static_cast<int>(s.size()) < digits) s.insert(s.begin(), '0');
    // The sign goes on after padding, so `digits` counts digits only: -5 with 2 gives "-05".
    return value < 0 ? "-" + s : s;
}

std::string FormatArgs(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            size_t close = format.find('}', i);
            if (close == std::string_view::npos) {
                // With no closing brace the rest of the format is copied as it stands.
                out += format.substr(i);
                break;
            }
            std::string_view spec = format.substr(i + 1, close - i - 1);
            std::string_view pad;
            if (auto colon = spec.find(':'); colon != std::string_view::npos) {
                pad = spec.substr(colon + 1);
                spec = spec.substr(0, colon);
            }
            size_t index = 0;
            bool ok = !spec.empty();
            for (char d : spec) {
                if (d < '0' || d > '9')
                    ok = false;
                else
                    index = index * 10 + (d - '0');
            }
            if (ok && index < args.size()) {
                const std::string& a = args[index];
                bool allZeros = !pad.empty() && pad.find_first_not_of('0') == std::string_view::npos;
                // "{0:00}" with "7" gives "07"; an argument such as "1.5" goes in unpadded.
                if (allZeros && !a.empty() && a.find_first_not_of("-0123456789") == std::string::npos)
                    out += PadNumber(std::stoll(a), static_cast<int>(pad.size()));
                else
                    out += a;
            } else {
                // A bad or out-of-range index leaves the placeholder visible: "{3}" with two
                // arguments prints "{3}".
                out += format.substr(i, close - i + 1);
            }
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

std::string FormatMinutesSeconds(double totalSeconds) {
    // Negative spans count as zero and fractions are cut: 3725.9 becomes 3725, which gives
    // "02:05".
    long long s = static_cast<long long>(std::floor(totalSeconds < 0 ? 0 : totalSeconds));
    return PadNumber((s / 60) % 60) + ":" + PadNumber(s % 60);
}

}  // namespace engine
