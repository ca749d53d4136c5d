#pragma once
// Runs one visit of a level: counts the play, sends the start and completion events, switches the level
// on at the first touch, pauses and resumes with the game state, ends the level once through GameWin (or
// GameSkip) and runs the end sequence that captures the screen for the level-complete popup.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/ExecutionOrder.h"
#include "core/GameManager.h"
#include "core/ILevelPanel.h"
#include "core/Singleton.h"
#include "engine/render/Texture2D.h"

class DataManager;

class GameController : public Singleton<GameController> {
public:
    static constexpr const char* kTypeName = "GameController";

    // Set in the scene
    engine::Ref<engine::Transform> _capturePoint;  // the result picture is centred on its height
    float _delayTimeShowComplete = 0.0f;
    // Where the level's panel is taken from at start: the level scene binds the user interface's lookup
    // of its gameplay panel here.
    std::function<ILevelPanel*()> findGameplayPanel;

    int ExecutionOrder() const override { return ExecutionOrder::GameController; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Ends the level as won; every call after the first is ignored.
    void GameWin();
    // Ends the level as skipped (one star). Once the level has ended it changes nothing.
    void GameSkip();
    // No level clock runs, so there is nothing to stop.
    void StopCountdown() {}

    int CurrentStar() const { return _currentStar; }
    bool IsFinished() const { return _isFinished; }
    bool IsSkipped() const { return _isSkipped; }
    int64_t RetryCount() const { return _retryCount; }

private:
    void HandleGameStateChanged(GameState previous, GameState current);
    engine::Routine IECapture();
    std::shared_ptr<engine::Texture2D> CaptureScreen() const;

    engine::Ref<DataManager> _dataManager;
    engine::Ref<ILevelPanel> _gameplayPanel;
    float _currentTime = 0.0f;
    int _currentStar = 3;
    bool _isSkipped = false;
    bool _isFinished = false;
    int64_t _retryCount = 0;
    engine::Time::Clock::time_point _startTime{};
};
