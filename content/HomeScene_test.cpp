// The home screen as a run reaches it: what it holds, how it looks, and a trip into a level and back.
#include <gtest/gtest.h>

#include <cmath>

#include "content/Scenes.h"
#include "content/Startup.h"
#include "core/AudioController.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SceneLoaderManager.h"
#include "engine/platform/Fakes.h"
#include "engine/render/RenderSystem.h"
#include "services/MrecBannerController.h"
#include "tests/support/EngineFixture.h"
#include "ui/LevelCardWidgets.h"
#include "ui/SettingPopup.h"
#include "ui/StickerShopPanel.h"
#include "ui/UIController.h"
#include "ui/UISpecialLevel.h"
#include "ui/UIStickerBar.h"
#include "ui/UnlockNormalLevelPopup.h"

using namespace engine;

namespace {

// Runs the whole start-up against fake services, so each test meets the home screen with the
// managers carried over from the first scene. The lookups below search the live scene on every
// call. Pointers they return belong to that scene and must be fetched again after a scene change.
class HomeScene : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fakes = std::make_unique<engine::platform::FakeServices>();
        // Queued before Startup::Begin so that the reply is already waiting when the run asks for
        // consent.
        if (privacyRequired)
            fakes->consent.update.Push(engine::platform::Reply<engine::platform::FakeConsent::State>::Ok(
                {engine::platform::ConsentStatus::Obtained,
                 engine::platform::PrivacyOptionsRequirementStatus::Required}));
        Startup::Begin(engine());
        ASSERT_TRUE(StepUntil([] { return AtHome(); }, 900));
        // An active home scene is not enough: its panel may still be preparing, so the tests wait
        // for isReady as well.
        ASSERT_TRUE(StepUntil([&] { return Home() && Home()->isReady(); }, 120));
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the fakes were made after the base fixture, so they go before
        // it.
        fakes.reset();
        EngineFixture::TearDown();
    }
    // The checks run left to right. GameManager::HasInstance() guards the Instance() call after
    // it, and the loader is asked last, because the scene can be active while its load is still
    // finishing.
    static bool AtHome() {
        return SceneManager::GetActiveScene()->name() == Scenes::kHomeScene && GameManager::HasInstance() &&
               GameManager::Instance()->CurrentState() == GameState::Start &&
               !SceneLoaderManager::Instance()->IsLoading();
    }
    static HomePanel* Home() { return FindObjectOfType<HomePanel>(); }
    // Takes a position in LevelConfigs counted from 1, not a level id: Card(27) looks for the
    // record at index 26. Cards are matched by the record they point to, so their own order does
    // not matter. Gives null when no card shows that record; a number outside the list makes at()
    // throw.
    UILevelNew* Card(int number) {
        for (auto& card : Home()->levels())
            if (card && card->config() == DataManager::Instance()->LevelConfigs().at(number - 1).get())
                return card.get();
        return nullptr;
    }
    Canvas* HomeCanvas() { return Home()->GetComponentInParent<Canvas>(); }
    // The screen point a tenth of the way in from the widget's top left corner (clear of its label).
    Vector2 NearCorner(Component* c) {
        // The corners run bottom left, top left, top right, bottom right, so k[3] - k[1] is the
        // diagonal down from the top left.
        Vector3 k[4];
        dynamic_cast<RectTransform*>(c->transform())->GetWorldCorners(k);
        return HomeCanvas()->WorldToScreen(k[1] + (k[3] - k[1]) * 0.1f);
    }
    // Just inside the widget's left edge, half way up (clear of rounded corners and what sits on it).
    Vector2 LeftEdge(Component* c) {
        Vector3 k[4];
        dynamic_cast<RectTransform*>(c->transform())->GetWorldCorners(k);
        // Starts at the middle of the left edge and goes in by 4% of the width: 40 units on a
        // widget 1000 wide.
        return HomeCanvas()->WorldToScreen((k[0] + k[1]) * 0.5f + (k[3] - k[0]) * 0.04f);
    }
    Vector2 Centre(Component* c) {
        Vector3 k[4];
        dynamic_cast<RectTransform*>(c->transform())->GetWorldCorners(k);
        return HomeCanvas()->WorldToScreen((k[0] + k[2]) * 0.5f);
    }
    // Press and release happen with no step between them. Callers step the engine before they look
    // at the result.
    void Tap(Button* b) {
        finger.PressScreen(Centre(b));
        finger.Release();
    }
    // Counts from the creation of the fakes, start-up included, so an expected 1 means once in the
    // whole run.
    int Events(const std::string& name) {
        int n = 0;
        for (auto& e : fakes->analytics.calls.Args("LogEvent"))
            if (e[0] == name) ++n;
        return n;
    }

    std::unique_ptr<engine::platform::FakeServices> fakes;
    bool privacyRequired = false;  // the consent platform asks for a privacy-options entry point
};

class HomeSceneWithPrivacyOptions : public HomeScene {
protected:
    void SetUp() override {
        // Set first, because the base SetUp reads it before it starts the run.
        privacyRequired = true;
        HomeScene::SetUp();
    }
};

TEST_F(HomeScene, HoldsTheCardsTheStickerBarThePopupsAndTheAdvertZoneAndPlaysItsMusic) {
    HomePanel* home = Home();
    EXPECT_EQ(home->levels().size(), 65u);
    EXPECT_EQ(home->specialLevelUIs().size(), 7u);
    EXPECT_EQ(home->_starText->text, "0");
    ASSERT_NE(home->_settingPopup.get(), nullptr);
    ASSERT_NE(home->_unlockNormalLevelPopup.get(), nullptr);
    EXPECT_FALSE(home->_settingPopup->gameObject()->activeSelf());
    EXPECT_FALSE(home->_unlockNormalLevelPopup->gameObject()->activeSelf());

    AudioController* audio = AudioController::Instance();
    ASSERT_NE(audio->_musicSource->clip(), nullptr);
    EXPECT_EQ(audio->_musicSource->clip()->name(), "SFX_Home");
    EXPECT_TRUE(audio->_musicSource->isPlaying());

    EXPECT_NE(FindObjectOfType<UIStickerBar>(), nullptr);
    EXPECT_NE(UIController::Instance()->Get<StickerShopPanel>(), nullptr);
    ASSERT_NE(MrecBannerController::I(), nullptr);
    EXPECT_FALSE(MrecBannerController::I()->_mrecBannerZone->activeSelf()) << "nothing to show there";
    // CurrentPage holds the scroll's vertical normalized position, where 1 is the top and 0 the
    // bottom.
    EXPECT_EQ(DataManager::Instance()->CurrentPage, 1.0f) << "the first visit starts at the top";
    ExpectNoErrors();
}

TEST_F(HomeScene, TheSettingsButtonAndTheStickerBarOpenWhatTheyShowAbove) {
    HomePanel* home = Home();
    Tap(home->_settingButton.get());
    Step(2);
    EXPECT_TRUE(home->_settingPopup->gameObject()->activeSelf());
    // Closed before the next tap, since the popup lies above the home panel and could catch a tap
    // meant for the sticker bar.
    home->_settingPopup->Hide();
    Step(2);

    Tap(FindObjectOfType<UIStickerBar>()->_button.get());
    Step(2);
    EXPECT_TRUE(UIController::Instance()->Get<StickerShopPanel>()->gameObject()->activeSelf());
}

TEST_F(HomeScene, TheSettingsOfferNoPrivacyOptionsWhenTheConsentPlatformAsksForNone) {
    Tap(Home()->_settingButton.get());
    Step(2);
    SettingPopup* settings = Home()->_settingPopup.get();
    // Without this check the test could pass for the wrong reason: in a closed popup the button is
    // inactive in the hierarchy whatever the consent platform asked for.
    ASSERT_TRUE(settings->gameObject()->activeSelf());
    ASSERT_TRUE(settings->_privacyButton);
    EXPECT_FALSE(settings->_privacyButton->gameObject()->activeInHierarchy());
}

TEST_F(HomeSceneWithPrivacyOptions, TheSettingsOfferThePrivacyOptionsAndATapOpensTheForm) {
    Tap(Home()->_settingButton.get());
    Step(2);
    SettingPopup* settings = Home()->_settingPopup.get();
    ASSERT_TRUE(settings->_privacyButton);
    ASSERT_TRUE(settings->_privacyButton->gameObject()->activeInHierarchy());
    // Compared with a count taken just before the tap, so forms shown earlier in the run do not
    // matter.
    const int before = fakes->consent.calls.Count("ShowPrivacyOptionsForm");
    Tap(settings->_privacyButton->_btn.get());
    Step(2);
    EXPECT_EQ(fakes->consent.calls.Count("ShowPrivacyOptionsForm"), before + 1);
    ExpectLog("Showing privacy options form.");
}

// Rendered headless to a picture file and read back at a few points.
TEST_F(HomeScene, RendersTheTopBarTheCardsAndTheStickerBar) {
    Step();
    const std::string path = dataDir + "/home.png";
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
    std::shared_ptr<Texture2D> shot = Texture2D::Load(path);
    ASSERT_NE(shot, nullptr);
    // Screen points are used directly as pixel positions, so the picture must have the screen's
    // size and origin.
    auto at = [&](Vector2 p) { return shot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y)); };
    // Allows a difference of up to 23 per channel, so an expected 100 accepts 77 to 123. Alpha is
    // not compared.
    auto near = [](Color32 a, Color b) {
        Color32 e = Color32::From(b);
        return std::abs(a.r - e.r) < 24 && std::abs(a.g - e.g) < 24 && std::abs(a.b - e.b) < 24;
    };
    using namespace LevelCardWidgets;
    UILevelNew* first = Card(1);
    UILevelNew* locked = Card(2);
    UILevelNew* special = Card(9);
    EXPECT_TRUE(near(at(NearCorner(first->_playButton.get())), kPlayColor)) << "level 1 is open";
    EXPECT_TRUE(near(at(NearCorner(locked->_unlockButton.get())), kUnlockColor)) << "level 2 is locked";
    EXPECT_TRUE(near(at(LeftEdge(locked)), kCardColor));
    EXPECT_TRUE(near(at(LeftEdge(special)), kSpecialCardColor)) << "the special card";
    EXPECT_TRUE(near(at(Centre(first->_starImages[0].get())), kMissingStarColor)) << "no stars yet";
    EXPECT_TRUE(near(at(Centre(first->_notiIcon->transform())), Color(0.95f, 0.25f, 0.25f, 1)))
        << "level 1's stickers wait";
    EXPECT_TRUE(near(at(NearCorner(Home()->_settingButton.get())), Color(0.45f, 0.65f, 0.95f, 1)));
    // Read 25 pixels off the centre of the amount, where the digits would otherwise give their own
    // colour instead of the bar's.
    EXPECT_TRUE(near(at(Centre(FindObjectOfType<UIStickerBar>()->_amountText.get()) + Vector2{0, 25}),
                     Color(0.18f, 0.2f, 0.32f, 1)))
        << "the sticker bar";
}

TEST_F(HomeScene, ACardStartsItsLevelOnceAndTheScrollIsWhereThePlayerLeftItOnTheWayBack) {
    DataManager* data = DataManager::Instance();
    const LevelSO* level = data->LevelConfigs()[26].get();  // level 27, special
    const std::string sceneName = "Level" + std::to_string(level->id);
    // The level gets a scene with nothing but a camera, so the trip depends on no mini-game being
    // registered.
    SceneManager::AddToBuildList(sceneName,
                                 [] { GameObject::Create("Main Camera")->AddComponent<Camera>(); });
    // Scroll so the card's button sits in the middle of the view, as far as the scroll allows.
    ScrollViewCustom* scroll = Home()->_scrollRect.get();
    Button* play = Card(27)->_playButton.get();
    // Tries 101 positions, 0 to 1 in steps of 0.01, and keeps the one with the smallest vertical
    // gap between button and view. The huge starting gap lets the first position win, and on a tie
    // the earlier one stays.
    float best = 1, bestGap = 1e9f;
    for (int i = 0; i <= 100; ++i) {
        scroll->SetVerticalNormalizedPosition(i / 100.0f);
        float gap = std::abs(Centre(play).y - Centre(scroll).y);
        if (gap < bestGap) bestGap = gap, best = i / 100.0f;
    }
    // The search leaves the scroll at its last position, 1.0, so the best one has to be set again.
    scroll->SetVerticalNormalizedPosition(best);
    Step();
    Tap(play);
    Tap(play);  // a second tap while the first load runs
    ASSERT_TRUE(StepUntil([&] { return SceneManager::GetActiveScene()->name() == sceneName; }, 300));
    EXPECT_EQ(data->CurrentGame(), level);
    // Two taps must still give one event of each kind, which shows that the second tap started
    // nothing.
    EXPECT_EQ(Events("Select_Game"), 1);
    EXPECT_EQ(Events("Game_Replay"), 1);
    const float left = data->CurrentPage;
    EXPECT_NEAR(left, best, 0.001f) << "kept as the home screen unloaded";

    // The level scene can be active before the loader is done, so the way back waits for the
    // running load to end.
    ASSERT_TRUE(StepUntil([] { return !SceneLoaderManager::Instance()->IsLoading(); }, 300));
    SceneLoaderManager::Instance()->LoadScene(Scenes::kHomeScene);
    ASSERT_TRUE(StepUntil([&] { return SceneManager::GetActiveScene()->name() == Scenes::kHomeScene; }, 300));
    ASSERT_TRUE(StepUntil([&] { return Home() && Home()->isReady(); }, 600));
    // The tolerance is a tenth of the search step, so landing on a neighbouring position would
    // fail.
    EXPECT_NEAR(Home()->_scrollRect->verticalNormalizedPosition(), left, 0.001f);
}

}  // namespace
