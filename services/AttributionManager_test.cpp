// Install attribution: the attribution service's start and its conversion data, and the organic/paid
// decision taken once, for good, from the media source and the remote list of paid sources.
#include "services/AttributionManager.h"

#include <thread>

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/store/SaveStore.h"
#include "services/AppsFlyerManager.h"
#include "services/RemoteConfigControl.h"
#include "services/ServicesFixture.h"

namespace {

using namespace engine;
using engine::platform::FetchOutcome;
using engine::platform::Reply;

// Three entries, which the debug test relies on when it looks for "Total: 3".
const std::string kDefaultPaid = R"(["googleadwords_int","Facebook Ads","tiktokglobal_int"])";

FetchOutcome Server(std::map<std::string, std::string> values) {
    FetchOutcome o;
    o.values = std::move(values);
    return o;
}

class Attribution : public services_test::ServicesFixture {
protected:
    struct Decision {
        std::string mediaSource;
        bool isUserOrganic;
        // Lets the tests compare whole vectors of decisions, so a missing or repeated event fails
        // as well as a wrong one.
        bool operator==(const Decision&) const = default;
    };
    std::vector<Decision> decisions;

    // One run: the services start, the remote fetch answers `fetch`, the attribution service starts and
    // delivers `conversion`.
    void Run(Reply<FetchOutcome> fetch, std::optional<Reply<std::string>> conversion, bool debug = false) {
        // The order matters: replies and the listener are in place before Boot starts the
        // services, so neither the fetch nor an early decision is missed. Saved values outlive
        // Restart, so a test that wants a fresh install has to empty the store itself.
        Restart();
        fakes->remoteConfig.fetch.Push(std::move(fetch));
        if (conversion) fakes->attribution.conversion.Push(std::move(*conversion));
        Listen(AttributionManager::OnAttributionDataProcessed, [this](std::string source, bool organic) {
            decisions.push_back({source, organic});
        });
        Boot();
        // The component can be found only after Boot has created it.
        FindObjectOfType<AttributionManager>()->_isDebug = debug;
        // The test makes the call that normally comes from the advertising facade. Without it no
        // conversion data would arrive.
        AppsFlyerManager::Instance()->Init();
        Step(30);
    }
    static Reply<FetchOutcome> PaidList(const std::string& list) {
        return Reply<FetchOutcome>::Ok(Server({{"MEDIA_SOURCE_NON_ORGANIC", list}}));
    }
    static Reply<std::string> Conversion(const std::string& json) { return Reply<std::string>::Ok(json); }
    // Reads through the static getters, so an empty store gives {"organic", true}, the same as a
    // stored organic decision. IsCheckedUserOrganic tells the two apart.
    static Decision Stored() {
        return {AttributionManager::MediaSource(), AttributionManager::IsUserOrganic()};
    }
};

// ---------------------------------------------------------------------------------------------------------
// The attribution service

TEST_F(Attribution, InitStartsTheServiceWithTheSettingsKeyAndTheAppsIdentifierAndNeverLogsTheKey) {
    Boot();
    const std::string key = engine::platform::Settings::Text("/keys/attributionDevKey");
    // The log search at the end needs a real key to look for.
    ASSERT_FALSE(key.empty());
    // Init reads the identifier when it is called, so this has to be set first.
    fakes->device.identifier = "com.example.game";
    AppsFlyerManager::Instance()->Init();
    EXPECT_EQ(fakes->attribution.calls.Names(), (std::vector<std::string>{"InitSDK", "StartSDK"}));
    EXPECT_EQ(fakes->attribution.calls.Args("InitSDK")[0], (nlohmann::json{key, "com.example.game"}));
    Step(30);
    // Checked after 30 frames, so messages written while the service delivers its data are covered
    // too.
    ExpectNoLog(key);
}

TEST_F(Attribution, ConversionDataIsRelayedOncePerRunAndFailuresAreOnlyLogged) {
    std::vector<std::string> relayed;
    Listen(AppsFlyerManager::OnConversionDataSuccess, [&](std::string data) { relayed.push_back(data); });
    // Two successful answers are queued, and only the first may come through.
    fakes->attribution.conversion.Ok(R"({"media_source":"a"})").Ok(R"({"media_source":"b"})");
    Boot();
    AppsFlyerManager::Instance()->Init();
    fakes->attribution.EmitAppOpenAttribution(R"({"link":"x"})");
    fakes->attribution.EmitAppOpenAttributionFailure("no link");
    Step(5);
    EXPECT_EQ(relayed, std::vector<std::string>{R"({"media_source":"a"})"});
    // One conversion and the two app-open callbacks. Second conversion data is dropped before its
    // log call and adds no entry.
    EXPECT_EQ(fakes->attribution.calls.Count("Log"), 3);
    EXPECT_EQ(fakes->attribution.calls.Args("Log")[0],
              (nlohmann::json{"onConversionDataSuccess", R"({"media_source":"a"})"}));
    EXPECT_EQ(fakes->attribution.calls.Args("Log")[1],
              (nlohmann::json{"onAppOpenAttribution", R"({"link":"x"})"}));
    EXPECT_EQ(fakes->attribution.calls.Args("Log")[2],
              (nlohmann::json{"onAppOpenAttributionFailure", "no link"}));

    // A run whose conversion data fails decides nothing (on a fresh install).
    SaveStore::Main().DeleteAll();
    decisions.clear();
    Run(PaidList(kDefaultPaid), Reply<std::string>::Fail("timeout"));
    // Index 0 is this run's first entry, although the run before logged three: the Restart inside
    // Run begins with an empty call record.
    EXPECT_EQ(fakes->attribution.calls.Args("Log")[0], (nlohmann::json{"onConversionDataFail", "timeout"}));
    EXPECT_TRUE(decisions.empty());
    EXPECT_FALSE(AttributionManager::IsCheckedUserOrganic());
}

// ---------------------------------------------------------------------------------------------------------
// The decision

TEST_F(Attribution, TheMediaSourceDecidesAgainstTheRemoteListExactly) {
    struct Case {
        const char* what;
        std::string list;
        std::string conversion;
        Decision expected;
    };
    const std::vector<Case> cases = {
        {"listed source",
         kDefaultPaid,
         R"({"media_source":"Facebook Ads","af_status":"Non-organic"})",
         {"Facebook Ads", false}},
        {"other capitals", kDefaultPaid, R"({"media_source":"facebook ads"})", {"facebook ads", true}},
        {"part of a listed source", kDefaultPaid, R"({"media_source":"Facebook"})", {"Facebook", true}},
        {"no media source", kDefaultPaid, R"({"af_status":"Organic"})", {"organic", true}},
        {"no media source, but the list names organic",
         R"(["organic"])",
         R"({"af_status":"Organic"})",
         {"organic", false}},
        {"valid empty list", "[]", R"({"media_source":"Facebook Ads"})", {"Facebook Ads", true}},
        {"conversion data that is no object", kDefaultPaid, "not json", {"organic", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        decisions.clear();
        // Without this, the decision stored by the previous row would be repeated and this row's
        // list never consulted.
        SaveStore::Main().DeleteAll();
        Run(PaidList(c.list), Conversion(c.conversion));
        // Exactly one event: a second one for the same run would make the vectors differ.
        EXPECT_EQ(decisions, std::vector<Decision>{c.expected});
        EXPECT_EQ(Stored(), c.expected);
        EXPECT_TRUE(AttributionManager::IsCheckedUserOrganic());
        // Pins the stored type as well as the value, since the getters read these keys as a bool
        // and a text.
        EXPECT_EQ(SaveStore::Main().TypeOf("AttributionManager_IsUserOrganic"), SaveType::Bool);
        EXPECT_EQ(SaveStore::Main().TypeOf("AttributionManager_MediaSource"), SaveType::String);
    }
}

TEST_F(Attribution, TheDecisionWaitsForTheFetchWhicheverComesFirst) {
    // The conversion data first, from another thread; the fetch half a second later.
    Run(PaidList(kDefaultPaid).AfterSeconds(0.5),
        Conversion(R"({"media_source":"tiktokglobal_int"})").FromWorker());
    EXPECT_TRUE(decisions.empty()) << "30 frames in, the fetch has not answered";
    // This is the default for an undecided player, not a result.
    EXPECT_TRUE(AttributionManager::IsUserOrganic());
    StepSeconds(0.5);
    EXPECT_EQ(decisions, (std::vector<Decision>{{"tiktokglobal_int", false}}));

    // The fetch first, the conversion data much later.
    decisions.clear();
    SaveStore::Main().DeleteAll();
    Run(PaidList(kDefaultPaid), Conversion(R"({"media_source":"googleadwords_int"})").AfterSeconds(2));
    EXPECT_TRUE(RemoteConfigControl::IsFetchDone());
    // The list alone must not decide: with no conversion data yet there is no source to look up.
    EXPECT_TRUE(decisions.empty());
    // Just past the 2 seconds after which the conversion data is due.
    StepSeconds(2.1);
    EXPECT_EQ(decisions, (std::vector<Decision>{{"googleadwords_int", false}}));
}

TEST_F(Attribution, WithoutAFetchNothingIsDecidedAndEveryPlayerCountsAsOrganic) {
    // The second run shows that the first left nothing behind that would count as a decision.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Run(Reply<FetchOutcome>::Fail("offline"), Conversion(R"({"media_source":"Facebook Ads"})"));
        // Many more frames than a decision needs, to rule out a late one.
        Step(120);
        EXPECT_TRUE(decisions.empty());
        EXPECT_TRUE(AttributionManager::IsUserOrganic());
        EXPECT_EQ(AttributionManager::MediaSource(), "organic");
        EXPECT_FALSE(AttributionManager::IsCheckedUserOrganic());
        // No key was written, so the true above comes from the getter's default.
        EXPECT_FALSE(SaveStore::Main().HasKey("AttributionManager_IsUserOrganic"));
    }
}

TEST_F(Attribution, LaterRunsRepeatTheStoredDecisionAtOnceAndNeverReviseIt) {
    Run(PaidList(kDefaultPaid), Conversion(R"({"media_source":"Facebook Ads"})"));
    ASSERT_EQ(decisions, (std::vector<Decision>{{"Facebook Ads", false}}));

    // No fetch at all in the next run: the stored decision is raised as the conversion data arrives.
    decisions.clear();
    // With a fetch that never answers, a new classification could not finish, so the event can
    // only come from the stored values. Debug is on because the message checked below is written
    // only then.
    Run(Reply<FetchOutcome>::Never(), Conversion(R"({"media_source":"Facebook Ads"})"), true);
    EXPECT_EQ(decisions, (std::vector<Decision>{{"Facebook Ads", false}}));
    ExpectLog("[AttributionManager] User status already checked. Firing event with stored data.");

    // The remote list changed and the data now names another source: still the first decision.
    decisions.clear();
    // Classified afresh, this run would give {"other", false}; the old source in the result proves
    // that neither the new list nor the new data was used.
    Run(PaidList(R"(["other"])"), Conversion(R"({"media_source":"other"})"));
    EXPECT_EQ(decisions, (std::vector<Decision>{{"Facebook Ads", false}}));
    EXPECT_EQ(Stored(), (Decision{"Facebook Ads", false}));
}

// The rows share one store without emptying it, which works because none of them may save a
// decision. If one did, the rows after it would raise an event and fail.
TEST_F(Attribution, ARemoteListThatCantBeReadDecidesNothingInThatRun) {
    struct Case {
        const char* what;
        std::string list;
        LogType type;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"not JSON", "[\"Facebook Ads\"", LogType::Error,
         "[AttributionManager] Failed to parse non-organic sources JSON"},
        {"null", "null", LogType::Error, "[AttributionManager] Failed to parse non-organic sources JSON"},
        {"an object", R"({"a":"b"})", LogType::Error,
         "[AttributionManager] Failed to parse non-organic sources JSON"},
        {"not texts", "[1,2]", LogType::Error,
         "[AttributionManager] Failed to parse non-organic sources JSON"},
        {"empty", "", LogType::Warning, "[AttributionManager] The non-organic sources list is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        decisions.clear();
        log().Clear();
        Run(PaidList(c.list), Conversion(R"({"media_source":"Facebook Ads"})"));
        // The kind of entry counts too: an empty text is a warning, the unreadable ones are
        // errors. Only the start of the message is compared, as the reason after it differs from
        // row to row.
        EXPECT_TRUE(log().Contains(c.type, c.message));
        EXPECT_TRUE(decisions.empty());
        EXPECT_FALSE(AttributionManager::IsCheckedUserOrganic());
        EXPECT_TRUE(AttributionManager::IsUserOrganic());
    }
    // The next run with a readable list decides as usual.
    Run(PaidList(kDefaultPaid), Conversion(R"({"media_source":"Facebook Ads"})"));
    EXPECT_EQ(decisions, (std::vector<Decision>{{"Facebook Ads", false}}));
}

TEST_F(Attribution, TheDebugSwitchExplainsTheDecision) {
    Run(PaidList(kDefaultPaid), Conversion(R"({"media_source":"Facebook Ads"})"), true);
    ExpectLog("[AttributionManager] Parsed non-organic sources");
    ExpectLog("Total: 3");
    ExpectLog(
        "[AttributionManager] Attribution data processed and saved. MediaSource: Facebook Ads, IsOrganic: "
        "False");

    log().Clear();
    // Makes the second run classify again, so the silence is checked on the full path and not just
    // on the short one for a stored decision.
    SaveStore::Main().DeleteAll();
    Run(PaidList(kDefaultPaid), Conversion(R"({"media_source":"Facebook Ads"})"), false);
    // The prefix alone is searched for, so any message of the manager would fail this, not just
    // the two expected above.
    ExpectNoLog("[AttributionManager]");
}

}  // namespace
