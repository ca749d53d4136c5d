/*
 * Gives each test a fresh engine with a fixed random seed, a hand-driven clock, a captured log and
 * its own data folder, and undoes this afterwards. Step is the one place that runs frames and
 * moves the wall clock; the timed waits and scene loading go through it, so both clocks advance
 * together.
 */
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/render/Screen.h"
#include "engine/ui/FacilityHooks.h"

namespace testing_support {

void EngineFixture::SetUp() {
    // Tests never open a real window or sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The final 0 keeps a value already in the environment, so a driver chosen outside wins.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Debug::SetStderrEnabled(false);
    _log = std::make_unique<engine::LogCapture>();
    engine::Random::InitState(12345);
    engine::MainThread::Clear();
    now = engine::Time::Clock::time_point{} + std::chrono::hours(24 * 365 * 56);  // a fixed day in 2026
    // Reads the member on each call, so a test that moves `now` is seen at once. It captures this
    // fixture, which is why TearDown must clear it.
    engine::Time::SetNowProvider([this] { return now; });
    engine::Application::isHeadless = true;
    engine::Screen::Reset();
    // Every test saves into a folder of its own, removed afterwards.
    char pattern[] = "/tmp/minigames-test-XXXXXX";
    // When no folder can be made, dataDir stays empty and TearDown has nothing to remove.
    if (char* dir = mkdtemp(pattern)) dataDir = dir;
    engine::Application::persistentDataPath = dataDir;
    _engine = std::make_unique<engine::Engine>();
    engine::InstallFacilityHooks();
}

void EngineFixture::TearDown() {
    // The engine goes first, while the clock, the data folder and the log it may still use exist.
    _engine.reset();
    engine::Time::SetNowProvider(nullptr);
    if (!dataDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    if (HasFailure()) {
        for (auto& e : _log->entries())
            std::fprintf(stderr, "[log] %s%s\n",
                         e.type == engine::LogType::Error     ? "error: "
                         : e.type == engine::LogType::Warning ? "warning: "
                                                              : "",
                         e.message.c_str());
    }
    _log.reset();
    engine::Debug::SetStderrEnabled(true);
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _engine->Frame(kFrameTime);
        // The cast drops the fraction: a frame adds 16666 µs, so 60 frames move `now` by 999960
        // µs, just under a second.
        now += std::chrono::microseconds(static_cast<long long>(kFrameTime * 1e6));
    }
}

void EngineFixture::StepSeconds(double seconds, bool gameClock) {
    if (!gameClock) {
        // Rounds up to whole frames: 0.02 s is 1.2 frames and runs 2. The tiny subtraction stops a
        // rounding error just above a whole number from adding a frame.
        int frames = static_cast<int>(std::ceil(seconds / kFrameTime - 1e-9));
        Step(frames);
        return;
    }
    double start = _engine->time();
    for (int i = 0; i < 1000000 && _engine->time() - start < seconds - 1e-9; ++i) {
        // A clock frozen from the start gives up after 601 frames; one that freezes later than
        // that stops the loop at once.
        if (_engine->timeScale() <= 0 && i > 600) break;
        Step();
    }
}

bool EngineFixture::LoadScene(const std::string& name) {
    auto op = engine::SceneManager::LoadSceneAsync(name);
    if (!op) return false;
    bool ok = StepUntil([&] { return op->isDone(); }, 600);
    Step();  // the new scene's Start pass
    return ok;
}

void EngineFixture::ExpectLog(const std::string& text) {
    EXPECT_TRUE(_log->Contains(text)) << "expected a log line containing \"" << text << "\"";
}
void EngineFixture::ExpectNoLog(const std::string& text) {
    EXPECT_FALSE(_log->Contains(text)) << "unexpected log line containing \"" << text << "\"";
}
void EngineFixture::ExpectNoErrors() {
    for (auto& e : _log->entries())
        EXPECT_NE(e.type, engine::LogType::Error) << "unexpected error: " << e.message;
}

}  // namespace testing_support
