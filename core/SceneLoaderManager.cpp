#include "core/SceneLoaderManager.h"

#include "core/AdsCalls.h"

void SceneLoaderManager::LoadScene(const std::string& sceneName, std::function<void()> callback) {
    if (_beforeSwitch && IsLoading()) {
        engine::Debug::Log("A scene is loading already; " + sceneName + " is not loaded", this);
        return;
    }
    _beforeSwitch = true;
    _loadCO = StartCoroutine(IELoadScene(sceneName, std::move(callback)));
    AdsCalls::HideMRec();
}

engine::Routine SceneLoaderManager::IELoadScene(std::string sceneName, std::function<void()> callback) {
    if (_fadingTransition) co_await _fadingTransition->FadeInCompletion();
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(sceneName);
    const std::string unavailable = op ? std::string() : sceneName;
    if (!op && engine::SceneManager::GetActiveScene()->name() != _fallbackScene) {
        // The engine has logged the unknown name. Anywhere but the fallback screen, the player would be
        // left on a finished level with its buttons gone: go to the fallback screen instead.
        op = engine::SceneManager::LoadSceneAsync(_fallbackScene);
    }
    if (!op) {
        // Already there (a card whose level has no scene): uncover the screen and say so.
        _beforeSwitch = false;
        if (_fadingTransition) co_await _fadingTransition->FadeOutCompletion();
        OnSceneUnavailable(unavailable);
        co_return;
    }
    op->allowSceneActivation = false;
    while (op->progress() < 0.9f) co_await engine::WaitForNextFrame{};
    op->allowSceneActivation = true;
    co_await op;
    // From here on a new load may start (the callback often asks for one).
    _beforeSwitch = false;
    if (_fadingTransition) co_await _fadingTransition->FadeOutCompletion();
    if (callback) callback();
    if (!unavailable.empty()) OnSceneUnavailable(unavailable);
}
