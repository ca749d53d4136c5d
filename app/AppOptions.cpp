#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace app {

const char* Usage() {
    return "usage: game [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR] [--offline]\n"
           "  --headless         run without a window on the software renderer\n"
           "  --frames N         stop after N frames (headless default: 600)\n"
           "  --screenshot FILE  write the last frame as a PNG\n"
           "  --data-dir DIR     where saved data lives (default: $XDG_DATA_HOME/minigames)\n"
           "  --offline          run the outside services as with no network\n";
}

bool ParseOptions(int argc, char** argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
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
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else {
            error = "unknown option " + std::string(a);
            return false;
        }
    }
    if (out.headless && out.frames == 0) out.frames = 600;
    return true;
}

}  // namespace app
