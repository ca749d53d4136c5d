/*
 * Fans each log line out to stderr and to registered sinks. The three level methods funnel into
 * Write, which builds one LogEntry and calls the sinks in the order they were added. The sink
 * list, token counter and stderr switch are shared by all callers behind one mutex.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Object.h"

namespace engine {

namespace {
struct SinkList {
    std::mutex mutex;
    std::vector<std::pair<int, Debug::Sink>> sinks;
    int next = 1;
    bool stderrEnabled = true;
};
// Built on first use, so logging also works from the constructors of other static objects.
SinkList& Sinks() {
    static SinkList s;
    return s;
}
const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Warning:
            return "warning: ";
        case LogType::Error:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

void Debug::Write(LogType type, std::string_view message, const Object* context) {
    LogEntry e{type, std::string(message), context ? context->name() : std::string()};
    auto& s = Sinks();
    std::vector<std::pair<int, Sink>> copy;
    bool toStderr;
    {
        // Sinks run from a copy after the lock is released, because the mutex is not recursive: a
        // sink that logs or adds a sink would otherwise deadlock. One added during a Write gets
        // its first line from the next Write.
        std::lock_guard lock(s.mutex);
        copy = s.sinks;
        toStderr = s.stderrEnabled;
    }
    if (toStderr) {
        if (e.context.empty())
            std::fprintf(stderr, "%s%s\n", Prefix(type), e.message.c_str());
        else
            std::fprintf(stderr, "%s%s (%s)\n", Prefix(type), e.message.c_str(), e.context.c_str());
    }
    for (auto& [token, sink] : copy) sink(e);
}

void Debug::Log(std::string_view m, const Object* c) {
    Write(LogType::Log, m, c);
}
void Debug::LogWarning(std::string_view m, const Object* c) {
    Write(LogType::Warning, m, c);
}
void Debug::LogError(std::string_view m, const Object* c) {
    Write(LogType::Error, m, c);
}

int Debug::AddSink(Sink sink) {
    auto& s = Sinks();
    std::lock_guard lock(s.mutex);
    // Tokens count up from 1 and are not reused after removal, so an old token cannot remove a
    // newer sink.
    int t = s.next++;
    s.sinks.emplace_back(t, std::move(sink));
    return t;
}

void Debug::RemoveSink(int token) {
    auto& s = Sinks();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](auto& p) { return p.first == token; });
}

void Debug::SetStderrEnabled(bool enabled) {
    auto& s = Sinks();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}

LogCapture::LogCapture() {
    // The sink keeps `this`, so the capture must stay at one address until its destructor
    // unregisters it.
    _token = Debug::AddSink([this](const LogEntry& e) { _entries.push_back(e); });
}
LogCapture::~LogCapture() {
    Debug::RemoveSink(_token);
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}
bool LogCapture::Contains(LogType type, std::string_view text) const {
    for (auto& e : _entries)
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    return false;
}
// Counts lines, not occurrences: "a a" counts once for "a".
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& e : _entries)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}
int LogCapture::CountOf(LogType type) const {
    int n = 0;
    for (auto& e : _entries)
        if (e.type == type) ++n;
    return n;
}

}  // namespace engine
