// Start-up of the advertising services: the consent step holds the game until advertising starts (or
// 30 s of real time pass), both networks start once, and the social SDK reports the activation.
#include "services/GoogleMobileAdsController.h"

#include <thread>

#include "engine/platform/Desktop.h"
#include "engine/platform/Fakes.h"
#include "engine/platform/Platform.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"
#include "services/AdvertisingServices.h"
#include "services/ButtonPrivacyOptionChecker.h"
#include "engine/render/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/placeholder/PlaceholderUI.h"
#include "services/AdvertPlaceholderOverlay.h"
#include "services/GoogleMobileAdsConsentController.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine::platform;
using namespace Vela::GoogleMobileAds;
using nlohmann::json;
using testing_support::EngineFixture;
using State = FakeConsent::State;

// As the fake's stored state this lets ads be requested at the first check, so Start initialises
// without waiting for the consent answer.
constexpr State kObtained{ConsentStatus::Obtained, PrivacyOptionsRequirementStatus::NotRequired};
// As the answer to an update this does not yet allow ads, which sends GatherConsent on to the
// form.
constexpr State kRequired{ConsentStatus::Required, PrivacyOptionsRequirementStatus::Required};

// Runs the advertising services against fakes that record each call and play back scripted
// replies. Replies must be scripted before Launch, because the Start pass already makes the first
// requests.
class ServicesStartup : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fakes = std::make_unique<FakeServices>();
    }
    void TearDown() override {
        // The fakes are made after the engine is set up and dropped before it is torn down, the
        // reverse order.
        fakes.reset();
        EngineFixture::TearDown();
    }
    // Builds the services object and runs its first frame (the Start pass).
    void Launch() {
        services = engine::GameObject::Create("Services");
        AddAdvertisingServices(services);
        Step();
    }
    // These count requests made to the platform fakes, so a repeated start shows as 2 even if the
    // managers' own state looks the same.
    int MediationStarts() { return fakes->mediation.calls.Count("Initialize"); }
    int SecondNetworkStarts() { return fakes->mobileAds.calls.Count("Initialize"); }
    float timeScale() { return engine().timeScale(); }

    std::unique_ptr<FakeServices> fakes;
    engine::GameObject* services = nullptr;
};

// Covers both routes into the initialisation in one run: the stored consent starts the networks in
// the first frame, and the later consent completion calls it again without effect.
TEST_F(ServicesStartup, StoredConsentStartsAdvertisingAtOnceAndTheConsentStepStillRuns) {
    fakes->consent.state = kObtained;
    Launch();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(MediationStarts(), 1);
    EXPECT_EQ(SecondNetworkStarts(), 1);
    auto& mobileAds = fakes->mobileAds.calls;
    EXPECT_EQ(mobileAds.Args("SetAppPauseOnBackgroundIOS"), std::vector<json>{json::array({true})});
    EXPECT_EQ(mobileAds.Args("SetRaiseAdEventsOnMainThread"), std::vector<json>{json::array({true})});
    // The same list of test devices must reach both the ads configuration and the consent request.
    const json testDevices = json::array({"SIMULATOR", "desktop-test-device"});
    EXPECT_EQ(mobileAds.Args("SetRequestConfiguration"), std::vector<json>{json::array({testDevices})});
    // The recorded arguments are the under-age tag (false), the debug geography (Disabled,
    // recorded as 0) and the test devices.
    EXPECT_EQ(fakes->consent.calls.Args("Update"), std::vector<json>{json::array({false, 0, testDevices})});

    // Further frames let the outstanding answers arrive, since the log lines and the final state
    // depend on the callbacks.
    Step(5);
    ExpectLog("Gathering consent.");
    ExpectLog("Consent status: NotRequired");
    ExpectLog("Adapter FakeAdapter is Ready");
    EXPECT_EQ(MediationStarts(), 1) << "the completion changes nothing";
    EXPECT_EQ(SecondNetworkStarts(), 1);
    // The value turns true only in the successful answer, which then initialises AdmobManager; by
    // now that has led to a single app-open load.
    EXPECT_EQ(GoogleMobileAdsController::Instance()->isInitialized(), std::optional<bool>(true));
    EXPECT_TRUE(AdmobManager::Instance()->isInitialized());
    EXPECT_EQ(fakes->mobileAds.calls.Count("LoadAppOpenAd"), 1);
}

// The update answers that consent is required, so the form opens, and its scripted answer comes
// after 5 seconds. The checks sit on both sides of that moment: 4.8 s is still held, 4.8 + 0.4 =
// 5.2 s is released.
TEST_F(ServicesStartup, TheGameWaitsForTheConsentFormAndIsReleasedOnce) {
    fakes->consent.update.Ok(kRequired);
    fakes->consent.form.Push(Reply<State>::Ok(kObtained).AfterSeconds(5));
    Launch();
    EXPECT_EQ(timeScale(), 0.0f);
    StepSeconds(4.8);
    EXPECT_EQ(timeScale(), 0.0f) << "the form is still up";
    EXPECT_EQ(MediationStarts() + SecondNetworkStarts(), 0);
    StepSeconds(0.4);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(MediationStarts(), 1);
    EXPECT_EQ(SecondNetworkStarts(), 1);

    // The 30 s limit passing later does not touch the time scale again.
    engine().SetTimeScale(0.5f);
    // About 5.2 s have already passed, so this reaches 35.2 s and the 30 s timeout fires on the
    // way. The scale of 0.5 survives because the game was already resumed; a second resume would
    // make it 1.
    StepSeconds(30);
    EXPECT_EQ(timeScale(), 0.5f);
}

// The checks at 29.9 s and 30.1 s bracket the limit. The timeout only restores the time scale and
// does not initialise anything, so the start counts stay at 0.
TEST_F(ServicesStartup, AFormThatNeverAnswersReleasesTheGameAfterThirtyRealSeconds) {
    fakes->consent.update.Ok(kRequired);
    fakes->consent.form.Never();
    Launch();
    StepSeconds(29.9);
    EXPECT_EQ(timeScale(), 0.0f);
    StepSeconds(0.2);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(MediationStarts() + SecondNetworkStarts(), 0) << "no network without the consent answer";

    // Advertising starting afterwards does not set the time scale again.
    engine().SetTimeScale(0.25f);
    // Called by hand in place of the answer that never comes. The networks start now, while the
    // resume flag set by the timeout leaves the scale at 0.25.
    GoogleMobileAdsController::Instance()->InitializeGoogleMobileAds();
    EXPECT_EQ(timeScale(), 0.25f);
    EXPECT_EQ(MediationStarts(), 1);
}

// Consent can fail at two points, in the update or in the form. Both errors reach the same
// completion, which logs the text and initialises all the same.
TEST_F(ServicesStartup, ConsentErrorsAreLoggedAndAdvertisingStartsAnyway) {
    struct Case {
        const char* label;
        std::function<void(FakeConsent&)> script;
        const char* log;
    };
    const Case cases[] = {
        {"update fails", [](FakeConsent& c) { c.update.Fail("Network error"); },
         "Failed to gather consent with error: Network error"},
        {"form fails",
         [](FakeConsent& c) {
             // The update has to answer "required" first, otherwise the form whose failure is
             // wanted here might not be reached.
             c.update.Ok(kRequired);
             c.form.Fail("Form unavailable");
         },
         "Failed to gather consent with error: Form unavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case needs fresh fakes and services, as call counts and started singletons would
        // carry over. The first pass discards the set-up made by the test framework, which in turn
        // tears down the last case.
        TearDown();
        SetUp();
        c.script(fakes->consent);
        Launch();
        Step(5);
        ExpectLog(c.log);
        EXPECT_EQ(timeScale(), 1.0f);
        EXPECT_EQ(MediationStarts(), 1);
        EXPECT_EQ(SecondNetworkStarts(), 1);
    }
}

// Stored consent makes the first start, which fails and clears the controller's state. The consent
// answer, held back for three frames, then finds no start under way and makes the second one,
// which succeeds.
TEST_F(ServicesStartup, AFailedSecondNetworkStartIsTriedAgainByTheConsentCompletion) {
    fakes->consent.state = kObtained;
    fakes->consent.update.Push(Reply<State>::Ok(kObtained).AfterFrames(3));
    // The call itself answers, but with no status, and the controller takes that as a failed
    // start. Only this one reply is scripted, so the retry gets the fake's default success.
    fakes->mobileAds.init.Ok(std::nullopt);
    Launch();
    // Far enough for the failure to be handled but short of the delayed consent answer, so the
    // state between the two starts can be checked.
    Step();
    ExpectLog("Google Mobile Ads initialization failed.");
    EXPECT_FALSE(GoogleMobileAdsController::Instance()->isInitialized().has_value());
    EXPECT_FALSE(AdmobManager::Instance()->isInitialized());
    Step(5);
    // The second network is asked twice, once for each attempt. The retry also passes through
    // AdsManager's Init again, yet the mediation count stays at 1.
    EXPECT_EQ(SecondNetworkStarts(), 2);
    EXPECT_EQ(MediationStarts(), 1) << "the mediation network is asked once per run";
    EXPECT_TRUE(AdmobManager::Instance()->isInitialized());
}

// The replies are posted from a worker thread, while the callbacks change engine state such as the
// time scale, so they have to run on the thread that steps the engine.
TEST_F(ServicesStartup, ConsentAnswerPostedFromAnotherThreadIsHandledOnTheMainThread) {
    fakes->consent.update.Push(Reply<State>::Ok(kObtained).FromWorker());
    // Two replies are needed: the first answers the request made by the controller's own Start,
    // the second the one made by this test.
    fakes->consent.update.Push(Reply<State>::Ok(kObtained).FromWorker());
    Launch();
    // A default-constructed id stands for no thread, so it doubles as the mark that the callback
    // has not run yet.
    std::thread::id ranOn;
    GoogleMobileAdsConsentController::Instance()->GatherConsent(
        [&](const std::optional<std::string>&) { ranOn = std::this_thread::get_id(); });
    EXPECT_TRUE(StepUntil([&] { return ranOn != std::thread::id{}; }, 120));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(MediationStarts(), 1);
}

// An SDK that is already started is activated without another Init, one that is not gets Init
// first, and a failed Init leaves the activation out and logs the failure.
TEST_F(ServicesStartup, TheSocialSdkReportsTheActivationOnceStarted) {
    struct Case {
        bool alreadyStarted;
        bool startSucceeds;
        int activations;
    };
    for (const Case& c : {Case{true, true, 1}, Case{false, true, 1}, Case{false, false, 0}}) {
        TearDown();
        SetUp();
        fakes->social.initialized = c.alreadyStarted;
        if (!c.startSucceeds) fakes->social.init.Fail("no SDK");
        fakes->consent.state = kObtained;
        Launch();
        Step(3);
        // No Init is expected when the SDK was already running; otherwise exactly one, whether it
        // succeeds or fails.
        EXPECT_EQ(fakes->social.calls.Count("Init"), c.alreadyStarted ? 0 : 1);
        EXPECT_EQ(fakes->social.calls.Count("ActivateApp"), c.activations);
        if (!c.startSucceeds) ExpectLog("Failed to initialise the social SDK.");
    }
    // The SDK covering and uncovering the game.
    fakes->social.EmitHideGame(false);
    Step();
    EXPECT_EQ(timeScale(), 0.0f);
    // The argument says whether the game is shown: false stopped time above, true brings it back
    // to 1. These events run on the services left by the last case, so they are handled even
    // though that SDK start failed.
    fakes->social.EmitHideGame(true);
    Step();
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(ServicesStartup, ThePrivacyButtonShowsOnlyWhenTheConsentPlatformRequiresIt) {
    // The answer is held back for three frames so that the button can be seen hidden first and
    // shown afterwards.
    fakes->consent.update.Push(
        Reply<State>::Ok({ConsentStatus::Obtained, PrivacyOptionsRequirementStatus::Required})
            .AfterFrames(3));
    // Scripted once, so it answers the first click; the second click gets the fake's default, a
    // success.
    fakes->consent.privacyForm.Fail("Form unavailable");
    Launch();
    auto* buttonObject = engine::GameObject::Create("PrivacyButton");
    // Must be there before ButtonPrivacyOption is added, since that component looks for its button
    // as it wakes.
    buttonObject->AddComponent<engine::Button>();
    auto* button = buttonObject->AddComponent<ButtonPrivacyOption>();
    ASSERT_TRUE(button->_btn) << "the entry finds its button when it wakes";
    auto* checker = engine::GameObject::Create("Checker")->AddComponent<ButtonPrivacyOptionChecker>();
    checker->_buttonPrivacyOption = button;
    std::vector<bool> statuses;
    checker->_onButtonStatusOn.AddListener([&] { statuses.push_back(true); });
    checker->_onButtonStatusOff.AddListener([&] { statuses.push_back(false); });
    Step();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    Step(5);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    // One "off" before the answer and one "on" after it, in that order; a repeated notification
    // would fail the comparison too.
    EXPECT_EQ(statuses, (std::vector<bool>{false, true}));

    // The button's click reopens the privacy form; its failure is only logged.
    button->_btn->onClick.Invoke();
    Step();
    ExpectLog("Showing privacy options form.");
    ExpectLog("Failed to show consent privacy form with error: Form unavailable");
    // The earlier failure must not block the button: a second click asks for the form again.
    button->_btn->onClick.Invoke();
    Step();
    ExpectLog("Privacy form opened successfully.");
}

}  // namespace

namespace {

// Installs no fakes, so the services talk to the desktop platform and its answers take real
// frames; the tests therefore wait for conditions instead of scripting replies.
class DesktopAdverts : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // The event is static and outlives the test, while a handler added below captures a local
        // vector by reference. Left in place, it would write to a dead object in a later test.
        PlaceholderAdvert::onVisibilityChanged.Clear();
        EngineFixture::TearDown();
    }
};

// With the desktop stand-ins: consent is granted by their form, both networks start, and a rewarded
// advert shows the placeholder and pays, so rewards can be played by hand.
TEST_F(DesktopAdverts, ARewardedAdvertShowsThePlaceholderAndPays) {
    std::vector<bool> placeholder;
    PlaceholderAdvert::onVisibilityChanged.Add(
        [&](bool visible, const std::string&, double) { placeholder.push_back(visible); });
    AddAdvertisingServices(engine::GameObject::Create("Services"));
    // A ready rewarded advert comes at the end of the start-up chain, so waiting for it spares
    // separate waits for consent and network start.
    ASSERT_TRUE(StepUntil(
        [&] { return Platform::Get<MediationPlatform>().IsRewardedAdReady(AdsManager::RewardedAdUnitId()); },
        600));
    EXPECT_EQ(engine().timeScale(), 1.0f);
    int rewards = 0;
    AdsManager::Instance()->ShowRewarded([&] { ++rewards; }, "hint");
    EXPECT_TRUE(StepUntil([&] { return rewards == 1; }, 600));
    // The placeholder must appear once and go away once by the time the reward is paid.
    EXPECT_EQ(placeholder, (std::vector<bool>{true, false}));
    // Extra frames give a duplicate reward time to show up; the count must still be 1.
    Step(120);
    EXPECT_EQ(rewards, 1);
}

// The stand-in's advert covers the screen while it plays: its format and seconds left, above every canvas,
// taking the touches meant for what lies under it.
TEST_F(DesktopAdverts, ThePlaceholderCoversTheScreenCountsDownAndTakesTheTouches) {
    // Fixes the screen so that the points used below have a known meaning: (360, 640) is its
    // centre.
    engine::Screen::SetSize(720, 1280);
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    engine::Canvas* screen = PlaceholderUI::CreateOverlayCanvas("Screen", nullptr, 10);
    engine::Button* under = PlaceholderUI::CreateButton("Under", screen->transform(), "Under", {600, 300},
                                                        engine::Color(0.2f, 0.8f, 0.2f, 1));
    int clicks = 0;
    under->onClick.AddListener([&] { ++clicks; });
    AddAdvertisingServices(engine::GameObject::Create("Services"));
    auto* overlay = engine::FindObjectOfType<AdvertPlaceholderOverlay>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(StepUntil(
        [&] { return Platform::Get<MediationPlatform>().IsRewardedAdReady(AdsManager::RewardedAdUnitId()); },
        600));
    EXPECT_FALSE(overlay->isShowing());

    int rewards = 0;
    AdsManager::Instance()->ShowRewarded([&] { ++rewards; }, "hint");
    // The text is read as soon as the cover appears, while the countdown still stands at 2 s.
    // Stepping 1.1 s rather than exactly 1 s lands clear of the change to 1 s.
    ASSERT_TRUE(StepUntil([&] { return overlay->isShowing(); }, 30));
    EXPECT_NE(overlay->shownText().find("Rewarded advert"), std::string::npos) << overlay->shownText();
    EXPECT_NE(overlay->shownText().find("2 s"), std::string::npos) << overlay->shownText();
    StepSeconds(1.1);
    EXPECT_NE(overlay->shownText().find("1 s"), std::string::npos) << overlay->shownText();

    const std::string path = dataDir + "/advert_placeholder.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    auto shot = engine::Texture2D::Load(path);
    ASSERT_NE(shot, nullptr);
    engine::Color32 middle = shot->GetPixel32(360, 500);
    // The button's green of 0.8 is 204 on the 0 to 255 scale, so a value under 80 means that the
    // cover hides it.
    EXPECT_LT(middle.g, 80) << "the green button under the cover does not show through";

    // The same tap is made again after the advert. That second one has to click, which proves that
    // the point does hit the button and that the cover, not a miss, swallowed this one.
    finger.PressScreen({360, 640});
    finger.Release();
    EXPECT_EQ(clicks, 0) << "the cover takes the tap";
    ASSERT_TRUE(StepUntil([&] { return rewards == 1; }, 600));
    // The reward may be paid before the overlay has reacted, so one more frame passes before it is
    // checked.
    Step();
    EXPECT_FALSE(overlay->isShowing());
    finger.PressScreen({360, 640});
    finger.Release();
    EXPECT_EQ(clicks, 1) << "once it is gone the screen answers again";
}

}  // namespace
