// The fakes: each answers from its script and records every outgoing call with its arguments.
#include "engine/platform/Fakes.h"

#include "engine/platform/Platform.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine::platform;
using nlohmann::json;
using testing_support::EngineFixture;

// Drives the scripted platform fakes through the calls game code would make and checks the
// answers, their order and the recorded arguments. Platform::Install puts a fake in place and
// returns it, and the test then queues replies on its script members. Calls take these replies in
// order, and a call that finds its queue empty mostly gets a default success. Callback answers and
// emitted events wait until Step or StepSeconds runs frames, so a test must queue the reply, make
// the call, step, and then look. Calls that return their result directly, such as those of the
// Android bridge, need no step.
class Fakes : public EngineFixture {};

// ---------------------------------------------------------------------------------------------------------
TEST_F(Fakes, ConsentAnswersStoredConsentBeforeUpdateAndRunsTheFormOnlyWhenRequired) {
    auto& consent = Platform::Install<FakeConsent>();
    consent.state.status = ConsentStatus::Obtained;  // from an earlier run
    EXPECT_TRUE(consent.CanRequestAds());

    // A delivered update reply replaces the stored state. Consent was Obtained and allowed ads,
    // and after the step it is Required and CanRequestAds turns false.
    consent.update.Ok({ConsentStatus::Required, PrivacyOptionsRequirementStatus::Required});
    consent.form.Push(
        Reply<FakeConsent::State>::Ok({ConsentStatus::Obtained, PrivacyOptionsRequirementStatus::Required})
            .AfterSeconds(1));
    std::vector<std::string> log;
    consent.Update({false, DebugGeography::Disabled, {"SIMULATOR", "device-1"}},
                   [&](const std::optional<std::string>& err) { log.push_back(err ? *err : "update ok"); });
    Step();
    EXPECT_FALSE(consent.CanRequestAds());
    EXPECT_EQ(consent.privacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);

    consent.LoadAndShowConsentFormIfRequired([&](auto& err) { log.push_back(err ? *err : "form done"); });
    // The form reply is due after 1 second. At 0.5 s its callback is still held back, and the next
    // 0.6 s brings the total to 1.1 s, just past the delay.
    StepSeconds(0.5);
    EXPECT_EQ(log.size(), 1u) << "the form is still up";
    StepSeconds(0.6);
    EXPECT_EQ(log, (std::vector<std::string>{"update ok", "form done"}));
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_EQ(consent.consentStatusName(), "Obtained");

    // Not required any more: the form answers at once without its script.
    consent.form.Never();
    // The status is now Obtained, so the queued Never must stay unused. Had this call taken it, no
    // callback would come and log.back() would still read "form done".
    consent.LoadAndShowConsentFormIfRequired([&](auto&) { log.push_back("skipped"); });
    Step();
    EXPECT_EQ(log.back(), "skipped");

    EXPECT_EQ(consent.calls.Names(), (std::vector<std::string>{"Update", "LoadAndShowConsentFormIfRequired",
                                                               "LoadAndShowConsentFormIfRequired"}));
    // The debug geography is recorded as its number, 0 for Disabled. The inner braces stay a JSON
    // array because nlohmann builds an object only when each element is itself a pair that starts
    // with a string.
    EXPECT_EQ(consent.calls.calls()[0].args, json({false, 0, {"SIMULATOR", "device-1"}}));
}

// A failed reply carries just its error text to the callback. The status must stay at its initial
// Unknown, so a failure can't switch ads on by accident.
TEST_F(Fakes, ConsentErrorsReachTheCallerAndLeaveTheStateAlone) {
    auto& consent = Platform::Install<FakeConsent>();
    consent.update.Fail("Network error");
    consent.privacyForm.Fail("Form unavailable");
    std::vector<std::string> errors;
    auto keep = [&](const std::optional<std::string>& err) { errors.push_back(err.value_or("none")); };
    consent.Update({}, keep);
    consent.ShowPrivacyOptionsForm(keep);
    Step();
    EXPECT_EQ(errors, (std::vector<std::string>{"Network error", "Form unavailable"}));
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(consent.CanRequestAds());
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Fakes, SecondNetworkStartsLoadsAndAnswersEveryLoadOutcome) {
    auto& ads = Platform::Install<FakeMobileAds>();
    // Scripts a successful start that has no adapter status. It covers one call: the second
    // Initialize finds the queue empty and gets the default map, where FakeAdapter is Ready.
    ads.init.Ok(std::nullopt);
    std::vector<bool> started;
    ads.Initialize([&](auto& status) { started.push_back(status.has_value()); });
    ads.Initialize([&](auto& status) {
        started.push_back(status.has_value());
        EXPECT_EQ(status->at("FakeAdapter").state, "Ready");
    });
    Step();
    EXPECT_EQ(started, (std::vector<bool>{false, true}));

    struct Case {
        Reply<AdLoad> reply;
        bool ad;
        std::optional<std::string> error;
    };
    // The third case is the odd one: the load succeeds but hands over a null ad with no error.
    // Callers must therefore test the ad pointer itself and not take a missing error as success.
    std::vector<Case> cases = {{Reply<AdLoad>::Ok(), true, std::nullopt},
                               {Reply<AdLoad>::Fail("No fill"), false, "No fill"},
                               {Reply<AdLoad>::Ok({.nullAd = true}), false, std::nullopt}};
    for (auto& c : cases) {
        ads.rewardedLoad.Push(c.reply);
        std::shared_ptr<FullScreenAd> got;
        // A marker no reply uses. If the callback didn't run, err would keep "unset" and the
        // comparison would fail, even where the expected error is nullopt.
        std::optional<std::string> err = "unset";
        ads.LoadRewardedAd("unit-r", [&](std::shared_ptr<FullScreenAd> ad, auto& e) {
            got = ad;
            err = e;
        });
        Step();
        EXPECT_EQ(got != nullptr, c.ad);
        EXPECT_EQ(err, c.error);
    }
    // Arguments are recorded as a JSON array even when there is just one, and failed loads are
    // recorded as well as the good one.
    EXPECT_EQ(ads.calls.Args("LoadRewardedAd"), std::vector<json>(3, json{"unit-r"}));
}

TEST_F(Fakes, SecondNetworkAdvertShowsItsScriptedEventsInOrder) {
    auto& ads = Platform::Install<FakeMobileAds>();
    // An absent response in the load reply makes responseInfo() return null on the loaded ad, so
    // callers have to check it before use.
    ads.rewardedLoad.Ok({.canShow = true, .response = std::nullopt});
    std::shared_ptr<FullScreenAd> ad;
    ads.LoadRewardedAd("unit-r", [&](auto a, auto&) { ad = a; });
    Step();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->responseInfo(), nullptr);

    std::vector<std::string> events;
    ad->onAdFullScreenContentOpened += [&] { events.push_back("opened"); };
    // Subscribed although the script below has no impression event. Its absence from the final
    // list shows that the fake raises just what is scripted and adds nothing of its own.
    ad->onAdImpressionRecorded += [&] { events.push_back("impression"); };
    ad->onAdFullScreenContentClosed += [&] { events.push_back("closed"); };
    ad->onAdFullScreenContentFailed += [&](const std::string& e) { events.push_back("failed " + e); };
    ad->onAdPaid += [&](const AdValue& v) {
        events.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + " " +
                         AdPrecisionName(v.precision));
    };
    // lastRewarded is the fake behind the ad pointer the callback received. Scripts and fields set
    // here take effect on calls made through `ad`, as canShow does at the end.
    auto& fake = *ads.lastRewarded;
    // One show reply holds a whole list of events, raised in list order. The reward goes to the
    // callback given to Show, and the others go to the ad's event handlers.
    fake.show.Ok({AdEvent::Of(AdEvent::Opened), AdEvent::PaidWith({1234, "EUR", AdPrecision::Precise}),
                  AdEvent::RewardOf({5, "gems"}), AdEvent::Of(AdEvent::Closed)});
    fake.show.Fail("Already shown");
    // The cast to int makes the amount print as "5" with no decimals.
    ad->Show(
        [&](const Reward& r) { events.push_back("reward " + std::to_string(int(r.amount)) + " " + r.type); });
    EXPECT_TRUE(events.empty());
    Step();
    // Takes the second reply, the failure, which arrives through onAdFullScreenContentFailed. No
    // reward is scripted here, so a null reward callback will do.
    ad->Show(nullptr);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid 1234 EUR Precise", "reward 5 gems", "closed",
                                                "failed Already shown"}));
    fake.canShow = false;
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_EQ(fake.calls.Count("Show"), 2);
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Fakes, MediationStartAndLoadsFollowTheirScripts) {
    auto& max = Platform::Install<FakeMediation>();
    int starts = 0;
    max.onSdkInitialized += [&] { ++starts; };
    // The start is due after 2 seconds: nothing at 1 s, then one event once 2.1 s have passed.
    max.start.Push(Reply<Done>::Ok().AfterSeconds(2));
    max.Initialize();
    StepSeconds(1);
    EXPECT_EQ(starts, 0);
    StepSeconds(1.1);
    EXPECT_EQ(starts, 1);

    std::vector<std::string> seen;
    max.rewarded.onLoaded +=
        [&](auto& unit, const AdInfo& info) { seen.push_back("loaded " + unit + " " + info.adFormat); };
    max.rewarded.onLoadFailed += [&](auto& unit, auto& err) { seen.push_back("failed " + unit + " " + err); };
    // Two failures for three loads. The third load finds the script empty and succeeds by default.
    max.rewardedLoad.Fail("No fill").Fail("Timeout");
    for (int i = 0; i < 3; ++i) {
        max.LoadRewardedAd("unit-r");
        // Readiness must not change inside the load call. It is checked before each step, so
        // passes two and three also show that a failed load leaves the ad not ready.
        EXPECT_FALSE(max.IsRewardedAdReady("unit-r"));
        Step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"failed unit-r No fill", "failed unit-r Timeout",
                                              "loaded unit-r REWARDED"}));
    EXPECT_TRUE(max.IsRewardedAdReady("unit-r"));
}

TEST_F(Fakes, MediationRewardedShowRaisesAnyScriptedOrderAndUsesTheAdvertUp) {
    auto& max = Platform::Install<FakeMediation>();
    // Sets readiness directly, which lets the test show an advert without loading one first.
    max.rewardedReady["unit-r"] = true;
    std::vector<std::string> seen;
    // The second argument of ShowRewardedAd comes back as the placement in the event's info, here
    // "hint".
    max.rewarded.onDisplayed += [&](auto&, const AdInfo& i) { seen.push_back("displayed " + i.placement); };
    max.rewarded.onReceivedReward +=
        [&](auto&, const MediationReward& r, auto&) { seen.push_back("reward " + r.label); };
    max.rewarded.onHidden += [&](auto&, auto&) { seen.push_back("hidden"); };
    max.rewarded.onDisplayFailed += [&](auto&, auto& err, auto&) { seen.push_back("display failed " + err); };
    max.rewarded.onRevenuePaid += [&](auto&, const AdInfo& i) {
        // std::to_string gives six decimals, so 0.25 becomes "0.250000" and the first four
        // characters leave "0.25".
        seen.push_back("revenue " + i.networkName + " " + std::to_string(i.revenue).substr(0, 4));
    };
    // Hidden before the reward, and the reward twice.
    max.rewardedShow.Ok({MediationEvent::Of(MediationEvent::Displayed),
                         MediationEvent::Of(MediationEvent::Hidden), MediationEvent::RewardOf(),
                         MediationEvent::RewardOf()});
    max.rewardedShow.Fail("Display error");
    max.ShowRewardedAd("unit-r", "hint");
    // The show call uses up the advert at once, before any step has delivered its events. A caller
    // that asks again in the same frame already gets false.
    EXPECT_FALSE(max.IsRewardedAdReady("unit-r"));
    Step();
    max.ShowRewardedAd("unit-r", "skip");
    // Emit raises an event outside any show script. It waits for the step like the rest and
    // arrives after the display failure, which was queued first.
    max.Emit(max.rewarded, "unit-r",
             MediationEvent::Of(MediationEvent::RevenuePaid, {"Net", "unit-r", "REWARDED", "", 0.25}));
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed hint", "hidden", "reward coins", "reward coins",
                                              "display failed Display error", "revenue Net 0.25"}));
    EXPECT_EQ(max.calls.Args("ShowRewardedAd"), (std::vector<json>{{"unit-r", "hint"}, {"unit-r", "skip"}}));
}

// Recording happens inside the call, so no step is needed. 400.5 has an exact float value, so it
// still equals the double in the expected JSON.
TEST_F(Fakes, MediationRecordsBannerAndMRecCallsWithArguments) {
    auto& max = Platform::Install<FakeMediation>();
    max.SetUserId("device-1");
    max.CreateBanner("unit-b", BannerPosition::BottomCenter);
    max.SetBannerExtraParameter("unit-b", "adaptive_banner", "false");
    max.SetBannerWidth("unit-b", 1080);
    max.HideBanner("unit-b");
    max.UpdateMRecPosition("unit-m", 30, 400.5f);
    max.HideMRec("unit-m");
    EXPECT_EQ(max.calls.Names(),
              (std::vector<std::string>{"SetUserId", "CreateBanner", "SetBannerExtraParameter",
                                        "SetBannerWidth", "HideBanner", "UpdateMRecPosition", "HideMRec"}));
    EXPECT_EQ(max.calls.Last("SetBannerExtraParameter")->args, json({"unit-b", "adaptive_banner", "false"}));
    EXPECT_EQ(max.calls.Last("UpdateMRecPosition")->args, json({"unit-m", 30.0, 400.5}));
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Fakes, SocialInitOutcomeAndHideToggles) {
    auto& social = Platform::Install<FakeSocial>();
    social.init.Fail("no app id");
    std::vector<std::string> seen;
    // The init callback takes no outcome and runs on failure too. The caller has to ask
    // IsInitialized() inside it to learn which happened.
    social.Init([&] { seen.push_back(social.IsInitialized() ? "init ok" : "init failed"); },
                [&](bool shown) { seen.push_back(shown ? "shown" : "hidden"); });
    social.EmitHideGame(false);
    // This toggle is held back one frame longer than the one before it, so Step(2) is needed to
    // deliver both. The flag means shown: true logs "shown" and false logs "hidden".
    social.EmitHideGame(true, {.frames = 1});
    Step(2);
    social.init.Ok();
    social.Init([&] { seen.push_back(social.IsInitialized() ? "init ok" : "init failed"); }, nullptr);
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"init failed", "hidden", "shown", "init ok"}));
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Fakes, AndroidBridgeSkipsEverythingOffAndroid) {
    auto& bridge = Platform::Install<FakeAndroidBridge>();
    // The fake starts with android off. Each call then returns a failed result with no object and
    // leaves no record, so shared code can run on other platforms without touching Java.
    auto r = bridge.CallStatic("com.example.admoblibrary.NativeAdOverlay", "getInstance");
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.object);
    EXPECT_FALSE(bridge.CurrentActivity());
    EXPECT_TRUE(bridge.calls.calls().empty());
}

// Static calls are recorded as class name plus method, and instance calls by method name alone.
// CurrentActivity leaves no record.
TEST_F(Fakes, AndroidBridgeRecordsTypedCallsFailsOnScriptAndDeliversMessagesByName) {
    auto& bridge = Platform::Install<FakeAndroidBridge>();
    bridge.android = true;
    auto activity = bridge.CurrentActivity();
    auto overlay = bridge.CallStatic("com.example.admoblibrary.NativeAdOverlay", "getInstance");
    ASSERT_TRUE(overlay.ok() && overlay.object);
    EXPECT_TRUE(bridge
                    .Call(overlay.object, "initialize",
                          {activity, true, int64_t{300}, std::string("{}"), std::string("{\"h\":1}")})
                    .ok());
    // Replies are keyed by method name, so this one hits setupAdView and leaves getInstance alone.
    // A call failed this way is not recorded, which is why the expected names below hold three
    // entries and no setupAdView.
    bridge.ReplyOf("setupAdView").Fail("class not found");
    auto full = bridge.CallStatic("com.example.nativefullscreen.NativeAdFullScreen", "getInstance");
    auto setup = bridge.Call(full.object, "setupAdView", {activity});
    EXPECT_EQ(setup.error, "class not found");

    EXPECT_EQ(bridge.calls.Names(),
              (std::vector<std::string>{"com.example.admoblibrary.NativeAdOverlay.getInstance", "initialize",
                                        "com.example.nativefullscreen.NativeAdFullScreen.getInstance"}));
    // A Java object is recorded as a small JSON object with its class name, and the other
    // arguments as plain JSON values.
    EXPECT_EQ(bridge.calls.Last("initialize")->args,
              json::parse(R"([{"object":"android.app.Activity"}, true, 300, "{}", "{\"h\":1}"])"));

    std::vector<std::string> got;
    bridge.SetReceiver("NativeBannerController", "OnAdEvent",
                       [&](const std::string& t) { got.push_back(t); });
    bridge.Emit("NativeBannerController", "OnAdEvent", R"({"eventName":"AdLoaded"})");
    // Sending to a name without a receiver must not throw or reach another receiver. It leaves a
    // log line with the name and method, checked at the end.
    bridge.Emit("Nobody", "OnAdEvent", "{}");
    EXPECT_TRUE(got.empty());
    Step();
    EXPECT_EQ(got, (std::vector<std::string>{R"({"eventName":"AdLoaded"})"}));
    ExpectLog("No receiver Nobody.OnAdEvent");
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Fakes, RemoteConfigEndsTheFetchTaskInEveryScriptedWay) {
    struct Case {
        const char* name;
        Reply<FetchOutcome> reply;
        TaskStatus task;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    auto throttledUntil = now + std::chrono::hours(1);
    // The task status and the fetch info are separate answers. When throttled, the task ends
    // Completed while the fetch status is Failure, so a caller that checks just the task would
    // take it for a success. The canceled case sets only the task, and the info keeps the reply's
    // default Success.
    std::vector<Case> cases = {
        {"success", Reply<FetchOutcome>::Ok(), TaskStatus::Completed, LastFetchStatus::Success,
         FetchFailureReason::Unknown},
        {"faulted", Reply<FetchOutcome>::Fail("network"), TaskStatus::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Error},
        {"canceled", Reply<FetchOutcome>::Ok({.task = TaskStatus::Canceled}), TaskStatus::Canceled,
         LastFetchStatus::Success, FetchFailureReason::Unknown},
        {"not completed",
         Reply<FetchOutcome>::Ok({.task = TaskStatus::NotCompleted, .status = LastFetchStatus::Pending}),
         TaskStatus::NotCompleted, LastFetchStatus::Pending, FetchFailureReason::Unknown},
        {"throttled",
         Reply<FetchOutcome>::Ok({.status = LastFetchStatus::Failure,
                                  .reason = FetchFailureReason::Throttled,
                                  .throttledEndTime = throttledUntil}),
         TaskStatus::Completed, LastFetchStatus::Failure, FetchFailureReason::Throttled},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fake for each case, so fetch info, recorded calls and queued replies can't leak
        // from one case into the next.
        auto& rc = Platform::Install<FakeRemoteConfig>();
        rc.fetch.Push(c.reply);
        std::optional<TaskResult> result;
        rc.FetchAsync(std::chrono::seconds(0), [&](const TaskResult& r) { result = r; });
        Step();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.task);
        EXPECT_EQ(rc.info().lastFetchStatus, c.status);
        EXPECT_EQ(rc.info().lastFetchFailureReason, c.reason);
        if (c.reason == FetchFailureReason::Throttled) {
            EXPECT_EQ(rc.info().throttledEndTime, throttledUntil);
        }
        EXPECT_EQ(rc.calls.Last("FetchAsync")->args, json({0}));
    }
}

TEST_F(Fakes, RemoteConfigServesDefaultsUntilActivationThenThePartialServerMap) {
    auto& rc = Platform::Install<FakeRemoteConfig>();
    // A reply set to AfterFrames(2) arrives on the third step. One step leaves the defaults unset,
    // and two more bring them in.
    rc.defaults.Push(Reply<Done>::Ok().AfterFrames(2));
    rc.fetch.Ok({.values = {{"level_show_rate", "5"}, {"rating_filter_on_off", "maybe"}}});
    rc.activate.Push(Reply<Done>::Ok().AfterFrames(3));
    rc.SetDefaultsAsync({{"level_show_rate", int64_t{3}},
                         {"rating_filter_on_off", true},
                         {"list_level_index", std::string("[]")},
                         {"ratio", 0.5}});
    Step();
    EXPECT_EQ(rc.GetValue("list_level_index").source, ValueSource::Static) << "defaults not set yet";
    Step(2);
    EXPECT_EQ(rc.GetValue("list_level_index").StringValue(), "[]");
    EXPECT_EQ(rc.GetValue("ratio").DoubleValue(), 0.5);

    bool activated = false;
    auto fetchedAt = now;  // the wall clock of the frame that answers
    // Activation is requested from inside the fetch callback, so its three-frame delay begins only
    // once the fetch has answered on the first step. The fetched 5 stays hidden behind the default
    // 3 until then, and the five steps in all cover both waits.
    rc.FetchAsync(std::chrono::seconds(0),
                  [&](auto&) { rc.ActivateAsync([&](auto&) { activated = true; }); });
    Step(2);
    EXPECT_EQ(rc.GetValue("level_show_rate").LongValue(), 3) << "fetched but not active yet";
    EXPECT_EQ(rc.info().fetchTime, fetchedAt);
    Step(3);
    ASSERT_TRUE(activated);
    EXPECT_EQ(rc.GetValue("level_show_rate").LongValue(), 5);
    EXPECT_EQ(rc.GetValue("level_show_rate").source, ValueSource::Remote);
    // The server's "maybe" replaces the default true even though it is no boolean. There is no
    // fallback to the default, so the caller must handle nullopt.
    EXPECT_EQ(rc.GetValue("rating_filter_on_off").BooleanValue(), std::nullopt) << "unconvertible text";
    EXPECT_EQ(rc.GetValue("list_level_index").source, ValueSource::Default) << "unset by the server";
    // Defaults are recorded as text whatever their type: 3 becomes "3", true becomes "true" and
    // 0.5 becomes "0.5".
    EXPECT_EQ(
        rc.calls.calls()[0].args,
        json::parse(
            R"([{"level_show_rate":"3","list_level_index":"[]","rating_filter_on_off":"true","ratio":"0.5"}])"));
}

TEST_F(Fakes, ConfigValueConversions) {
    struct Case {
        ConfigValue v;
        std::optional<bool> b;
        std::optional<double> d;
        std::optional<int64_t> l;
    };
    auto remote = [](std::string t) { return ConfigValue{std::move(t), ValueSource::Remote}; };
    // Each conversion accepts the whole text or gives nullopt, so "12abc" is not read as 12.
    // Booleans ignore case and accept "1" but not "42". Twenty nines overflow int64, whose limit
    // is about 9.2e18, yet as a double they round to 1e20.
    std::vector<Case> cases = {
        {ConfigValue{}, false, 0.0, 0},  // a key nobody set
        {remote("true"), true, std::nullopt, std::nullopt},
        {remote("FALSE"), false, std::nullopt, std::nullopt},
        {remote("1"), true, 1.0, 1},
        {remote("42"), std::nullopt, 42.0, 42},
        {remote("2.5"), std::nullopt, 2.5, std::nullopt},
        {remote("12abc"), std::nullopt, std::nullopt, std::nullopt},
        {remote("99999999999999999999"), std::nullopt, 1e20, std::nullopt},
        {remote(""), false, std::nullopt, std::nullopt},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.v.text);
        EXPECT_EQ(c.v.BooleanValue(), c.b);
        EXPECT_EQ(c.v.DoubleValue(), c.d);
        EXPECT_EQ(c.v.LongValue(), c.l);
    }
}

// ---------------------------------------------------------------------------------------------------------
struct RecordingListener : AttributionListener {
    std::vector<std::string> seen;
    void onConversionDataSuccess(const std::string& d) override { seen.push_back("data " + d); }
    void onConversionDataFail(const std::string& e) override { seen.push_back("fail " + e); }
    void onAppOpenAttribution(const std::string& d) override { seen.push_back("open " + d); }
    void onAppOpenAttributionFailure(const std::string& e) override { seen.push_back("open fail " + e); }
};

// A single StartSDK plays the whole conversion queue, each reply after its own delay: the first on
// the next step, the second on the third. The app-open failure is emitted after the start and so
// arrives behind the first data.
TEST_F(Fakes, AttributionDeliversItsScriptedConversionDataAfterStart) {
    auto& af = Platform::Install<FakeAttribution>();
    RecordingListener listener;
    EXPECT_EQ(af.GetDeviceId(), "fake-device-id");
    // The fake gets the address of a local object and does not own it, so the listener has to
    // outlive any delivery.
    af.InitSDK("key-from-settings", "com.example.minigames", &listener);
    af.conversion.Ok(R"({"media_source":"Facebook Ads"})");
    af.conversion.Push(Reply<std::string>::Ok(R"({"af_status":"Organic"})").AfterFrames(2));
    af.StartSDK();
    af.EmitAppOpenAttributionFailure("no link");
    Step();
    EXPECT_EQ(listener.seen,
              (std::vector<std::string>{R"(data {"media_source":"Facebook Ads"})", "open fail no link"}));
    Step(2);
    EXPECT_EQ(listener.seen.back(), R"(data {"af_status":"Organic"})");

    af.SendEvent("af_rewarded_call_show", {});
    af.LogAdRevenue({"Net", "Mediation", "EUR", 0.0025}, {{"ad_platform", "Mediation"}});
    EXPECT_EQ(af.calls.Names(),
              (std::vector<std::string>{"InitSDK", "StartSDK", "SendEvent", "LogAdRevenue"}));
    EXPECT_EQ(af.calls.Last("LogAdRevenue")->args,
              json::parse(R"(["Net","Mediation","EUR",0.0025,{"ad_platform":"Mediation"}])"));

    // A run whose data never comes, and one that fails (installing it replaces `af`).
    auto& never = Platform::Install<FakeAttribution>();
    RecordingListener quiet;
    never.InitSDK("k", "id", &quiet);
    never.StartSDK();
    // With nothing scripted, conversion data has no default reply. Ten silent frames stand for a
    // run where the data fails to arrive, and code that waits for it needs its own time limit.
    Step(10);
    EXPECT_TRUE(quiet.seen.empty());
    never.conversion.Fail("timeout");
    never.StartSDK();
    Step();
    EXPECT_EQ(quiet.seen, (std::vector<std::string>{"fail timeout"}));
}

// Values come back as text: strings without quotes, true as "true" and 3 as "3". Anything but a
// JSON object, including text that doesn't parse, gives an empty map and no exception.
TEST_F(Fakes, ParseJsonToMapIsSafeOnAnyText) {
    struct Case {
        const char* text;
        StringMap expected;
    };
    std::vector<Case> cases = {
        {R"({"media_source":"tiktok","is_first_launch":true,"n":3})",
         {{"media_source", "tiktok"}, {"is_first_launch", "true"}, {"n", "3"}}},
        {"{}", {}},
        {"[1,2]", {}},
        {"not json", {}},
        {"", {}},
    };
    for (auto& c : cases) EXPECT_EQ(AttributionPlatform::ParseJsonToMap(c.text), c.expected) << c.text;
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Fakes, AnalyticsRecordsEachFormAndThrowsWhenScriptedToFail) {
    auto& analytics = Platform::Install<FakeAnalytics>();
    analytics.LogEvent("level_start", {{"level", std::string("3")}, {"count", int64_t{2}}, {"time", 1.5}});
    analytics.send.Fail("service down");
    // The failure is thrown from the call itself, with no step. The call that threw is not
    // recorded, so the second LogEvent in the list is "ad_banner_request".
    EXPECT_THROW(analytics.LogEvent("Button_Click", "ButtonName", "Play"), std::runtime_error);
    analytics.LogEvent("ad_banner_request");
    analytics.SetUserProperty("level", "1");
    EXPECT_EQ(analytics.calls.Names(), (std::vector<std::string>{"LogEvent", "LogEvent", "SetUserProperty"}));
    // Parameters are recorded as a list of pairs, which keeps their order. The expected value is
    // parsed from text because braces would turn a list of string-led pairs into a JSON object.
    EXPECT_EQ(analytics.calls.calls()[0].args,
              json::parse(R"(["level_start", [["level","3"],["count",2],["time",1.5]]])"));
    EXPECT_EQ(analytics.calls.calls()[1].args, json({"ad_banner_request"}));

    auto& ga = Platform::Install<FakeGameAnalytics>();
    ga.AddProgressionEvent(ProgressionStatus::Complete, "Level12", 12, 1, 33.5);
    // The progression status is recorded by name, unlike the channel importance in the
    // notification test, which is recorded as a number.
    EXPECT_EQ(ga.calls.Last("AddProgressionEvent")->args, json::parse(R"(["Complete","Level12",12,1,33.5])"));
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Fakes, NotificationPermissionStaysPendingForTheScriptedFrames) {
    auto& n = Platform::Install<FakeNotifications>();
    n.permission.Push(Reply<PermissionStatus>::Ok(PermissionStatus::Allowed).AfterFrames(3));
    n.permission.Fail("blocked");
    auto first = n.RequestPermission();
    auto second = n.RequestPermission();
    int pendingFrames = 0;
    // The request object is polled and has no callback. The limit of 100 ends the loop if the
    // answer never comes, so the test fails and doesn't hang.
    while (first->status() == PermissionStatus::Pending && pendingFrames < 100) {
        Step();
        ++pendingFrames;
    }
    // AfterFrames(3) leaves the status Pending for three steps, and the fourth delivers the
    // answer.
    EXPECT_EQ(pendingFrames, 4);
    EXPECT_EQ(first->status(), PermissionStatus::Allowed);
    // A failed permission reply shows up as Denied, and its error text is not part of the status.
    EXPECT_EQ(second->status(), PermissionStatus::Denied);
}

TEST_F(Fakes, NotificationsRefuseOnTheScriptedDayAndCancelClearsTheSchedule) {
    auto& n = Platform::Install<FakeNotifications>();
    n.RegisterChannel({"channel_id", "Default Channel", Importance::High, "Generic notifications"});
    // Replies are used per call, not per date: days 1 and 2 are accepted, day 3 is refused, and
    // day 4 falls back to the default success. Only accepted notifications enter `scheduled`,
    // hence 3 of 4.
    n.send.Ok().Ok().Fail("quota");
    std::vector<bool> accepted;
    for (int day = 1; day <= 4; ++day) {
        auto r = n.SendNotification({"Title", "Text", now + std::chrono::hours(24 * day)}, "channel_id");
        accepted.push_back(r.id.has_value());
        if (!r.id) {
            EXPECT_EQ(r.error, "quota");
        }
    }
    EXPECT_EQ(accepted, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(n.scheduled.size(), 3u);
    EXPECT_EQ(n.calls.calls()[0].args, json({"channel_id", "Default Channel", 2, "Generic notifications"}));
    n.CancelAllScheduled();
    EXPECT_TRUE(n.scheduled.empty());
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Fakes, StoreReviewOutcomesAreScriptedAndUrlsRecorded) {
    auto& store = Platform::Install<FakeStore>();
    store.requestReview.Fail("no play store");
    std::vector<std::string> seen;
    auto request = [&] {
        store.RequestReviewFlow([&](auto& info, auto& err) {
            // On failure info is empty and err holds the reason, so info must be checked before it
            // is passed on to the launch.
            if (!info) return seen.push_back("request failed " + *err);
            seen.push_back("got info");
            store.LaunchReviewFlow(*info,
                                   [&](auto& e) { seen.push_back(e ? "launch failed " + *e : "launched"); });
        });
    };
    request();
    Step();
    store.launchReview.Fail("cancelled");
    request();
    // Two steps, since the launch is requested from inside the first answer and its own reply
    // needs a further frame.
    Step(2);
    store.OpenURL(StorePlatform::StorePageUrl("com.example.minigames"));
    EXPECT_EQ(seen, (std::vector<std::string>{"request failed no play store", "got info",
                                              "launch failed cancelled"}));
    EXPECT_EQ(store.openedUrls, (std::vector<std::string>{"market://details?id=com.example.minigames"}));
}

TEST_F(Fakes, StorePageUrlIsBuiltOnlyFromAnAppIdentifier) {
    struct Case {
        const char* id;
        const char* url;
    };
    // Letters, digits, underscores and inner dots pass. The identifier goes into the URL as it
    // stands, so a "&" would begin another query parameter. A rejected identifier gives an empty
    // URL, which callers must check before opening it.
    std::vector<Case> cases = {
        {"com.example.minigames", "market://details?id=com.example.minigames"},
        {"com.Example_2.app", "market://details?id=com.Example_2.app"},
        {"", ""},
        {"com.example&referrer=x", ""},
        {"com.example/../evil", ""},
        {"com.example minigames", ""},
        {".com.example", ""},
    };
    for (auto& c : cases) EXPECT_EQ(StorePlatform::StorePageUrl(c.id), c.url) << c.id;
}

TEST_F(Fakes, ReadinessAnswersTheScriptedStatus) {
    auto& r = Platform::Install<FakeReadiness>();
    // Never uses up one call and does not block later ones. Of the three checks the first gets
    // UnavailableMissing, the second stays silent, and the third gets the default Available.
    r.check.Ok(DependencyStatus::UnavailableMissing).Never();
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i)
        r.CheckAndFixDependenciesAsync([&](DependencyStatus s) { seen.push_back(DependencyStatusName(s)); });
    Step(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"UnavailableMissing", "Available"}));
}

}  // namespace
