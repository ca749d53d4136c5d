// The desktop program: a 720x1280 portrait window (scaled to fit) with the mouse as the finger, drawn
// through an accelerated renderer where there is one, or the same frame loop headless (--headless) on the
// software renderer.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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
#include "engine/store/SaveStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FacilityHooks.h"
#include "engine/ui/ScrollRect.h"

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
    // Problems with what was asked are told before the first frame, once.
    if (!options.screenshot.empty()) {
        if (std::string problem = app::ScreenshotPathProblem(options.screenshot); !problem.empty()) {
            std::fprintf(stderr, "Cannot write the screenshot %s: %s\n", options.screenshot.c_str(),
                         problem.c_str());
            return 2;
        }
    }
    // The store then keeps this run's progress in memory and the game shows the same line on screen.
    // The store says "Progress can't be saved: …" on stderr and on screen, once.
    if (std::string problem = app::DataDirProblem(options.dataDir); !problem.empty())
        engine::SaveStore::SetFolderProblem(problem);
    engine::Application::persistentDataPath = options.dataDir;
    engine::platform::Settings::offline = options.offline;
    engine::Screen::SetSize(kScreenWidth, kScreenHeight);

    engine::Window window;
    bool windowed = !options.headless;
    if (windowed && !app::HasDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"))) {
        windowed = false;
    } else if (windowed) {
        // SDL falls back to a windowless driver rather than fail when it finds no display.
        windowed = window.Open("Mini Games", kScreenWidth, kScreenHeight, options.softwareDraw) &&
                   app::HasDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                                   SDL_GetCurrentVideoDriver());
        if (!windowed) window.Close();
    }
    if (!windowed && !options.headless) {
        // No display: the same run headless, ending on a screenshot to look at.
        if (options.frames == 0) options.frames = app::kHeadlessFrames;
        if (options.screenshot.empty()) options.screenshot = options.dataDir + "/screenshot.png";
        std::fprintf(stderr, "No display: running headless for %lld frames\n", options.frames);
    }
    engine::Application::isHeadless = !windowed;

    engine::Engine engine;
    engine::InstallFacilityHooks();
    if (windowed && window.accelerated())
        // The window draws each frame's list itself, in the render phase while the list is good.
        engine::RenderSystem::Get().drawListHandler = [&window](const engine::DrawList& list) {
            window.Draw(list);
        };
    else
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
            // The wheel scrolls the scroll view under the pointer, as on any desktop.
            auto onWheel = [](engine::Vector2 screen, engine::Vector2 wheel) { engine::ScrollRect::ScrollAt(screen, wheel); };
            if (!window.PumpEvents(onPointer, onWheel)) engine::Application::Quit();
            auto nowT = clock::now();
            dt = std::chrono::duration<double>(nowT - last).count();
            last = nowT;
        } else {
            dt = 1.0 / engine::Application::targetFrameRate;
        }
        engine.Frame(dt);
        ++frames;
        if (windowed) {
            if (window.accelerated())
                window.PresentDrawn();
            else
                window.Present(engine::RenderSystem::Get().DrawnFrame());
            int target = engine::Application::targetFrameRate;
            auto frameEnd = last + std::chrono::duration<double>(1.0 / (target > 0 ? target : 60));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    int rc = 0;
    if (!options.screenshot.empty()) {
        // A failure is told by the engine's log.
        if (engine::ScreenCapture::CaptureScreenshot(options.screenshot))
            std::fprintf(stderr, "Screenshot written to %s\n", options.screenshot.c_str());
        else
            rc = 1;
    }
    window.Close();
    SDL_Quit();
    return rc;
}
