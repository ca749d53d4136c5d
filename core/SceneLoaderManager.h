#pragma once
// Loads a scene behind the curtain: cover the screen, load, uncover, then run the caller's callback. It
// lives on a persistent object, so its routine carries on across the switch.
#include <functional>
#include <string>

#include "core/ExecutionOrder.h"
#include "core/FadingInterface.h"
#include "core/Singleton.h"

class SceneLoaderManager : public Singleton<SceneLoaderManager> {
public:
    static constexpr const char* kTypeName = "SceneLoaderManager";

    // Set in the scene (may be absent: then the load runs without fades)
    engine::Ref<FadingInterface> _fadingTransition;
    // Where a load that cannot be made goes instead, so the player is never left on a finished screen.
    std::string _fallbackScene = "Home";

    // Raised once the player stands on a working screen again after a scene could not be loaded.
    static inline engine::Event<const std::string&> OnSceneUnavailable;

    // Ignored while a load runs up to its scene switch: a second tap must not start a second load. Once the
    // scene has switched (while the curtain lifts, or from the callback) a new load goes through.
    void LoadScene(const std::string& sceneName, std::function<void()> callback = {});
    bool IsLoading() const { return _loadCO.running(); }

    int ExecutionOrder() const override { return ExecutionOrder::SceneLoaderManager; }

private:
    engine::Routine IELoadScene(std::string sceneName, std::function<void()> callback);
    engine::Coroutine _loadCO;
    bool _beforeSwitch = false;  // a load runs and has not switched scenes yet
};
