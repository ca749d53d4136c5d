#pragma once
// An app version of two to four dot-separated non-negative integers: major.minor[.build[.revision]].
// A missing build or revision is lower than any present one, so 1.2 < 1.2.0.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

struct AppVersion {
    int major = 0;
    int minor = 0;
    int build = -1;     // -1: not given
    int revision = -1;  // -1: not given

    // Nothing (and the reason in `error`) unless the text is of that form.
    static std::optional<AppVersion> Parse(std::string_view text, std::string* error = nullptr);
    std::string ToString() const;

    auto operator<=>(const AppVersion&) const = default;
};
