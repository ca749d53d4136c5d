#pragma once
// Engine facilities (physics, input, tweens, rendering, layout) plug into the frame through systems.
namespace engine {

class Scene;

enum class FramePhase {
    DrainQueue,  // 1. after the main-thread queue ran
    PollInput,   // 2.
    Physics,     // 4. fixed steps and their callbacks
    Tweens,      // 8. scaled, then unscaled
    Render,      // 10.
    Layout,      // 12. for the next frame
};

// A facility's per-engine part; Engine::GetSystem makes it on first use.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnPhase(FramePhase) {}  // called in each frame phase
    // Before the old scene's objects get their destroy hooks.
    virtual void OnSceneUnloading(Scene&) {}
    // After a new scene was built and woken.
    virtual void OnSceneActivated(Scene&) {}
};

}  // namespace engine
