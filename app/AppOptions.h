#pragma once
// The program's command line, and the checks made on it before the first frame.
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    long long frames = 0;  // 0: until closed (headless defaults to 600)
    std::string screenshot;
    std::string dataDir;
    bool offline = false;       // the outside services behave as with no network
    bool softwareDraw = false;  // the window shows the software frame even with an accelerated renderer
    bool help = false;
};

// Frames a headless run takes when none are given.
inline constexpr long long kHeadlessFrames = 600;

// Reads the arguments; false with `error` set on a bad one.
bool ParseOptions(int argc, char** argv, AppOptions& out, std::string& error);
// The usage text that --help prints.
const char* Usage();

// Whether a window can be shown: a display is named (X11 or Wayland) and SDL's video driver is not one of
// its windowless ones. A null driver means it was not asked yet.
bool HasDisplay(const char* x11Display, const char* waylandDisplay, const char* videoDriver = nullptr);

// Empty when a screenshot can be written to `path`, else what stands in the way.
std::string ScreenshotPathProblem(const std::string& path);

// Empty when `dir` can hold the saved data (made if missing), else what stands in the way.
std::string DataDirProblem(const std::string& dir);

}  // namespace app
