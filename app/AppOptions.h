#pragma once
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    long long frames = 0;  // 0: until closed (headless defaults to 600)
    std::string screenshot;
    std::string dataDir;
    bool offline = false;  // the outside services behave as with no network
    bool help = false;
};

bool ParseOptions(int argc, char** argv, AppOptions& out, std::string& error);
const char* Usage();

}  // namespace app
