// Analytics: every send form with its parameters, guarded failures, and the user properties of a run.
#include "services/AnalyticsManager.h"

#include <climits>
#include <ctime>
#include <functional>

#include "engine/platform/Platform.h"
#include "engine/store/SaveStore.h"
#include "services/ServicesFixture.h"

namespace {

using namespace engine;
using nlohmann::json;

class Analytics : public services_test::ServicesFixture {
protected:
    AnalyticsManager* analytics() { return AnalyticsManager::Instance(); }
    // Points into the fake's own call record, not at a copy, so use it before the record is
    // cleared. Null when no event was recorded.
    const json* LastEvent() {
        auto* c = fakes->analytics.calls.Last("LogEvent");
        return c ? &c->args : nullptr;
    }
};

TEST_F(Analytics, EachFormSendsTheEventWithItsParametersInOrder) {
    Boot();
    struct Case {
        const char* name;
        std::function<void(AnalyticsManager&)> send;
        const char* expected;  // the recorded call: name, then [name, value] pairs
    };
    const std::vector<Case> cases = {
        {"no parameter", [](auto& a) { a.LogEvent("game_open"); }, R"(["game_open"])"},
        {"one text", [](auto& a) { a.LogEvent("Button_Click", "ButtonName", "Play"); },
         R"(["Button_Click", [["ButtonName", "Play"]]])"},
        {"typed list",
         [](auto& a) {
             // A bare 3 would be stored as a 32-bit integer and the whole event refused, hence the
             // int64_t.
             a.LogEvent(AnalyticsEvent::LEVEL_COMPLETE,
                        {Parameter("level", "12"), Parameter("count", int64_t{3}), Parameter("time", 41.5)});
         },
         R"(["level_complete", [["level", "12"], ["count", 3], ["time", 41.5]]])"},
        {"advert", [](auto& a) { a.LogAdsEvent("rewarded_call_show", "hint", "no fill"); },
         R"(["rewarded_call_show", [["placement", "hint"]]])"},
        {"level", [](auto& a) { a.LogLevelEvent("level_fail", 4); }, R"(["level_fail", [["level", "4"]]])"},
        {"level with fails", [](auto& a) { a.LogLevelEvent("level_fail", 4, 2); },
         R"(["level_fail", [["level", "4"], ["failcount", "2"]]])"},
        {"currency", [](auto& a) { a.LogVirtualCurrencyEvent("earn_virtual_currency", "coin", 50); },
         R"(["earn_virtual_currency", [["virtualCurrencyName", "coin"], ["value", "50"]]])"},
        {"currency with source",
         [](auto& a) { a.LogVirtualCurrencyEvent("spend_virtual_currency", "coin", 5, std::string("shop")); },
         R"(["spend_virtual_currency", [["virtualCurrencyName", "coin"], ["value", "5"], ["source", "shop"]]])"},
        {"checkpoint", [](auto& a) { a.LogCheckpointEvent(3); }, R"(["check_point_3"])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so the count of 1 below belongs to this row alone.
        fakes->analytics.calls.Clear();
        c.send(*analytics());
        // Must end the test on failure: with no recorded call LastEvent is null, and the next line
        // dereferences it.
        ASSERT_EQ(fakes->analytics.calls.Count("LogEvent"), 1);
        // JSON arrays compare element by element, so a changed parameter order fails, and so does
        // a number in place of a text: the level goes out as "4", not 4.
        EXPECT_EQ(*LastEvent(), json::parse(c.expected));
    }
    ExpectNoErrors();
}

// One refused value drops the event as a whole: level_start carries a valid "level" beside the
// 32-bit "retry", and still nothing reaches the service.
TEST_F(Analytics, ValuesTheServiceDoesNotTakeStopTheWholeEvent) {
    Boot();
    analytics()->LogEvent("level_start", {Parameter("level", "1"), Parameter("retry", int32_t{2})});
    analytics()->LogEvent("level_end", {Parameter("won", true)});
    EXPECT_EQ(fakes->analytics.calls.Count("LogEvent"), 0);
    EXPECT_TRUE(log().Contains(LogType::Error, "Error logging event level_start: "));
    EXPECT_TRUE(log().Contains(LogType::Error, "Error logging event level_end: "));
    // A plain integer literal is a 32-bit integer; counts must be given as int64_t.
    EXPECT_TRUE(std::holds_alternative<int32_t>(Parameter("n", 5).paramValue));
    // The const char* constructor builds the std::string itself, so the stored type doesn't hang
    // on the variant's own conversion rules.
    EXPECT_TRUE(std::holds_alternative<std::string>(Parameter("s", "text").paramValue));
}

TEST_F(Analytics, AFailingServiceIsLoggedAndTheCallerCarriesOn) {
    Boot();
    struct Case {
        const char* name;
        std::function<void(AnalyticsManager&)> send;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no parameter", [](auto& a) { a.LogEvent("game_open"); }, "service down"},
        {"one text", [](auto& a) { a.LogEvent("Button_Click", "ButtonName", "Play"); }, "service down"},
        {"list", [](auto& a) { a.LogAdsEvent("rewarded_available", "hint"); },
         "Error logging event rewarded_available: service down"},
        {"user property", [](auto& a) { a.SetUserProperty("level", "3"); },
         "Error setting user property level: service down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        // Arms one failure, which the row's single send uses up. That is why the send after the
        // loop succeeds.
        fakes->analytics.send.Fail("service down");
        c.send(*analytics());
        EXPECT_TRUE(log().Contains(LogType::Error, c.error));
    }
    // The fake doesn't record a send that failed, so the four rows leave no call behind.
    EXPECT_TRUE(fakes->analytics.calls.calls().empty());
    // The next send goes out again.
    analytics()->LogEvent("game_open");
    EXPECT_EQ(fakes->analytics.calls.Count("LogEvent"), 1);
}

TEST_F(Analytics, AParametersTextIsItsNameAndValue) {
    EXPECT_EQ(Parameter("level", "4").ToString(), "level:4");
    EXPECT_EQ(Parameter("count", int64_t{7}).ToString(), "count:7");
    EXPECT_EQ(Parameter("time", 1.5).ToString(), "time:1.5");
}

// ---------------------------------------------------------------------------------------------------------
// User properties

class UserProperties : public Analytics {
protected:
    static Time::Clock::time_point Local(int year, int month, int day, int hour) {
        std::tm tm{};
        // std::tm counts years from 1900 and months from 0: 10 March 2026 becomes 126, 2 and 10.
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        // -1 leaves it to mktime to find out whether daylight saving applies on that date.
        tm.tm_isdst = -1;
        return Time::Clock::from_time_t(std::mktime(&tm));
    }
    // One start of the game at `when`; answers the properties it set, in order.
    std::vector<json> RunAt(Time::Clock::time_point when) {
        // The clock is set before Boot because the play dates are taken from it during the start.
        // Saved values outlive Restart, which lets one test play several starts in a row.
        Restart();
        now = when;
        Boot();
        // The properties wait for the platform, so step until all three are there. If they don't
        // come within the bound, the list stays short and the caller's comparison fails.
        StepUntil([&] { return fakes->analytics.calls.Count("SetUserProperty") == 3; }, 20);
        return fakes->analytics.calls.Args("SetUserProperty");
    }
    // The run's clock moves on a frame at a time, so "the start time" is the boot time give or take a frame.
    static bool Near(std::optional<Time::Clock::time_point> stored, Time::Clock::time_point when) {
        // The stored time may lie less than a second after the start but not before it. A date
        // that was never stored doesn't match.
        return stored && *stored >= when && *stored - when < std::chrono::seconds(1);
    }
    // Expected properties in sending order, values as text: Props(8, 0, 1) is ["level", "8"],
    // ["retention_type", "0"], ["days_played", "1"]. Braces around two texts make a JSON array,
    // not an object.
    static std::vector<json> Props(int level, long long retention, int days) {
        return {json{"level", std::to_string(level)}, json{"retention_type", std::to_string(retention)},
                json{"days_played", std::to_string(days)}};
    }
};

TEST_F(UserProperties, FirstRunSetsLevelOneNoRetentionAndOneDayAndRecordsTheDates) {
    auto start = Local(2026, 3, 10, 9);
    EXPECT_EQ(RunAt(start), Props(1, 0, 1));
    auto& store = SaveStore::Main();
    EXPECT_TRUE(Near(store.GetDateTime("lastTimePlay"), start));
    EXPECT_TRUE(Near(store.GetDateTime("firstTimePlay"), start));
    EXPECT_FALSE(store.HasKey("days_played")) << "written only when it grows";
    ExpectLog("Setting User Property: level - 1");
    ExpectLog("Setting User Property: days_played - 1");
}

// Two different counts: days_played grows when the calendar date differs from the last start's,
// retention_type is the number of whole 24-hour spans since the first start. From 22:00 on 10
// March to 07:00 is 9 hours, so retention is 0 on played day 2; at 23:00 it is 25 hours, so 1,
// with the day count unchanged. 08:00 on 11 April is 31 days and 10 hours after the first start,
// so 31.
TEST_F(UserProperties, DaysPlayedAndRetentionFollowCalendarDates) {
    struct Start {
        const char* what;
        Time::Clock::time_point when;
        long long retention;
        int days;
    };
    // Each start follows the one before it.
    const std::vector<Start> starts = {
        {"first start, late evening", Local(2026, 3, 10, 22), 0, 1},
        {"the next morning: a new day, not yet a whole day later", Local(2026, 3, 11, 7), 0, 2},
        {"same day again, now a whole day after the first", Local(2026, 3, 11, 23), 1, 2},
        {"the same day of the next month is another day", Local(2026, 4, 11, 8), 31, 3},
        {"a year later", Local(2027, 4, 11, 8), 396, 4},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(RunAt(s.when), Props(1, s.retention, s.days));
        EXPECT_TRUE(Near(SaveStore::Main().GetDateTime("lastTimePlay"), s.when));
        // Stays at the first row's time in each later start; if it moved along, retention would
        // begin again at 0.
        EXPECT_TRUE(Near(SaveStore::Main().GetDateTime("firstTimePlay"), starts[0].when));
    }
}

TEST_F(UserProperties, LevelIsTheStoredHighLevelPlusOne) {
    SaveStore::Main().SetInt("high_level", 7);
    EXPECT_EQ(RunAt(Local(2026, 5, 1, 12)), Props(8, 0, 1));
}

// Saved numbers at the ends of their range: nothing overflows and nothing absurd is written back.
TEST_F(UserProperties, SavedCountsAtTheirLimitsStayInRange) {
    struct Case {
        const char* what;
        std::function<void(SaveStore&)> saved;
        std::vector<json> props;
        const char* warning;
    };
    // The expected days_played includes the new day: -5 is taken as 1 and becomes 2, a missing
    // count also goes from 1 to 2, and the largest int stays where it is.
    const Case cases[] = {
        {"days_played at the largest int", [](SaveStore& s) { s.SetInt("days_played", INT32_MAX); },
         Props(1, 0, INT32_MAX), "days_played is at its largest"},
        {"days_played below one", [](SaveStore& s) { s.SetInt("days_played", -5); }, Props(1, 0, 2),
         "days_played holds -5; counting from 1"},
        {"high_level at the largest int", [](SaveStore& s) { s.SetInt("high_level", INT32_MAX); },
         Props(1, 0, 2), "high_level holds 2147483647; reporting level 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveStore::Main().DeleteAll();
        // A last start one day before the run makes it a new day, which is what asks days_played
        // to grow.
        SaveStore::Main().SetDateTime("lastTimePlay", Local(2026, 5, 1, 12));
        c.saved(SaveStore::Main());
        log().Clear();
        EXPECT_EQ(RunAt(Local(2026, 5, 2, 12)), c.props);
        ExpectLog(c.warning);
    }
}

// The earliest first start the clock holds (1678) is further from now than its nanoseconds can count.
TEST_F(UserProperties, RetentionFromTheEarliestStoredDateDoesNotOverflow) {
    // Signed 64-bit nanoseconds reach about 292 years, and this date lies about 348 years before
    // the run, so the plain difference of the two times would not fit.
    SaveStore::Main().SetDateTime("firstTimePlay", Time::Clock::time_point::min() + std::chrono::hours(48));
    std::vector<json> props = RunAt(Local(2026, 5, 2, 12));
    ASSERT_EQ(props.size(), 3u);
    long long retention = std::stoll(props[1][1].get<std::string>());
    // The true distance is some 127,000 days, between the bounds of 126,655 and 127,734. A wrapped
    // difference would come out negative.
    EXPECT_GT(retention, 347 * 365);
    EXPECT_LT(retention, 349 * 366);
}

TEST_F(UserProperties, AreSetOnlyWhenThePlatformIsReady) {
    // The platform reports ready only after 10 frames: 5 steps in, nothing may be set; 10 steps
    // later all three must be.
    fakes->readiness.check.Push(engine::platform::Reply<engine::platform::DependencyStatus>::Ok(
                                    engine::platform::DependencyStatus::Available)
                                    .AfterFrames(10));
    Boot();
    Step(5);
    EXPECT_EQ(fakes->analytics.calls.Count("SetUserProperty"), 0);
    // The play date waits too, so a start that ends before the platform is ready doesn't use up a
    // played day.
    EXPECT_FALSE(SaveStore::Main().HasKey("lastTimePlay"));
    Step(10);
    EXPECT_EQ(fakes->analytics.calls.Count("SetUserProperty"), 3);
}

}  // namespace
