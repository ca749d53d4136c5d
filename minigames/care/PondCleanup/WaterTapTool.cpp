/*
 * Starts the sound on activation and stops it on deactivation, while Update polls the game state
 * in between to pause or resume it.
 */
#include "minigames/care/PondCleanup/WaterTapTool.h"

#include "core/GameManager.h"

namespace Games::PondCleanup {

void WaterTapTool::Update() {
    SwitchableTool::Update();
    if (!IsActivated() || !GameManager::HasInstance()) return;
    GameState state = GameManager::Instance()->CurrentState();
    engine::AudioSource* source = _audioSource.get();
    if (!source) return;
    // The flag makes Pause and Play run once per change of state instead of on every frame.
    if ((state == GameState::Pausing || state == GameState::Finish) && !_isPausing) {
        _isPausing = true;
        source->Pause();
    } else if (_isPausing && state == GameState::Playing) {
        source->Play();
        _isPausing = false;
    }
}

}  // namespace Games::PondCleanup

namespace Games::PondCleanup {

void WaterTapTool::Activate() {
    SwitchableTool::Activate();
    if (engine::AudioSource* source = _audioSource.get()) source->Play();
}

void WaterTapTool::Deactivate() {
    SwitchableTool::Deactivate();
    if (engine::AudioSource* source = _audioSource.get()) source->Stop();
    // Left set, it would make the first Playing frame after the next activation call Play a second
    // time.
    _isPausing = false;
}

}  // namespace Games::PondCleanup
