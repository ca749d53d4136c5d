// Every playable level as a player meets it: its load from Home (the longest frame of the load, which
// builds the scene), a frame while a finger drags across it (median and 99th percentile, without drawing),
// and a frame with drawing. Levels are found from their records, so a new room joins by registering its
// scene. "Startup" gives the longest frame of the program's cold start to Home, of a visit back to Home and
// of Home scrolled by a finger with drawing. Figures are in milliseconds; `--benchmark_filter=Level12`
// picks one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/LevelScenes.h"
#include "content/Scenes.h"
#include "content/Startup.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SceneLoaderManager.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/platform/Fakes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/FacilityHooks.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// One headless run of the game, started as the program starts it and left on Home.
class Run {
public:
    Run() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Debug::SetStderrEnabled(false);
        engine::Random::InitState(12345);
        engine::Application::isHeadless = true;
        engine::Screen::Reset();
        char pattern[] = "/tmp/minigames-bench-XXXXXX";
        if (char* dir = mkdtemp(pattern)) _dataDir = dir;
        engine::Application::persistentDataPath = _dataDir;
        _engine = std::make_unique<engine::Engine>();
        engine::InstallFacilityHooks();
        _fakes = std::make_unique<engine::platform::FakeServices>();
        Startup::Begin(*_engine);
        _coldStart = StepUntil([] { return AtHome(); }, 900);
    }
    ~Run() {
        _fakes.reset();
        _engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }

    // One frame; returns its cost.
    double Frame(bool draw = false) {
        auto start = Clock::now();
        _engine->Frame(kFrame);
        if (draw) benchmark::DoNotOptimize(engine::RenderSystem::Get().DrawnFrame().pixels.data());
        return Millis(Clock::now() - start);
    }
    template <typename F>
    double StepUntil(F done, int maxFrames) {
        double longest = 0;
        for (int i = 0; i < maxFrames && !done(); ++i) longest = std::max(longest, Frame());
        return longest;
    }

    static bool AtHome() {
        return engine::SceneManager::GetActiveScene()->name() == Scenes::kHomeScene && GameManager::HasInstance() &&
               GameManager::Instance()->CurrentState() == GameState::Start &&
               !SceneLoaderManager::Instance()->IsLoading();
    }
    static bool Idle() { return !SceneLoaderManager::Instance()->IsLoading(); }

    // Opens the level from Home as its card does; returns the longest frame of the load.
    double Open(const LevelSO* level) {
        DataManager::Instance()->SaveLevelSelect(level);
        std::string name = LevelScenes::SceneName(*level);
        SceneLoaderManager::Instance()->LoadScene(name);
        double longest =
            StepUntil([&] { return engine::SceneManager::GetActiveScene()->name() == name && Idle(); }, 600);
        longest = std::max(longest, Frame());  // the new scene's Start pass
        return longest;
    }
    // Goes back to Home; returns the longest frame of the visit.
    double Home() {
        SceneLoaderManager::Instance()->LoadScene(Scenes::kHomeScene);
        return std::max(StepUntil([] { return AtHome(); }, 900), Frame());
    }
    double coldStart() const { return _coldStart; }  // the longest frame from the program's start to Home

private:
    double _coldStart = 0;
    std::string _dataDir;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::platform::FakeServices> _fakes;
};

Run* g_run = nullptr;

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void BM_Level(benchmark::State& state, const LevelSO* level) {
    std::vector<double> loads, drags, drawn;
    for (auto _ : state) {
        loads.push_back(g_run->Open(level));
        // The first touch in the middle, then a finger dragged across the screen and back, low to high.
        engine::Vector2 size{static_cast<float>(engine::Screen::width()),
                             static_cast<float>(engine::Screen::height())};
        engine::Input::FeedPointerDown(0, size * 0.5f);
        g_run->Frame();
        engine::Input::FeedPointerUp(0, size * 0.5f);
        g_run->Frame();
        engine::Input::FeedPointerDown(0, {size.x * 0.1f, size.y * 0.3f});
        g_run->Frame();
        for (int i = 0; i < 120; ++i) {
            float t = static_cast<float>(i) / 119.0f;
            float x = size.x * (0.1f + 0.8f * (i < 60 ? t * 2 : 2 - t * 2));
            engine::Input::FeedPointerMove(0, {x, size.y * (0.3f + 0.4f * t)});
            drags.push_back(g_run->Frame());
        }
        engine::Input::FeedPointerUp(0, {size.x * 0.1f, size.y * 0.7f});
        g_run->Frame();
        for (int i = 0; i < 20; ++i) drawn.push_back(g_run->Frame(true));
        g_run->Home();
    }
    state.counters["load_ms"] = Percentile(loads, 0.5);
    state.counters["drag_p50_ms"] = Percentile(drags, 0.5);
    state.counters["drag_p99_ms"] = Percentile(drags, 0.99);
    state.counters["drawn_p50_ms"] = Percentile(drawn, 0.5);
}

// Home as the player meets it after a level, then scrolled through its cards by a finger, drawn.
void BM_Startup(benchmark::State& state) {
    std::vector<double> visits, scrolls;
    for (auto _ : state) {
        visits.push_back(g_run->Home());
        engine::Vector2 size{static_cast<float>(engine::Screen::width()),
                             static_cast<float>(engine::Screen::height())};
        double longest = 0;
        for (int pass = 0; pass < 2; ++pass) {  // down the list and back up
            float from = pass == 0 ? 0.8f : 0.2f, to = pass == 0 ? 0.2f : 0.8f;
            engine::Input::FeedPointerDown(0, {size.x * 0.5f, size.y * from});
            longest = std::max(longest, g_run->Frame(true));
            for (int i = 1; i <= 40; ++i) {
                float t = static_cast<float>(i) / 40.0f;
                engine::Input::FeedPointerMove(0, {size.x * 0.5f, size.y * (from + (to - from) * t)});
                longest = std::max(longest, g_run->Frame(true));
            }
            engine::Input::FeedPointerUp(0, {size.x * 0.5f, size.y * to});
            for (int i = 0; i < 60; ++i) longest = std::max(longest, g_run->Frame(true));
        }
        scrolls.push_back(longest);
    }
    state.counters["cold_start_longest_ms"] = g_run->coldStart();
    state.counters["home_visit_longest_ms"] = Percentile(visits, 0.5);
    state.counters["home_scroll_longest_ms"] = Percentile(scrolls, 0.5);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Run run;
    g_run = &run;
    benchmark::RegisterBenchmark("Startup", BM_Startup)->Iterations(3)->Unit(benchmark::kMillisecond);
    for (const auto& level : DataManager::Instance()->LevelConfigs()) {
        if (!LevelScenes::Has(level->nameSpace)) continue;
        benchmark::RegisterBenchmark(("Level" + std::to_string(level->id) + "_" + level->nameSpace).c_str(),
                                     BM_Level, level.get())
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_run = nullptr;
    return 0;
}
