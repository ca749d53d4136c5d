// The sticker bar and the sticker panel: the count and its run-up, the panel's fade and medium-rectangle
// zone, and the free card that pays out only after a rewarded advert.
#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "engine/placeholder/PlaceholderUI.h"
#include "engine/platform/Fakes.h"
#include "engine/platform/Platform.h"
#include "services/AdsManager.h"
#include "ui/StickerWidgets.h"
#include "ui/UIController.h"

namespace {

using namespace engine;
using namespace engine::platform;
using nlohmann::json;

// Runs the real bar, panel, UI controller and adverts manager on top of fake platform services.
// Tests change the count through the data manager or by tapping widgets, move time on with the
// step helpers, and then read the texts on screen and the calls the fakes recorded.
class Stickers : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        fakes = std::make_unique<FakeServices>();
        ads = GameObject::Create("Services")->AddComponent<AdsManager>();
        ads->_typeAds = AdsManager::Rewarded;
        // Needed before the bar is enabled, because its OnEnable reads the sticker count from the
        // data manager.
        data = CreateDataManager();

        auto* root = GameObject::Create("UIController");
        // Everything under the root is built while it is off. When it is switched on below, the
        // controller's Awake finds the finished panel, and the bar's first enable finds its text
        // already wired.
        root->SetActive(false);
        Canvas* canvas = PlaceholderUI::CreateOverlayCanvas("Canvas", root->transform(), 0);
        bar = StickerWidgets::CreateStickerBar(canvas->transform());
        PlaceholderUI::Place(bar, {0, 800});
        panel = StickerWidgets::CreateStickerShopPanel(canvas->transform(), 20);
        RectTransform* messageRoot = CreateUIObject("Disconnected", canvas->transform());
        disconnected = messageRoot->gameObject()->AddComponent<UIMessage>();
        disconnected->_messageText = PlaceholderUI::CreateLabel("Text", messageRoot, "", 48, {600, 100});
        messageRoot->gameObject()->SetActive(false);
        ui = root->AddComponent<UIController>();
        ui->_disconnectedMessage = disconnected;
        root->SetActive(true);
        // Gives the components a frame to run Start, where the bar hooks up its button.
        Step();
    }
    void TearDown() override {
        fakes.reset();
        CoreFixture::TearDown();
    }

    void StartRewardedReady() {
        // The advert can be loaded only once the SDK is up, hence two waits in this order. A
        // failed ASSERT leaves this helper alone; the calling test carries on.
        ads->Init();
        ASSERT_TRUE(StepUntil([&] { return ads->isSdkInitialized(); }, 10));
        ASSERT_TRUE(StepUntil(
            [&] { return fakes->mediation.IsRewardedAdReady(AdsManager::RewardedAdUnitId()); }, 120));
    }
    // Taps the middle of a widget, as the player would.
    void Tap(Component* widget) {
        auto* rt = dynamic_cast<RectTransform*>(widget->transform());
        ASSERT_NE(rt, nullptr);
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        Canvas* canvas = widget->GetComponentInParent<Canvas>();
        ASSERT_NE(canvas, nullptr);
        // Corners 0 and 2 are diagonal opposites, so their average is the centre wherever the
        // pivot is. The press goes through the screen, so a widget covering that point would take
        // the tap instead.
        Vector3 mid = (corners[0] + corners[2]) * 0.5f;
        finger.PressScreen(canvas->WorldToScreen(mid));
        finger.Release();
        Step();
    }
    std::string BarText() const { return bar->_amountText->text; }
    std::string PanelText() const { return panel->_stickerText->text; }
    int AsInt(const std::string& s) const { return std::stoi(s); }
    std::vector<json> ButtonClicks() {
        std::vector<json> out;
        // Each recorded call holds the event name and then its parameters as name and value pairs.
        // `a[1][0][1]` is the value of the first pair, for example "StickerBar_Add".
        for (auto& a : fakes->analytics.calls.Args("LogEvent"))
            if (a[0] == "Button_Click") out.push_back(a[1][0][1]);
        return out;
    }
    Button* FreeCardButton() { return panel->_stickers[0]->_selectButton.get(); }

    std::unique_ptr<FakeServices> fakes;
    AdsManager* ads = nullptr;
    DataManager* data = nullptr;
    UIController* ui = nullptr;
    UIStickerBar* bar = nullptr;
    StickerShopPanel* panel = nullptr;
    UIMessage* disconnected = nullptr;
};

TEST_F(Stickers, TheBarRunsUpToEachNewCountFromTheCountBeforeItOnUnscaledTime) {
    EXPECT_EQ(BarText(), "0");
    // With time scale 0 the text moves only if the tween runs on unscaled time; otherwise it would
    // stay at "0" in the checks below.
    engine().SetTimeScale(0);  // a paused level
    data->SaveSticker(5);
    EXPECT_EQ(BarText(), "0") << "starts from the count before the change";
    StepSeconds(0.5);
    EXPECT_GT(AsInt(BarText()), 0);
    EXPECT_LT(AsInt(BarText()), 5);
    // A second gain mid-run restarts from its own old value and ends on the final count.
    data->SaveSticker(3);
    // The total is now 8 and the gain 3, so the text jumps to 8 - 3 = 5, although the first run
    // had not reached 5 yet.
    EXPECT_EQ(BarText(), "5");
    StepSeconds(0.5);
    EXPECT_GE(AsInt(BarText()), 5);
    EXPECT_LT(AsInt(BarText()), 8);
    StepSeconds(0.6);
    EXPECT_EQ(BarText(), "8");
    EXPECT_EQ(bar->currentSticker(), 8);

    // A payment runs down the same way.
    data->SaveSticker(-6);
    // The payment starts the text at 2 - (-6) = 8, and 1.1 seconds cover the whole run down to 2.
    StepSeconds(1.1);
    EXPECT_EQ(BarText(), "2");
}

TEST_F(Stickers, ABarAddedToALiveScreenShowsTheCountAtOnce) {
    data->SaveSticker(42);
    Canvas* screen = PlaceholderUI::CreateOverlayCanvas("Live", nullptr, 1);
    // The parent is active here, so the bar is enabled inside the builder and the text is right
    // without a single step.
    UIStickerBar* live = StickerWidgets::CreateStickerBar(screen->transform());
    EXPECT_EQ(live->_amountText->text, "42");
}

TEST_F(Stickers, AHiddenBarIgnoresChangesAndShowsTheCountWhenEnabledAgain) {
    // Disabling removes the bar's listener, so the change below never reaches it and the text
    // keeps its old "0".
    bar->gameObject()->SetActive(false);
    data->SaveSticker(7);
    StepSeconds(0.2);
    EXPECT_EQ(BarText(), "0");
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(BarText(), "7") << "at once, no run-up";
    // Longer than a run-up: a tween started by mistake would have shown itself by now.
    StepSeconds(1.2);
    EXPECT_EQ(BarText(), "7");
}

TEST_F(Stickers, TheBarOpensThePanelWhichFadesInAndPreparesTheFreeCard) {
    Tap(bar);
    Step();
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->IsShowed);
    EXPECT_EQ(ButtonClicks(), std::vector<json>{"StickerBar_Add"});
    // Only a few frames of the half-second fade have passed. The next two waits add 0.25 and 0.3
    // seconds, which land first in the middle of the fade and then past its end.
    EXPECT_LT(panel->_canvasGroup->alpha, 0.2f);
    StepSeconds(0.25);
    EXPECT_GT(panel->_canvasGroup->alpha, 0.2f);
    EXPECT_LT(panel->_canvasGroup->alpha, 1.0f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel->_canvasGroup->alpha, 1.0f);
    UISticker* card = panel->_stickers[0].get();
    // The builder leaves the label empty and the mark off, so both checks prove that opening the
    // panel ran the card's Init.
    EXPECT_EQ(card->_rewardText->text, "x20");
    EXPECT_TRUE(card->_ads->activeSelf());
}

TEST_F(Stickers, ThePanelHidesOnlyTheMediumRectangleZoneItAskedFor) {
    for (bool alreadyShowing : {false, true}) {
        // Cleared on each pass so the counts below belong to that pass alone. The analytics calls
        // are not cleared, which is why two back clicks are expected after the loop.
        fakes->mediation.calls.Clear();
        // The first pass starts with the zone hidden, so the panel asks for it once and hides it
        // once. In the second it was already showing, and the panel must do neither.
        ads->IsMrecShow = alreadyShowing;
        ui->Show<StickerShopPanel>();
        Step();
        ASSERT_TRUE(panel->IsShowed);
        EXPECT_EQ(fakes->mediation.calls.Count("UpdateMRecPosition"), alreadyShowing ? 0 : 1);
        Tap(panel->_backButton.get());
        EXPECT_FALSE(panel->gameObject()->activeSelf()) << "closed inside the between-screens hook";
        EXPECT_FALSE(panel->IsShowed);
        EXPECT_EQ(fakes->mediation.calls.Count("HideMRec"), alreadyShowing ? 0 : 1) << alreadyShowing;
    }
    EXPECT_EQ(ButtonClicks(), (std::vector<json>{"StickerShopPanel_Back", "StickerShopPanel_Back"}));
}

TEST_F(Stickers, TheFreeCardPaysOutAfterTheRewardedAdvertAndEveryCountRunsUp) {
    StartRewardedReady();
    ui->Show<StickerShopPanel>();
    Step(2);
    Tap(FreeCardButton());
    EXPECT_EQ(fakes->mediation.calls.Args("ShowRewardedAd"),
              std::vector<json>{json::array({AdsManager::RewardedAdUnitId(), "buy_sticker_free"})});
    // Stops on the frame the reward is saved, so the checks below see the panel before its count
    // has moved.
    ASSERT_TRUE(StepUntil([&] { return data->CurrentSticker() == 20; }, 30));
    EXPECT_EQ(PanelText(), "0");
    EXPECT_TRUE(panel->_messageUI->gameObject()->activeSelf());
    EXPECT_EQ(panel->_messageUI->_messageText->text, "+20");
    // The panel waits half a second before counting; the bar starts at once.
    StepSeconds(0.4);
    EXPECT_EQ(PanelText(), "0");
    EXPECT_GT(AsInt(BarText()), 0);
    // That makes 1.6 seconds since the reward, past the panel's 0.5 delay plus 1.0 run-up.
    StepSeconds(1.2);
    EXPECT_EQ(PanelText(), "20");
    EXPECT_EQ(BarText(), "20");
}

TEST_F(Stickers, NoRewardNoStickers) {
    // One way for an advert to end without a reward: `setUp` bends the fakes, and
    // `disconnectedShown` says whether the player is told about the connection. The name labels a
    // failed check.
    struct Case {
        const char* name;
        std::function<void(FakeServices&)> setUp;
        bool disconnectedShown;
    };
    const Case cases[] = {
        {"no connection", [](FakeServices& f) { f.device.network = NetworkReachability::NotReachable; },
         true},
        {"closed before the reward",
         [](FakeServices& f) {
             // The advert is displayed and then hidden, with no reward event in between.
             f.mediation.rewardedShow.Ok(
                 {MediationEvent::Of(MediationEvent::Displayed), MediationEvent::Of(MediationEvent::Hidden)});
         },
         false},
        {"failed to show", [](FakeServices& f) { f.mediation.rewardedShow.Fail("display failed"); }, false},
        {"no advert ready",
         [](FakeServices& f) { f.mediation.rewardedReady[AdsManager::RewardedAdUnitId()] = false; }, false},
    };
    StartRewardedReady();
    ui->Show<StickerShopPanel>();
    Step(2);
    for (const Case& c : cases) {
        // Each case starts online with an advert marked ready, so only its own `setUp` can stop
        // the reward. Without this the network switched off by the first case would stay off for
        // the rest.
        fakes->mediation.rewardedReady[AdsManager::RewardedAdUnitId()] = true;
        fakes->device.network = NetworkReachability::ReachableViaLocalAreaNetwork;
        c.setUp(*fakes);
        Tap(FreeCardButton());
        // Leaves time for a late callback to pay out wrongly, yet must end before the message
        // hides itself after its one second.
        Step(30);
        EXPECT_EQ(data->CurrentSticker(), 0) << c.name;
        EXPECT_EQ(PanelText(), "0") << c.name;
        EXPECT_EQ(disconnected->gameObject()->activeSelf(), c.disconnectedShown) << c.name;
        if (c.disconnectedShown) {
            EXPECT_EQ(disconnected->_messageText->text, "No internet connection");
        }
        // A message left on screen would fail the next case, which expects none.
        disconnected->Hide();
    }
}

}  // namespace
