/*
 * Turns a tap on a level card into a scene load. Select picks the path and OpenLevel is where both
 * end: an open level gets there from the interstitial's callback, a locked one from the unlock
 * popup's hide callback. Both callbacks keep the bare level pointer, so the level must outlive the
 * advert or the popup.
 */
#include "ui/LevelSelection.h"

#include "core/AudioController.h"
#include "core/DataManager.h"
#include "core/SceneLoaderManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "ui/BasePopup.h"
#include "ui/PopupLinks.h"
#include "ui/SettingPopup.h"

namespace LevelSelection {

void Select(const LevelSO* level, bool isUnlocked, BasePopup* unlockPopup, const engine::Object* context) {
    if (SceneLoaderManager::Instance()->IsLoading()) return;
    if (!level) {
        engine::Debug::LogError("A level card without a level", context);
        return;
    }
    engine::Debug::Log(level->levelName, context);
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    analytics->LogEvent("Select_Game", "GameName", level->levelName);
    if (isUnlocked) {
        analytics->LogEvent("Game_Replay", "GameName", level->levelName);
        AdsManager::Instance()->ShowInterstitial([level] { OpenLevel(level); }, "select_level_click");
        return;
    }
    if (!unlockPopup) {
        engine::Debug::LogError("No unlock popup for a locked level", context);
        return;
    }
    unlockPopup->Show(
        {},
        [level](bool isClosed) {
            // An unlock hides the popup with false; a plain close passes true and loads nothing.
            if (!isClosed) OpenLevel(level);
        },
        0, BasePopup::Datas{level});
}

void OpenLevel(const LevelSO* level) {
    // Saved before the load is requested, so that the new scene finds this level as the current
    // one.
    DataManager::Instance()->SaveLevelSelect(level);
    PopupLinks::loadScene("Level" + std::to_string(level->id), {});
}

void OpenSettings(SettingPopup* popup) {
    AudioController::Instance()->PlayEffectButton();
    if (popup) popup->Show();
}

}  // namespace LevelSelection
