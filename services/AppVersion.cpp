/*
 * Turns a text into a version and back: Parse checks each piece between the dots before it counts
 * them, and ToString leaves out the parts that were not given.
 */
#include "services/AppVersion.h"

#include <charconv>
#include <vector>

#include "engine/core/Format.h"

std::optional<AppVersion> AppVersion::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<AppVersion> {
        if (error) *error = engine::Format("'{0}' is not a version: {1}", text, why);
        return std::nullopt;
    };
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        int value = 0;
        // from_chars stops quietly at the first non-digit, so "1a" yields 1 with `end` before the
        // "a"; only the comparison of `end` catches that. A number too large for an int sets `ec`.
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Digits only: no sign, no spaces, no empty parts.
        if (part.empty() || part[0] == '-' || part[0] == '+' || ec != std::errc() ||
            end != part.data() + part.size())
            return fail("each part must be a non-negative integer");
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // "7" passes the loop and is refused here.
    if (parts.size() < 2 || parts.size() > 4) return fail("it needs two to four parts");
    AppVersion v;
    v.major = parts[0];
    v.minor = parts[1];
    if (parts.size() > 2) v.build = parts[2];
    if (parts.size() > 3) v.revision = parts[3];
    return v;
}

std::string AppVersion::ToString() const {
    std::string s = engine::Format("{0}.{1}", major, minor);
    if (build >= 0) s += engine::Format(".{0}", build);
    if (build >= 0 && revision >= 0) s += engine::Format(".{0}", revision);
    return s;
}
