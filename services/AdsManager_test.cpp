// The advertising facade: one start, loads kept up with retries on real time, rewarded adverts that pay
// only through their callback, the between-screens hook, revenue reports and the calls that show nothing.
#include "services/AdsManager.h"

#include <thread>

#include "engine/platform/Fakes.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/store/SaveStore.h"
#include "services/AdmobAOAManager.h"
#include "services/AdmobManager.h"
#include "services/BannerAdsLoader.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine::platform;
using nlohmann::json;
using testing_support::EngineFixture;

// Builds a list of two-element arrays instead of a JSON object, because nlohmann's default object
// sorts its keys and a comparison would then miss a change in the order of the parameters.
json Pairs(std::vector<std::pair<std::string, json>> list) {
    json out = json::array();
    for (auto& [k, v] : list) out.push_back(json::array({k, v}));
    return out;
}

class AdsManagerTest : public EngineFixture {
protected:
    // The fakes and the stored remote unit must exist before AdsManager is added: the device id is
    // already with the network by the time SetUp ends, before any test calls Init.
    void SetUp() override {
        EngineFixture::SetUp();
        fakes = std::make_unique<FakeServices>();
        engine::SaveStore::Main().SetString("RemoteVariable_MAX_MREC_AD_UNIT_ID", "remote-mrec-unit");
        services = engine::GameObject::Create("Services");
        ads = services->AddComponent<AdsManager>();
        // The flags combine as bits, here 2 | 4 | 1 | 8 = 15, which leaves only AOA (16) out. They
        // are set before Init, so the start sees the full choice.
        ads->_typeAds = AdsManager::Inters | AdsManager::Rewarded | AdsManager::Banner | AdsManager::Mrec;
        ads->_isUseAdmobRewardBackFill = true;
        services->AddComponent<AdmobManager>();
        services->AddComponent<AdmobAOAManager>();
        Step();
    }
    // The fakes go before the engine fixture, the reverse of the order in SetUp. The hook test
    // also calls this by hand between its cases.
    void TearDown() override {
        fakes.reset();
        EngineFixture::TearDown();
    }
    FakeMediation& mediation() { return fakes->mediation; }
    // A failed ASSERT leaves only this helper, not the test that called it, so the lines after the
    // call still run.
    void StartNetwork() {
        ads->Init();
        ASSERT_TRUE(StepUntil([&] { return ads->isSdkInitialized(); }, 10));
    }
    // Starts the network and waits until a rewarded advert is ready.
    void StartWithRewardedReady() {
        StartNetwork();
        // The wait has to cover the half second between the network's start and the first rewarded
        // load, and then the load itself.
        ASSERT_TRUE(
            StepUntil([&] { return mediation().IsRewardedAdReady(AdsManager::RewardedAdUnitId()); }, 60));
    }
    // Keeps only the event names, in the order they were sent, so a comparison also catches a
    // reordered or repeated event.
    std::vector<std::string> AttributionEvents() {
        std::vector<std::string> out;
        for (auto& a : fakes->attribution.calls.Args("SendEvent")) out.push_back(a[0]);
        return out;
    }
    std::vector<json> AnalyticsEvents() { return fakes->analytics.calls.Args("LogEvent"); }
    // The mediation calls are kept, so tests that clear events must still compare load counts
    // against a number taken beforehand.
    void ClearEvents() {
        fakes->attribution.calls.Clear();
        fakes->analytics.calls.Clear();
    }
    // Real seconds until the next load call of that name.
    double SecondsToNext(const std::string& call) {
        // Counted before any stepping, so a load made earlier cannot end the wait; only a new call
        // does.
        int before = mediation().calls.Count(call);
        auto start = now;
        // EXPECT and not ASSERT, because gtest's fatal checks can only be used in functions
        // returning void.
        EXPECT_TRUE(StepUntil([&] { return mediation().calls.Count(call) > before; }, 10000));
        return std::chrono::duration<double>(now - start).count();
    }

    // Held by pointer so that TearDown can destroy the fakes at a chosen moment and SetUp can make
    // new ones within the same test.
    std::unique_ptr<FakeServices> fakes;
    engine::GameObject* services = nullptr;
    AdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, StartsOnceThenStartsAttributionAndLoadsTheChosenFormats) {
    // Holds before the first Init: the user id is set while the component wakes or in the single
    // frame SetUp steps.
    EXPECT_EQ(mediation().calls.Args("SetUserId"), std::vector<json>{json::array({"fake-device-id"})});
    ads->Init();
    ads->Init();
    EXPECT_EQ(fakes->attribution.calls.Count("StartSDK"), 0) << "attribution waits for the network";
    // This calls Init a third time, and the count below still has to be one.
    StartNetwork();
    EXPECT_EQ(mediation().calls.Count("Initialize"), 1);
    ASSERT_EQ(fakes->attribution.calls.Count("InitSDK"), 1);
    EXPECT_EQ(fakes->attribution.calls.Args("InitSDK")[0][0], "desktop-attribution-key");
    EXPECT_EQ(fakes->attribution.calls.Count("StartSDK"), 1);
    // The interstitial is requested as soon as the network is up, whereas the rewarded load is
    // still at zero a few lines down.
    EXPECT_EQ(mediation().calls.Args("LoadInterstitial"),
              std::vector<json>{json::array({"desktop-mediation-interstitial"})});

    // The half-second waits run on real time, even while the game is paused.
    engine().SetTimeScale(0);
    // Must be checked before the clock moves on; it proves that the rewarded load waits instead of
    // running with the start.
    EXPECT_EQ(mediation().calls.Count("LoadRewardedAd"), 0);
    // Just past the 0.5 s wait. With the time scale at 0, a wait on game time would never end and
    // the checks below would fail.
    StepSeconds(0.55);
    EXPECT_EQ(mediation().calls.Args("LoadRewardedAd"),
              std::vector<json>{json::array({"desktop-mediation-rewarded"})});
    EXPECT_EQ(mediation().calls.Args("CreateBanner"),
              std::vector<json>{
                  json::array({"desktop-mediation-banner", static_cast<int>(BannerPosition::BottomCenter)})});
    EXPECT_EQ(mediation().calls.Args("SetBannerExtraParameter"),
              std::vector<json>{json::array({"desktop-mediation-banner", "adaptive_banner", "false"})});
    EXPECT_EQ(mediation().calls.Count("SetBannerWidth"), 1);
    // The unit is the remote value SetUp stored, which shows that a remote setting reaches the
    // medium rectangle.
    EXPECT_EQ(
        mediation().calls.Args("CreateMRec"),
        std::vector<json>{json::array({"remote-mrec-unit", static_cast<int>(BannerPosition::Centered)})});
    // Creating the views must not put them on screen, even though the scene chose both formats.
    EXPECT_EQ(mediation().calls.Count("ShowBanner") + mediation().calls.Count("ShowMRec"), 0);
    // Every format the scene chose is heard from the start.
    for (auto* format : {&mediation().banner, &mediation().mrec}) {
        EXPECT_FALSE(format->onLoaded.empty());
        EXPECT_FALSE(format->onLoadFailed.empty());
        EXPECT_FALSE(format->onClicked.empty());
    }
}

TEST_F(AdsManagerTest, LoadFailuresRetryAfterGrowingDelaysOnRealTime) {
    // Each queued failure answers one load. Seven of them make loads one to seven fail, and the
    // eighth gets the fake's normal success.
    for (int i = 0; i < 7; ++i) mediation().rewardedLoad.Fail("No fill");
    mediation().interstitialLoad.Fail("No fill");
    StartNetwork();
    engine().SetTimeScale(0);
    EXPECT_NEAR(SecondsToNext("LoadRewardedAd"), 0.5, 0.05);  // the first load
    // The wait doubles with every failure and stops at 64 s: the sixth failure gives 64, and the
    // seventh gives 64 again instead of 128.
    for (double expected : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0})
        EXPECT_NEAR(SecondsToNext("LoadRewardedAd"), expected, 0.05);
    // The wait above ends when the load is called, not when it is answered, so a few frames must
    // pass before the counter can be back at 0.
    Step(2);
    EXPECT_EQ(ads->rewardedRetryAttempt(), 0) << "the eighth load succeeded";
    EXPECT_EQ(mediation().calls.Count("LoadInterstitial"), 2) << "the interstitial retried once and loaded";
    EXPECT_EQ(ads->interstitialRetryAttempt(), 0);

    // A ready interstitial is not loaded again.
    ads->LoadInterstitial();
    EXPECT_EQ(mediation().calls.Count("LoadInterstitial"), 2);
    ExpectLog("Load Full Ads - AdsIsReady - Not Load");
}

// Init is never called here, so both loads must return without reaching the network.
TEST_F(AdsManagerTest, NothingLoadsBeforeTheNetworkStarted) {
    ads->LoadInterstitial();
    ads->LoadRewardedAd();
    EXPECT_EQ(mediation().calls.Count("LoadInterstitial") + mediation().calls.Count("LoadRewardedAd"), 0);
}

TEST_F(AdsManagerTest, RewardBeforeCloseRunsTheCallbackOnceAndCloseLoadsTheNext) {
    StartWithRewardedReady();
    ClearEvents();
    const std::string unit = AdsManager::RewardedAdUnitId();
    // Only the display is scripted, which leaves the reward and the close for the test to send in
    // the order it wants.
    mediation().rewardedShow.Ok({MediationEvent::Of(MediationEvent::Displayed)});
    int rewards = 0;
    ads->ShowRewarded([&] { ++rewards; }, "hint");
    // Checked before any frame is stepped, so the show request has to go out inside ShowRewarded
    // itself.
    EXPECT_EQ(mediation().calls.Last("ShowRewardedAd")->args, json::array({unit, "hint"}));
    Step();
    EXPECT_EQ(rewards, 0) << "displayed is not earned";
    mediation().Emit(mediation().rewarded, unit, MediationEvent::RewardOf());
    mediation().Emit(mediation().rewarded, unit, MediationEvent::RewardOf());  // the network repeats itself
    Step();
    // Two rewards arrived but one is paid: the callback is used up by the first, so a repeated
    // event cannot grant twice.
    EXPECT_EQ(rewards, 1);
    // The completed event appears twice because each reward event is reported, even though only
    // the first one pays.
    EXPECT_EQ(AttributionEvents(),
              (std::vector<std::string>{"af_rewarded_call_show", "af_rewarded_available",
                                        "af_rewarded_ad_displayed", "af_rewarded_ad_completed",
                                        "af_rewarded_ad_completed"}));
    EXPECT_EQ(AnalyticsEvents().front(), json::array({"rewarded_call_show", Pairs({{"placement", "hint"}})}));

    int loads = mediation().calls.Count("LoadRewardedAd");
    mediation().Emit(mediation().rewarded, unit, MediationEvent::Of(MediationEvent::Hidden));
    // 0.4 s and then 0.2 s more bracket the half-second delay: no load at 0.4, exactly one by 0.6.
    StepSeconds(0.4);
    EXPECT_EQ(mediation().calls.Count("LoadRewardedAd"), loads);
    StepSeconds(0.2);
    EXPECT_EQ(mediation().calls.Count("LoadRewardedAd"), loads + 1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsManagerTest, RewardAfterCloseStillPaysAndAFailedDisplayNeverDoes) {
    StartWithRewardedReady();
    const std::string unit = AdsManager::RewardedAdUnitId();
    // The advert closes before its reward arrives, so the close must not drop the waiting
    // callback; the reward sent below still has to find it.
    mediation().rewardedShow.Ok(
        {MediationEvent::Of(MediationEvent::Displayed), MediationEvent::Of(MediationEvent::Hidden)});
    int rewards = 0;
    ads->ShowRewarded([&] { ++rewards; }, "skip");
    Step();
    mediation().Emit(mediation().rewarded, unit, MediationEvent::RewardOf());
    Step();
    EXPECT_EQ(rewards, 1);

    // The close started another load, and the next show needs that advert ready or it would not
    // reach the scripted display failure.
    ASSERT_TRUE(StepUntil([&] { return mediation().IsRewardedAdReady(unit); }, 120));
    mediation().rewardedShow.Fail("Ad failed to display");
    // Taken after the advert is ready, so the difference below is the reload caused by the failed
    // display alone.
    int loads = mediation().calls.Count("LoadRewardedAd");
    ads->ShowRewarded([&] { ++rewards; }, "skip");
    StepSeconds(0.6);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(mediation().calls.Count("LoadRewardedAd"), loads + 1) << "reloaded half a second later";
}

TEST_F(AdsManagerTest, OfflineRequestRaisesDisconnectedOnceAndNothingElse) {
    StartWithRewardedReady();
    ClearEvents();
    // An advert is loaded and ready at this point, so the missing connection is the only thing
    // that can stop the request.
    fakes->device.network = NetworkReachability::NotReachable;
    int disconnected = 0;
    // OnDisconnected is static and outlives the test, while the listener refers to a local
    // counter. The token must be removed before that counter goes out of scope.
    int token = AdsManager::OnDisconnected.Add([&] { ++disconnected; });
    bool rewarded = false;
    ads->ShowRewarded([&] { rewarded = true; }, "hint");
    // Several frames, so that a late event or a second raise would be noticed too.
    Step(5);
    AdsManager::OnDisconnected.Remove(token);
    EXPECT_EQ(disconnected, 1);
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(AttributionEvents().empty());
    EXPECT_TRUE(AnalyticsEvents().empty());
    EXPECT_EQ(mediation().calls.Count("ShowRewardedAd"), 0);
    // Nobody listening: still nothing, and no crash.
    ads->ShowRewarded([&] { rewarded = true; }, "hint");
    EXPECT_FALSE(rewarded);
}

// The mediation network is never started here, so it has no advert ready; only the second network
// is started and loaded.
TEST_F(AdsManagerTest, WithoutAReadyAdvertTheSecondNetworkStandsInOnlyWhenAllowed) {
    AdmobManager::Instance()->Init();
    AdmobManager::Instance()->LoadRewarded();
    Step(2);
    int rewards = 0;

    ads->_isUseAdmobRewardBackFill = false;
    ads->ShowRewarded([&] { ++rewards; }, "unlock");
    Step(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(fakes->mobileAds.lastRewarded->calls.Count("Show"), 0);

    ads->_isUseAdmobRewardBackFill = true;
    ads->ShowRewarded([&] { ++rewards; }, "unlock");
    Step(3);
    EXPECT_EQ(fakes->mobileAds.lastRewarded->calls.Count("Show"), 1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(mediation().calls.Count("ShowRewardedAd"), 0);
    // The dashboards count a request that falls through twice: once here, once by the second network.
    EXPECT_EQ(AttributionEvents(),
              (std::vector<std::string>{"af_rewarded_call_show", "af_rewarded_call_show",
                                        "af_rewarded_call_show", "af_rewarded_available",
                                        "af_rewarded_ad_displayed", "af_rewarded_ad_completed"}));
}

TEST_F(AdsManagerTest, RewardPostedFromAnotherThreadRunsOnTheMainThread) {
    StartWithRewardedReady();
    const std::string unit = AdsManager::RewardedAdUnitId();
    // No events are scripted with the show, so the reward can only come from the worker thread
    // below.
    mediation().rewardedShow.Ok({});
    // A default thread id stands for no thread at all, so it doubles as the sign that the callback
    // has not run yet.
    std::thread::id ranOn;
    ads->ShowRewarded([&] { ranOn = std::this_thread::get_id(); }, "hint");
    Timing fromWorker;
    fromWorker.fromWorker = true;
    mediation().Emit(mediation().rewarded, unit, MediationEvent::RewardOf(), fromWorker);
    // Stepping frames on this thread is what lets the posted reward run; comparing ids alone would
    // pass too early or never.
    EXPECT_TRUE(StepUntil([&] { return ranOn != std::thread::id{}; }, 120));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(AdsManagerTest, BetweenScreensHookReportsPerGroupSwitchAndAlwaysContinuesInsideTheCall) {
    struct Case {
        bool organic, organicSwitch, paidSwitch, reported;
    };
    // Each row gives the two switches opposite values, so reading the wrong group's switch flips
    // the result. In the second row an organic player with organic off and paid on must report
    // nothing.
    const Case cases[] = {
        {true, true, false, true},
        {true, false, true, false},
        {false, true, false, false},
        {false, false, true, true},
    };
    for (const Case& c : cases) {
        // A fresh run per case: remote values are taken in when the run starts.
        TearDown();
        // gtest has already run SetUp once, hence the TearDown before it. The last SetUp of the
        // loop is undone by gtest's own TearDown.
        SetUp();
        auto& store = engine::SaveStore::Main();
        store.SetBool("AttributionManager_IsUserOrganic", c.organic);
        store.SetBool("RemoteVariable_inter_ad_on_off_user_organic", c.organicSwitch);
        store.SetBool("RemoteVariable_inter_ad_on_off_user_paid", c.paidSwitch);
        bool done = false;
        ads->ShowInterstitial([&] { done = true; }, "level_end", false);
        // No frame is stepped between the call and this check, so a continuation put off to the
        // next frame would fail here, with the switch on or off.
        EXPECT_TRUE(done) << "continues before returning";
        std::string label = std::string(c.organic ? "organic" : "paid") + (c.reported ? " on" : " off");
        if (c.reported) {
            EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"af_inters_call_show"}) << label;
            EXPECT_EQ(
                AnalyticsEvents(),
                std::vector<json>{json::array({"inters_call_show", Pairs({{"placement", "level_end"}})})})
                << label;
        } else {
            EXPECT_TRUE(AttributionEvents().empty()) << label;
            EXPECT_TRUE(AnalyticsEvents().empty()) << label;
        }
    }
    // Runs with the last case's settings. An empty std::function throws when called, so the hook
    // has to test it first.
    ads->ShowInterstitial(nullptr, "no continuation", false);  // allowed
    // Covers the last case only, since every SetUp makes new fakes with their own call records.
    EXPECT_EQ(mediation().calls.Count("ShowInterstitial"), 0);
}

TEST_F(AdsManagerTest, EveryPaidImpressionIsReportedWithItsParametersInOrder) {
    StartNetwork();
    ClearEvents();
    AdInfo info{"NetA", "unit-r", "REWARDED", "hint", 0.0125};
    mediation().Emit(mediation().rewarded, "unit-r", MediationEvent::Of(MediationEvent::RevenuePaid, info));
    // A banner's revenue must be heard as well, although banners are not shown; its placement is
    // empty.
    mediation().Emit(
        mediation().banner, "unit-b",
        MediationEvent::Of(MediationEvent::RevenuePaid, AdInfo{"NetB", "unit-b", "BANNER", "", 0.002}));
    Step();
    auto events = AnalyticsEvents();
    ASSERT_EQ(events.size(), 2u);
    // Analytics receives the value as the number 0.0125 and its parameters as ordered pairs.
    EXPECT_EQ(events[0], json::array({"ad_impression", Pairs({{"ad_platform", AdsManager::kAdPlatform},
                                                              {"ad_source", "NetA"},
                                                              {"ad_unit_name", "unit-r"},
                                                              {"ad_format", "REWARDED"},
                                                              {"placement", "hint"},
                                                              {"value", 0.0125},
                                                              {"currency", "USD"}})}));
    auto revenues = fakes->attribution.calls.Args("LogAdRevenue");
    ASSERT_EQ(revenues.size(), 2u);
    // Attribution gets the revenue twice: as the number 0.0125, and as text in the extra values,
    // where every entry is a string. Those are a map, so their order does not matter.
    EXPECT_EQ(revenues[0], json::array({"NetA",
                                        AdsManager::kAdPlatform,
                                        "USD",
                                        0.0125,
                                        {{"ad_platform", AdsManager::kAdPlatform},
                                         {"ad_source", "NetA"},
                                         {"ad_unit_name", "unit-r"},
                                         {"ad_format", "REWARDED"},
                                         {"placement", "hint"},
                                         {"value", "0.0125"},
                                         {"currency", "USD"}}}));
    EXPECT_EQ(revenues[1][0], "NetB");

    // The service's exception is caught and logged in AnalyticsManager::LogEvent, so it never gets
    // back to the revenue handler. The count of 3 is the two earlier reports plus this one.
    fakes->analytics.send.Fail("analytics down");
    mediation().Emit(mediation().rewarded, "unit-r", MediationEvent::Of(MediationEvent::RevenuePaid, info));
    Step();
    ExpectLog("Error logging event ad_impression: analytics down");
    EXPECT_EQ(fakes->attribution.calls.Count("LogAdRevenue"), 3) << "attribution still hears of it";
}

TEST_F(AdsManagerTest, BannerMediumRectangleAndAppOpenCallsShowNothing) {
    engine::Screen::SetSafeArea({0, 100, 1080, 1700});
    ads->ShowAOA(false);
    ads->ShowBanner();
    ads->ShowMRecAboveBanner();
    EXPECT_FALSE(ads->IsMrecShow);
    EXPECT_EQ(mediation().calls.Count("ShowBanner") + mediation().calls.Count("ShowMRec"), 0);
    // 300 x 250 units at 440 dpi (2.75 px per unit), placed over the safe area.
    auto move = mediation().calls.Last("UpdateMRecPosition");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->args[0], "remote-mrec-unit");
    // 300 units are 300 * 2.75 = 825 px, so half of the 255 px left over is 127.5 px, or about
    // 46.36 units from the side.
    EXPECT_NEAR(move->args[1].get<double>(), (1080 - 825) * 0.5 / 2.75, 1e-3);
    // 250 units are 687.5 px. 85 percent of the remaining 1012.5 px is 860.625 px, or about 312.95
    // units down.
    EXPECT_NEAR(move->args[2].get<double>(), (1700 - 687.5) * 0.85 / 2.75, 1e-3);

    // Moved to one of the network's named places instead, it still shows nothing.
    ads->ShowMRec(BannerPosition::TopCenter);
    // A named place is sent as one number after the unit, unlike the x and y pair above, so the
    // two overloads are told apart by their arguments.
    EXPECT_EQ(mediation().calls.Last("UpdateMRecPosition")->args,
              json::array({"remote-mrec-unit", static_cast<int>(BannerPosition::TopCenter)}));
    EXPECT_FALSE(ads->IsMrecShow);
    EXPECT_EQ(mediation().calls.Count("ShowMRec"), 0);

    ads->HideMRec();
    EXPECT_EQ(mediation().calls.Last("HideMRec")->args, json::array({"remote-mrec-unit"}));

    auto* screen = engine::GameObject::Create("Screen");
    screen->AddComponent<BannerAdsLoader>();
    // Switching the object off is what makes BannerAdsLoader hide the banner, and the exact list
    // below allows one hide only.
    screen->SetActive(false);
    EXPECT_EQ(mediation().calls.Args("HideBanner"),
              std::vector<json>{json::array({"desktop-mediation-banner"})});
    EXPECT_EQ(mediation().calls.Count("ShowBanner"), 0);
}

}  // namespace
