#include "ui/PausePopup.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "ui/PopupLinks.h"

void PausePopup::Start() {
    SettingPopup::Start();
    if (_skipButton) _skipButton->onClick.AddListener([this] { OnSkipClicked(); }, this);
    if (_homeButton) _homeButton->onClick.AddListener([this] { OnHomeClicked(); }, this);
}

void PausePopup::Activate() {
    SettingPopup::Activate();
    GameManager::Instance()->UpdateState(GameState::Pausing);
}

void PausePopup::Deactivate() {
    SettingPopup::Deactivate();
    GameManager::Instance()->UpdateState(GameState::Playing);
}

void PausePopup::OnSkipClicked() {
    PopupLinks::ButtonClick("PausePopup_Skip");
    // A level that has already ended (a delayed win) cannot be skipped: nothing to pay for.
    if (PopupLinks::isLevelFinished()) {
        Hide();
        return;
    }
    AnalyticsManager::Instance()->LogEvent("Game_Skip", "GameName",
                                           PopupLinks::GameName(DataManager::Instance()->CurrentGame()));
    engine::Ref<PausePopup> self(this);
    AdsManager::Instance()->ShowRewarded(
        [self] {
            PausePopup* popup = self.get();
            if (!popup) return;  // the scene moved on while the advert played
            popup->Hide();
            PopupLinks::skipLevel();
        },
        "PausePopup_Skip");
}

void PausePopup::OnHomeClicked() {
    PopupLinks::ButtonClick("PausePopup_Home");
    DataManager* data = DataManager::Instance();
    AnalyticsManager::Instance()->LogEvent(
        "Game_Exit",
        std::vector<Parameter>{Parameter("Level", std::to_string(data->CurrentLevel())),
                               Parameter("GameName", PopupLinks::GameName(data->CurrentGame()))});
    AdsManager::Instance()->ShowInterstitial(
        [] {
            GameManager::Instance()->UpdateState(GameState::Finish);
            PopupLinks::LoadSceneThenStart("Home");
        },
        "gameplay_click_back");
}
