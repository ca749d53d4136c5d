/*
 * Keeps the current and previous game state, storing both before the change is announced so that
 * handlers can read them or change the state again.
 */
#include "core/GameManager.h"

#include "engine/input/Input.h"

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
    // One finger at a time.
    engine::Input::SetMultiTouchEnabled(false);
    engine::Application::targetFrameRate = 60;
}
