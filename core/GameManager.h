#pragma once
// The global game state, the shared switch between the level flow, the popups and the services.
#include "core/ExecutionOrder.h"
#include "core/Singleton.h"

enum class GameState : int32_t { None = 0, Start = 1, Playing = 2, Pausing = 3, Finish = 4 };

class GameManager : public Singleton<GameManager> {
public:
    static constexpr const char* kTypeName = "GameManager";
    static inline engine::Event<GameState, GameState> OnGameStateChanged;  // (previous, current)

    GameState CurrentState() const { return _currentState; }
    GameState PreviousState() const { return _previousState; }
    void UpdateState(GameState state);

    void Start() override;
    int ExecutionOrder() const override { return ExecutionOrder::GameManager; }

private:
    GameState _currentState = GameState::None;
    GameState _previousState = GameState::None;
};
