/*
 * Turns the command line into an AppOptions and checks, before a run, that a window can be shown
 * and that the output paths can be used. Parsing only fills the struct; the caller passes the
 * paths it holds to the two path checks. These answer in text, an empty string meaning no problem,
 * and use the error_code forms of the filesystem calls so that a failed query becomes an answer,
 * not an exception. No state is kept between calls.
 */
#include "app/AppOptions.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <string_view>

namespace app {

const char* Usage() {
    return "usage: game [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR] [--offline]\n"
           "            [--software-draw] [--help]\n"
           "  --headless         run without a window on the software renderer (also when there is no display)\n"
           "  --frames N         stop after N frames (headless default: 600)\n"
           "  --screenshot FILE  write the last frame as a PNG\n"
           "  --data-dir DIR     where saved data lives (default: $XDG_DATA_HOME/minigames)\n"
           "  --offline          run the outside services as with no network\n"
           "  --software-draw    draw the window with the software rasteriser, not the accelerated renderer\n"
           "  --help, -h         print this text\n";
}

// Stops at the first bad argument and leaves in `out` what was read before it, so after a false
// only `error` counts. A repeated value option keeps its last value.
bool ParseOptions(int argc, char** argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves `i` on to the value, so the loop doesn't read it again as an option.
        auto value = [&](std::string& dst) {
            if (i + 1 >= argc) {
                error = "missing value for " + std::string(a);
                return false;
            }
            dst = argv[++i];
            return true;
        };
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames") {
            std::string v;
            if (!value(v)) return false;
            // from_chars stops at the first character that isn't part of the number: "12x" gives
            // 12 with `p` short of the end. A number too big for long long shows in `ec`, and "-3"
            // parses, then fails the sign test.
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out.frames);
            if (ec != std::errc() || p != v.data() + v.size() || out.frames < 0) {
                error = "--frames needs a non-negative number";
                return false;
            }
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--offline") {
            out.offline = true;
        } else if (a == "--software-draw") {
            out.softwareDraw = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else {
            error = "unknown option " + std::string(a);
            return false;
        }
    }
    // Waits for the whole line, so --headless and --frames may come in either order. An explicit
    // --frames 0 also becomes 600 here.
    if (out.headless && out.frames == 0) out.frames = kHeadlessFrames;
    return true;
}

bool HasDisplay(const char* x11Display, const char* waylandDisplay, const char* videoDriver) {
    // A variable set to an empty string counts as not set.
    bool named = (x11Display && *x11Display) || (waylandDisplay && *waylandDisplay);
    if (!named) return false;
    if (!videoDriver) return true;
    std::string_view driver = videoDriver;
    return driver != "offscreen" && driver != "dummy";
}

namespace fs = std::filesystem;

std::string ScreenshotPathProblem(const std::string& path) {
    if (path.empty()) return "no file named";
    fs::path file(path);
    std::error_code ec;
    if (fs::is_directory(file, ec)) return path + " is a folder";
    fs::path dir = file.parent_path();
    // A bare name such as "shot.png" has no parent path and lands in the working folder.
    if (dir.empty()) dir = ".";
    if (!fs::is_directory(dir, ec)) return "the folder " + dir.string() + " does not exist";
    if (access(dir.c_str(), W_OK) != 0) return "the folder " + dir.string() + " cannot be written";
    return {};
}

std::string DataDirProblem(const std::string& dir) {
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return dir + " is a file, not a folder";
    // The result is judged by the is_directory below, because create_directories also returns
    // false when the folder was already there.
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) return dir + " cannot be made" + (ec ? " (" + ec.message() + ")" : "");
    if (access(dir.c_str(), W_OK) != 0) return dir + " cannot be written";
    return {};
}

}  // namespace app
