// The settings, pause, skip, hint and unlock popups: what each button saves, pays, skips or loads, and
// what a refused or unavailable advert leaves alone.
#include <gtest/gtest.h>

#include "ui/HintPopup.h"
#include "ui/PausePopup.h"
#include "ui/PopupSetup.h"
#include "ui/PopupsFixture.h"
#include "ui/SettingPopup.h"
#include "ui/SkipLevelPopup.h"
#include "ui/UnlockLevelPopup.h"
#include "ui/UnlockNormalLevelPopup.h"

namespace {

using nlohmann::json;

// Shared by the popups reached around a level. Open shows one with a hide callback that records
// its argument, so a test can check both that a popup has closed and in what way.
class LevelPopups : public PopupsFixture {
protected:
    // Opens a popup as its opener does and lets its show and its first Start run.
    template <typename T>
    T* Open(T* popup, BasePopup::Datas datas = {}) {
        popup->Show(
            {}, [this](bool closed) { hides.push_back(closed); }, 0, std::move(datas));
        Step(2);
        return popup;
    }
    bool IsOpen(BasePopup* popup) { return popup->gameObject()->activeSelf(); }
    // One entry per hide, oldest first, kept across reopenings. In these tests an unlock by advert
    // gives false, while a close button or a skip paid with stickers gives true.
    std::vector<bool> hides;
};

TEST_F(LevelPopups, SettingsShowTheSavedValuesAndSaveEachChange) {
    // Saved before the popup is made, with values that differ from each other, so that a slider
    // reading the wrong setting would show.
    data->SaveSound(0.25f);
    data->SaveMusic(0.75f);
    data->SaveHaptic(false);
    SettingPopup* popup = Open(PopupSetup::CreateSettingPopup(canvasRoot));
    EXPECT_FLOAT_EQ(popup->_soundSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(popup->_musicSlider->value(), 0.75f);
    // The dropdown's entry 0 means haptics on and entry 1 means off, the reverse of the saved
    // flag.
    EXPECT_EQ(popup->_vibrationDropdown->value(), 1);

    // Pressed at the left end of the sound slider: silence.
    engine::Vector3 corners[4];
    dynamic_cast<engine::RectTransform*>(popup->_soundSlider->transform())->GetWorldCorners(corners);
    // Corners 0 and 1 are the bottom left and top left, so their mean is the middle of the left
    // edge. One unit to the right puts the press inside the track, and because of that unit the
    // volume is only compared as nearly zero.
    finger.PressScreen(canvasRoot->gameObject()->GetComponent<engine::Canvas>()->WorldToScreen(
        (corners[0] + corners[1]) * 0.5f + engine::Vector3(1, 0, 0)));
    finger.Release();
    EXPECT_NEAR(data->SettingData().soundVolume, 0.0f, 0.01f);
    popup->_musicSlider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(data->SettingData().musicVolume, 0.5f);
    popup->_vibrationDropdown->SetValue(0);
    EXPECT_TRUE(data->SettingData().hapticOn);
    popup->_vibrationDropdown->SetValue(1);
    EXPECT_FALSE(data->SettingData().hapticOn);

    // Closing sends no analytics event.
    fakes->analytics.calls.Clear();
    Tap(popup->_closeButton.get());
    Step();
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(hides, std::vector<bool>{true});
    EXPECT_TRUE(GameEvents().empty());
}

TEST_F(LevelPopups, ASliderHandleTakesTheFingerOverAllOfItself) {
    data->SaveSound(1.0f);
    SettingPopup* popup = Open(PopupSetup::CreateSettingPopup(canvasRoot));
    // At full volume the handle sits on the track's right end, half of it beyond; pressed on that outer
    // half and dragged left, the volume follows.
    engine::Vector3 k[4];
    dynamic_cast<engine::RectTransform*>(popup->_soundSlider->handleRect->transform())->GetWorldCorners(k);
    auto* canvas = canvasRoot->gameObject()->GetComponent<engine::Canvas>();
    // Starts at the middle of the handle's right edge and goes back a fifth of its width. For a
    // handle 40 wide centred on the track's end, the edge is 20 beyond the track and the press 20
    // - 8 = 12 beyond it.
    engine::Vector2 outer = canvas->WorldToScreen((k[2] + k[3]) * 0.5f + (k[0] - k[3]) * 0.2f);
    engine::Vector3 t[4];
    dynamic_cast<engine::RectTransform*>(popup->_soundSlider->transform())->GetWorldCorners(t);
    // Without this the press could land on the track, and the drag would succeed even if the
    // handle took no input.
    ASSERT_GT(outer.x, canvas->WorldToScreen(t[3]).x) << "the press lies past the track";
    finger.PressScreen(outer);
    // The mean of the four corners is the centre of the track, hence a volume of about one half.
    finger.MoveToScreen(canvas->WorldToScreen((t[0] + t[1] + t[2] + t[3]) * 0.25f), 6);
    finger.Release();
    EXPECT_NEAR(data->SettingData().soundVolume, 0.5f, 0.1f);
}

TEST_F(LevelPopups, PauseHoldsTheLevelAndItsCloseButtonResumesIt) {
    SelectLevel(3);
    game->UpdateState(GameState::Playing);
    PausePopup* popup = Open(PopupSetup::CreatePausePopup(canvasRoot));
    // Opening the popup is enough to pause; the test itself only sets Playing.
    EXPECT_EQ(game->CurrentState(), GameState::Pausing);
    Tap(popup->_closeButton.get());
    Step();
    EXPECT_EQ(game->CurrentState(), GameState::Playing);
    EXPECT_FALSE(IsOpen(popup));
}

TEST_F(LevelPopups, PauseHomeSendsTheExitAndLeavesForHome) {
    const LevelSO* level = SelectLevel(12);
    game->UpdateState(GameState::Playing);
    PausePopup* popup = Open(PopupSetup::CreatePausePopup(canvasRoot));
    fakes->analytics.calls.Clear();
    std::vector<GameState> states;
    // Leaving passes through two states in one press, and reading the state afterwards would show
    // only the last, so each change is recorded. The listener refers to a local vector and the
    // event is static, which is why it is removed before the test ends.
    int token = GameManager::OnGameStateChanged.Add([&](GameState, GameState now) { states.push_back(now); });
    Tap(popup->_homeButton.get());
    GameManager::OnGameStateChanged.Remove(token);
    EXPECT_EQ(GameEvents(),
              (std::vector<json>{Click("PausePopup_Home"),
                                 Event("Game_Exit", {{"Level", "12"}, {"GameName", level->levelName}})}));
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Finish, GameState::Start}));
    EXPECT_EQ(loads, std::vector<std::string>{"Home"});
    EXPECT_TRUE(IsOpen(popup)) << "the scene change removes it";
}

// The two advert-paid skips: the pause popup's and the skip popup's.
struct AdSkipCase {
    const char* name;
    Advert advert;
    bool skipped;
};

class AdSkip : public LevelPopups, public testing::WithParamInterface<AdSkipCase> {
protected:
    // Expects the caller to have selected a level, set the game to Playing and opened the popup,
    // which pauses it. The same checks then serve both popups, and only the button and its event
    // name differ.
    void Check(BasePopup* popup, engine::Button* button, const std::string& buttonName) {
        const AdSkipCase& c = GetParam();
        // Kept from before the press, as the expected event needs the name of the level that was
        // being played.
        const LevelSO* level = data->CurrentGame();
        int disconnected = 0;
        int token = AdsManager::OnDisconnected.Add([&] { ++disconnected; });
        // The outcome has to be arranged before the tap, because the tap is what requests the
        // advert.
        NextAdvert(c.advert);
        fakes->analytics.calls.Clear();
        Tap(button);
        // Gives the advert time to answer and the popup time to hide.
        StepSeconds(0.2);
        AdsManager::OnDisconnected.Remove(token);

        // Only an earned reward skips the level, closes the popup and resumes play. In the three
        // other cases the player stays in the paused popup and can choose again.
        EXPECT_EQ(skips, c.skipped ? 1 : 0);
        EXPECT_EQ(IsOpen(popup), !c.skipped);
        EXPECT_EQ(game->CurrentState(), c.skipped ? GameState::Playing : GameState::Pausing);
        // Only a missing network raises this event; an advert that is merely not ready does not.
        EXPECT_EQ(disconnected, c.advert == Advert::Offline ? 1 : 0);
        // The events before the advert request stay sent.
        EXPECT_EQ(GameEvents(), (std::vector<json>{Click(buttonName),
                                                   Event("Game_Skip", {{"GameName", level->levelName}})}));
        // A skip by advert neither costs nor earns stickers.
        EXPECT_EQ(data->CurrentSticker(), 0);
    }
};

TEST_P(AdSkip, PausePopupSkipsOnlyOnAnEarnedReward) {
    SelectLevel(5);
    game->UpdateState(GameState::Playing);
    PausePopup* popup = Open(PopupSetup::CreatePausePopup(canvasRoot));
    Check(popup, popup->_skipButton.get(), "PausePopup_Skip");
}

TEST_P(AdSkip, SkipPopupSkipsOnlyOnAnEarnedReward) {
    SelectLevel(5);
    game->UpdateState(GameState::Playing);
    SkipLevelPopup* popup = Open(PopupSetup::CreateSkipLevelPopup(canvasRoot));
    Check(popup, popup->_skipAdsButton.get(), "SkipLevelPopup_SkipFree");
}

INSTANTIATE_TEST_SUITE_P(Adverts, AdSkip,
                         testing::Values(AdSkipCase{"Earned", Advert::Earned, true},
                                         AdSkipCase{"Refused", Advert::Refused, false},
                                         AdSkipCase{"NoAdvertReady", Advert::NotReady, false},
                                         AdSkipCase{"NoNetwork", Advert::Offline, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelPopups, SkipByStickersPaysThePriceOrOpensTheStickerPanel) {
    const LevelSO* level = SelectLevel(6);
    game->UpdateState(GameState::Playing);
    SkipLevelPopup* popup = Open(PopupSetup::CreateSkipLevelPopup(canvasRoot, 10));
    EXPECT_EQ(popup->_requiredStickerText->text, "10");

    // One short of the price of 10: the sticker panel opens, nothing is taken, and the popup stays
    // open with the game still paused. Only the click is sent, since no skip took place.
    data->SaveSticker(9);
    fakes->analytics.calls.Clear();
    Tap(popup->_skipStickerButton.get());
    Step();
    EXPECT_EQ(stickerShops, 1);
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(data->CurrentSticker(), 9);
    EXPECT_TRUE(IsOpen(popup));
    EXPECT_EQ(game->CurrentState(), GameState::Pausing);
    EXPECT_EQ(GameEvents(), std::vector<json>{Click("SkipLevelPopup_Skip")});

    // SaveSticker adds to the total: 9 + 3 = 12, and the price of 10 leaves 2.
    data->SaveSticker(3);
    fakes->analytics.calls.Clear();
    Tap(popup->_skipStickerButton.get());
    Step();
    EXPECT_EQ(data->CurrentSticker(), 2);
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(hides, std::vector<bool>{true});
    EXPECT_EQ(GameEvents(), (std::vector<json>{Click("SkipLevelPopup_Skip"),
                                               Event("Game_Skip", {{"GameName", level->levelName}})}));
}

TEST_F(LevelPopups, AfterTheLevelHasEndedTheSkipButtonsOnlyClose) {
    SelectLevel(6);
    game->UpdateState(GameState::Playing);
    data->SaveSticker(50);
    // Set before any button is pressed, so each press below meets a level that is already over.
    levelFinished = true;  // a delayed win landed while the popup was open
    SkipLevelPopup* skip = Open(PopupSetup::CreateSkipLevelPopup(canvasRoot, 10));
    Tap(skip->_skipStickerButton.get());
    Step();
    EXPECT_FALSE(IsOpen(skip));
    // The same popup is opened again, as the first button has closed it and the advert button
    // still has to be tried.
    Open(skip);
    Tap(skip->_skipAdsButton.get());
    Step();
    EXPECT_FALSE(IsOpen(skip));

    PausePopup* pause = Open(PopupSetup::CreatePausePopup(canvasRoot));
    Tap(pause->_skipButton.get());
    Step();
    EXPECT_FALSE(IsOpen(pause));

    // Closing has to be the only effect: no skip, no stickers taken from the 50, no advert shown
    // and no skip event sent.
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(data->CurrentSticker(), 50);
    EXPECT_EQ(RewardedShows(), 0);
    // The first element of a recorded event is its name.
    for (const json& e : GameEvents()) EXPECT_NE(e[0], "Game_Skip");
}

TEST_F(LevelPopups, SkipCloseGoesThroughTheHookAndResumes) {
    SelectLevel(2);
    game->UpdateState(GameState::Playing);
    SkipLevelPopup* popup = Open(PopupSetup::CreateSkipLevelPopup(canvasRoot));
    // Checked before the close, so that Playing afterwards is the work of the close button and not
    // a state that was never left.
    EXPECT_EQ(game->CurrentState(), GameState::Pausing);
    fakes->analytics.calls.Clear();
    Tap(popup->_closeButton.get());
    Step();
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(game->CurrentState(), GameState::Playing);
    EXPECT_EQ(GameEvents(), std::vector<json>{Click("SkipLevelPopup_Close")});
}

TEST_F(LevelPopups, HintShowsTheLevelsHintWhilePaused) {
    const LevelSO* level = SelectLevel(7);
    game->UpdateState(GameState::Playing);
    HintPopup* popup = Open(PopupSetup::CreateHintPopup(canvasRoot));
    ASSERT_NE(popup->_hintImage->sprite, nullptr);
    // The hint picture is found by the name stored with the level, so the sprite's name has to
    // equal it.
    EXPECT_EQ(popup->_hintImage->sprite->name, level->hintCapture);
    EXPECT_EQ(game->CurrentState(), GameState::Pausing);
    fakes->analytics.calls.Clear();
    Tap(popup->_continueButton.get());
    Step();
    EXPECT_EQ(game->CurrentState(), GameState::Playing);
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(GameEvents(), std::vector<json>{Click("PopupHint_Continue")});
}

TEST_F(LevelPopups, HomeUnlockShowsTheLevelAndUnlocksItOnAnEarnedReward) {
    // Index 6 is level 7, shown with two digits as 07, and the level to pass for it is the one
    // before, 6.
    const LevelSO* level = data->LevelConfigs()[6].get();
    UnlockNormalLevelPopup* popup = PopupSetup::CreateUnlockNormalLevelPopup(canvasRoot);
    // The level travels as a pointer inside std::any, which keeps the exact type: the popup can
    // only read it back by asking for that same pointer type.
    Open(popup, {std::any(level)});
    ASSERT_TRUE(IsOpen(popup));
    EXPECT_EQ(popup->_levelText->text, "07");
    EXPECT_EQ(popup->_descriptionText->text, "Unlock by passing level 6");
    EXPECT_EQ(popup->_previewImage->sprite->name, level->capture);

    // A refused advert leaves everything as it was: the level stays locked, the popup stays open
    // and the hide callback has not run.
    NextAdvert(Advert::Refused);
    Tap(popup->_unlockButton.get());
    StepSeconds(0.2);
    EXPECT_FALSE(Unlocked(7));
    EXPECT_TRUE(IsOpen(popup));
    EXPECT_TRUE(hides.empty());

    // The refused advert has been used up. Without waiting for the next one to be ready, the
    // second tap could meet the case of no advert instead of an earned reward.
    ASSERT_TRUE(StepUntil([&] { return RewardedReady(); }, 120));
    fakes->analytics.calls.Clear();
    Tap(popup->_unlockButton.get());
    StepSeconds(0.2);
    EXPECT_TRUE(Unlocked(7));
    EXPECT_EQ(data->CurrentGame(), level) << "the unlocked level is the one to play";
    // False tells the opener that the popup ended with an unlock and was not merely closed.
    EXPECT_EQ(hides, std::vector<bool>{false});
    EXPECT_FALSE(IsOpen(popup));
    // The popup lets go of its level when it hides, so a later opening cannot act on the old one.
    EXPECT_EQ(popup->config(), nullptr);
    EXPECT_EQ(GameEvents(), (std::vector<json>{Click("UnlockLevelPopup_Unlock"),
                                               Event("Unlock_Game", {{"GameName", level->levelName}})}));
}

// The two popups treat a missing level differently. The home one logs it and does not stay open;
// the selector's one opens, and its unlock button then sends the click but requests no advert.
TEST_F(LevelPopups, UnlockPopupsOpenedWithoutALevelDoNothing) {
    UnlockNormalLevelPopup* home = Open(PopupSetup::CreateUnlockNormalLevelPopup(canvasRoot));
    EXPECT_FALSE(IsOpen(home));
    ExpectLog("Something went wrong!");

    UnlockLevelPopup* selector = Open(PopupSetup::CreateUnlockLevelPopup(canvasRoot));
    ASSERT_TRUE(IsOpen(selector));
    fakes->analytics.calls.Clear();
    Tap(selector->_unlockButton.get());
    StepSeconds(0.2);
    EXPECT_EQ(RewardedShows(), 0);
    EXPECT_TRUE(IsOpen(selector));
    EXPECT_EQ(GameEvents(), std::vector<json>{Click("UnlockLevelPopup_Unlock")});
}

TEST_F(LevelPopups, SelectorUnlockPaysOutOrClosesAtOnce) {
    // Index 20 is level 21; below, index 30 is level 31.
    const LevelSO* level = data->LevelConfigs()[20].get();
    UnlockLevelPopup* popup = Open(PopupSetup::CreateUnlockLevelPopup(canvasRoot), {std::any(level)});
    Tap(popup->_unlockButton.get());
    StepSeconds(0.2);
    EXPECT_TRUE(Unlocked(21));
    EXPECT_EQ(data->CurrentGame(), level);
    EXPECT_EQ(hides, std::vector<bool>{false});

    // The same popup with another level: its second close must not unlock anything, and the
    // recorded hides now hold the unlock's false followed by the close's true.
    Open(popup, {std::any(data->LevelConfigs()[30].get())});
    fakes->analytics.calls.Clear();
    // Called directly rather than tapped, so a single frame is all the popup gets in which to
    // close.
    popup->_closeButton->onClick.Invoke();
    Step();
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(hides, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Unlocked(31));
    EXPECT_EQ(GameEvents(), std::vector<json>{Click("UnlockLevelPopup_Close")});
}

TEST_F(LevelPopups, HomeUnlockCloseGoesThroughTheHook) {
    // Index 3 is level 4, which has to be still locked after the popup is closed.
    UnlockNormalLevelPopup* popup =
        Open(PopupSetup::CreateUnlockNormalLevelPopup(canvasRoot), {std::any(data->LevelConfigs()[3].get())});
    fakes->analytics.calls.Clear();
    Tap(popup->_closeButton.get());
    Step();
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(hides, std::vector<bool>{true});
    EXPECT_FALSE(Unlocked(4));
    EXPECT_EQ(GameEvents(), std::vector<json>{Click("UnlockLevelPopup_Close")});
}

}  // namespace
