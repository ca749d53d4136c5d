#pragma once
// The headless test engine: a fixed frame time of 1/60 s, seeded random streams, an injected wall clock
// and a log capture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "tests/support/ScriptedFinger.h"

namespace testing_support {

inline constexpr double kFrameTime = 1.0 / 60.0;

class EngineFixture : public ::testing::Test {
    friend class Finger;

protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `frames` frames of the fixed frame time.
    void Step(int frames = 1);
    // Runs frames until `seconds` have passed on the real clock (or on the game clock when `gameClock`);
    // a frozen game clock stops after a bounded number of frames.
    void StepSeconds(double seconds, bool gameClock = false);
    // Runs frames until `done` holds or `maxFrames` ran; returns whether it held.
    template <typename F>
    bool StepUntil(F done, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // Loads a scene by name and runs frames until it is active and started.
    bool LoadScene(const std::string& name);

    // Fails the test unless the log has a line containing `text`.
    void ExpectLog(const std::string& text);
    void ExpectNoLog(const std::string& text);
    void ExpectNoErrors();

    engine::Engine& engine() { return *_engine; }
    engine::LogCapture& log() { return *_log; }
    // The wall clock the engine sees; tests may move it.
    engine::Time::Clock::time_point now;
    // This test's own data folder (Application::persistentDataPath).
    std::string dataDir;

    // The scripted finger (finger id 0); more fingers: Finger second{this, 1}.
    Finger finger{this};

    std::unique_ptr<engine::LogCapture> _log;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace testing_support
