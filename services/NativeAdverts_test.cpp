// The native-advert controllers on the plug-in stand-in: the calls they make, the events they turn into
// analytics and revenue, the preload after each fetch, the idle view and the medium-rectangle zone.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "services/AttributionManager.h"
#include "services/MrecBannerController.h"
#include "services/NativeBannerController.h"
#include "services/NativeInterController.h"
#include "services/RemoteConfigControl.h"
#include "services/ServicesFixture.h"

namespace {

using namespace engine;
using namespace engine::platform;
using nlohmann::json;

// The form in which recorded calls show the activity argument; the expected argument lists below
// are compared with it as JSON.
const json kActivity = {{"object", "android.app.Activity"}};

// Tests script the fakes first, then boot, then either inspect the recorded calls or drop them
// with Settle. Replies and stored settings must be in place before Boot, because the controllers
// make their first plug-in calls as they wake and start.
class NativeAdverts : public services_test::ServicesFixture {
protected:
    // Returned by reference, so that flags, replies and clearing act on the very bridge the
    // controllers call.
    FakeAndroidBridge& bridge() { return fakes->android; }
    // Boots on Android with the settings of an earlier run and a fetch that brings `fetched`.
    void BootOnAndroid(std::map<std::string, std::string> fetched = {}) {
        // Set before Boot because Awake reads it: without it both controllers return before
        // reaching their plug-ins.
        bridge().android = true;
        auto& store = SaveStore::Main();
        // These stored values (off, cap 1, h 90) differ from the fetched ones used below, so a
        // test can tell which set a call carried.
        store.SetBool("RemoteVariable_banner_native_on_off", false);
        store.SetString("RemoteVariable_banner_native_time_capping_json", R"({"cap":1})");
        store.SetString("RemoteVariable_banner_native_size_json", R"({"h":90})");
        FetchOutcome o;
        o.values = std::move(fetched);
        fakes->remoteConfig.fetch.Ok(o);
        Boot();
    }
    void WaitForFetch() {
        // A fatal assertion leaves only this helper: after a timeout the calling test is marked
        // failed but still runs on.
        ASSERT_TRUE(StepUntil([] { return RemoteConfigControl::IsFetchDone(); }, 600));
    }
    std::vector<std::string> AnalyticsNames() {
        std::vector<std::string> out;
        // The first recorded argument is the event's name; the sending order is kept.
        for (auto& a : fakes->analytics.calls.Args("LogEvent")) out.push_back(a[0]);
        return out;
    }
    // Lets the start-up's own events go by.
    void Settle() {
        // The fetch itself sets off plug-in calls, so the records are cleared only after it and
        // some further steps. What a test finds afterwards comes from its own actions.
        WaitForFetch();
        Step(30);
        fakes->analytics.calls.Clear();
        fakes->attribution.calls.Clear();
        bridge().calls.Clear();
    }
    void Send(const std::string& receiver, const std::string& text) {
        bridge().Emit(receiver, "OnAdEvent", text);
        // Runs a frame between the message and the caller's checks.
        Step();
    }
};

// In the first list "initialize" comes last because it is sent from Start, after the Awake of both
// controllers has made its calls.
TEST_F(NativeAdverts, SetUpOnAndroidReinitialiseAfterTheFetchAndHandOverTheAttribution) {
    BootOnAndroid({{"BANNER_NATIVE_AD_UNIT_ID", "native-unit"},
                   {"banner_native_on_off", "true"},
                   {"banner_native_refresh_time", "45"},
                   {"banner_native_time_capping_json", R"({"cap":2})"},
                   {"banner_native_size_json", R"({"h":120})"}});
    // Both plug-ins are set up when their controllers wake; the overlay takes the cached settings.
    EXPECT_EQ(bridge().calls.Names(),
              (std::vector<std::string>{NativeBannerController::kOverlayClass + std::string(".getInstance"),
                                        "setupLayout",
                                        NativeInterController::kFullScreenClass + std::string(".getInstance"),
                                        "setupAdView", "initialize"}));
    // True and 1.0 are the defaults of isPortrait and adSizeWidth, which the set-up leaves alone.
    EXPECT_EQ(bridge().calls.Last("setupLayout")->args, json::array({kActivity, true, 1.0}));
    EXPECT_EQ(bridge().calls.Last("setupAdView")->args, json::array({kActivity}));
    EXPECT_EQ(bridge().calls.Last("initialize")->args,
              json::array({kActivity, false, 300, R"({"cap":1})", R"({"h":90})"}));

    bridge().calls.Clear();
    WaitForFetch();
    // The fetch repeats the call with the flag and both texts replaced; 300 is the controller's
    // constant and stays. Clearing the records first keeps the call from Start out of this list.
    EXPECT_EQ(bridge().calls.Args("initialize"),
              std::vector<json>{json::array({kActivity, true, 300, R"({"cap":2})", R"({"h":120})"})});
    // The same fetched unit serves both controllers: the view keeps it for its requests and the
    // full-screen controller preloads it.
    EXPECT_EQ(bridge().calls.Args("preloadAd"), std::vector<json>{json::array({kActivity, "native-unit"})});
    auto* view = NativeBannerController::Instance()->nativeBannerView.get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->adUnitID(), "native-unit");
    EXPECT_EQ(view->bannerNativeRefreshTime(), 45);

    // Raised by hand in place of a real attribution answer; both values must arrive unchanged
    // behind the activity.
    AttributionManager::OnAttributionDataProcessed.Invoke("tiktok_ads", false);
    EXPECT_EQ(bridge().calls.Args("setAttributionData"),
              std::vector<json>{json::array({kActivity, "tiktok_ads", false})});

    // The view stays inactive: nothing asks for a native advert.
    StepSeconds(100, true);
    // With a 45-second interval an active view would have sent requests within these 100 seconds,
    // so zero shows that it is idle.
    EXPECT_EQ(bridge().calls.Count("loadNativeAd"), 0);
    for (auto& name : AnalyticsNames()) EXPECT_NE(name, "ad_banner_request");
}

// The Android flag is left unset. The subscriptions are still made, so the fetch and the
// attribution do reach the handlers, which stop at their platform checks.
TEST_F(NativeAdverts, OffAndroidNoPluginCallIsMadeAndNothingFails) {
    FetchOutcome o;
    o.values = {{"BANNER_NATIVE_AD_UNIT_ID", "native-unit"}};
    fakes->remoteConfig.fetch.Ok(o);
    Boot();
    WaitForFetch();
    AttributionManager::OnAttributionDataProcessed.Invoke("tiktok_ads", false);
    NativeInterController::Instance()->PreloadAd();
    Step();
    EXPECT_TRUE(bridge().calls.calls().empty());
    // SetAdUnitAndPreload stores the unit before PreloadAd finds no plug-in, so the value stays
    // although nothing was loaded.
    EXPECT_EQ(NativeInterController::Instance()->adUnitId(), "native-unit") << "kept for a later preload";
    ExpectNoLog("failed");
    ExpectNoErrors();
}

// No Android flag is needed here: the receiver is registered ahead of the platform check in Awake,
// so emitted events still reach the controller.
TEST_F(NativeAdverts, BannerEventsBecomeAnalyticsEventsAndRevenueReports) {
    Boot();
    Settle();
    struct Case {
        const char* text;
        std::vector<std::string> events;  // analytics events it brings
        bool error;
    };
    // Three groups: names that bring an analytics event; readable objects that bring none (a
    // failed load, an unknown name, no name); and texts that must be rejected, namely an unclosed
    // object, plain words, an array and an empty text.
    const Case cases[] = {
        {R"({"eventName":"AdLoaded"})", {"ad_banner_loaded"}, false},
        {R"({"eventName":"AdClicked"})", {"ad_banner_clicked"}, false},
        {R"({"eventName":"AdImpression"})", {"ad_banner_impression"}, false},
        {R"({"eventName":"AdFailedToLoad","errorCode":"3","message":"No fill"})", {}, false},
        {R"({"eventName":"Something new"})", {}, false},
        {R"({"valueMicros":5})", {}, false},
        {R"({"eventName":"AdLoaded")", {}, true},
        {"not json at all", {}, true},
        {R"(["AdLoaded"])", {}, true},
        {"", {}, true},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so that an earlier row's event or log line cannot satisfy a later
        // one.
        fakes->analytics.calls.Clear();
        log().Clear();
        Send("NativeBannerController", c.text);
        EXPECT_EQ(AnalyticsNames(), c.events) << c.text;
        ExpectLog(std::string("[NativeBannerController] OnAdEvent: ") + c.text);
        if (c.error)
            ExpectLog("[NativeBannerController] Failed to parse ad event JSON: ");
        else
            ExpectNoErrors();
        // This covers the row with an amount but no name: valueMicros alone must not count as
        // revenue.
        EXPECT_EQ(fakes->attribution.calls.Count("LogAdRevenue"), 0) << c.text;
    }
}

TEST_F(NativeAdverts, APaidEventIsReportedAsTheSecondNetworksRevenueWithEmptySourceFields) {
    Boot();
    Settle();
    // 2500000 micros divided by 1000000 gives the 2.5 expected in both reports, and precision type
    // 3 comes out as "Precise".
    Send("NativeBannerController",
         R"({"eventName":"PaidEvent","valueMicros":2500000,"currencyCode":"EUR","precisionType":3})");
    ASSERT_NE(fakes->analytics.calls.Last("LogEvent"), nullptr);
    EXPECT_EQ(fakes->analytics.calls.Last("LogEvent")->args,
              json::parse(R"(["ad_impression", [["ad_platform", "AdMob"], ["ad_source_id", ""],
                  ["ad_source_name", ""], ["value", 2.5], ["precision", "Precise"], ["currency", "EUR"]]])"));
    ASSERT_EQ(fakes->attribution.calls.Count("LogAdRevenue"), 1);
    EXPECT_EQ(fakes->attribution.calls.Last("LogAdRevenue")->args[2], "EUR");
    EXPECT_EQ(fakes->attribution.calls.Last("LogAdRevenue")->args[3], 2.5);
}

// A paid event, which the banner controller would turn into two reports, must leave analytics and
// revenue untouched here.
TEST_F(NativeAdverts, FullScreenEventsAreReadAndChangeNothing) {
    Boot();
    Settle();
    Send("NativeInterController", R"({"eventName":"PaidEvent","valueMicros":2500000,"currencyCode":"EUR"})");
    ExpectLog(R"([NativeInterController] OnAdEvent: {"eventName":"PaidEvent")");
    EXPECT_TRUE(fakes->analytics.calls.calls().empty());
    EXPECT_EQ(fakes->attribution.calls.Count("LogAdRevenue"), 0);
    ExpectNoErrors();
    // Sent last because it logs an error, which the check for no errors above would otherwise
    // catch.
    Send("NativeInterController", "{oops");
    ExpectLog("[NativeInterController] Failed to parse ad event JSON: ");
}

// The two warnings come from different guards: SetAdUnitAndPreload refuses the empty unit without
// storing it, and PreloadAd then finds nothing stored.
TEST_F(NativeAdverts, AFetchWithoutTheAdUnitPreloadsNothing) {
    BootOnAndroid();
    WaitForFetch();
    ExpectLog("Ad Unit ID is null or empty. Ads will not be loaded.");
    EXPECT_EQ(bridge().calls.Count("preloadAd"), 0);
    // Asked directly before any unit was kept.
    NativeInterController::Instance()->PreloadAd();
    ExpectLog("Ad Unit ID is not set. Call SetAdUnitAndPreload first.");
    EXPECT_EQ(bridge().calls.Count("preloadAd"), 0);
}

TEST_F(NativeAdverts, AFullScreenPluginThatFailsToSetUpIsLoggedOnceAndLeftAlone) {
    // Only the second set-up call fails: getInstance still succeeds, yet its instance must not be
    // kept.
    bridge().ReplyOf("setupAdView").Fail("class not found");
    BootOnAndroid({{"BANNER_NATIVE_AD_UNIT_ID", "native-unit"}});
    WaitForFetch();
    ExpectLog("Failed to initialize Android components for ads: class not found");
    auto* inter = NativeInterController::Instance();
    EXPECT_FALSE(inter->hasPlugin());
    // A usable unit does not revive the plug-in. The unit is stored, but PreloadAd stops for want
    // of an instance, and the destruction below skips "destroy" for the same reason.
    inter->SetAdUnitAndPreload("another-unit");
    Object::Destroy(inter->gameObject());
    Step();
    EXPECT_EQ(bridge().calls.Count("preloadAd") + bridge().calls.Count("destroy"), 0);
    EXPECT_EQ(log().Count("Failed to initialize"), 1);
}

TEST_F(NativeAdverts, TheFullScreenPluginIsDestroyedWithItsController) {
    BootOnAndroid();
    Object::Destroy(NativeInterController::Instance()->gameObject());
    Step();
    // Exactly one call, with the activity kept since Awake.
    EXPECT_EQ(bridge().calls.Args("destroy"), std::vector<json>{json::array({kActivity})});
    EXPECT_EQ(NativeInterController::Instance(), nullptr);
    // A late message must find nobody: OnDestroy has also taken the receiver away.
    Send("NativeInterController", R"({"eventName":"AdLoaded"})");
    ExpectLog("No receiver NativeInterController.OnAdEvent");
}

TEST_F(NativeAdverts, ASecondControllerRemovesItselfAndTheFirstKeepsItsMessages) {
    BootOnAndroid();
    auto* first = NativeBannerController::Instance();
    // Drops the calls of the first controllers' set-up, so that whatever is recorded from here on
    // would be the copies' doing.
    bridge().calls.Clear();
    // A scene carrying its own copy of each controller, under the same names.
    GameObject::Create("NativeBannerController")->AddComponent<NativeBannerController>();
    GameObject::Create("NativeInterController")->AddComponent<NativeInterController>();
    Step();
    EXPECT_EQ(NativeBannerController::Instance(), first);
    EXPECT_EQ(FindObjectsOfType<NativeBannerController>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<NativeInterController>().size(), 1u);
    EXPECT_TRUE(bridge().calls.calls().empty()) << "the copies set up no plug-in";

    fakes->analytics.calls.Clear();
    // The shared object name gives this check its point: had a copy replaced the receiver, or
    // removed it while being destroyed, the click would not reach the first controller.
    Send("NativeBannerController", R"({"eventName":"AdClicked"})");
    EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"ad_banner_clicked"});
    WaitForFetch();
    // The call from Start was cleared above, so the one counted comes from the fetch; a copy still
    // subscribed would add another.
    EXPECT_EQ(bridge().calls.Count("initialize"), 1) << "one controller listens to the fetch";
}

TEST_F(NativeAdverts, AnActiveViewRequestsAtTheRefreshIntervalOfGameTime) {
    BootOnAndroid();
    auto* view = NativeBannerController::Instance()->nativeBannerView.get();
    // Replaces whatever Start handed to the view, giving the test a known unit and a 30-second
    // interval.
    view->Init("native-unit", 30);
    auto requests = [&] { return bridge().calls.Count("loadNativeAd"); };
    view->gameObject()->SetActive(true);
    Step(2);
    // The last request time starts at -999, so far more than 30 seconds seem to have passed and
    // the first wait is zero.
    EXPECT_EQ(requests(), 1) << "the first request goes out at once";
    EXPECT_EQ(bridge().calls.Last("loadNativeAd")->args, json::array({kActivity, "native-unit"}));
    // The two waits straddle the interval: nothing new by 29.5 s, one more request by 30.5 s.
    StepSeconds(29.5, true);
    EXPECT_EQ(requests(), 1);
    StepSeconds(1, true);
    EXPECT_EQ(requests(), 2);
    int sent = 0;
    // Each comparison adds 0 or 1; the total must equal the plug-in requests, since the routine
    // logs one event with each.
    for (auto& name : AnalyticsNames()) sent += name == "ad_banner_request";
    EXPECT_EQ(sent, 2);

    // Paused, nothing more. Hidden 10 s after a request and shown again 5 s later, it waits out the
    // other 15 s, neither asking at once nor starting the interval over.
    engine().SetTimeScale(0);
    StepSeconds(60);
    EXPECT_EQ(requests(), 2);
    engine().SetTimeScale(1);
    // About 0.5 s of the interval has already passed, so this makes 10. Five hidden seconds make
    // 15, leaving a wait of 30 - 15 = 15 on activation: 14 s fall short and 1.5 s more cross it.
    StepSeconds(9.5, true);
    view->gameObject()->SetActive(false);
    StepSeconds(5, true);
    view->gameObject()->SetActive(true);
    StepSeconds(14, true);
    EXPECT_EQ(requests(), 2);
    StepSeconds(1.5, true);
    EXPECT_EQ(requests(), 3);
}

TEST_F(NativeAdverts, TheZoneFitsTheAdvertsHeightOnTheCanvasAndHidesWithIt) {
    struct Case {
        int width, height;
        float dpi;
        float canvasHeight;
        float expected;
    };
    // 250 units at dpi / 160 pixels each, scaled from screen pixels to canvas units, plus 150.
    const Case cases[] = {
        {1080, 1920, 440, 1920, 837.5f}, {720, 1280, 440, 1920, 1181.25f}, {1080, 1920, 160, 2400, 462.5f}};
    // First row: 250 x 440 / 160 = 687.5 pixels, unscaled because screen and canvas are both 1920
    // high, plus 150 is 837.5. Third row: 250 pixels x 2400 / 1920 = 312.5, plus 150 is 462.5.
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        Screen::SetDpi(c.dpi);
        RectTransform* canvas = CreateUIObject("Canvas");
        canvas->SetSizeDelta({1080, c.canvasHeight});
        RectTransform* zone = CreateUIObject("MrecZone", canvas);
        // The anchors span the canvas's lower edge, so a width delta of 0 yields the full 1080 and
        // y is measured from the bottom.
        zone->SetAnchors({0, 0}, {1, 0});
        zone->SetPivot({0.5f, 0.5f});
        zone->SetSizeDelta({0, 10});
        auto* mrec = zone->gameObject()->AddComponent<MrecBannerController>();
        // Assigned before the step, because Start gives up when either rectangle is missing.
        mrec->_mrecBannerZone = zone->gameObject();
        mrec->_mrecBannerRect = zone;
        mrec->_canvasRect = canvas;
        Step();
        EXPECT_EQ(MrecBannerController::I(), mrec);
        EXPECT_NEAR(zone->rect().height, c.expected, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(zone->rect().width, 1080, 0.01f) << "width unchanged";
        EXPECT_NEAR(zone->anchoredPosition().y, c.expected / 2, 0.01f);

        mrec->HideBanner();
        EXPECT_FALSE(zone->gameObject()->activeSelf());
        EXPECT_FALSE(mrec->isShow());
        // Takes the zone and its controller along, so the next row starts with a new instance.
        Object::Destroy(canvas->gameObject());
        Step();
    }
    EXPECT_EQ(fakes->mediation.calls.Count("HideMRec"), 3);
    // The screen figures are static and would otherwise carry over into later tests.
    Screen::Reset();
}

}  // namespace
