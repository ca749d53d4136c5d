// The desktop program: a 720x1280 portrait window (scaled to fit) with the mouse as the finger, or the
// same frame loop headless (--headless) on the software renderer.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "app/AppOptions.h"
#include "content/Startup.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FacilityHooks.h"

namespace {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/minigames";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/minigames";
    return "./data";
}

constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;

}  // namespace

int main(int argc, char** argv) {
    app::AppOptions options;
    std::string error;
    if (!app::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", app::Usage());
        return 0;
    }
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    engine::Application::persistentDataPath = options.dataDir;
    engine::platform::Settings::offline = options.offline;
    engine::Application::isHeadless = options.headless;
    engine::Screen::SetSize(kScreenWidth, kScreenHeight);

    engine::Window window;
    bool windowed = !options.headless;
    if (windowed && !window.Open("Mini Games", kScreenWidth, kScreenHeight)) {
        std::fprintf(stderr, "No display (%s): running headless\n", SDL_GetError());
        windowed = false;
        engine::Application::isHeadless = true;
    }

    engine::Engine engine;
    engine::InstallFacilityHooks();
    engine::RenderSystem::Get().drawEveryFrame = windowed;
    Startup::Begin(engine);

    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    long long frames = 0;
    // The mouse is the finger; the window already gives screen pixels with the origin at the bottom left.
    std::map<int, bool> held;
    auto onPointer = [&held](int id, engine::Vector2 screen, bool down) {
        bool was = held[id];
        if (down && !was)
            engine::Input::FeedPointerDown(id, screen);
        else if (down)
            engine::Input::FeedPointerMove(id, screen);
        else if (was)
            engine::Input::FeedPointerUp(id, screen);
        held[id] = down;
    };
    while (!engine::Application::quitRequested()) {
        if (options.frames > 0 && frames >= options.frames) break;
        double dt;
        if (windowed) {
            if (!window.PumpEvents(onPointer)) engine::Application::Quit();
            auto nowT = clock::now();
            dt = std::chrono::duration<double>(nowT - last).count();
            last = nowT;
        } else {
            dt = 1.0 / engine::Application::targetFrameRate;
        }
        engine.Frame(dt);
        ++frames;
        if (windowed) {
            window.Present(engine::RenderSystem::Get().DrawnFrame());
            int target = engine::Application::targetFrameRate;
            auto frameEnd = last + std::chrono::duration<double>(1.0 / (target > 0 ? target : 60));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    int rc = 0;
    if (!options.screenshot.empty() && !engine::ScreenCapture::CaptureScreenshot(options.screenshot)) {
        std::fprintf(stderr, "Could not write %s\n", options.screenshot.c_str());
        rc = 1;
    }
    window.Close();
    SDL_Quit();
    return rc;
}
