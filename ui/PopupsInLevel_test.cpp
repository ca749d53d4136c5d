// The popups in a real level scene: the level's buttons open them, and their skips reach the level's own
// game controller.
#include <gtest/gtest.h>

#include "tests/support/LevelFixture.h"
#include "ui/PausePopup.h"
#include "ui/PopupSetup.h"
#include "ui/SkipLevelPopup.h"

namespace {

class PopupsInLevel : public testing_support::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ads->_typeAds = AdsManager::Rewarded;
        ads->Init();
        ASSERT_TRUE(StepUntil([&] { return fakes->mediation.IsRewardedAdReady(AdsManager::RewardedAdUnitId()); },
                              120));
        ASSERT_TRUE(LoadLevel(1, [] {
            LevelScene::Managers m = LevelScene::Create();
            engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
            engine::Transform* root = m.ui->transform();
            m.gameplayPanel->_pausePopup = PopupSetup::CreatePausePopup(root);
            m.gameplayPanel->_skipLevelPopup = PopupSetup::CreateSkipLevelPopup(root, 10);
        }));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    bool IsOpen(engine::Ref<BasePopup>& popup) { return popup && popup->gameObject()->activeSelf(); }
};

TEST_F(PopupsInLevel, PauseSkipByAdvertSkipsTheLevelWithOneStar) {
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_TRUE(IsOpen(panel()->_pausePopup));
    EXPECT_EQ(state(), GameState::Pausing);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level pauses with the state";

    TapUI(dynamic_cast<PausePopup*>(panel()->_pausePopup.get())->_skipButton.get());
    StepSeconds(0.2);
    EXPECT_TRUE(game()->IsFinished());
    EXPECT_TRUE(game()->IsSkipped());
    EXPECT_EQ(game()->CurrentStar(), 1);
    EXPECT_FALSE(IsOpen(panel()->_pausePopup));
    EXPECT_EQ(state(), GameState::Playing);
}

TEST_F(PopupsInLevel, AWinThatLandsWhileTheSkipPopupIsOpenKeepsItsStarsAndCostsNothing) {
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

}  // namespace
