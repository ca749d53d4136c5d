// The desktop stand-ins on their own: adverts fill and pay out, remote values come from the file, events
// land in the data folder's log as JSON lines, and "offline" turns every network answer into an error.
#include "engine/platform/Desktop.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/Analytics.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Consent.h"
#include "engine/platform/Device.h"
#include "engine/platform/Mediation.h"
#include "engine/platform/MobileAds.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine::platform;
using nlohmann::json;
namespace fs = std::filesystem;

// Gives the tests a private temporary folder as the persistent data path, so settings, consent,
// notifications and the event log start empty and cannot leak between tests. The tests drive the
// services got from Platform, advance time with the Step calls, then check the callbacks received
// and the files left in the folder. Settings, the data path and the placeholder hook are static
// state that outlives a test, so SetUp and TearDown put them back. A settings file written into
// the folder counts after Settings::Reload, which WriteDataFile calls.
class Desktop : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _savedPath = engine::Application::persistentDataPath;
        // mkdtemp replaces the six X characters in place, so the template has to be a writable
        // array and not a string literal.
        char dirTemplate[] = "/tmp/platform_test_XXXXXX";
        _dir = mkdtemp(dirTemplate);
        engine::Application::persistentDataPath = _dir;
        Settings::offline = false;
        // Reload comes after the path change, so that settings are read with the new, still empty
        // folder on top.
        Settings::Reload();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The hook is static and a test's lambda captures its locals by reference. Left in place,
        // it would be called in a later test with references to variables that are gone.
        PlaceholderAdvert::onVisibilityChanged.Clear();
        Settings::offline = false;
        engine::Application::persistentDataPath = _savedPath;
        // The saved path is back before this reload, so settings no longer draw on the temporary
        // folder when the next line deletes it.
        Settings::Reload();
        fs::remove_all(_dir);
    }
    void WriteDataFile(const std::string& name, const std::string& text) {
        std::ofstream(fs::path(_dir) / name) << text;
        // The path stays the same when only a file's content changes, so the new text has to be
        // loaded explicitly.
        Settings::Reload();
    }
    // Parses the event log line by line, with exceptions turned off, so a broken line fails the
    // test with its text shown and reading goes on. The broken line is still added, which keeps
    // indexes and the line count true to the file. A missing file gives an empty list.
    std::vector<json> EventLines() {
        std::vector<json> out;
        std::ifstream in(fs::path(_dir) / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            json j = json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << "not a JSON line: " << line;
            out.push_back(j);
        }
        return out;
    }
    // Reads raw bytes through stream buffer iterators, which keep white space and line ends. A
    // missing file gives an empty string, which json::parse rejects with an exception, so a test
    // that expected a JSON file still fails.
    std::string ReadAll(const std::string& name) {
        std::ifstream in(fs::path(_dir) / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string _dir, _savedPath;
};

TEST_F(Desktop, MediationRewardedAdvertFillsThenShowsThePlaceholderAndPaysOut) {
    auto& max = Platform::Get<MediationPlatform>();
    const std::string unit = Settings::Text("/keys/mediationRewardedAdUnitId");
    ASSERT_FALSE(unit.empty());
    std::vector<std::string> seen;
    // The handlers all append to one list, so the check at the end covers the order across the
    // events and the placeholder hook, not just that each one fired. They are attached before
    // Initialize so that the start event is caught too.
    max.onSdkInitialized += [&] { seen.push_back("started"); };
    max.rewarded.onLoaded += [&](auto&, auto&) { seen.push_back("loaded"); };
    max.rewarded.onDisplayed += [&](auto&, const AdInfo& i) { seen.push_back("displayed " + i.placement); };
    max.rewarded.onRevenuePaid +=
        [&](auto&, const AdInfo& i) { seen.push_back(i.revenue > 0 ? "paid" : "paid nothing"); };
    max.rewarded.onReceivedReward += [&](auto&, auto&, auto&) { seen.push_back("reward"); };
    max.rewarded.onHidden += [&](auto&, auto&) { seen.push_back("hidden"); };
    PlaceholderAdvert::onVisibilityChanged.Add([&](bool v, const std::string& format, double seconds) {
        seen.push_back(v ? "placeholder on: " + format + " " + std::to_string(static_cast<int>(seconds)) + " s"
                         : "placeholder off");
    });

    max.Initialize();
    ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }, 60));
    max.LoadRewardedAd(unit);
    // The content sets fillSeconds to 1.0. After 0.9 s the advert must still be missing, and after
    // 0.9 + 0.2 = 1.1 s it must be there.
    StepSeconds(0.9);
    EXPECT_FALSE(max.IsRewardedAdReady(unit)) << "fills after a moment, not at once";
    StepSeconds(0.2);
    ASSERT_TRUE(max.IsRewardedAdReady(unit));

    max.ShowRewardedAd(unit, "hint");
    Step();
    EXPECT_EQ(seen.back(), "displayed hint");
    // With showSeconds at 2.0, the advert is still up after one step and 1.5 s. The further 0.6 s
    // brings it to a little over 2.1 s, past the end.
    StepSeconds(1.5);
    EXPECT_EQ(seen.back(), "displayed hint") << "the placeholder stays up about two seconds";
    StepSeconds(0.6);
    // The order is part of the contract: the placeholder opens before the displayed event, revenue
    // and reward arrive while it is still up, and hidden comes last, after it has closed. The
    // seconds are cut to an int, so 2.0 shows as 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "loaded", "placeholder on: Rewarded 2 s", "displayed hint", "paid",
                                              "reward", "placeholder off", "hidden"}));
    EXPECT_FALSE(max.IsRewardedAdReady(unit)) << "a shown advert is used up";
}

TEST_F(Desktop, SecondNetworkRewardedAdvertPaysOutEvenWithoutAPlaceholderHook) {
    auto& ads = Platform::Get<MobileAdsPlatform>();
    // The loaded advert is handed over as a shared pointer and kept here, because the test goes on
    // using it after the load callback has returned.
    std::shared_ptr<FullScreenAd> ad;
    ads.LoadRewardedAd(Settings::Text("/keys/mobileAdsRewardedAdUnitId"), [&](auto a, auto&) { ad = a; });
    ASSERT_TRUE(StepUntil([&] { return ad != nullptr; }, 120));
    ASSERT_TRUE(ad->CanShowAd());
    ASSERT_NE(ad->responseInfo(), nullptr);
    std::vector<std::string> seen;
    ad->onAdFullScreenContentOpened += [&] { seen.push_back("opened"); };
    ad->onAdPaid += [&](const AdValue& v) { seen.push_back("paid " + v.currencyCode); };
    ad->onAdFullScreenContentClosed += [&] { seen.push_back("closed"); };
    ad->Show([&](const Reward& r) { seen.push_back(r.amount > 0 ? "reward" : "empty reward"); });
    // Checked without a step after Show: the advert is used up by the call itself, not when it
    // closes.
    EXPECT_FALSE(ad->CanShowAd());
    // 2.1 s is just past the 2.0 s showSeconds of the content, so the close event is in the list
    // as well.
    StepSeconds(2.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "paid USD", "reward", "closed"}));
}

TEST_F(Desktop, OfflineEveryNetworkAnswerIsAnError) {
    Settings::offline = true;
    EXPECT_EQ(Platform::Get<DevicePlatform>().reachability(), NetworkReachability::NotReachable);

    auto& max = Platform::Get<MediationPlatform>();
    std::string loadError;
    max.rewarded.onLoadFailed += [&](auto&, const std::string& e) { loadError = e; };
    max.Initialize();
    // Lets the start-up run for a while first, so the load below is asked of a service that has
    // had time to start.
    Step(30);
    max.LoadRewardedAd("unit");

    // Empty means that no answer came, which keeps a missing answer apart from one that came and
    // was faulted. The ASSERT below checks for the answer before it is read.
    std::optional<TaskResult> fetch;
    Platform::Get<RemoteConfigPlatform>().FetchAsync(std::chrono::seconds(0), [&](auto& r) { fetch = r; });

    // Records which of the two conversion callbacks came last. The string starts empty, so silence
    // fails the check just as a success would.
    struct Listener : AttributionListener {
        std::string got;
        void onConversionDataSuccess(const std::string&) override { got = "data"; }
        void onConversionDataFail(const std::string&) override { got = "fail"; }
        void onAppOpenAttribution(const std::string&) override {}
        void onAppOpenAttributionFailure(const std::string&) override {}
    } listener;
    auto& af = Platform::Get<AttributionPlatform>();
    af.InitSDK("k", "id", &listener);
    af.StartSDK();

    std::optional<std::string> reviewError;
    Platform::Get<StorePlatform>().RequestReviewFlow([&](auto&, auto& e) { reviewError = e; });

    // One wait serves the requests made above. At 1.5 s it is longer than the 1.0 s an advert
    // takes to fill, so a load that wrongly succeeded would have had time to do so.
    StepSeconds(1.5);
    EXPECT_FALSE(loadError.empty());
    ASSERT_TRUE(fetch);
    EXPECT_TRUE(fetch->isFaulted());
    EXPECT_EQ(Platform::Get<RemoteConfigPlatform>().info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(listener.got, "fail");
    EXPECT_TRUE(reviewError);
}

TEST_F(Desktop, RemoteValuesComeFromTheContentFileWithTheDataFolderOnTop) {
    WriteDataFile("platform.json", R"({"remoteConfig": {"values": {"level_show_rate": 7}}})");
    auto& rc = Platform::Get<RemoteConfigPlatform>();
    // Three layers are in play: these defaults at the bottom, the content's remote values above
    // them, and the data folder's file on top. level_show_rate is 3 here and 7 in the data folder,
    // so 7 must win. unset_key is set only here, so it must come back as a default.
    rc.SetDefaultsAsync({{"level_show_rate", int64_t{3}}, {"unset_key", std::string("fallback")}});
    bool done = false;
    // Activation is asked for inside the fetch callback, once the fetched values are there. A
    // failed ASSERT in a lambda leaves only the lambda, so done stays false and the wait below
    // fails the test.
    rc.FetchAsync(std::chrono::seconds(0), [&](const TaskResult& r) {
        ASSERT_TRUE(r.isCompleted());
        rc.ActivateAsync([&](auto&) { done = true; });
    });
    ASSERT_TRUE(StepUntil([&] { return done; }, 120));
    EXPECT_EQ(rc.info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(rc.GetValue("level_show_rate").LongValue(), 7);
    EXPECT_EQ(rc.GetValue("list_level_index").StringValue(), "[]");
    EXPECT_EQ(rc.GetValue("is_delay_show_button_win_lose").BooleanValue(), false);
    EXPECT_EQ(rc.GetValue("time_countdown_play_level").LongValue(), 180);
    EXPECT_EQ(rc.GetValue("unset_key").StringValue(), "fallback");
    EXPECT_EQ(rc.GetValue("unset_key").source, ValueSource::Default);
}

TEST_F(Desktop, EventsLandInTheLogAsJsonLinesWithoutKeysOrIds) {
    const std::string devKey = Settings::Text("/keys/attributionDevKey");
    const std::string unit = Settings::Text("/keys/mediationRewardedAdUnitId");
    ASSERT_FALSE(devKey.empty());
    auto& analytics = Platform::Get<AnalyticsPlatform>();
    // The quotes and the line break have to be escaped in the log. A raw line break would split
    // the event over two lines, and EventLines would report both the count and the JSON as wrong.
    analytics.LogEvent("Button_Click", "ButtonName", "Play \"now\"\n");
    analytics.LogEvent("ad_impression", {{"ad_platform", std::string("Max")},
                                         {"ad_unit_name", unit},
                                         {"value", 0.25},
                                         {"count", int64_t{2}}});
    analytics.SetUserProperty("level", "1");
    auto& af = Platform::Get<AttributionPlatform>();
    af.InitSDK(devKey, "com.example.minigames", nullptr);
    af.SendEvent("af_rewarded_call_show", {});
    af.LogAdRevenue({"Net", "Max", "USD", 0.25}, {{"ad_unit_name", unit}});
    Platform::Get<GameAnalyticsPlatform>().AddProgressionEvent(ProgressionStatus::Start, "Level3", 3, 0);

    // Read without a step in between, so events must be on disk when the call returns. The seven
    // calls above give one line each, in call order: index 3 is InitSDK, 5 the ad revenue and 6
    // the progression event.
    auto lines = EventLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[0]["params"], json::array({json::array({"ButtonName", "Play \"now\"\n"})}));
    // Parameters are stored as an array of name and value pairs, which keeps their order and
    // number types. The advert unit id is replaced by three stars, while the other values pass
    // unchanged.
    EXPECT_EQ(lines[1]["params"],
              json::parse(R"([["ad_platform","Max"],["ad_unit_name","***"],["value",0.25],["count",2]])"));
    EXPECT_EQ(lines[3]["call"], "InitSDK");
    EXPECT_EQ(lines[3]["appId"], "com.example.minigames");
    EXPECT_EQ(lines[5]["values"]["ad_unit_name"], "***");
    EXPECT_EQ(lines[6]["service"], "gameAnalytics");
    EXPECT_EQ(lines[6]["Level"], 3);
    for (auto& l : lines) EXPECT_TRUE(l["time"].is_string());
    // The raw text is searched as well, because the field checks above look at chosen places only.
    // A key written under some other field would show up here, and the engine's own log is
    // searched the same way below.
    std::string text = ReadAll("events.jsonl");
    EXPECT_EQ(text.find(devKey), std::string::npos);
    EXPECT_EQ(text.find(unit), std::string::npos);
    for (auto& e : log().entries()) {
        EXPECT_EQ(e.message.find(devKey), std::string::npos);
        EXPECT_EQ(e.message.find(unit), std::string::npos);
    }
}

TEST_F(Desktop, ConsentIsGrantedByTheFormAndRememberedForTheNextRun) {
    auto& consent = Platform::Get<ConsentPlatform>();
    EXPECT_FALSE(consent.CanRequestAds()) << "first run: nothing stored";
    std::vector<std::string> seen;
    // The first callback sees Required, before the form, and the second sees Obtained, after it.
    // Asking for the form inside the Update callback fixes this order, which the list then proves.
    consent.Update({}, [&](auto& err) {
        seen.push_back(err ? *err : consent.consentStatusName());
        consent.LoadAndShowConsentFormIfRequired(
            [&](auto& e) { seen.push_back(e ? *e : consent.consentStatusName()); });
    });
    Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"Required", "Obtained"}));
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_EQ(consent.privacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::NotRequired);

    // A new service over the same data folder stands for the next start of the app. Set replaces
    // the old service, so the reference consent is not used from here on.
    auto& nextRun = Platform::Set(ConsentPlatform::CreateDesktop());
    EXPECT_TRUE(nextRun.CanRequestAds()) << "stored consent answers before Update";
    nextRun.Reset();
    // Another new service shows that Reset cleared the stored answer too, not just the state in
    // memory.
    EXPECT_FALSE(Platform::Set(ConsentPlatform::CreateDesktop()).CanRequestAds());
}

TEST_F(Desktop, NotificationsAreRecordedToAFileAndCancelEmptiesIt) {
    auto& n = Platform::Get<NotificationPlatform>();
    auto request = n.RequestPermission();
    // The request object is returned at once and settles on a later step, so callers have to poll
    // it and not read the answer straight away.
    EXPECT_EQ(request->status(), PermissionStatus::Pending);
    Step();
    EXPECT_EQ(request->status(), PermissionStatus::Allowed);
    n.CancelAllScheduled();
    auto a =
        n.SendNotification({"Come back", "Your room misses you", now + std::chrono::hours(25)}, "channel_id");
    auto b = n.SendNotification({"Again", "Text", now + std::chrono::hours(49), {}, {}, std::string("")},
                                "channel_id");
    ASSERT_TRUE(a.id && b.id);
    EXPECT_NE(*a.id, *b.id);
    // Scheduling only changes the list in memory and the file follows during the step, so reading
    // it before this line would be too early.
    Step();
    json file = json::parse(ReadAll("notifications.json"));
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[0]["title"], "Come back");
    EXPECT_EQ(file[1]["intentData"], "");
    n.CancelAllScheduled();
    // Cancelling reaches the file by the same route. The file stays and holds an empty list
    // afterwards.
    Step();
    EXPECT_EQ(json::parse(ReadAll("notifications.json")).size(), 0u);
}

TEST_F(Desktop, DamagedFilesInTheDataFolderAreReadAsFarAsTheyMakeSense) {
    WriteDataFile("consent.json", R"({"status": 5})");
    // Of the four entries only the last has a numeric id, as "7" is a string. The highest readable
    // id is therefore 4 and the new notification gets 5. The odd entries are kept: four old ones
    // and one new one make the five counted below.
    WriteDataFile("notifications.json", R"([1, "x", {"id": "7"}, {"id": 4, "title": "kept"}])");
    EXPECT_FALSE(Platform::Get<ConsentPlatform>().CanRequestAds());
    auto r = Platform::Get<NotificationPlatform>().SendNotification({"New", "Text", now}, "channel_id");
    EXPECT_EQ(r.id, 5) << "ids go on after the highest readable one";
    Step();
    EXPECT_EQ(json::parse(ReadAll("notifications.json")).size(), 5u);
}

TEST_F(Desktop, SettingsLayTheDataFolderFileOverTheContentAndSurviveABadOne) {
    EXPECT_EQ(Settings::Number("/ads/showSeconds"), 2.0);
    WriteDataFile("platform.json", R"({"ads": {"showSeconds": 0.5}, "consent": {"required": false}})");
    EXPECT_EQ(Settings::Number("/ads/showSeconds"), 0.5);
    EXPECT_EQ(Settings::Number("/ads/fillSeconds"), 1.0) << "the rest stays as the content sets it";
    // The fallback is true and the file says false, so a false result can only have come from the
    // file.
    EXPECT_FALSE(Settings::Flag("/consent/required", true));
    // The value is there but is a number, and a value of the wrong type gives the fallback just as
    // a missing one does.
    EXPECT_EQ(Settings::Text("/ads/showSeconds", "wrong type"), "wrong type");
    EXPECT_EQ(Settings::TextList("/keys/testDeviceIds").front(), "SIMULATOR");
    EXPECT_TRUE(Settings::TextList("/no/such/list").empty());
    // A JSON pointer has to start with a slash. Text that does not is answered with the fallback
    // and must not throw out of Settings.
    EXPECT_EQ(Settings::Number("not a pointer", 9), 9);

    // Another data folder (another player profile) is read without being told.
    fs::path other = fs::path(_dir) / "other";
    fs::create_directories(other);
    std::ofstream(other / "platform.json") << R"({"ads": {"showSeconds": 3}})";
    // No Reload here on purpose: Settings has to notice by itself that the path differs from the
    // one it last read, and again when it is set back below.
    engine::Application::persistentDataPath = other.string();
    EXPECT_EQ(Settings::Number("/ads/showSeconds"), 3.0);
    engine::Application::persistentDataPath = _dir;

    // A file that cannot be parsed drops out as a whole. The value goes back to the content's 2.0,
    // not to the 0.5 read from the earlier file, and the log says why.
    WriteDataFile("platform.json", "{ not json");
    EXPECT_EQ(Settings::Number("/ads/showSeconds"), 2.0);
    ExpectLog("not valid JSON");
}

// A start cancels and schedules a whole run of reminders: the file is written once for them, whole.
TEST_F(Desktop, TheNotificationsFileIsWrittenOnceForAFramesChangesAndNeverInPart) {
    auto& n = Platform::Get<NotificationPlatform>();
    n.CancelAllScheduled();
    for (int day = 1; day <= 30; ++day)
        n.SendNotification({"Day " + std::to_string(day), "Text", now + std::chrono::hours(24 * day)},
                           "channel_id");
    EXPECT_FALSE(fs::exists(fs::path(_dir) / "notifications.json")) << "not written mid-frame";
    Step();
    // All 31 changes, one cancel and 30 sends, were made before this single step, and the file
    // holds the complete list after it.
    EXPECT_EQ(json::parse(ReadAll("notifications.json")).size(), 30u);
    auto written = fs::last_write_time(fs::path(_dir) / "notifications.json");
    Step(3);
    EXPECT_EQ(fs::last_write_time(fs::path(_dir) / "notifications.json"), written) << "nothing changed since";

    // A change still waiting when the service goes is written on the way out.
    n.SendNotification({"Last", "Text", now}, "channel_id");
    // No step runs after the last send, so only the replaced service going away can write it: 30 +
    // 1 = 31 entries.
    Platform::Set(NotificationPlatform::CreateDesktop());
    EXPECT_EQ(json::parse(ReadAll("notifications.json")).size(), 31u);
    // Files are written under a temporary name and then renamed. A name with this mark left in the
    // folder would mean a write that was not finished or not cleaned up.
    for (auto& e : fs::directory_iterator(_dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST_F(Desktop, AFileIsReplacedWholeOrNotAtAllAndAFailureIsSaid) {
    const std::string file = (fs::path(_dir) / "consent.json").string();
    std::ofstream(file) << "old";
    EXPECT_TRUE(Settings::WriteFile(file, "new text"));
    EXPECT_EQ(ReadAll("consent.json"), "new text");

    // The target is a folder: the rename fails, the folder stays and no temporary file is left.
    fs::create_directories(fs::path(_dir) / "taken" / "inside");
    EXPECT_FALSE(Settings::WriteFile((fs::path(_dir) / "taken").string(), "text"));
    ExpectLog("Cannot write " + (fs::path(_dir) / "taken").string() + ": the rename failed");
    EXPECT_TRUE(fs::is_directory(fs::path(_dir) / "taken" / "inside"));
    // No folder to put it in.
    std::ofstream(fs::path(_dir) / "blocker") << "a file";
    // The parent of this path is an ordinary file, so not even the temporary file can be created.
    // This fails one stage earlier than the rename above, and has its own message.
    EXPECT_FALSE(Settings::WriteFile((fs::path(_dir) / "blocker" / "x.json").string(), "text"));
    ExpectLog("no temporary file");
    for (auto& e : fs::directory_iterator(_dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST_F(Desktop, AnEventLogThatCantBeWrittenIsSaidOnce) {
    fs::create_directories(fs::path(_dir) / "events.jsonl");  // a folder where the log goes
    auto& analytics = Platform::Get<AnalyticsPlatform>();
    // Both events fail to be written, but the message must come once, or a folder that cannot be
    // written to would flood the log.
    analytics.LogEvent("one");
    analytics.LogEvent("two");
    EXPECT_EQ(log().Count("events are not being logged"), 1);
}

// platform.json names files the desktop writes, appends to and reads: each stays inside its folder.
TEST_F(Desktop, FilesNamedByTheSettingsStayInTheirFolder) {
    // The data folder sits one level below the test's own folder, so a name that climbs out still
    // lands where the test can see it. For example, a/../../n.json resolves to n.json beside data,
    // and ../outside/n.json to the folder outside; both are checked for at the end of the round.
    const std::string outside = (fs::path(_dir) / "outside").string();
    fs::create_directories(fs::path(_dir) / "data");
    engine::Application::persistentDataPath = (fs::path(_dir) / "data").string();
    for (const std::string& name : {outside + "/n.json", std::string("../outside/n.json"),
                                    std::string("a/../../n.json"), std::string("")}) {
        SCOPED_TRACE(name);
        // Without this, the messages of the previous name would satisfy the log checks of this
        // one.
        log().Clear();
        std::ofstream(fs::path(_dir) / "data" / "platform.json") << json{
            {"notifications", {{"file", name}}},
            {"eventLog", name},
            {"remoteConfig", {{"file", name}}}}.dump();
        Settings::Reload();
        // A new service is made for each name, so that it starts out with the settings just
        // loaded. The steps taken while waiting for the fetch below also give it time to write its
        // file.
        Platform::Set(NotificationPlatform::CreateDesktop()).SendNotification({"A", "B", now}, "c");
        Platform::Get<AnalyticsPlatform>().LogEvent("e");
        auto& rc = Platform::Get<RemoteConfigPlatform>();
        bool fetched = false;
        rc.FetchAsync(std::chrono::seconds(0),
                      [&](const TaskResult&) { rc.ActivateAsync([&](auto&) { fetched = true; }); });
        ASSERT_TRUE(StepUntil([&] { return fetched; }, 120));
        ExpectLog("/notifications/file must name a file inside the folder");
        ExpectLog("/eventLog must name a file inside the folder");
        ExpectLog("/remoteConfig/file must name a file inside the folder");
        // A refused name does not switch the feature off: the default file names inside the data
        // folder are used instead, and the remote values fall back to their default file.
        EXPECT_TRUE(fs::exists(fs::path(_dir) / "data" / "notifications.json"));
        EXPECT_TRUE(fs::exists(fs::path(_dir) / "data" / "events.jsonl"));
        EXPECT_EQ(rc.GetValue("time_countdown_play_level").LongValue(), 180) << "the default remote values";
        EXPECT_FALSE(fs::exists(outside));
        EXPECT_FALSE(fs::exists(fs::path(_dir) / "n.json"));
    }
    // A name inside the folder is taken as it is.
    std::ofstream(fs::path(_dir) / "data" / "platform.json")
        << R"({"notifications": {"file": "saved/n.json"}})";
    Settings::Reload();
    Platform::Set(NotificationPlatform::CreateDesktop()).SendNotification({"A", "B", now}, "c");
    Step();
    // The test does not create the folder saved, so writing the file has to create missing folders
    // on the way.
    EXPECT_TRUE(fs::exists(fs::path(_dir) / "data" / "saved" / "n.json"));
}

TEST_F(Desktop, ARemoteValuesFileThatIsNotAnObjectIsSaid) {
    const std::string savedContent = Settings::contentDir;
    fs::path content = fs::path(_dir) / "content";
    fs::create_directories(content);
    // The settings file is copied along so that the replacement content folder differs from the
    // real one only in its remote values.
    fs::copy_file(fs::path(savedContent) / "settings.json", content / "settings.json");
    std::ofstream(content / "remote_values.json") << R"(["level_show_rate", 7])";
    Settings::contentDir = content.string();
    Settings::Reload();
    auto& rc = Platform::Get<RemoteConfigPlatform>();
    bool done = false;
    rc.FetchAsync(std::chrono::seconds(0), [&](const TaskResult& r) {
        // The fetch still completes with a broken values file, so a caller waiting for it is not
        // left hanging. The fault shows in the log only.
        EXPECT_TRUE(r.isCompleted());
        done = true;
    });
    bool ok = StepUntil([&] { return done; }, 120);
    // contentDir is static and TearDown does not restore it. It is put back before the ASSERT,
    // which would leave the test early and hand the temporary folder on to later tests.
    Settings::contentDir = savedContent;
    ASSERT_TRUE(ok);
    ExpectLog("Remote values file is not a JSON object: " + (content / "remote_values.json").string());
}

}  // namespace
