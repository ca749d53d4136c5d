// Remote values: the asset, cached and default values, the fetch and its failures, activation timing,
// typed reads and what the save store keeps for the next run.
#include "services/RemoteConfigControl.h"

#include "engine/platform/Platform.h"
#include "engine/store/SaveStore.h"
#include "services/FirebaseInitialize.h"
#include "services/ServicesFixture.h"

namespace {

using namespace engine;
using engine::platform::FetchFailureReason;
using engine::platform::FetchOutcome;
using engine::platform::LastFetchStatus;
using engine::platform::Reply;
using engine::platform::TaskStatus;
using Type = RemoteVariableInfo::EnumVariable;
using V = engine::platform::RemoteValue;

// Only the values are filled in; the task and status fields keep their defaults, which the tests
// of successful fetches rely on.
FetchOutcome Server(std::map<std::string, std::string> values) {
    FetchOutcome o;
    o.values = std::move(values);
    return o;
}

// Takes the entries as comma-separated JSON objects and wraps them in the list the asset format
// expects. The second argument is the name that log messages use for the asset.
std::shared_ptr<const RemoteVariableInfoSO> Asset(const std::string& entries) {
    return RemoteVariableInfoSO::FromJson(R"({"remoteVariableInfos": [)" + entries + "]}", "in the test");
}

// Fixture for tests that either boot the full services object or build a small one on an asset of
// their own. The save store outlives a restart, which lets one test play several runs in a row.
class RemoteConfig : public services_test::ServicesFixture {
protected:
    RemoteConfigControl* remote() { return RemoteConfigControl::Instance(); }
    SaveStore& store() { return SaveStore::Main(); }

    // A services object with just the readiness check and remote values, on the given asset.
    RemoteConfigControl* BootWith(std::shared_ptr<const RemoteVariableInfoSO> asset) {
        auto* go = GameObject::Create("Services");
        // The object stays inactive until the asset is assigned; otherwise Awake would find none
        // and load the game's default asset instead.
        go->SetActive(false);
        go->AddComponent<FirebaseInitialize>();
        auto* rc = go->AddComponent<RemoteConfigControl>();
        rc->_remoteVariableInfoSO = std::move(asset);
        go->SetActive(true);
        Step();
        return rc;
    }
    // Twenty frames outlast the delays of 3 and 5 frames that the tests using this helper put on
    // their replies. The test with 10-frame delays steps by hand.
    void RunUntilFetchSettles() { Step(20); }

    // Counts the known keys that have a cached entry; each HasKey result adds 0 or 1. Zero
    // therefore means that no refresh has saved anything.
    int storedRemoteKeys() {
        int n = 0;
        for (auto key : AllRemoteVariables())
            n += store().HasKey("RemoteVariable_" + std::string(ToString(key)));
        return n;
    }
};

// ---------------------------------------------------------------------------------------------------------
// The game's asset

TEST_F(RemoteConfig, TheAssetListsEveryKeyOnceWithItsTypeAndAWorkingDefault) {
    // The types every reader relies on; the keys no operation reads take the type the asset gives them.
    const std::map<std::string, Type> types = {
        {"open_ad_on_off", Type::BooleanValue},
        {"inter_ad_on_off_user_organic", Type::BooleanValue},
        {"inter_ad_on_off_user_paid", Type::BooleanValue},
        {"mrec_ad_on_off", Type::BooleanValue},
        {"banner_ad_on_off", Type::BooleanValue},
        {"rating_filter_on_off", Type::BooleanValue},
        {"inter_ad_capping_time_user_organic", Type::LongValue},
        {"inter_ad_capping_time_user_paid", Type::LongValue},
        {"open_ad_capping_time", Type::LongValue},
        {"time_pause_to_show_AOA", Type::LongValue},
        {"time_refresh_banner", Type::LongValue},
        {"OPEN_AD_UNIT_ID", Type::StringValue},
        {"MAX_MREC_AD_UNIT_ID", Type::StringValue},
        {"time_auto_close_collap_banner", Type::LongValue},
        {"time_auto_close_normal_banner", Type::LongValue},
        {"INTER_IMAGE_AD_UNIT_ID", Type::StringValue},
        {"BANNER_AD_UNIT_ID_COLLAPSIBLE", Type::StringValue},
        {"collapsible_ad_on_off", Type::BooleanValue},
        {"open_ad_ingame_on_off", Type::BooleanValue},
        {"banner_native_on_off", Type::BooleanValue},
        {"banner_native_refresh_time", Type::LongValue},
        {"banner_native_size_json", Type::StringValue},
        {"banner_native_time_capping_json", Type::StringValue},
        {"MEDIA_SOURCE_NON_ORGANIC", Type::StringValue},
        {"BANNER_NATIVE_AD_UNIT_ID", Type::StringValue},
        {"level_show_rate", Type::LongValue},
        {"list_level_index", Type::StringValue},
        {"mrec_banner_on_off_user_organic", Type::BooleanValue},
        {"mrec_banner_on_off_user_paid", Type::BooleanValue},
        {"time_refresh_mrec_banner", Type::LongValue},
        {"time_auto_close_mrec_banner", Type::LongValue},
        {"time_countdown_play_level", Type::LongValue},
        {"is_delay_show_button_win_lose", Type::BooleanValue},
        {"force_update_game_info", Type::StringValue},
        {"native_inter_frequency_capping", Type::LongValue},
    };
    auto asset = RemoteVariableInfoSO::Default();
    std::map<std::string, const RemoteVariableInfo*> byName;
    for (const auto& info : asset->RemoteVariableInfos()) {
        // emplace reports false when the name is already in the map, which is how a repeated entry
        // is caught.
        EXPECT_TRUE(byName.emplace(info.Name, &info).second) << info.Name << " is listed twice";
        EXPECT_TRUE(ParseRemoteVariable(info.Name)) << info.Name << " is no key";
    }
    // Together with the checks above, an equal count means the asset and the enum cover the same
    // keys; the loop below then names the ones that are missing.
    EXPECT_EQ(byName.size(), size_t(kRemoteVariableCount));
    for (auto key : AllRemoteVariables()) {
        std::string name(ToString(key));
        ASSERT_TRUE(byName.count(name)) << name << " is missing";
        // Keys absent from the table are checked only for presence, not for their type.
        if (types.count(name)) {
            EXPECT_EQ(byName[name]->TypeVariable, types.at(name)) << name;
        }
    }
    // Some string values carry JSON, so their defaults must parse and have the shape checked
    // below. The lookup relies on the name being present, which the loop above has asserted.
    auto json = [&](const char* name) { return Json::Parse(byName[name]->DefaultValueString); };
    ASSERT_TRUE(json("list_level_index"));
    EXPECT_TRUE(json("list_level_index")->is_array());
    auto paid = json("MEDIA_SOURCE_NON_ORGANIC");
    // The list must hold at least one entry, and the loop after this requires each to be a string.
    ASSERT_TRUE(paid && paid->is_array() && !paid->empty());
    for (auto& s : *paid) EXPECT_TRUE(s.is_string());
    auto update = json("force_update_game_info");
    ASSERT_TRUE(update && update->is_object());
    // These are the two fields that the update check's JSON carries, a flag and a version text.
    EXPECT_TRUE((*update)["isEnabled"].is_boolean());
    EXPECT_TRUE((*update)["minVersion"].is_string());
    EXPECT_TRUE(json("banner_native_size_json") && json("banner_native_time_capping_json"));
    EXPECT_GT(byName["time_countdown_play_level"]->DefaultValueLong, 0);
    EXPECT_EQ(byName["BANNER_NATIVE_AD_UNIT_ID"]->DefaultValueString, "");
}

TEST_F(RemoteConfig, AnAssetEntryWithoutANameOrWithAnUnknownTypeIsSkipped) {
    auto asset = Asset(R"({"Name": "level_show_rate", "TypeVariable": "LongValue", "DefaultValueLong": 4},
                        {"TypeVariable": "LongValue"},
                        {"Name": "list_level_index", "TypeVariable": "ListValue"},
                        {"Name": "OPEN_AD_UNIT_ID", "TypeVariable": "StringValue"})");
    // Of four entries the first and last survive: the second has no name and the third has a type
    // that is not known. Each of those two logs one message.
    ASSERT_EQ(asset->RemoteVariableInfos().size(), 2u);
    EXPECT_EQ(asset->RemoteVariableInfos()[0].DefaultValueLong, 4);
    EXPECT_EQ(asset->RemoteVariableInfos()[1].DefaultValueString, "");
    EXPECT_EQ(log().Count("have an entry without a name or type"), 2);

    // Text that is not JSON gives an asset with an empty list, so a caller can still go through
    // its entries.
    EXPECT_TRUE(RemoteVariableInfoSO::FromJson("{not json", "bad")->RemoteVariableInfos().empty());
    ExpectLog("The remote defaults bad can't be read");
}

// ---------------------------------------------------------------------------------------------------------
// Runs without a fetch

TEST_F(RemoteConfig, FirstRunWithoutNetworkAnswersTheDefaultsAndWritesNothing) {
    // The reply is queued before Boot, because the fetch starts while the services are running
    // their first frames.
    fakes->remoteConfig.fetch.Fail("offline");
    int fetched = 0;
    Listen(RemoteConfigControl::OnFetchDone, [&] { ++fetched; });
    Boot();
    RunUntilFetchSettles();
    for (const auto& info : RemoteVariableInfoSO::Default()->RemoteVariableInfos()) {
        auto key = *ParseRemoteVariable(info.Name);
        // Compared as an optional, so a key that answered the empty value would fail here instead
        // of passing as a zero or a blank text.
        EXPECT_EQ(remote()->GetValue(key).value(), std::optional<V>(info.DefaultValue())) << info.Name;
    }
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::list_level_index).AsString(), "[]");
    // Values are saved only by a refresh, so a run without one leaves the store untouched and
    // later runs still take their defaults from the asset.
    EXPECT_EQ(storedRemoteKeys(), 0);
    EXPECT_EQ(fetched, 0);
    EXPECT_FALSE(RemoteConfigControl::IsFetchDone());
    ExpectLog("Fetch operation encountered an error.");
}

TEST_F(RemoteConfig, EveryFailedFetchIsOnlyLoggedAndKeepsTheValuesInForce) {
    auto outcome = [](TaskStatus task, LastFetchStatus status, FetchFailureReason reason) {
        // Every reply built here carries a 9 for the level, so a value that slipped through would
        // show up as 9 in place of the cached 7.
        FetchOutcome o = Server({{"level_show_rate", "9"}});
        o.task = task;
        o.status = status;
        o.reason = reason;
        // A fixed moment, 20000 days after the clock's zero point, so the expected log text can be
        // computed with the same formatter.
        o.throttledEndTime = Time::Clock::time_point{} + std::chrono::hours(24 * 20000);
        return Reply<FetchOutcome>::Ok(o);
    };
    struct Case {
        const char* name;
        Reply<FetchOutcome> reply;
        LogType type;
        std::string message;
    };
    // The first three cases stop at the state of the task and the next three at the service's
    // fetch status. In the last one the callback does not run, so the message looked for is the
    // one logged before the request.
    const std::vector<Case> cases = {
        {"faulted", Reply<FetchOutcome>::Fail("no network"), LogType::Error,
         "Fetch operation encountered an error."},
        {"canceled", outcome(TaskStatus::Canceled, LastFetchStatus::Success, {}), LogType::Warning,
         "Fetch operation was canceled."},
        {"unfinished", outcome(TaskStatus::NotCompleted, LastFetchStatus::Success, {}), LogType::Warning,
         "Fetch operation is still pending."},
        {"pending", outcome(TaskStatus::Completed, LastFetchStatus::Pending, {}), LogType::Warning,
         "Latest Fetch call is still pending."},
        {"throttled", outcome(TaskStatus::Completed, LastFetchStatus::Failure, FetchFailureReason::Throttled),
         LogType::Error,
         "Fetch throttled until " +
             SaveStore::FormatDateTime(Time::Clock::time_point{} + std::chrono::hours(24 * 20000))},
        {"failed", outcome(TaskStatus::Completed, LastFetchStatus::Failure, FetchFailureReason::Error),
         LogType::Error, "Fetch failed for unknown reasons."},
        {"never answers", Reply<FetchOutcome>::Never(), LogType::Log, "Fetching remote config data..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is a run of its own, with the done flag cleared and the component built again.
        Restart();
        log().Clear();
        // Written before Boot, since cached values are read when the component wakes.
        store().SetLong("RemoteVariable_level_show_rate", 7);  // cached by an earlier run
        fakes->remoteConfig.fetch.Push(c.reply);
        int fetched = 0;
        Listen(RemoteConfigControl::OnFetchDone, [&] { ++fetched; });
        Boot();
        RunUntilFetchSettles();
        // The type is checked along with the text: a canceled or pending fetch is a warning, while
        // a failed one is an error.
        EXPECT_TRUE(log().Contains(c.type, c.message)) << c.message;
        EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::level_show_rate).AsLong(), 7);
        EXPECT_EQ(store().GetLong("RemoteVariable_level_show_rate"), 7);
        // The one key is the level planted above; a refresh would have stored all of them.
        EXPECT_EQ(storedRemoteKeys(), 1);
        // Activation is the step after a good fetch, so it must not be requested in any of these
        // cases.
        EXPECT_EQ(fakes->remoteConfig.calls.Count("ActivateAsync"), 0);
        EXPECT_EQ(fetched, 0);
        EXPECT_FALSE(RemoteConfigControl::IsFetchDone());
        ExpectNoLog("RemoteConfig properties refreshed successfully.");
    }
}

// ---------------------------------------------------------------------------------------------------------
// Fetches

TEST_F(RemoteConfig, CachedThenFetchedThenCachedAgainAcrossRuns) {
    // Run 1: the server sets some keys; the rest take the asset's defaults.
    fakes->remoteConfig.fetch.Ok(Server({{"level_show_rate", "5"},
                                         {"list_level_index", "[3,1,2]"},
                                         {"inter_ad_on_off_user_paid", "false"},
                                         {"OPEN_AD_UNIT_ID", "server-open"}}));
    // Collecting the value read inside the event checks two things at once: one element means it
    // was raised once, and a 5 means the new values were already readable.
    std::vector<int64_t> seenInEvent;
    Listen(RemoteConfigControl::OnFetchDone,
           [&] { seenInEvent.push_back(remote()->GetValue(EnumRemoteVariable::level_show_rate).AsLong()); });
    Boot();
    // Read directly after Boot, before the fetch has settled, so the asset's default of 3 is still
    // in force.
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::level_show_rate).AsLong(), 3) << "the default at once";
    RunUntilFetchSettles();
    EXPECT_EQ(seenInEvent, std::vector<int64_t>{5}) << "raised once, after the refresh";
    EXPECT_TRUE(RemoteConfigControl::IsFetchDone());
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::list_level_index).AsString(), "[3,1,2]");
    EXPECT_FALSE(remote()->GetValue(EnumRemoteVariable::inter_ad_on_off_user_paid).AsBool());
    // The server did not send this key, so it reads as the default that was given to the service.
    EXPECT_TRUE(remote()->GetValue(EnumRemoteVariable::inter_ad_on_off_user_organic).AsBool());
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::OPEN_AD_UNIT_ID).AsString(), "server-open");
    // Every key is cached with its own type.
    EXPECT_EQ(storedRemoteKeys(), kRemoteVariableCount);
    // The stored type follows the type of the asset entry, although the server sends all its
    // values as text.
    EXPECT_EQ(store().TypeOf("RemoteVariable_level_show_rate"), SaveType::Int64);
    EXPECT_EQ(store().TypeOf("RemoteVariable_inter_ad_on_off_user_paid"), SaveType::Bool);
    EXPECT_EQ(store().TypeOf("RemoteVariable_list_level_index"), SaveType::String);
    // The fallback is a word that the default does not use, so any other answer shows that the key
    // was really written.
    EXPECT_EQ(store().GetString("RemoteVariable_BANNER_NATIVE_AD_UNIT_ID", "unset"), "");
    for (const char* line :
         {"RemoteConfig configured and ready!", "Fetching remote config data...",
          "Fetch operation completed successfully!",
          "Remote data loaded successfully (Last fetch: ", "RemoteConfig properties refreshed successfully."})
        ExpectLog(line);
    ExpectNoErrors();

    // Run 2, offline: the values of run 1.
    Restart();
    // The restart keeps the store, so this run starts from what run 1 saved, and the failed fetch
    // changes nothing.
    fakes->remoteConfig.fetch.Fail("offline");
    Boot();
    RunUntilFetchSettles();
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::level_show_rate).AsLong(), 5);
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::list_level_index).AsString(), "[3,1,2]");
    EXPECT_FALSE(remote()->GetValue(EnumRemoteVariable::inter_ad_on_off_user_paid).AsBool());
    // The flag belongs to a single run: values cached earlier do not count as a fetch in this one.
    EXPECT_FALSE(RemoteConfigControl::IsFetchDone());

    // Run 3: the server now sets only the level order; the other keys fall back to the defaults, in memory
    // and in the store, replacing what run 1 cached.
    Restart();
    // A key the server no longer sends goes back to the default instead of keeping its cached
    // value: the level was 5 after run 1 and becomes 3.
    fakes->remoteConfig.fetch.Ok(Server({{"list_level_index", "[2]"}}));
    Boot();
    RunUntilFetchSettles();
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::level_show_rate).AsLong(), 3);
    EXPECT_EQ(store().GetLong("RemoteVariable_level_show_rate"), 3);
    // Run 1 had stored false here from the server; the refresh has overwritten it with the default
    // true.
    EXPECT_TRUE(store().GetBool("RemoteVariable_inter_ad_on_off_user_paid"));
    EXPECT_EQ(store().GetString("RemoteVariable_OPEN_AD_UNIT_ID"), "test-open");
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::list_level_index).AsString(), "[2]");
}

TEST_F(RemoteConfig, TheDefaultsGoToTheServiceAndTheFetchAlwaysAsksTheServer) {
    Boot();
    RunUntilFetchSettles();
    auto& calls = fakes->remoteConfig.calls;
    // The exact list also proves that nothing is called twice and that the steps keep this order.
    ASSERT_EQ(calls.Names(), (std::vector<std::string>{"SetDefaultsAsync", "FetchAsync", "ActivateAsync"}));
    ASSERT_EQ(calls.Count("SetDefaultsAsync"), 1);
    // The first argument of the first call: an object from key name to default value.
    const auto defaults = calls.Args("SetDefaultsAsync")[0][0];
    EXPECT_EQ(defaults.size(), size_t(kRemoteVariableCount));
    // The recorded defaults are compared as text, whatever the type of the key: the number 3
    // appears as "3" and the flag as "true".
    EXPECT_EQ(defaults["level_show_rate"], "3");
    EXPECT_EQ(defaults["rating_filter_on_off"], "true");
    EXPECT_EQ(defaults["list_level_index"], "[]");
    EXPECT_EQ(calls.Args("FetchAsync")[0][0], 0) << "cache expiration of zero";
}

TEST_F(RemoteConfig, TheFetchWaitsForTheDefaultsAndTheRefreshForTheActivation) {
    // Each delay holds one step of the chain open for ten frames, which gives the test time to
    // look at the state in between.
    fakes->remoteConfig.defaults.Push(Reply<engine::platform::Done>::Ok().AfterFrames(10));
    fakes->remoteConfig.activate.Push(Reply<engine::platform::Done>::Ok().AfterFrames(10));
    fakes->remoteConfig.fetch.Ok(Server({{"level_show_rate", "8"}}));
    int fetched = 0;
    Listen(RemoteConfigControl::OnFetchDone, [&] { ++fetched; });
    Boot();
    ASSERT_TRUE(StepUntil([&] { return fakes->remoteConfig.calls.Count("SetDefaultsAsync") == 1; }, 10));
    // Eight frames after the request are still inside the ten-frame delay, so a fetch seen here
    // would have started without waiting for the defaults.
    Step(8);
    EXPECT_EQ(fakes->remoteConfig.calls.Count("FetchAsync"), 0) << "the defaults are not set yet";
    ASSERT_TRUE(StepUntil([&] { return fakes->remoteConfig.calls.Count("ActivateAsync") == 1; }, 20));
    // The same margin for activation: the fetched 8 is waiting in the service, but the reply that
    // allows the refresh has not come.
    Step(8);
    // Fetched but not active: the old values stay and nothing is announced or cached.
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::level_show_rate).AsLong(), 3);
    EXPECT_EQ(fetched, 0);
    EXPECT_EQ(storedRemoteKeys(), 0);
    // Only the rest of the activation delay remains, so ten more frames are enough for the event.
    ASSERT_TRUE(StepUntil([&] { return fetched == 1; }, 10));
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::level_show_rate).AsLong(), 8);
    EXPECT_EQ(store().GetLong("RemoteVariable_level_show_rate"), 8);
}

TEST_F(RemoteConfig, FailedDefaultsOrActivationRefreshNothing) {
    // One row per step that can fail besides the fetch itself, with the error text expected from
    // it.
    struct Case {
        const char* name;
        bool failDefaults;
        std::string error;
    };
    for (const Case& c : {Case{"defaults", true, "Setting the remote config defaults failed: busy"},
                          Case{"activation", false, "Activating the fetched remote config failed: busy"}}) {
        SCOPED_TRACE(c.name);
        Restart();
        log().Clear();
        (c.failDefaults ? fakes->remoteConfig.defaults : fakes->remoteConfig.activate).Fail("busy");
        // The fetch would succeed with an 8 in both cases, so a level that stays at 3 shows that
        // the failing step held the refresh back.
        fakes->remoteConfig.fetch.Ok(Server({{"level_show_rate", "8"}}));
        int fetched = 0;
        Listen(RemoteConfigControl::OnFetchDone, [&] { ++fetched; });
        Boot();
        RunUntilFetchSettles();
        EXPECT_TRUE(log().Contains(LogType::Error, c.error));
        // Failing defaults end the chain before the fetch, giving 0 calls; a failing activation
        // comes after it, giving 1.
        EXPECT_EQ(fakes->remoteConfig.calls.Count("FetchAsync"), c.failDefaults ? 0 : 1);
        EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::level_show_rate).AsLong(), 3);
        EXPECT_EQ(storedRemoteKeys(), 0);
        EXPECT_EQ(fetched, 0);
        EXPECT_FALSE(RemoteConfigControl::IsFetchDone());
    }
}

TEST_F(RemoteConfig, AServerTextOfTheWrongKindKeepsTheCachedValue) {
    // Two keys have cached values that differ from the asset's defaults of 3 and true, so keeping
    // the cached value can be told apart from falling back to the default.
    store().SetLong("RemoteVariable_level_show_rate", 6);
    store().SetBool("RemoteVariable_rating_filter_on_off", false);
    // Three texts do not fit their types: a word for a number, a word that is no flag, and a
    // fraction for a whole number. The fourth, 45, is valid and must still be applied.
    fakes->remoteConfig.fetch.Ok(Server({{"level_show_rate", "five"},
                                         {"rating_filter_on_off", "maybe"},
                                         {"time_countdown_play_level", "12.5"},
                                         {"banner_native_refresh_time", "45"}}));
    Boot();
    RunUntilFetchSettles();
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::level_show_rate).AsLong(), 6);
    // The refresh saves every key, so the rejected text leads to the kept 6 being written back.
    EXPECT_EQ(store().GetLong("RemoteVariable_level_show_rate"), 6);
    EXPECT_FALSE(remote()->GetValue(EnumRemoteVariable::rating_filter_on_off).AsBool());
    // Nothing was cached for this key, so the current value that is kept is the asset's 180.
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::time_countdown_play_level).AsLong(), 180)
        << "the default";
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::banner_native_refresh_time).AsLong(), 45);
    ExpectLog("Remote value level_show_rate \"five\" is not a LongValue; keeping the current value");
    ExpectLog("Remote value rating_filter_on_off \"maybe\" is not a BooleanValue; keeping the current value");
    // One bad value does not spoil the refresh: the run still counts as fetched.
    EXPECT_TRUE(RemoteConfigControl::IsFetchDone()) << "the other keys were refreshed";
}

// ---------------------------------------------------------------------------------------------------------
// Reads

TEST_F(RemoteConfig, ReadsOfMissingOrOtherTypedValuesGiveTheEmptyValueWithAWarning) {
    // The asset lists a single key, which makes any other key of the enum a missing one.
    auto* rc = BootWith(Asset(R"({"Name": "rating_filter_on_off", "TypeVariable": "BooleanValue",
                                  "DefaultValueBoolean": true})"));
    auto missing = rc->GetValue(EnumRemoteVariable::level_show_rate);
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_EQ(missing.AsBool(), false);
    EXPECT_EQ(missing.AsLong(), 0);
    EXPECT_EQ(missing.AsDouble(), 0.0);
    EXPECT_EQ(missing.AsString(), "");
    // One warning for each of the four typed reads above; asking IsEmpty adds none.
    EXPECT_EQ(log().Count("Remote value level_show_rate is not configured"), 4);

    auto flag = rc->GetValue(EnumRemoteVariable::rating_filter_on_off);
    EXPECT_TRUE(flag.AsBool());
    EXPECT_EQ(flag.AsString(), "");
    EXPECT_EQ(flag.AsLong(), 0);
    // The matching AsBool read is silent; the text and the number read warn once each.
    EXPECT_EQ(log().Count("Remote value rating_filter_on_off holds a bool"), 2);
}

TEST_F(RemoteConfig, DoubleKeysAndRepeatedNamesFollowTheAssetsOrder) {
    // The same name twice: reads answer the later entry; both are saved under one entry, the later last.
    fakes->remoteConfig.fetch.Push(
        Reply<FetchOutcome>::Ok(Server({{"time_refresh_native_ads", "3.75"}})).AfterFrames(5));
    // The fetch reply is held back five frames because BootWith already runs one, which leaves
    // time to read the defaults before the server's value arrives.
    auto* rc = BootWith(Asset(R"({"Name": "time_refresh_native_ads", "TypeVariable": "DoubleValue",
                                  "DefaultValueDouble": 2.5},
                                 {"Name": "level_show_rate", "TypeVariable": "LongValue", "DefaultValueLong": 1},
                                 {"Name": "level_show_rate", "TypeVariable": "LongValue", "DefaultValueLong": 2})"));
    EXPECT_EQ(rc->GetValue(EnumRemoteVariable::time_refresh_native_ads).AsDouble(), 2.5);
    // Both entries are loaded, with 1 and 2, and the lookup points to the second.
    EXPECT_EQ(rc->GetValue(EnumRemoteVariable::level_show_rate).AsLong(), 2);

    RunUntilFetchSettles();
    auto defaults = fakes->remoteConfig.calls.Args("SetDefaultsAsync");
    ASSERT_EQ(defaults.size(), 1u);
    // The defaults map has room for one value per name, so the later entry's 2 replaces the 1
    // before it is sent.
    EXPECT_EQ(defaults[0][0]["level_show_rate"], "2");
    EXPECT_EQ(defaults[0][0]["time_refresh_native_ads"], "2.5");
    EXPECT_EQ(rc->GetValue(EnumRemoteVariable::time_refresh_native_ads).AsDouble(), 3.75);
    EXPECT_EQ(store().TypeOf("RemoteVariable_time_refresh_native_ads"), SaveType::Double);
    // The server sends no level, so both entries read the default 2 from the service during the
    // refresh and save it under the same key.
    EXPECT_EQ(store().GetLong("RemoteVariable_level_show_rate"), 2);
}

TEST_F(RemoteConfig, ADisabledComponentDoesNotFetchWhenThePlatformBecomesReady) {
    // Readiness comes three frames late, so the component can be disabled after it has started
    // listening but before the event is raised.
    fakes->readiness.check.Push(
        Reply<engine::platform::DependencyStatus>::Ok(engine::platform::DependencyStatus::Available)
            .AfterFrames(3));
    Boot();
    // Disabling removes the listener, so the ready event finds nobody to start the chain.
    remote()->SetEnabled(false);
    RunUntilFetchSettles();
    // Not even the defaults are sent, since that is the first step of the chain.
    EXPECT_TRUE(fakes->remoteConfig.calls.calls().empty());
    // The values are still there to read.
    EXPECT_EQ(remote()->GetValue(EnumRemoteVariable::level_show_rate).AsLong(), 3);
}

}  // namespace
