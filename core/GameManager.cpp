#include "core/GameManager.h"

void GameManager::UpdateState(GameState state) {
    if (state == _currentState) {
        engine::Debug::LogError("Something went wrong!", this);
        return;
    }
    _previousState = _currentState;
    _currentState = state;
    OnGameStateChanged(_previousState, _currentState);
}

void GameManager::Start() {
    Singleton::Start();
    engine::Application::targetFrameRate = 60;
}
