#pragma once
// The two clocks: real (unscaled) time and game (scaled) time.
#include <chrono>
#include <functional>

namespace engine {

class Time {
public:
    static float deltaTime();          // scaled, capped at maximumDeltaTime
    static float unscaledDeltaTime();  // real
    static float time();               // scaled seconds since start
    static float unscaledTime();       // real seconds since start
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long long frameCount();
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    // Wall-clock "now"; tests inject their own.
    using Clock = std::chrono::system_clock;
    static Clock::time_point Now();
    static void SetNowProvider(std::function<Clock::time_point()> provider);
};

// Program-wide facts and settings.
class Application {
public:
    static int targetFrameRate;
    static bool isHeadless;
    // Where saved data lives (the data folder).
    static std::string persistentDataPath;
    // Where the game's content (level records, remote defaults, texts) is read from.
    static std::string contentPath;
    static std::string version;
    static std::string identifier;
    static void Quit();
    static bool quitRequested();
};

}  // namespace engine
