/*
 * Static access to the current engine's clocks, plus the wall clock and program-wide settings. The
 * time getters forward to Engine::current() and fall back to fixed values when there is no engine,
 * so they can be called at any point. The wall clock and the quit flag belong to the process and
 * do not depend on an engine.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
// A function-local static is built on first use, so the provider is ready even for calls made
// during static initialization.
std::function<Time::Clock::time_point()>& NowProvider() {
    static std::function<Time::Clock::time_point()> p;
    return p;
}
bool& QuitFlag() {
    static bool q = false;
    return q;
}
}  // namespace

float Time::deltaTime() {
    return Engine::current() ? Engine::current()->deltaTime() : 0.0f;
}
float Time::unscaledDeltaTime() {
    return Engine::current() ? Engine::current()->unscaledDeltaTime() : 0.0f;
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
float Time::unscaledTime() {
    return static_cast<float>(unscaledTimeAsDouble());
}
double Time::timeAsDouble() {
    return Engine::current() ? Engine::current()->time() : 0.0;
}
double Time::unscaledTimeAsDouble() {
    return Engine::current() ? Engine::current()->unscaledTime() : 0.0;
}
float Time::timeScale() {
    // Falls back to 1, normal speed, where the other getters fall back to 0.
    return Engine::current() ? Engine::current()->timeScale() : 1.0f;
}
void Time::SetTimeScale(float s) {
    // Without an engine the value is dropped, not kept for a later one.
    if (Engine::current()) Engine::current()->SetTimeScale(s);
}
long long Time::frameCount() {
    return Engine::current() ? Engine::current()->frameCount() : 0;
}

Time::Clock::time_point Time::Now() {
    auto& p = NowProvider();
    return p ? p() : Clock::now();
}
void Time::SetNowProvider(std::function<Clock::time_point()> provider) {
    NowProvider() = std::move(provider);
}

int Application::targetFrameRate = 60;
bool Application::isHeadless = true;
std::string Application::persistentDataPath = ".";
#ifdef GAME_CONTENT_DIR
std::string Application::contentPath = GAME_CONTENT_DIR;
#else
std::string Application::contentPath = "content";
#endif
std::string Application::version = "1.0.0";
std::string Application::identifier = "com.example.minigames";
void Application::Quit() {
    QuitFlag() = true;
}
bool Application::quitRequested() {
    return QuitFlag();
}

}  // namespace engine
