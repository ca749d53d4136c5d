// The desktop program: a 720x1280 portrait window (scaled to fit) with the mouse as the finger, or the
// same frame loop headless (--headless) on the software renderer.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/AppOptions.h"
#include "engine/core/Core.h"
#include "engine/platform/Settings.h"

namespace {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/minigames";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/minigames";
    return "./data";
}

constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;

bool WriteClearScreenshot(const std::string& path) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 49, 77, 121, 255));
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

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

    bool windowed = !options.headless;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (windowed) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "No display (%s): running headless\n", SDL_GetError());
            windowed = false;
            engine::Application::isHeadless = true;
        } else {
            SDL_DisplayMode mode;
            int h = kScreenHeight, w = kScreenWidth;
            if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h < kScreenHeight + 80) {
                h = mode.h - 80;
                w = h * kScreenWidth / kScreenHeight;
            }
            window = SDL_CreateWindow("Mini Games", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                      SDL_WINDOW_RESIZABLE);
            renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
            if (renderer) SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
        }
    }

    engine::Engine engine;
    engine.StartGame();

    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    long long frames = 0;
    while (!engine::Application::quitRequested()) {
        if (options.frames > 0 && frames >= options.frames) break;
        double dt;
        if (windowed) {
            SDL_Event ev;
            while (SDL_PollEvent(&ev))
                if (ev.type == SDL_QUIT) engine::Application::Quit();
            auto nowT = clock::now();
            dt = std::chrono::duration<double>(nowT - last).count();
            last = nowT;
        } else {
            dt = 1.0 / engine::Application::targetFrameRate;
        }
        engine.Frame(dt);
        ++frames;
        if (windowed && renderer) {
            SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            int target = engine::Application::targetFrameRate;
            auto frameEnd = last + std::chrono::duration<double>(1.0 / (target > 0 ? target : 60));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    if (!options.screenshot.empty()) {
        if (!WriteClearScreenshot(options.screenshot)) {
            std::fprintf(stderr, "Could not write %s\n", options.screenshot.c_str());
            return 1;
        }
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
