#pragma once
// The desktop stand-ins' behaviour and the built-in keys and ids: content/platform/settings.json, with an
// optional "platform.json" in the data folder laid over it (a JSON merge patch). Keys and ids are read
// from here, never written in code, and never logged.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine::platform {

class Settings {
public:
    // Where the stand-ins' content lives (the build points it at the source tree's content/platform).
    static std::string contentDir;
    // No network: reachability answers NotReachable and the stand-ins answer with network errors.
    static bool offline;

    // The merged settings, read on first use and again when the data folder changes. Missing or bad files
    // give an empty object with a warning.
    static const nlohmann::json& Get();
    static void Reload();  // reads the files again

    // Reads by JSON pointer ("/attribution/devKey"); a missing or wrongly typed value gives the fallback.
    static std::string Text(const std::string& pointer, const std::string& fallback = "");
    // A number, or the fallback.
    static double Number(const std::string& pointer, double fallback = 0);
    static bool Flag(const std::string& pointer, bool fallback = false);  // a bool, or the fallback
    static nlohmann::json Value(const std::string& pointer);              // any value, null when absent
    // The texts of an array (other entries skipped); empty when absent.
    static std::vector<std::string> TextList(const std::string& pointer);

    // Reads a JSON file; nullopt-like `discarded` when absent or unreadable (a warning names the file).
    static nlohmann::json ReadFile(const std::string& path, bool warnIfMissing);
    // A path in the data folder.
    static std::string DataFile(const std::string& name);
    // A file name the settings give at `pointer`, to be taken inside a folder of ours: an absolute path, a
    // ".." or an empty name is refused with a warning and `fallback` used instead.
    static std::string FileName(const std::string& pointer, const std::string& fallback);
    // Replaces a file whole: written to a temporary file beside it, synced, then renamed over it, so that a
    // crash or a full disk leaves the old file or the new one, never a part. False with a warning on failure.
    static bool WriteFile(const std::string& path, const std::string& text);
    // Appends one JSON line to a log in the data folder; a failed write is warned about.
    static void AppendLine(const std::string& fileName, const nlohmann::json& line);
};

}  // namespace engine::platform
