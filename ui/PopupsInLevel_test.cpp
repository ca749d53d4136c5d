// The popups in a real level scene: the level's buttons open them, and their skips reach the level's own
// game controller.
#include <gtest/gtest.h>

#include "core/AudioController.h"
#include "content/Scenes.h"
#include "core/SceneLoaderManager.h"
#include "engine/audio/Haptics.h"
#include "tests/support/LevelFixture.h"
#include "ui/HintPopup.h"
#include "ui/HomePanel.h"
#include "ui/LevelCompletePopup.h"
#include "ui/PausePopup.h"
#include "ui/SkipLevelPopup.h"
#include "ui/StickerWidgets.h"
#include "ui/UIMessage.h"

namespace {

// Each test starts in level 1 with the first touch made, the state at Playing and a rewarded
// advert loaded, so it can tap a button straight away.
class PopupsInLevel : public testing_support::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The start-up leaves the scene loader behind on an object of its own that outlives scenes.
        auto* loader = engine::GameObject::Create("SceneLoaderManager");
        // The object is inactive while the component is added, so m_IsPersistent is already true
        // when SetActive(true) switches it on.
        loader->SetActive(false);
        loader->AddComponent<SceneLoaderManager>()->m_IsPersistent = true;
        loader->SetActive(true);
        ads->_typeAds = AdsManager::Rewarded;
        ads->Init();
        // The advert skip needs a loaded rewarded advert, so set-up does not go on until the fake
        // mediation reports one ready.
        ASSERT_TRUE(StepUntil(
            [&] { return fakes->mediation.IsRewardedAdReady(AdsManager::RewardedAdUnitId()); }, 120));
        ASSERT_TRUE(LoadLevel(1, [] {
            LevelScene::Managers m = LevelScene::Create();
            engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
            // The sticker panel the skip popup opens when the player is short of stickers.
            StickerWidgets::CreateStickerShopPanel(m.ui->transform());
        }));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    // An empty reference counts as closed, so a test may ask about a popup the panel does not
    // hold.
    bool IsOpen(engine::Ref<BasePopup>& popup) { return popup && popup->gameObject()->activeSelf(); }
};

// Pointers to members pair each button with the popup it may open, so one loop covers all three on
// the live panel.
TEST_F(PopupsInLevel, EveryGameplayButtonClicksAndTapsTheFingerLightly) {
    engine::AudioSource* ui = AudioController::Instance()->_uiSource.get();
    ASSERT_NE(ui, nullptr);
    struct Case {
        const char* name;
        engine::Ref<engine::Button> GameplayPanel::*button;
        engine::Ref<BasePopup> GameplayPanel::*popup;
    } cases[] = {{"back", &GameplayPanel::_backButton, &GameplayPanel::_pausePopup},
                 {"skip", &GameplayPanel::_nextButton, &GameplayPanel::_skipLevelPopup},
                 {"hint", &GameplayPanel::_hintButton, &GameplayPanel::_hintPopup}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The one-shot count keeps growing across the cases, so the click is checked as a
        // difference. The haptic calls are cleared instead and must number exactly one.
        const int clicks = ui->oneShotCount();
        engine::Haptics::ClearCalls();
        TapUI((panel()->*c.button).get());
        EXPECT_EQ(ui->oneShotCount(), clicks + 1);
        // This must stop the test on failure, because back() on an empty list is undefined.
        ASSERT_EQ(engine::Haptics::calls().size(), 1u);
        EXPECT_EQ(engine::Haptics::calls().back().preset, engine::HapticPreset::Light);
        StepSeconds(0.3);
        // An open popup is closed before the next case, so that it does not cover the button
        // tapped next. The check allows for a tap that opened nothing.
        if (BasePopup* popup = (panel()->*c.popup).get(); popup && popup->gameObject()->activeSelf()) {
            popup->Hide(0, true);
            StepSeconds(0.3);
        }
    }
}

// The group stops taking input at once, while its alpha takes half a second to reach zero. The two
// samples fall on either side of that: 0.4 s, then 0.4 + 0.15 = 0.55 s.
TEST_F(PopupsInLevel, TheButtonsFadeOutOverHalfASecondOnceTheLevelIsWon) {
    engine::CanvasGroup* buttons = panel()->_buttonsGroup.get();
    ASSERT_NE(buttons, nullptr);
    ASSERT_FLOAT_EQ(buttons->alpha, 1.0f);
    game()->GameWin();
    Step();
    EXPECT_FALSE(buttons->interactable);
    StepSeconds(0.4, true);
    EXPECT_GT(buttons->alpha, 0.0f) << "still fading at 0.4 s";
    StepSeconds(0.15, true);
    EXPECT_FLOAT_EQ(buttons->alpha, 0.0f) << "gone by 0.5 s";
}

// Follows a skip from the pause popup to its end: the level counts as both finished and skipped,
// is worth one star, and the popup's pause is lifted.
TEST_F(PopupsInLevel, PauseSkipByAdvertSkipsTheLevelWithOneStar) {
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_TRUE(IsOpen(panel()->_pausePopup));
    EXPECT_EQ(state(), GameState::Pausing);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level pauses with the state";

    // The panel holds the popup as a BasePopup, so the cast is needed to reach its skip button.
    TapUI(dynamic_cast<PausePopup*>(panel()->_pausePopup.get())->_skipButton.get());
    StepSeconds(0.2);
    EXPECT_TRUE(game()->IsFinished());
    EXPECT_TRUE(game()->IsSkipped());
    EXPECT_EQ(game()->CurrentStar(), 1);
    EXPECT_FALSE(IsOpen(panel()->_pausePopup));
    // Closing the popup puts the state back to Playing even though the level is over; IsFinished
    // is what tells the two apart.
    EXPECT_EQ(state(), GameState::Playing);
}

// The skip popup checks for a finished level before it looks at the price, so the tap only closes
// it. The 30 stickers and the win's three stars stay, where a skip would have left one star.
TEST_F(PopupsInLevel, AWinThatLandsWhileTheSkipPopupIsOpenKeepsItsStarsAndCostsNothing) {
    // SaveSticker takes a change and not a total (the skip popup passes it a negative price), so
    // the later check for 30 relies on a balance that starts at zero.
    data->SaveSticker(30);
    TapUI(panel()->_nextButton.get());
    Step();
    ASSERT_TRUE(IsOpen(panel()->_skipLevelPopup));
    game()->GameWin();  // a mini-game's real-time delay ends the level under the popup
    ASSERT_TRUE(game()->IsFinished());

    TapUI(dynamic_cast<SkipLevelPopup*>(panel()->_skipLevelPopup.get())->_skipStickerButton.get());
    Step();
    EXPECT_FALSE(IsOpen(panel()->_skipLevelPopup));
    EXPECT_EQ(data->CurrentSticker(), 30);
    EXPECT_FALSE(game()->IsSkipped());
    EXPECT_EQ(game()->CurrentStar(), 3);
}

// The same button is tapped twice, first offline and then online. The offline tap must report the
// lost connection once and leave no trace, so that the second can still open the hint.
TEST_F(PopupsInLevel, WithoutANetworkTheFirstHintStaysUnpaidThenAnAdvertOpensItAndTheLevelWaits) {
    fakes->device.network = engine::platform::NetworkReachability::NotReachable;
    int disconnected = 0;
    // The listener writes to a local variable, so it is removed by its token before that variable
    // goes out of scope.
    int token = AdsManager::OnDisconnected.Add([&] { ++disconnected; });
    TapUI(panel()->_hintButton.get());
    Step(3);
    AdsManager::OnDisconnected.Remove(token);
    EXPECT_EQ(disconnected, 1);
    EXPECT_FALSE(IsOpen(panel()->_hintPopup));
    // The failed try must not mark the hint as used.
    EXPECT_FALSE(panel()->isHinted());
    EXPECT_EQ(state(), GameState::Playing);

    fakes->device.network = engine::platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    TapUI(panel()->_hintButton.get());
    Step(3);
    ASSERT_TRUE(IsOpen(panel()->_hintPopup));
    EXPECT_EQ(state(), GameState::Pausing);
    auto* hint = dynamic_cast<HintPopup*>(panel()->_hintPopup.get());
    // The picture must be the one configured for the game being played.
    EXPECT_EQ(hint->_hintImage->sprite->name, data->CurrentGame()->hintCapture);
    TapUI(hint->_continueButton.get());
    Step();
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_FALSE(IsOpen(panel()->_hintPopup));
}

// Four stickers are below the price, so the popup opens the shop and returns without hiding
// itself. It stays open underneath, which keeps the level paused and the balance at 4.
TEST_F(PopupsInLevel, TooFewStickersOpenTheStickerPanelOverTheSkipPopup) {
    data->SaveSticker(4);
    TapUI(panel()->_nextButton.get());
    Step();
    TapUI(dynamic_cast<SkipLevelPopup*>(panel()->_skipLevelPopup.get())->_skipStickerButton.get());
    Step(2);
    auto* shop = engine::FindObjectOfType<UIController>()->Get<StickerShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsShowed);
    EXPECT_TRUE(IsOpen(panel()->_skipLevelPopup));
    EXPECT_EQ(state(), GameState::Pausing);
    EXPECT_FALSE(game()->IsFinished());
    EXPECT_EQ(data->CurrentSticker(), 4);
}

// Runs the whole route from a win through the result popup into the next scene, then checks that
// progress was saved.
TEST_F(PopupsInLevel, ContinueAfterTheWinLoadsTheNextLevelBehindTheCurtainAndStartsIt) {
    int builtLevel2 = 0;
    // Registering the scene makes "Level2" loadable by name, and the counter shows that its
    // builder ran exactly once.
    engine::SceneManager::AddToBuildList("Level2", [&] {
        ++builtLevel2;
        LevelScene::Create();
        engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    });
    game()->GameWin();
    ASSERT_TRUE(StepUntilResult());
    LevelCompletePopup* complete = panel()->_completePopup.get();
    // nextLevel() gives a level's configuration, which GetLevel turns into its number.
    EXPECT_EQ(data->GetLevel(complete->nextLevel()), 2);
    ASSERT_NE(complete->_captureRawImage->texture, nullptr) << "the end sequence handed over its capture";
    // The capture must be square, whatever the shape of the screen.
    EXPECT_EQ(complete->_captureRawImage->texture->width(), complete->_captureRawImage->texture->height());
    TapUI(complete->_continueButton.get());
    // The counter rises at the start of the build, so the wait also asks for the Start state
    // before the new level is examined.
    ASSERT_TRUE(StepUntil([&] { return builtLevel2 == 1 && state() == GameState::Start; }, 600));
    EXPECT_EQ(data->CurrentLevel(), 2);
    EXPECT_TRUE(data->PlayerData().unlockedLevels.contains(2));
    EXPECT_FALSE(game()->IsFinished()) << "a fresh visit";
}

// Only Home is registered here, so loading the next level fails and the player must end up on a
// usable Home with a message.
TEST_F(PopupsInLevel, ContinueIntoALevelThatCannotBeOpenedLandsOnHomeWithWorkingButtons) {
    engine::SceneManager::AddToBuildList("Home", Scenes::BuildHomeScene);  // "Level2" has no scene
    game()->GameWin();
    ASSERT_TRUE(StepUntilResult());
    TapUI(panel()->_completePopup->_continueButton.get());
    ASSERT_TRUE(StepUntil(
        [&] { return engine::SceneManager::GetActiveScene()->name() == "Home" && state() == GameState::Start; },
        600));
    // The failed load is expected to log a line that names the missing scene.
    ExpectLog("Level2");
    auto* message = engine::FindObjectOfType<UIMessage>();
    ASSERT_NE(message, nullptr) << "the message shows on Home";
    EXPECT_EQ(message->_messageText->text, "This level can't be opened yet");

    // Touch works: the settings button opens its popup.
    HomePanel* home = engine::FindObjectOfType<HomePanel>();
    // The panel must have finished its own start-up before its settings button is tapped.
    ASSERT_TRUE(StepUntil([&] { return home->isReady(); }, 120));
    StepSeconds(1.2);
    TapUI(home->_settingButton.get());
    StepSeconds(0.3);
    EXPECT_TRUE(home->_settingPopup && home->_settingPopup->gameObject()->activeSelf());
}

}  // namespace
