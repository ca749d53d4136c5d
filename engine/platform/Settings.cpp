/*
 * Loads the platform settings from JSON, answers typed lookups in them and writes files whole or
 * line by line. Text, Number, Flag and TextList go through Value, which goes through Get. Get
 * merges two files into one static cache and keeps it until Reload or a change of data folder. Its
 * result is a reference to that cache, so a later reload changes what the reference shows.
 */
#include "engine/platform/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Json.h"

#ifndef GAME_PLATFORM_CONTENT_DIR
#define GAME_PLATFORM_CONTENT_DIR "content/platform"
#endif

namespace engine::platform {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Settings::contentDir = GAME_PLATFORM_CONTENT_DIR;
bool Settings::offline = false;

namespace {
json& Cache() {
    static json j;
    return j;
}
bool& Loaded() {
    static bool b = false;
    return b;
}
// The data folder the cache was read for: another folder reads the files again.
std::string& LoadedFor() {
    static std::string s;
    return s;
}
}  // namespace

// A discarded value differs from a file holding a plain null; callers test the type, as Get does
// with is_object.
json Settings::ReadFile(const std::string& path, bool warnIfMissing) {
    std::error_code ec;
    // With `ec` a failed lookup returns false instead of throwing, so a path that can't be
    // examined counts as missing.
    if (!fs::exists(path, ec)) {
        if (warnIfMissing) Debug::LogWarning("Platform settings file missing: " + path);
        return json(json::value_t::discarded);
    }
    if (!fs::is_regular_file(path, ec)) {
        Debug::LogWarning("Platform settings file is not a file: " + path);
        return json(json::value_t::discarded);
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Debug::LogWarning("Platform settings file can't be read: " + path);
        return json(json::value_t::discarded);
    }
    std::string error;
    std::optional<json> j = Json::Parse(text, &error);
    if (!j) {
        Debug::LogWarning("Platform settings file is not valid JSON: " + path + " (" + error + ")");
        return json(json::value_t::discarded);
    }
    return std::move(*j);
}

std::string Settings::DataFile(const std::string& name) {
    return (fs::path(Application::persistentDataPath) / name).string();
}

// Checks the name part by part: "logs/a..b" passes because no part equals "..", while "logs/../a"
// is refused. The fallback is returned unchecked, so it must itself name a file inside the folder.
std::string Settings::FileName(const std::string& pointer, const std::string& fallback) {
    std::string name = Text(pointer, fallback);
    fs::path p(name);
    // An embedded NUL would cut the name short in C calls such as open or rename.
    bool inside = !name.empty() && !p.is_absolute() && !p.has_root_name() && !p.has_root_directory() &&
                  name.find('\0') == std::string::npos;
    for (const fs::path& part : p)
        if (part == "..") inside = false;
    if (inside) return name;
    Debug::LogWarning("Platform settings: " + pointer + " must name a file inside the folder, not \"" + name +
                      "\"; using " + fallback);
    return fallback;
}

bool Settings::WriteFile(const std::string& path, const std::string& text) {
    auto fail = [&](const std::string& what, const std::string& temp) {
        Debug::LogWarning("Cannot write " + path + ": " + what + " (" + std::strerror(errno) + ")");
        if (!temp.empty()) ::unlink(temp.c_str());
        return false;
    };
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    // An error here isn't reported at once: mkstemp then fails in the absent folder and that gives
    // the warning.
    if (!parent.empty()) fs::create_directories(parent, ec);
    // mkstemp replaces the six X's in place, so `temp` holds the real name afterwards. Sharing the
    // target's folder keeps both names on one file system, as rename requires.
    std::string temp = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return fail("no temporary file", "");
    // A write may take less than it was given: with 10 bytes and a first result of 4, the next
    // call starts at byte 4 with 6 left. Empty text skips the loop and gives an empty file.
    for (size_t done = 0; done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return fail("the write failed", temp);
        }
        done += static_cast<size_t>(n);
    }
    // Synced before the rename, or a crash could leave the final name on data that never reached
    // the disk.
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("the sync failed", temp);
    }
    if (::close(fd) != 0) return fail("the close failed", temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("the rename failed", temp);
    return true;
}

const json& Settings::Get() {
    if (Loaded() && LoadedFor() == Application::persistentDataPath) return Cache();
    // Marked as loaded whatever the files give, so a missing or bad file isn't read and warned
    // about again at each lookup.
    Loaded() = true;
    LoadedFor() = Application::persistentDataPath;
    json base = ReadFile((fs::path(contentDir) / "settings.json").string(), true);
    if (!base.is_object()) base = json::object();
    json over = ReadFile(DataFile("platform.json"), false);
    // Objects merge key by key, a null removes its key and an array is replaced whole:
    // {"a":{"x":1,"y":2}} under {"a":{"x":null,"y":3}} gives {"a":{"y":3}}.
    if (over.is_object()) base.merge_patch(over);
    Cache() = std::move(base);
    return Cache();
}

// Only marks the cache stale; the files are read at the next Get.
void Settings::Reload() {
    Loaded() = false;
    Cache() = json();
}

json Settings::Value(const std::string& pointer) {
    const json& s = Get();
    json::json_pointer p;
    try {
        // A malformed pointer, such as "devKey" without its leading slash, throws here and is
        // answered with null, which sends the typed readers to their fallbacks.
        p = json::json_pointer(pointer);
    } catch (const json::exception&) {
        return json();
    }
    return s.contains(p) ? s.at(p) : json();
}

std::string Settings::Text(const std::string& pointer, const std::string& fallback) {
    json v = Value(pointer);
    return v.is_string() ? v.get<std::string>() : fallback;
}

double Settings::Number(const std::string& pointer, double fallback) {
    json v = Value(pointer);
    // Integers count as numbers too: 3 gives 3.0, but the text "3" gives the fallback.
    return v.is_number() ? v.get<double>() : fallback;
}

std::vector<std::string> Settings::TextList(const std::string& pointer) {
    std::vector<std::string> out;
    json v = Value(pointer);
    if (v.is_array())
        for (auto& e : v)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

bool Settings::Flag(const std::string& pointer, bool fallback) {
    json v = Value(pointer);
    return v.is_boolean() ? v.get<bool>() : fallback;
}

void Settings::AppendLine(const std::string& fileName, const json& line) {
    // Said once until a write works again: a full disk would otherwise say it on every event.
    static std::string warnedFor;
    std::error_code ec;
    fs::create_directories(Application::persistentDataPath, ec);
    const std::string path = DataFile(fileName);
    std::ofstream out(path, std::ios::app);
    // Indent -1 keeps the record on one line, and `replace` swaps invalid UTF-8 for a substitute
    // character where the default handler would throw.
    if (out) out << line.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
    // Flushed before the check below, since a full disk may show only once the buffer is written
    // out.
    if (out) out.flush();
    if (out) {
        warnedFor.clear();
        return;
    }
    if (warnedFor != path) Debug::LogWarning("Cannot write to " + path + "; events are not being logged");
    warnedFor = path;
}

}  // namespace engine::platform
