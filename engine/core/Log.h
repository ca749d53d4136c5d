#pragma once
// The engine log: info, warning and error lines with an optional context object, sent to pluggable sinks
// (stderr on the desktop, a capture buffer in tests).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogType { Log, Warning, Error };  // how serious a log line is

// One log line as the sinks see it.
struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string context;  // the context object's name, or empty
};

class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);  // an info line
    // A warning line.
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);  // an error line
    // A line of any type.
    static void Write(LogType type, std::string_view message, const Object* context = nullptr);

    using Sink = std::function<void(const LogEntry&)>;  // receives every line
    // Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);  // stops a sink
    // Whether the default stderr sink writes (tests switch it off and capture instead).
    static void SetStderrEnabled(bool enabled);
};

// Collects log entries while alive; tests assert on them.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return _entries; }  // the lines so far, in order
    bool Contains(std::string_view text) const;                        // whether some line contains `text`
    bool Contains(LogType type, std::string_view text) const;          // the same, among lines of one type
    int Count(std::string_view text) const;                            // how many lines contain `text`
    int CountOf(LogType type) const;                                   // how many lines of one type
    void Clear() { _entries.clear(); }                                 // forgets the lines so far

private:
    std::vector<LogEntry> _entries;
    int _token;
};

}  // namespace engine
