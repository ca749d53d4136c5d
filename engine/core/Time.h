#pragma once
// The two clocks: real (unscaled) time and game (scaled) time.
#include <chrono>
#include <functional>

namespace engine {

class Time {
public:
    static float deltaTime();                               // scaled, capped at maximumDeltaTime
    static float unscaledDeltaTime();                       // real
    static float time();                                    // scaled seconds since start
    static float unscaledTime();                            // real seconds since start
    static double timeAsDouble();                           // scaled seconds, in double
    static double unscaledTimeAsDouble();                   // real seconds, in double
    static float timeScale();                               // how fast game time runs (0: frozen)
    static void SetTimeScale(float scale);                  // sets it; below 0 counts as 0
    static long long frameCount();                          // frames run so far
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;  // the cap on one frame's deltaTime

    // Wall-clock "now"; tests inject their own.
    using Clock = std::chrono::system_clock;
    static Clock::time_point Now();  // the wall clock now (or the injected one)
    // Injects the wall clock (empty: the system's).
    static void SetNowProvider(std::function<Clock::time_point()> provider);
};

// Program-wide facts and settings.
class Application {
public:
    static int targetFrameRate;  // frames a second the window aims at
    static bool isHeadless;      // no window: tests and tools
    // Where saved data lives (the data folder).
    static std::string persistentDataPath;
    // Where the game's content (level records, remote defaults, texts) is read from.
    static std::string contentPath;
    static std::string version;     // the game's version string
    static std::string identifier;  // the game's bundle identifier
    static void Quit();             // asks the main loop to end
    static bool quitRequested();    // whether Quit was called
};

}  // namespace engine
