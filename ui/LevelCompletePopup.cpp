/*
 * Runs the dialog shown when a level ends, from opening to the scene change that leaves it. Init
 * opens it, shows the result and works out where Continue leads, saving the unlock of the next
 * level on the way. A button press then locks all the buttons, asks for an interstitial and
 * changes scene in its callback. Deactivate gives up the capture and clears the current level, so
 * handlers copy what they need before hiding the popup.
 */
#include "ui/LevelCompletePopup.h"

#include "core/AudioController.h"
#include "core/DataManager.h"
#include "engine/tween/RenderTweens.h"
#include "engine/ui/UITweens.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/RateManager.h"
#include "services/RemoteConfigControl.h"
#include "ui/PopupLinks.h"

using KS::Rate::RateManager;

void LevelCompletePopup::Init(const LevelSO* level, std::shared_ptr<engine::Texture2D> texture, int star) {
    Activate();
    // Stars are lit from the left: a result of 2 turns on the first two and turns the rest off; 0
    // turns them all off.
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (engine::GameObject* s = _stars[i].get()) s->SetActive(static_cast<int>(i) < star);
    _currentLevel = level;
    _capture = std::move(texture);
    if (_captureRawImage) _captureRawImage->texture = _capture;
    SetNextLevel();
    // The claim stands first in the condition, so it is made even when there is no message or
    // sticker bar to show it.
    if (DataManager::Instance()->TryClaimSticker() && _messageUI && _stickerBar)
        _messageUI->Move("+5", _stickerBar->position());
}

void LevelCompletePopup::SetNextLevel() {
    DataManager* data = DataManager::Instance();
    // Cleared first, so each early return below leaves it null and Continue goes to Home.
    _nextLevel = nullptr;
    const int next = data->CurrentLevel() + 1;
    if (next % 9 == 0) {
        // Level 9 uses threshold 0 and level 18 threshold 1. If next were 0, the index -1 would
        // wrap to a huge unsigned value and be caught by the size check.
        const std::size_t k = static_cast<std::size_t>(next / 9 - 1);
        if (k >= data->RequiredSpecials.size()) {
            // A list longer than the thresholds reach: without a threshold the gate stays shut.
            engine::Debug::LogError(engine::Format("No star threshold for the special level {0}", next),
                                    this);
            return;
        }
        if (data->TotalStar() < data->RequiredSpecials[k]) return;
    }
    bool unlocked = false;
    _nextLevel = data->GetNextLevel(unlocked);
    // The unlock is saved as soon as the popup opens, so it holds even if the player leaves
    // through Home or Replay.
    if (_nextLevel && !unlocked) data->SaveLevelUnlock(_nextLevel, false);
}

void LevelCompletePopup::Activate() {
    BasePopup::Activate();
    // The popup can be opened again, so the lock left by the last press has to be undone here.
    _pressed = false;
    for (auto* b : {_homeButton.get(), _replayButton.get(), _continueButton.get()})
        if (b) b->interactable = true;

    RateManager* rate = RateManager::I();
    // Checked before the ad: if the rating prompt comes up, the ad waits until HandleRateHidden is
    // called.
    if (rate) rate->CheckShowRate();
    // Without a prompt in the scene there is nothing to wait for.
    if (!rate || !rate->IsShow()) AdsManager::Instance()->ShowMRecAboveBanner();

    AudioController* audio = AudioController::Instance();
    audio->StopMusic();
    audio->PlaySoundUI("SFX_LevelComplete", 1.0f);

    if (RemoteConfigControl::Instance()
            ->GetValue(EnumRemoteVariable::is_delay_show_button_win_lose)
            .AsBool() &&
        _bottomBar) {
        // An earlier slide must not go on moving the bar. It is put at y = -150, waits 3 seconds
        // and then slides to -400 in half a second.
        _delayedTween.Kill();
        _bottomBar->SetAnchoredPosition({0, -150});
        _delayedTween = engine::DOAnchorPosY(_bottomBar.get(), -400, 0.5f).SetDelay(3.0f).SetUpdate(true);
    }
}

void LevelCompletePopup::Deactivate() {
    _delayedTween.Kill();
    _currentLevel = nullptr;
    // The image lets go of the texture before it is destroyed, so it is not left pointing at a
    // dead one. The popup owns the capture, so nobody else may use it after closing.
    if (_captureRawImage) _captureRawImage->texture.reset();
    if (_capture) {
        engine::Object::Destroy(_capture.get());
        _capture.reset();
    }
    BasePopup::Deactivate();
}

void LevelCompletePopup::Start() {
    BasePopup::Start();
    if (_continueButton) _continueButton->onClick.AddListener([this] { OnContinueClicked(); }, this);
    if (_replayButton) _replayButton->onClick.AddListener([this] { OnReplayClicked(); }, this);
    if (_homeButton) _homeButton->onClick.AddListener([this] { OnHomeClicked(); }, this);
}

void LevelCompletePopup::OnEnable() {
    BasePopup::OnEnable();
    RateManager::OnHide.Add(this, &LevelCompletePopup::HandleRateHidden);
}

void LevelCompletePopup::OnDisable() {
    // OnHide is static and can outlive this popup; without the removal it would call a disabled or
    // destroyed listener.
    RateManager::OnHide.Remove(this, &LevelCompletePopup::HandleRateHidden);
    BasePopup::OnDisable();
}

void LevelCompletePopup::HandleRateHidden() {
    AdsManager::Instance()->ShowMRecAboveBanner();
}

// The first press wins across all three buttons. The lock lasts until the next Activate, so a
// handler that gets true must lead out of the popup.
bool LevelCompletePopup::TakePress() {
    if (_pressed) return false;
    _pressed = true;
    for (auto* b : {_homeButton.get(), _replayButton.get(), _continueButton.get()})
        if (b) b->interactable = false;
    return true;
}

void LevelCompletePopup::OnContinueClicked() {
    if (!TakePress()) return;
    PopupLinks::ButtonClick("LevelCompletePopup_Continue");
    AdsManager::Instance()->ShowInterstitial(
        [this] {
            // Read before Hide, so the choice of scene does not depend on the popup's state after
            // closing.
            const LevelSO* next = _nextLevel;
            Hide();
            if (next) {
                DataManager::Instance()->SaveLevelSelect(next);
                PopupLinks::LoadSceneThenStart("Level" + std::to_string(next->id));
            } else {
                PopupLinks::LoadSceneThenStart("Home");
            }
        },
        "level_complete_continue");
}

void LevelCompletePopup::OnReplayClicked() {
    if (!TakePress()) return;
    // Analytics dashboards already count replays under this name.
    PopupLinks::ButtonClick("LevelCompletePopup_Continue");
    // Copied at the press because Deactivate sets _currentLevel to null. With no level the popup
    // still closes, but an error is logged and no scene is loaded.
    const LevelSO* level = _currentLevel;
    AnalyticsManager::Instance()->LogEvent("Game_Replay", "GameName", PopupLinks::GameName(level));
    AdsManager::Instance()->ShowInterstitial(
        [this, level] {
            Hide();
            if (level)
                PopupLinks::LoadSceneThenStart("Level" + std::to_string(level->id));
            else
                engine::Debug::LogError("No level to replay", this);
        },
        "level_complete_replay");
}

void LevelCompletePopup::OnHomeClicked() {
    if (!TakePress()) return;
    PopupLinks::ButtonClick("LevelCompletePopup_Home");
    AdsManager::Instance()->ShowInterstitial(
        [this] {
            Hide();
            PopupLinks::LoadSceneThenStart("Home");
        },
        "level_complete_home");
}
