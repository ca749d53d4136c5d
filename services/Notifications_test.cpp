// Reminders: thirty local notifications, one a day, replaced at every start.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>

#include "engine/platform/Fakes.h"
#include "engine/platform/Platform.h"
#include "services/NotificationHelper.h"
#include "services/NotificationManager.h"
#include "services/ReminderLinks.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using namespace engine::platform;
using namespace std::chrono;

// Central European time with its clock changes (last Sunday of March and of October), written out so the
// tests need no zone database: a day is not always 24 hours here.
constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";

// A wall-clock time to the minute, in the form the tests write and compare. The minute defaults to
// 0, so {2026, 3, 31, 15} is 15:00.
struct LocalTime {
    int year, month, day, hour, minute = 0;
    bool operator==(const LocalTime&) const = default;
};
// Lets gtest print a readable time when a comparison fails; the numbers are not padded.
std::ostream& operator<<(std::ostream& os, const LocalTime& t) {
    return os << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":" << t.minute;
}

// Converts through mktime, which reads the process time zone, so the result is right only after
// SetUp has set TZ. The tm structure counts years from 1900 and months from 0, hence the two
// subtractions; the -1 below leaves the summer time question to mktime.
Time::Clock::time_point AtLocal(const LocalTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_isdst = -1;
    return Time::Clock::from_time_t(std::mktime(&tm));
}

// The inverse of AtLocal. LocalTime holds no seconds, so a caller that cares about them passes a
// pointer to receive them.
LocalTime ToLocal(Time::Clock::time_point p, int* seconds = nullptr) {
    std::time_t t = Time::Clock::to_time_t(p);
    std::tm tm{};
    localtime_r(&t, &tm);
    if (seconds) *seconds = tm.tm_sec;
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

// The expected fire time by plain calendar arithmetic: start date + i days, start hour + shift, on the hour.
LocalTime Expected(const LocalTime& start, int i) {
    // Indexed by i % 4, so the first entry belongs to days 4, 8, 12 and so on. The table is
    // written out separately from the manager's switch, so a change in one without the other fails
    // the test.
    static constexpr int kShift[4] = {-2, 1, -1, 2};
    auto day = local_days{year{start.year} / start.month / start.day} + days{i};
    // local_days has no time zone, so the sum ignores clock changes, and an hour below 0 or above
    // 23 carries into the neighbouring date. A start on 31 January at 0:30 gives for i = 4: 4
    // February 00:00 minus 2 hours, which is 3 February 22:00.
    auto at = day + hours{start.hour + kShift[i % 4]};
    auto d = floor<days>(at);
    year_month_day ymd{d};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())),
            int(duration_cast<hours>(at - d).count())};
}

// Runs each test in a fixed time zone with a fake notification service, and puts the process's own
// zone back afterwards. StartAt builds the helper and manager the way a scene would and lets them
// start at a chosen local time.
class Reminders : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        // Copied into a string because the pointer from getenv may no longer hold after setenv. An
        // empty optional records that TZ was not set at all, so TearDown can unset it again.
        _oldZone = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("TZ", kZone, 1);
        // Makes the C library read the changed TZ; localtime_r is not required to do so by itself.
        tzset();
        EngineFixture::SetUp();
        ReminderLinks::Reset();
        notifications = &Platform::Install<FakeNotifications>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        if (_oldZone)
            setenv("TZ", _oldZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // A services object with the helper and the manager, started at `start`.
    NotificationManager* StartAt(const LocalTime& start, NotificationConfig config = TwoTexts()) {
        // The clock and the texts must both be in place before Step, because the manager schedules
        // in its Start and reads them there. The helper is added as well, since the manager
        // reaches it through Instance().
        now = AtLocal(start);
        auto* go = GameObject::Create("Services");
        go->AddComponent<NotificationHelper>();
        auto* manager = go->AddComponent<NotificationManager>();
        manager->_data = std::move(config);
        Step();
        return manager;
    }
    static NotificationConfig TwoTexts() { return NotificationConfig({{"T1", "D1"}, {"T2", "D2"}}); }

    FakeNotifications* notifications = nullptr;

private:
    std::optional<std::string> _oldZone;
};

// Compares all thirty fire times with the separate calendar arithmetic, for starts chosen around
// the places where dates are hard. Each start gets its own Services object, which is destroyed
// before the next one is made.
TEST_F(Reminders, ThirtyDaysOnTheHourAcrossMonthEndsYearEndsAndClockChanges) {
    const LocalTime starts[] = {
        {2026, 3, 30, 14, 37},   // into April; the clock went forward the day before
        {2026, 3, 20, 14, 37},   // across the spring change on 29 March
        {2026, 10, 10, 9, 5},    // across the autumn change on 25 October
        {2026, 12, 15, 21, 59},  // into the next year
        {2028, 2, 10, 2, 0},     // across 29 February of a leap year
        {2026, 1, 31, 0, 30},    // late-night start: the hour shift crosses midnight
        {2026, 6, 30, 23, 45},   // late-evening start: +1 and +2 hours land on the day after
    };
    for (const LocalTime& start : starts) {
        SCOPED_TRACE(::testing::Message() << "start " << start);
        notifications->scheduled.clear();
        StartAt(start);
        // An assertion that ends the test, because the loop below indexes thirty entries.
        ASSERT_EQ(notifications->scheduled.size(), 30u);
        std::set<std::tuple<int, int, int>> dates;
        for (int i = 1; i <= 30; ++i) {
            int seconds = -1;
            LocalTime fired = ToLocal(notifications->scheduled[i - 1].fireTime, &seconds);
            EXPECT_EQ(fired, Expected(start, i)) << "reminder " << i;
            EXPECT_EQ(seconds, 0);
            dates.insert({fired.year, fired.month, fired.day});
        }
        // Outside these hours a shift can cross midnight and two reminders may share a date. From
        // hour 0, reminder 3 falls on day 3 at 02:00 and reminder 4, two hours before day 4, on
        // day 3 at 22:00.
        if (start.hour >= 2 && start.hour < 22) {
            EXPECT_EQ(dates.size(), 30u) << "one reminder a day";
        }
        Object::Destroy(FindGameObject("Services"));
        Step();
    }
}

// Fixed dates worked out by hand, so a mistake shared by FireTime and Expected would still show.
// For i = 30 from 30 March at 14:37 the date is 29 April, and 30 % 4 = 2 gives one hour less:
// 13:00.
TEST_F(Reminders, TheWorkedExamplesFallWhereTheyShould) {
    StartAt({2026, 3, 30, 14, 37});
    // A reference to the fake's own list, so after the clear and the second start it shows the new
    // reminders.
    auto& s = notifications->scheduled;
    ASSERT_EQ(s.size(), 30u);
    EXPECT_EQ(ToLocal(s[0].fireTime), (LocalTime{2026, 3, 31, 15}));
    EXPECT_EQ(ToLocal(s[1].fireTime), (LocalTime{2026, 4, 1, 13}));
    EXPECT_EQ(ToLocal(s[2].fireTime), (LocalTime{2026, 4, 2, 16}));
    EXPECT_EQ(ToLocal(s[3].fireTime), (LocalTime{2026, 4, 3, 12}));
    EXPECT_EQ(ToLocal(s[29].fireTime), (LocalTime{2026, 4, 29, 13}));

    notifications->scheduled.clear();
    Object::Destroy(FindGameObject("Services"));
    Step();
    StartAt({2026, 5, 10, 0, 30});
    EXPECT_EQ(ToLocal(s[1].fireTime), (LocalTime{2026, 5, 11, 23})) << "one hour earlier than 01:00 on day 2";
    // Day 4 is 14 May, and two hours before its 00:00 is 22:00 on 13 May.
    EXPECT_EQ(ToLocal(s[3].fireTime), (LocalTime{2026, 5, 13, 22}));
}

// Checks the order of the service calls, what each reminder carries, and that a repeated start
// replaces the reminders instead of adding to them.
TEST_F(Reminders, EachStartRegistersOnceCancelsAndSchedulesOnTheChannelWithTheConfiguredTexts) {
    auto* manager = StartAt({2026, 5, 10, 14, 0});
    auto names = notifications->calls.Names();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "RegisterChannel");
    EXPECT_EQ(names[1], "CancelAllScheduled");
    EXPECT_EQ(names[2], "RequestPermission");
    // The fake records its arguments as JSON, so the importance is compared as a number.
    EXPECT_EQ(
        notifications->calls.Args("RegisterChannel")[0],
        nlohmann::json({"channel_id", "Default Channel", int(Importance::High), "Generic notifications"}));
    std::set<std::string> titles;
    for (auto& args : notifications->calls.Args("SendNotification")) EXPECT_EQ(args[3], "channel_id");
    for (auto& n : notifications->scheduled) {
        titles.insert(n.title);
        EXPECT_TRUE((n.title == "T1" && n.text == "D1") || (n.title == "T2" && n.text == "D2")) << n.title;
        EXPECT_EQ(n.intentData, std::optional<std::string>(""));
        EXPECT_FALSE(n.smallIcon || n.largeIcon || n.repeatInterval);
    }
    // If both texts are equally likely, thirty equal draws come about once in 2^29 runs, so this
    // check can fail by chance but hardly will.
    EXPECT_EQ(titles.size(), 2u) << "texts are drawn at random, so both turn up in thirty";

    // A second start the same day: the first thirty are cancelled, the channel is not registered again.
    now += hours(3);
    // Repeats the two steps of the manager's Start by hand on the same objects, so the helper
    // still remembers that its channel is registered.
    NotificationHelper::Instance()->Initialize(true);
    EXPECT_EQ(notifications->calls.Count("RegisterChannel"), 1);
    EXPECT_EQ(notifications->calls.Count("CancelAllScheduled"), 2);
    manager->ScheduleNotifications();
    // Thirty and not sixty, because the cancel emptied the list first.
    ASSERT_EQ(notifications->scheduled.size(), 30u);
    // The start hour is now 14 + 3 = 17, and day 1 adds one more.
    EXPECT_EQ(ToLocal(notifications->scheduled[0].fireTime), (LocalTime{2026, 5, 11, 18}));
}

TEST_F(Reminders, ARefusedNotificationIsLoggedAndTheOtherDaysAreStillScheduled) {
    // Scripts the first three replies only; the days after them get the fake's default, which
    // accepts.
    notifications->send.Ok().Ok().Fail("too many alarms");
    StartAt({2026, 5, 10, 14, 0});
    ExpectLog("Could not schedule the notification of day 3: too many alarms");
    ASSERT_EQ(notifications->scheduled.size(), 29u);
    // With day 3 left out, index 2 holds day 4: 10 May plus 4 days, at 14 - 2 = 12.
    EXPECT_EQ(ToLocal(notifications->scheduled[2].fireTime), (LocalTime{2026, 5, 14, 12})) << "day 4 follows";
}

TEST_F(Reminders, WithoutTextsEveryDayFailsAndNothingIsScheduled) {
    StartAt({2026, 5, 10, 14, 0}, NotificationConfig{});
    EXPECT_TRUE(notifications->scheduled.empty());
    // The empty list is checked inside the loop, so there is one error for each day.
    EXPECT_EQ(log().CountOf(LogType::Error), 30);
    log().Clear();
}

// Scheduling must not depend on the answer to the permission request, and the callback must fire
// only once the answer is there.
TEST_F(Reminders, DeniedPermissionStillSchedulesAndThePermissionIsPolledUntilAnswered) {
    notifications->permission.Push(Reply<PermissionStatus>::Ok(PermissionStatus::Denied).AfterFrames(5));
    StartAt({2026, 5, 10, 14, 0});
    // The denial is still frames away here, yet all the reminders are already scheduled.
    EXPECT_EQ(notifications->scheduled.size(), 30u);
    auto* helper = NotificationHelper::Instance();
    Step(10);
    EXPECT_FALSE(helper->IsPermissionGranted());

    std::vector<PermissionStatus> answers;
    notifications->permission.Push(Reply<PermissionStatus>::Ok(PermissionStatus::Allowed).AfterFrames(3));
    helper->RequestPermision([&](PermissionStatus s) { answers.push_back(s); });
    // Two frames are fewer than the three the reply takes; the five further on go past it.
    Step(2);
    EXPECT_TRUE(answers.empty()) << "still pending";
    EXPECT_FALSE(helper->IsPermissionGranted());
    Step(5);
    // A vector of one entry also proves that the callback ran once and never with Pending.
    EXPECT_EQ(answers, std::vector<PermissionStatus>{PermissionStatus::Allowed});
    EXPECT_TRUE(helper->IsPermissionGranted());
}

TEST_F(Reminders, IconsIntentAndRepeatAreSetOnlyWhenGiven) {
    // No manager is added, so the list holds only what this test sends.
    auto* helper = GameObject::Create("Services")->AddComponent<NotificationHelper>();
    ASSERT_TRUE(helper->SendNotification("a", "b", hours(2), std::string("small"), std::nullopt,
                                         std::string("level=3"), seconds(86400)));
    // Leaves out the arguments after the large icon, so their empty defaults are tested too.
    ASSERT_TRUE(helper->SendNotification("a", "b", minutes(5), std::nullopt, std::string("large")));
    auto& s = notifications->scheduled;
    ASSERT_EQ(s.size(), 2u);
    // Exact equality works because no frame is stepped and the test clock stands still.
    EXPECT_EQ(s[0].fireTime, now + hours(2));
    EXPECT_EQ(s[0].smallIcon, std::optional<std::string>("small"));
    EXPECT_FALSE(s[0].largeIcon) << "a small icon sets both, here the empty large one";
    EXPECT_EQ(s[0].intentData, std::optional<std::string>("level=3"));
    EXPECT_EQ(s[0].repeatInterval, std::optional<seconds>(86400));
    EXPECT_FALSE(s[1].smallIcon || s[1].largeIcon || s[1].intentData || s[1].repeatInterval)
        << "a large icon alone is not set";

    notifications->openedIntent = "level=3";
    EXPECT_EQ(helper->AppWasOpenFromNotification(), std::optional<std::string>("level=3"));
}

TEST_F(Reminders, TheShippedTextsLoadAndABrokenFileGivesNone) {
    auto config = NotificationConfig::LoadFromContent();
    ASSERT_FALSE(config.NotiContents().empty());
    for (auto& c : config.NotiContents()) EXPECT_FALSE(c.Tittle.empty() || c.Des.empty());

    std::string path = dataDir + "/broken.json";
    // The text breaks off after a key, so the file opens but does not parse, which reaches the
    // second error branch of Load. The temporary stream is closed at the end of this statement, so
    // the text is on disk before Load reads it.
    std::ofstream(path) << "{\"notiContents\": [{\"Tittle\": ";
    EXPECT_TRUE(NotificationConfig::Load(path).NotiContents().empty());
    ExpectLog("Bad notification texts");
    log().Clear();
}

}  // namespace
