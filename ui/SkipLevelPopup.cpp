/*
 * Lets the player leave a level by watching a rewarded advert or paying stickers. Activation
 * pauses the game state and deactivation resumes it. Both ways of skipping first check that the
 * level is still running, then log the skip and end the level through PopupLinks.
 */
#include "ui/SkipLevelPopup.h"

#include <string>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "ui/PopupLinks.h"

namespace {

// For an advert this is logged when the advert is requested, before any reward is earned.
void LogGameSkip() {
    AnalyticsManager::Instance()->LogEvent("Game_Skip", "GameName",
                                           PopupLinks::GameName(DataManager::Instance()->CurrentGame()));
}

}  // namespace

void SkipLevelPopup::Start() {
    BasePopup::Start();
    if (_closeButton) _closeButton->onClick.AddListener([this] { OnCloseClicked(); }, this);
    if (_skipAdsButton) _skipAdsButton->onClick.AddListener([this] { OnSkipAdsClicked(); }, this);
    if (_skipStickerButton) _skipStickerButton->onClick.AddListener([this] { OnSkipStickerClicked(); }, this);
    if (_requiredStickerText) _requiredStickerText->text = std::to_string(_stickerRequire);
}

void SkipLevelPopup::Activate() {
    BasePopup::Activate();
    AdsManager::Instance()->ShowMRecAboveBanner();
    GameManager::Instance()->UpdateState(GameState::Pausing);
}

void SkipLevelPopup::Deactivate() {
    BasePopup::Deactivate();
    AdsManager::Instance()->HideMRec();
    GameManager::Instance()->UpdateState(GameState::Playing);
}

void SkipLevelPopup::OnSkipAdsClicked() {
    PopupLinks::ButtonClick("SkipLevelPopup_SkipFree");
    // A level that has already ended (a delayed win) cannot be skipped: nothing to pay for.
    if (PopupLinks::isLevelFinished()) {
        Hide();
        return;
    }
    LogGameSkip();
    // The advert may outlive this popup, so the callback holds a reference that it can test and
    // not a bare pointer.
    engine::Ref<SkipLevelPopup> self(this);
    AdsManager::Instance()->ShowRewarded(
        [self] {
            SkipLevelPopup* popup = self.get();
            if (!popup) return;  // the scene moved on while the advert played
            popup->Hide();
            PopupLinks::skipLevel();
        },
        "SkipLevelPopup_SkipFree");
}

void SkipLevelPopup::OnSkipStickerClicked() {
    PopupLinks::ButtonClick("SkipLevelPopup_Skip");
    if (PopupLinks::isLevelFinished()) {
        Hide();
        return;
    }
    DataManager* data = DataManager::Instance();
    // Having exactly the price is enough: at a price of 5, 5 stickers pay and 4 open the shop. The
    // popup stays open under the shop, so the player can come back and try again.
    if (data->CurrentSticker() < _stickerRequire) {
        PopupLinks::showStickerShop();
        return;
    }
    Hide();
    LogGameSkip();
    // The price is passed as a negative change to the balance.
    data->SaveSticker(-_stickerRequire);
    PopupLinks::skipLevel();
}

void SkipLevelPopup::OnCloseClicked() {
    PopupLinks::ButtonClick("SkipLevelPopup_Close");
    // The popup hides only when the advert call reports back, so the level stays paused until
    // then.
    AdsManager::Instance()->ShowInterstitial([this] { Hide(); }, "SkipLevelPopup_Close");
}
