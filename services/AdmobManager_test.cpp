// The second advertising network: the fallback rewarded advert, its loads and retries, and the revenue
// reports of every paid impression.
#include "services/AdmobManager.h"

#include <thread>

#include "engine/platform/Fakes.h"
#include "engine/platform/Platform.h"
#include "engine/store/SaveStore.h"
#include "services/AdmobAOAManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine::platform;
using nlohmann::json;
using testing_support::EngineFixture;

// An analytics parameter list as the fake records it: [name, value] pairs in the order sent.
json Pairs(std::vector<std::pair<std::string, json>> list) {
    // Built from nested arrays because a JSON object sorts its keys by default; this way the
    // comparisons check the order as well.
    json out = json::array();
    for (auto& [k, v] : list) out.push_back(json::array({k, v}));
    return out;
}

// Puts both managers of the network on one game object, backed by fake platform services that
// record each call. Init is left to the tests, because some of them check what happens without it.
class AdmobManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The fakes have to exist before a component reaches for a platform service.
        fakes = std::make_unique<FakeServices>();
        // The unit that AdmobAOAManager looks up as OPEN_AD_UNIT_ID; the Init test expects this
        // text back in the recorded load.
        engine::SaveStore::Main().SetString("RemoteVariable_OPEN_AD_UNIT_ID", "remote-open-unit");
        auto* go = engine::GameObject::Create("Services");
        admob = go->AddComponent<AdmobManager>();
        go->AddComponent<AdmobAOAManager>();
        Step();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the fakes go first, then the engine.
        fakes.reset();
        EngineFixture::TearDown();
    }
    FakeMobileAds& ads() { return fakes->mobileAds; }
    std::vector<std::string> AttributionEvents() {
        std::vector<std::string> out;
        // Keeps only the event name, the first recorded argument, in the order sent.
        for (auto& a : fakes->attribution.calls.Args("SendEvent")) out.push_back(a[0]);
        return out;
    }
    std::vector<std::string> AnalyticsEvents() {
        std::vector<std::string> out;
        for (auto& a : fakes->analytics.calls.Args("LogEvent")) out.push_back(a[0]);
        return out;
    }
    // Runs game time until the next rewarded load goes out; answers the seconds it took.
    double SecondsToNextLoad() {
        // Counted first, so that only a new load ends the wait. The bound given to StepUntil makes
        // a chain that has stopped fail the expectation instead of running on.
        int before = ads().calls.Count("LoadRewardedAd");
        double start = engine().time();
        bool loaded = StepUntil([&] { return ads().calls.Count("LoadRewardedAd") > before; }, 10000);
        EXPECT_TRUE(loaded);
        return engine().time() - start;
    }

    std::unique_ptr<FakeServices> fakes;
    AdmobManager* admob = nullptr;
};

// The first request finds no advert and only starts a load; the second finds that advert and shows
// it. Each uses its own placement, so the last report shows which request it belongs to.
TEST_F(AdmobManagerTest, FirstFallbackRequestOnlyStartsALoadAndALaterOneShowsAndPays) {
    admob->Init();
    int rewards = 0;
    admob->ShowRewarded([&] { ++rewards; }, "hint");
    ExpectLog("Rewarded ad is not ready yet.");
    EXPECT_EQ(ads().calls.Args("LoadRewardedAd"),
              std::vector<json>{json::array({"desktop-mobile-ads-rewarded"})});
    Step(2);
    ExpectLog("Rewarded ad loaded with response : FakeResponse");
    // The load has arrived, yet the first request's callback was not kept for it.
    EXPECT_EQ(rewards, 0);

    admob->ShowRewarded([&] { ++rewards; }, "skip");
    Step(2);
    EXPECT_EQ(rewards, 1);
    ExpectLog("Rewarded ad granted a reward: 10 coins");
    // Two requests but one rewarded_available: the first request stopped after being counted,
    // having nothing to show.
    EXPECT_EQ(
        AttributionEvents(),
        (std::vector<std::string>{"af_rewarded_call_show", "af_rewarded_call_show", "af_rewarded_available",
                                  "af_rewarded_ad_displayed", "af_rewarded_ad_completed"}));
    EXPECT_EQ(AnalyticsEvents(),
              (std::vector<std::string>{"rewarded_call_show", "rewarded_call_show", "rewarded_available",
                                        "rewarded_ad_displayed", "rewarded_ad_completed"}));
    // The placement is that of the second request, which replaced the first one.
    EXPECT_EQ(fakes->analytics.calls.Last("LogEvent")->args,
              json::array({"rewarded_ad_completed", Pairs({{"placement", "skip"}})}));

    // Closing reloads half a second of game time later, replacing the used advert.
    auto used = ads().lastRewarded;
    // 0.4 s falls short of the half-second delay and the further 0.2 s passes it, so the second
    // load has to start between the two checks.
    StepSeconds(0.4, true);
    EXPECT_EQ(ads().calls.Count("LoadRewardedAd"), 1);
    StepSeconds(0.2, true);
    EXPECT_EQ(ads().calls.Count("LoadRewardedAd"), 2);
    // LoadRewarded destroys the shown advert just before it asks for the next.
    EXPECT_EQ(used->calls.Count("Destroy"), 1);
}

// Without Init the request ends at the gate in LoadRewarded. The second Init call must add
// nothing, so the recorded list holds exactly one app-open load.
TEST_F(AdmobManagerTest, NothingLoadsBeforeTheNetworkStartedAndInitRunsOnce) {
    admob->ShowRewarded([] { FAIL() << "no reward without an advert"; }, "hint");
    Step(2);
    EXPECT_EQ(ads().calls.Count("LoadRewardedAd"), 0);
    admob->Init();
    admob->Init();
    Step(2);
    EXPECT_EQ(ads().calls.Args("LoadAppOpenAd"), std::vector<json>{json::array({"remote-open-unit"})});
}

TEST_F(AdmobManagerTest, LoadFailuresRetryWithGrowingDelaysOnGameTime) {
    // Seven failures and one null answer are queued; the ninth load gets the fake's default reply,
    // which succeeds.
    for (int i = 0; i < 7; ++i) ads().rewardedLoad.Fail("No fill");
    ads().rewardedLoad.Ok(AdLoad{true});  // neither advert nor error retries too
    admob->Init();
    admob->LoadRewarded();
    Step(2);
    ExpectLog("Rewarded ad failed to load an ad with error : No fill");
    // The delay is 2 to the power of the attempt number: 2 s after the first failure, 64 s after
    // the sixth, and still 64 s after the seventh. The tolerance takes up the few frames that pass
    // before measuring starts.
    for (double expected : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0})
        EXPECT_NEAR(SecondsToNextLoad(), expected, 0.05) << "after " << admob->rewardedRetryAttempt();
    // The eighth answer is the null one; its retry waits 64 s, and not while the game is paused.
    Step(2);
    ExpectLog("Unexpected error: Rewarded load event fired with null ad and null error.");
    EXPECT_EQ(admob->rewardedRetryAttempt(), 8);
    // The 100 s stepped here are longer than the 64 s wait, so a retry that did not follow game
    // time would show up as a ninth load.
    engine().SetTimeScale(0);
    StepSeconds(100);
    EXPECT_EQ(ads().calls.Count("LoadRewardedAd"), 8);
    engine().SetTimeScale(1);
    // Almost none of the wait had passed before the pause, so nearly all of the 64 s is still to
    // run.
    EXPECT_NEAR(SecondsToNextLoad(), 64.0, 0.05);
    Step(2);
    EXPECT_EQ(admob->rewardedRetryAttempt(), 0) << "a load that succeeds resets the count";
}

TEST_F(AdmobManagerTest, RepeatedEmptyRequestsKeepToOneLoad) {
    admob->Init();
    // The answer is held back five frames, so the first three requests all meet the same load in
    // flight. After the eight frames below it has failed, and the next three requests meet the
    // pending retry instead. The first group is held off by the loading flag, the second by
    // IsInvoking.
    ads().rewardedLoad.Push(Reply<AdLoad>::Fail("No fill").AfterFrames(5));
    for (int i = 0; i < 3; ++i) admob->ShowRewarded({}, "hint");  // load on its way
    Step(8);
    for (int i = 0; i < 3; ++i) admob->ShowRewarded({}, "hint");  // retry waiting
    EXPECT_EQ(ads().calls.Count("LoadRewardedAd"), 1);
    // Just past the 2 s wait of the first retry. That load gets the default reply and succeeds,
    // which ends the chain, so the 200 s below must add no further load.
    StepSeconds(2.1, true);
    EXPECT_EQ(ads().calls.Count("LoadRewardedAd"), 2);
    StepSeconds(200, true);
    EXPECT_EQ(ads().calls.Count("LoadRewardedAd"), 2) << "one chain only, and it ended with the load";
}

TEST_F(AdmobManagerTest, AnAdvertThatFailsToOpenPaysNothingAndReloads) {
    admob->Init();
    admob->LoadRewarded();
    Step(2);
    // The load itself succeeded and only the opening fails, so the listener for failed content is
    // tested here rather than the retry after a failed load.
    ads().lastRewarded->show.Fail("Ad expired");
    bool rewarded = false;
    admob->ShowRewarded([&] { rewarded = true; }, "unlock");
    Step(2);
    ExpectLog("Rewarded ad failed to open full screen content with error : Ad expired");
    EXPECT_FALSE(rewarded);
    // Enough for the half-second reload but not for a retry delay, which is 2 s at the least.
    StepSeconds(0.6, true);
    EXPECT_EQ(ads().calls.Count("LoadRewardedAd"), 2);
}

TEST_F(AdmobManagerTest, RewardPostedFromAnotherThreadPaysOnTheMainThread) {
    admob->Init();
    admob->LoadRewarded();
    Step(2);
    // The reward is sent from a worker thread, while the callback has to run on the thread that
    // steps the engine.
    ads().lastRewarded->show.Push(
        Reply<std::vector<AdEvent>>::Ok({AdEvent::RewardOf({1, "hint"})}).FromWorker());
    // A default id belongs to no thread, so it stands for "not paid yet" in the wait below.
    std::thread::id paidOn;
    admob->ShowRewarded([&] { paidOn = std::this_thread::get_id(); }, "hint");
    EXPECT_TRUE(StepUntil([&] { return paidOn != std::thread::id{}; }, 120));
    EXPECT_EQ(paidOn, std::this_thread::get_id());
}

TEST_F(AdmobManagerTest, RevenueGoesToAnalyticsAndAttributionInTheValuesOwnCurrency) {
    struct Case {
        int64_t micros;
        std::string currency;
        AdPrecision precision;
        bool response;
    };
    // The second case passes a null response: its source fields must be present but empty. The two
    // currencies show that neither report falls back to a fixed one.
    for (const Case& c : {Case{1234, "EUR", AdPrecision::Precise, true},
                          Case{5000000, "USD", AdPrecision::Estimated, false}}) {
        // Cleared so that Last can only find a call made for this case.
        fakes->analytics.calls.Clear();
        fakes->attribution.calls.Clear();
        ResponseInfo info{AdapterResponseInfo{"src-1", "Source One"}, "resp"};
        AdmobManager::LogAdRevenueAdmob({c.micros, c.currency, c.precision}, c.response ? &info : nullptr);

        // Repeats the single-precision steps of LogAdRevenueAdmob; 1234 / 1000000 worked out in
        // double gives another number and would not compare equal.
        const double value = static_cast<double>(static_cast<float>(c.micros) / 1000000.0f);
        const std::string id = c.response ? "src-1" : "", name = c.response ? "Source One" : "";
        const std::string precision = AdPrecisionName(c.precision);
        EXPECT_EQ(fakes->analytics.calls.Last("LogEvent")->args,
                  json::array({"ad_impression", Pairs({{"ad_platform", "AdMob"},
                                                       {"ad_source_id", id},
                                                       {"ad_source_name", name},
                                                       {"value", value},
                                                       {"precision", precision},
                                                       {"currency", c.currency}})}));
        EXPECT_EQ(fakes->attribution.calls.Last("LogAdRevenue")->args,
                  json({"AdMob",
                        "AdMob",
                        c.currency,
                        value,
                        {{"ad_platform", "AdMob"},
                         {"ad_source_id", id},
                         {"ad_source_name", name},
                         {"value", engine::ToInvariant(value)},
                         {"precision", precision},
                         {"currency", c.currency}}}));
    }
    // Guards the sample itself: with an amount that came out the same in both precisions, the
    // comparisons above would prove nothing about the rounding.
    EXPECT_NE(static_cast<double>(static_cast<float>(1234) / 1000000.0f), 0.001234)
        << "kept in single precision";
}

TEST_F(AdmobManagerTest, PaidImpressionsOfBothAdvertsAreReportedAndAFailingAnalyticsLibraryIsContained) {
    admob->Init();
    admob->LoadRewarded();
    Step(2);
    // Analytics is made to fail before the payments are sent; both revenues must still reach
    // attribution.
    fakes->analytics.send.Fail("analytics down");
    ads().lastRewarded->Emit(AdEvent::PaidWith({20000, "JPY", AdPrecision::Precise}));
    ads().lastAppOpen->Emit(AdEvent::PaidWith({30000, "USD", AdPrecision::Estimated}));
    Step();
    ExpectLog("Rewarded ad paid 20000 JPY.");
    ExpectLog("App open ad paid 30000 USD.");
    ExpectLog("Error logging event ad_impression: analytics down");
    auto revenues = fakes->attribution.calls.Args("LogAdRevenue");
    ASSERT_EQ(revenues.size(), 2u);
    // In a recorded LogAdRevenue call, element 2 is the currency and element 4 holds the
    // parameters.
    EXPECT_EQ(revenues[0][2], "JPY");
    EXPECT_EQ(revenues[0][4]["ad_source_name"], "Fake source");
    EXPECT_EQ(revenues[1][2], "USD");
}

TEST_F(AdmobManagerTest, AppOpenAdvertLoadsOnceAndStaysUsableForFourHours) {
    struct Case {
        Reply<AdLoad> reply;
        const char* log;
        bool ready;
    };
    // The successful load comes last, so its advert is still held for the expiry check at the end.
    Case cases[] = {
        {Reply<AdLoad>::Fail("No fill"), "App open ad failed to load an ad with error : No fill", false},
        {Reply<AdLoad>::Ok(AdLoad{true}),
         "Unexpected error: App open ad load event fired with  null ad and null error.", false},
        {Reply<AdLoad>::Ok(), "App open ad loaded with response : FakeResponse", true},
    };
    for (auto& c : cases) {
        // Queued just before the load that uses it, so each case gets its own answer.
        ads().appOpenLoad.Push(c.reply);
        auto* aoa = AdmobAOAManager::Instance();
        aoa->LoadAd();
        Step(2);
        ExpectLog(c.log);
        EXPECT_EQ(aoa->IsReadyToShow(), c.ready) << c.log;
    }
    StepSeconds(10);
    EXPECT_EQ(ads().calls.Count("LoadAppOpenAd"), 3) << "a failed app-open load is not retried";
    // Four hours are enough without a second more, because IsReadyToShow wants a time strictly
    // before the expiry.
    now += std::chrono::hours(4);
    EXPECT_FALSE(AdmobAOAManager::Instance()->IsReadyToShow());
}

}  // namespace
