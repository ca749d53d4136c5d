/*
 * Runs one level from its first touch to the result panel. Start sets up the countdown and reports
 * the level as begun; a press in Update moves the game to Playing, and the state handler then
 * follows pauses and resumes. GameWin, which GameSkip also goes through, closes the level once: it
 * saves the stars, reports the play time and starts IECapture. That routine completes or skips the
 * level, takes a picture of the screen and hands it to the panel. `_currentStar`, `_isSkipped` and
 * `_isFinished` carry the outcome between these steps.
 */
#include "core/GameController.h"

#include <optional>
#include <string>
#include <vector>

#include "core/AdsCalls.h"
#include "core/AudioController.h"
#include "core/DataManager.h"
#include "core/DragController.h"
#include "core/LevelController.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteConfigControl.h"

using engine::platform::Platform;
using engine::platform::ProgressionStatus;

namespace {

// Both names of each event carry the same values.
void LogTwice(const std::string& eventName, const std::vector<Parameter>& parameters) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    analytics->LogEvent(eventName, parameters);
    analytics->LogEvent(eventName + "_1", parameters);
}

void AddProgression(ProgressionStatus status, const std::string& name, int level, int64_t retryCount,
                    std::optional<double> playTime = std::nullopt) {
    Platform::Get<engine::platform::GameAnalyticsPlatform>().AddProgressionEvent(status, name, level,
                                                                                 retryCount, playTime);
}

// Empty without a data manager or a selected level, so the events still go out, just with no name.
std::string LevelName(const DataManager* data) {
    const LevelSO* level = data ? data->CurrentGame() : nullptr;
    return level ? level->levelName : std::string();
}

}  // namespace

void GameController::Start() {
    Singleton::Start();
    _currentTime = static_cast<float>(
        RemoteConfigControl::Instance()->GetValue(EnumRemoteVariable::time_countdown_play_level).AsLong());

    if (findGameplayPanel) _gameplayPanel = findGameplayPanel();
    if (_gameplayPanel)
        _gameplayPanel->UpdateTimeRemaining(_currentTime);
    else
        engine::Debug::LogError("The level scene has no gameplay panel", this);

    DataManager* data = DataManager::Instance();
    _dataManager = data;
    data->SaveLevelPlayCount(_retryCount);

    std::string name = LevelName(data);
    std::string level = std::to_string(data->CurrentLevel());
    LogTwice("Game_Start", {Parameter("GameName", name), Parameter("RetryCount", _retryCount)});
    LogTwice("Level_Start", {Parameter("Level", level), Parameter("RetryCount", _retryCount)});
    AddProgression(ProgressionStatus::Start, name, data->CurrentLevel(), _retryCount);
    AdsCalls::HideMRec();
}

void GameController::OnEnable() {
    Singleton::OnEnable();
    GameManager::OnGameStateChanged.Add(this, &GameController::HandleGameStateChanged);
}

void GameController::OnDisable() {
    Singleton::OnDisable();
    GameManager::OnGameStateChanged.Remove(this, &GameController::HandleGameStateChanged);
}

void GameController::Update() {
    Singleton::Update();
    // Any finger on the screen counts, on a button too: the press starts the level, the release then
    // clicks the button.
    if (!engine::Input::GetMouseButton(0)) return;
    GameManager* game = GameManager::Instance();
    GameState state = game->CurrentState();
    // Once the state is Playing this returns, so a finger held down over many frames starts the
    // level only once.
    if (state != GameState::Start && state != GameState::None) return;
    game->UpdateState(GameState::Playing);
    LevelController::Instance()->StartLevel();
}

void GameController::HandleGameStateChanged(GameState previous, GameState current) {
    switch (current) {
        case GameState::Pausing: {
            engine::Time::SetTimeScale(0);
            AudioController* audio = AudioController::Instance();
            // A second pause must not note the muted level as the one to come back to.
            if (!audio->isSFXPaused()) audio->PauseSFX();
            DragController::Instance()->EnableSelect(false);
            break;
        }
        case GameState::Playing:
            if (previous == GameState::Pausing) {
                engine::Time::SetTimeScale(1);
                AudioController::Instance()->ResumeSFX();
                // GameWin has switched selection off, and closing a pause after it must not bring
                // dragging back.
                if (!_isFinished) DragController::Instance()->EnableSelect(true);
            } else {
                // A fresh start, not a resume: resetting the start time after a pause would drop
                // the time played before it.
                _currentStar = 3;
                _startTime = engine::Time::Now();
            }
            break;
        case GameState::Finish:
            // Undoes what a pause did to time and sound, but leaves selection as it is.
            engine::Time::SetTimeScale(1);
            AudioController::Instance()->ResumeSFX();
            break;
        case GameState::None:
        case GameState::Start:
            break;
    }
}

void GameController::GameWin() {
    if (_isFinished) return;
    _isFinished = true;
    DragController::Instance()->EnableSelect(false);

    // The fallback covers a win that comes before Start has stored the manager.
    DataManager* data = _dataManager ? _dataManager.get() : DataManager::Instance();
    data->SaveLevelComplete(_currentStar);
    double playTime = std::chrono::duration<double>(engine::Time::Now() - _startTime).count();

    std::string name = LevelName(data);
    // Also decides below whether the level is reported as passed: with 12 as the highest level, 5,
    // 10 and 12 are reported and 7 is not.
    int number = data->CurrentLevel();
    std::string level = std::to_string(number);
    LogTwice("Game_Completed", {Parameter("GameName", name), Parameter("PlayTime", playTime),
                                Parameter("RetryCount", _retryCount)});
    LogTwice("Level_Completed", {Parameter("Level", level), Parameter("PlayTime", playTime),
                                 Parameter("RetryCount", _retryCount)});
    // Level 0 means no level is selected: there is nothing to report as passed.
    if (number > 0 && (number % 5 == 0 || number == data->MaxLevel()))
        Platform::Get<engine::platform::AttributionPlatform>().SendEvent("pass_level_" + level, {});
    AddProgression(ProgressionStatus::Complete, name, number, _retryCount, playTime);

    StartCoroutine(IECapture());
}

void GameController::GameSkip() {
    // A win may already have landed while the skip popup was open; the result stands.
    if (_isFinished) return;
    // Set before GameWin, which saves the star count, and only after the check above: IECapture
    // reads both fields later, so a late skip would otherwise turn a finished win into a one-star
    // skip.
    _currentStar = 1;
    _isSkipped = true;
    GameWin();
}

std::shared_ptr<engine::Texture2D> GameController::CaptureScreen() const {
    int w = engine::Screen::width();
    // The square is as wide as the screen and centred at mid-height by default: on 1080 x 1920 it
    // spans heights 420 to 1500. A capture point at height 300 moves it to -240 to 840, leaving
    // 240 rows transparent.
    float centreY = engine::Screen::height() * 0.5f;
    if (engine::Transform* point = _capturePoint.get())
        if (engine::Camera* camera = engine::Camera::main())
            centreY = camera->WorldToScreenPoint(point->position()).y;
    // Whatever of the square lies off the screen stays transparent.
    return engine::ScreenCapture::CaptureSquare(w, centreY);
}

// A win is captured about 2 seconds after it lands (0.5 + 1.5), a skip after about 0.5.
engine::Routine GameController::IECapture() {
    // Hidden first, so the buttons are gone before the picture is taken.
    if (_gameplayPanel) _gameplayPanel->HideButtons();
    co_await engine::WaitForSeconds(0.5f);

    if (_isSkipped) {
        LevelController::Instance()->SkipLevel();
    } else {
        LevelController::Instance()->CompleteLevel();
        co_await engine::WaitForSeconds(1.5f);
    }
    // The frame must be fully drawn before its pixels are read.
    co_await engine::WaitForEndOfFrame();

    std::shared_ptr<engine::Texture2D> texture = CaptureScreen();
    // Waiting after the capture delays only the panel; the picture keeps the earlier moment.
    if (_delayTimeShowComplete > 0) co_await engine::WaitForSeconds(_delayTimeShowComplete);

    const LevelSO* level = _dataManager ? _dataManager->CurrentGame() : nullptr;
    if (_gameplayPanel) _gameplayPanel->ShowLevelComplete(level, std::move(texture), _currentStar);
}
