/*
 * Shows a locked level's picture, number and unlock condition, and lets the player unlock it with
 * a rewarded advert instead. Activation resolves the level into a field that the unlock click
 * reads and deactivation clears. Closing without unlocking goes through an interstitial first.
 */
#include "ui/UnlockNormalLevelPopup.h"

#include "core/DataManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "ui/PopupLinks.h"

void UnlockNormalLevelPopup::Start() {
    BasePopup::Start();
    if (_unlockButton) _unlockButton->onClick.AddListener([this] { OnUnlockClicked(); }, this);
    if (_closeButton) _closeButton->onClick.AddListener([this] { OnCloseClicked(); }, this);
}

void UnlockNormalLevelPopup::Activate() {
    _config = _datas.empty() ? nullptr : PopupLinks::LevelFromData(_datas.front());
    // Returning here skips the base activation as well as the labels and the MRec advert.
    if (!_config) {
        engine::Debug::LogError("Something went wrong!", this);
        return;
    }
    BasePopup::Activate();
    const int number = DataManager::Instance()->GetLevel(_config);
    if (_previewImage)
        _previewImage->sprite = PopupLinks::LevelPicture(_config->capture, PopupLinks::kPopupPictureSize);
    // The number is padded to two digits: level 7 shows "07" here and "Unlock by passing level 6"
    // below.
    if (_levelText) _levelText->text = engine::Format("{0:00}", number);
    if (_descriptionText) _descriptionText->text = "Unlock by passing level " + std::to_string(number - 1);
    AdsManager::Instance()->ShowMRecAboveBanner();
}

void UnlockNormalLevelPopup::Deactivate() {
    BasePopup::Deactivate();
    _config = nullptr;
    AdsManager::Instance()->HideMRec();
}

void UnlockNormalLevelPopup::OnUnlockClicked() {
    PopupLinks::ButtonClick("UnlockLevelPopup_Unlock");
    // The callback captures this local pointer because Deactivate() sets _config to null, possibly
    // before the advert ends.
    const LevelSO* level = _config;
    AnalyticsManager::Instance()->LogEvent("Unlock_Game", "GameName", PopupLinks::GameName(level));
    engine::Ref<UnlockNormalLevelPopup> self(this);
    AdsManager::Instance()->ShowRewarded(
        [self, level] {
            UnlockNormalLevelPopup* popup = self.get();
            if (!popup) return;  // the scene moved on while the advert played
            DataManager::Instance()->SaveLevelUnlock(level, true);
            popup->Hide(0, false);
        },
        "unlock_level_click_watch");
}

void UnlockNormalLevelPopup::OnCloseClicked() {
    PopupLinks::ButtonClick("UnlockLevelPopup_Close");
    // Hide() runs only from the interstitial's callback, so the click itself does not hide the
    // popup.
    AdsManager::Instance()->ShowInterstitial([this] { Hide(); }, "UnlockLevelPopup_Close");
}
