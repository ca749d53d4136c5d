/*
 * Offers a locked level in return for a rewarded advert. The unlock click takes the level from the
 * popup's first data value, logs the attempt and passes the advert call a callback that saves the
 * unlock and then hides the popup. An MRec advert is requested on activation and hidden on
 * deactivation.
 */
#include "ui/UnlockLevelPopup.h"

#include "core/DataManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "ui/PopupLinks.h"

void UnlockLevelPopup::Start() {
    BasePopup::Start();
    if (_unlockButton) _unlockButton->onClick.AddListener([this] { OnUnlockClicked(); }, this);
    if (_closeButton) _closeButton->onClick.AddListener([this] { OnCloseClicked(); }, this);
}

void UnlockLevelPopup::Activate() {
    BasePopup::Activate();
    AdsManager::Instance()->ShowMRecAboveBanner();
}

void UnlockLevelPopup::Deactivate() {
    BasePopup::Deactivate();
    AdsManager::Instance()->HideMRec();
}

void UnlockLevelPopup::OnUnlockClicked() {
    PopupLinks::ButtonClick("UnlockLevelPopup_Unlock");
    // Empty data and a failed lookup both give null, which ends the click before anything is
    // logged or an advert is requested.
    const LevelSO* level = _datas.empty() ? nullptr : PopupLinks::LevelFromData(_datas.front());
    if (!level) {
        engine::Debug::LogError("Something went wrong!", this);
        return;
    }
    AnalyticsManager::Instance()->LogEvent("Unlock_Game", "GameName", PopupLinks::GameName(level));
    // The callback reaches the popup through this Ref, not a captured this, because the popup may
    // be gone when it runs.
    engine::Ref<UnlockLevelPopup> self(this);
    AdsManager::Instance()->ShowRewarded(
        [self, level] {
            UnlockLevelPopup* popup = self.get();
            if (!popup) return;  // the scene moved on while the advert played
            DataManager::Instance()->SaveLevelUnlock(level, true);
            popup->Hide(0, false);
        },
        "unlock_level_click_watch");
}

void UnlockLevelPopup::OnCloseClicked() {
    PopupLinks::ButtonClick("UnlockLevelPopup_Close");
    Hide();
}
