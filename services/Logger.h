#pragma once
// Diagnostic hooks that write nothing; callers must not depend on any output.
#include <string_view>
#include <vector>

struct Parameter;

class Logger {
public:
    static void Log(std::string_view) {}
    template <typename P>
    static void LogEvent(std::string_view, const std::vector<P>&) {}
    static void LogEvent(std::string_view) {}
};
