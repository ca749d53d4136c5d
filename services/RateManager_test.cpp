// The rating prompt: when it is due, what each control does, the review flow and the pressed buttons.
#include <gtest/gtest.h>

#include "engine/platform/Fakes.h"
#include "engine/platform/Platform.h"
#include "engine/store/SaveStore.h"
#include "services/ButtonScale.h"
#include "services/RateManager.h"
#include "services/ReminderLinks.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using namespace engine::platform;
using KS::Rate::ButtonScale;
using KS::Rate::KSRate;
using KS::Rate::RateManager;

// The prompt as a scene lays it out: a body with a star row, five lit stars, a title, a feedback view,
// the two submit looks and the point the star row moves to.
GameObject* BuildPrompt(Transform* parent = nullptr) {
    auto* go = GameObject::Create("RatePopup", parent);
    // Inactive while it is put together, so that the prompt wakes at SetActive(true) with its
    // references already set.
    go->SetActive(false);
    // Canvas, canvas group and backdrop button stay unset. The prompt skips unset references, so
    // the tests read canvasEnabled() and alpha() and call OnBackdropClick() themselves.
    auto* rate = go->AddComponent<RateManager>();
    auto* body = GameObject::Create("Container", go);
    rate->container = body->transform();
    auto* row = GameObject::Create("StarRow", body);
    row->transform()->SetLocalPosition({0, -100, 0});
    rate->starRow = row->transform();
    for (int i = 0; i < 5; ++i) rate->starsOn.push_back(GameObject::Create("StarOn", row));
    rate->titleObject = GameObject::Create("Title", body);
    rate->feedbackObj = GameObject::Create("Feedback", body);
    rate->objSubmitGray = GameObject::Create("SubmitGray", body);
    rate->objSubmitGreen = GameObject::Create("SubmitGreen", body);
    auto* top = GameObject::Create("TopPoint", body);
    top->transform()->SetLocalPosition({0, 250, 0});
    rate->topPoint = top->transform();
    go->SetActive(true);
    return go;
}

// Drives a prompt against fake services, with the reminder links answered from the fixture's
// fields and the closing events recorded in order.
class RatePrompt : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ReminderLinks::Reset();
        services = std::make_unique<FakeServices>();
        // The fields are read at each call, not copied, so a test can change them after the prompt
        // has been made.
        ReminderLinks::isUserOrganic = [this] { return organic; };
        ReminderLinks::ratingFilterOn = [this] { return filterOn; };
        ReminderLinks::levelShowRate = [this] { return levelShowRate; };
        // Reports done at once, so OnHide follows in the same step and the recorded order shows
        // which came first.
        ReminderLinks::showInterstitial = [this](std::function<void()> done, const std::string& placement) {
            events.push_back("interstitial " + placement);
            done();
        };
        _hideToken = RateManager::OnHide.Add([this] { events.push_back("OnHide"); });
    }
    void TearDown() override {
        // OnHide is static and outlives the fixture; a listener left behind would write into a
        // destroyed `events`. The reminder links captured `this` too, hence the Reset below.
        RateManager::OnHide.Remove(_hideToken);
        EngineFixture::TearDown();
        ReminderLinks::Reset();
    }

    RateManager* MakePrompt() {
        auto* rate = BuildPrompt()->GetComponent<RateManager>();
        Step();  // started: the review is prepared
        return rate;
    }
    // Makes the calls the threshold needs, so with 3 the prompt opens on the third. The threshold
    // must be at least 1, as 0 would make no call at all, and the rated and asked flags must not
    // be set.
    void OpenFully(RateManager* rate) {
        for (int i = 0; i < levelShowRate && !rate->IsShow(); ++i) rate->CheckShowRate();
        ASSERT_TRUE(rate->IsShow());
        // Past the 0.2 seconds of effectTime, when the completion callback makes the backdrop
        // live.
        StepSeconds(0.25);
        ASSERT_TRUE(rate->backdropLive());
    }
    int Lit(RateManager* rate) {
        int n = 0;
        for (auto& s : rate->starsOn) n += s->activeSelf();
        return n;
    }

    std::unique_ptr<FakeServices> services;
    bool organic = false;
    bool filterOn = true;
    long long levelShowRate = 3;
    std::vector<std::string> events;

private:
    int _hideToken = -1;
};

TEST_F(RatePrompt, OpensOnlyForPaidPlayersWithTheSwitchOnFromTheThresholdCallAndNeverOnceAskedOrRated) {
    struct Case {
        const char* name;
        bool organic, filterOn;
        long long showRate;
        const char* storedKey;  // a flag an earlier run left, or null
        int opensOnCall;        // 0: never in six calls
    };
    const Case cases[] = {
        {"paid, on, threshold 3", false, true, 3, nullptr, 3},
        {"threshold 0", false, true, 0, nullptr, 1},
        {"threshold 1", false, true, 1, nullptr, 1},
        {"organic", true, true, 3, nullptr, 0},
        {"switch off", false, false, 3, nullptr, 0},
        {"rated before", false, true, 3, RateManager::kIsRatedKey, 0},
        {"asked before", false, true, 3, RateManager::kIsCallShowRateKey, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Count and flags outlive the prompt in the save store, so each case starts from an empty
        // one.
        SaveStore::Main().DeleteAll();
        if (c.storedKey) SaveStore::Main().SetInt(c.storedKey, 1);
        organic = c.organic;
        filterOn = c.filterOn;
        levelShowRate = c.showRate;
        auto* rate = MakePrompt();
        int opened = 0;
        // Stops at the call that opens the prompt, so the stored count equals that call's number;
        // in cases that stay closed it reaches 6. A threshold of 0 opens on call 1, as a threshold
        // of 1 does, because the call is counted before the comparison (1 >= 0).
        for (int call = 1; call <= 6 && !opened; ++call) {
            rate->CheckShowRate();
            if (rate->IsShow()) opened = call;
        }
        EXPECT_EQ(opened, c.opensOnCall);
        EXPECT_EQ(RateManager::CountCallRate(), c.opensOnCall ? c.opensOnCall : 6) << "every call is counted";
        EXPECT_EQ(rate->canvasEnabled(), opened != 0);
        // Where the prompt did open, it is destroyed while still open, so HidePopup does not run
        // and the events stay empty.
        Object::Destroy(rate->gameObject());
        Step();
    }
    EXPECT_TRUE(events.empty()) << "OnHide is never raised for a prompt that never opened";
}

TEST_F(RatePrompt, OnceClosedWhicheverWayItNeverOpensAgainInThisOrALaterRun) {
    const char* ways[] = {"backdrop", "feedback close", "five stars"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        SaveStore::Main().DeleteAll();
        auto* rate = MakePrompt();
        OpenFully(rate);
        if (std::string(way) == "backdrop") {
            rate->OnBackdropClick();
        } else if (std::string(way) == "feedback close") {
            rate->OnStarClick(2);
            rate->HidePopup();
        } else {
            rate->OnStarClick(4);
        }
        EXPECT_FALSE(rate->IsShow());
        StepSeconds(0.25);
        // The count goes from 3 to 8, well past the threshold, so what holds the prompt back is
        // the stored state and not the count.
        for (int i = 0; i < 5; ++i) rate->CheckShowRate();
        EXPECT_FALSE(rate->IsShow());
        EXPECT_TRUE(RateManager::IsCallShowRate());

        Object::Destroy(rate->gameObject());
        Step();
        // A new component starts with _isShow false, so its refusal has to come from what the save
        // store kept.
        auto* nextRun = MakePrompt();
        nextRun->CheckShowRate();
        EXPECT_FALSE(nextRun->IsShow());
        Object::Destroy(nextRun->gameObject());
        Step();
    }
}

TEST_F(RatePrompt, SlidesInOnRealTimeAndTheBackdropClosesItOnlyOnceOpenThenTheHookThenOnHide) {
    auto* rate = MakePrompt();
    Time::SetTimeScale(0);  // the game may be paused under the level-complete popup
    // The count starts at 0, so the one call below reaches the threshold.
    levelShowRate = 1;
    rate->CheckShowRate();
    ASSERT_TRUE(rate->IsShow());
    EXPECT_FLOAT_EQ(rate->container->localPosition().y, -852);
    EXPECT_TRUE(rate->objSubmitGray->activeSelf());
    EXPECT_FALSE(rate->objSubmitGreen->activeSelf());
    EXPECT_EQ(Lit(rate), 0);

    StepSeconds(0.1);
    rate->OnBackdropClick();
    EXPECT_TRUE(rate->IsShow()) << "the backdrop is not live while the prompt slides in";
    // 0.22 seconds in all: the slide has ended and its completion callback has run.
    StepSeconds(0.12);
    EXPECT_FLOAT_EQ(rate->container->localPosition().y, 0);
    EXPECT_FLOAT_EQ(rate->alpha(), 1);

    rate->OnBackdropClick();
    EXPECT_FALSE(rate->IsShow());
    EXPECT_FALSE(rate->backdropLive());
    rate->OnBackdropClick();  // a second tap while it slides out does nothing more
    // Half of the slide-out: the canvas must stay on for it, and the hook waits for its end.
    StepSeconds(0.1);
    EXPECT_TRUE(events.empty()) << "the hook runs once the prompt is gone";
    EXPECT_TRUE(rate->canvasEnabled());
    StepSeconds(0.12);
    EXPECT_FALSE(rate->canvasEnabled());
    EXPECT_FLOAT_EQ(rate->alpha(), 0);
    EXPECT_FLOAT_EQ(rate->container->localPosition().y, -852);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial Rate_Close", "OnHide"}));
    // Thirty more steps show that neither the hook nor OnHide comes a second time.
    Step(30);
    EXPECT_EQ(events.size(), 2u);
    Time::SetTimeScale(1);
}

TEST_F(RatePrompt, FewerThanFiveStarsOpenTheFeedbackViewOnce) {
    auto* rate = MakePrompt();
    OpenFully(rate);
    // The point hangs on the body, not on the row, so the row's move leaves it in place and the
    // position taken now still holds at the end.
    Vector3 top = rate->topPoint->position();
    rate->OnStarClick(2);
    EXPECT_EQ(Lit(rate), 3);
    EXPECT_TRUE(rate->objSubmitGreen->activeSelf());
    EXPECT_FALSE(rate->objSubmitGray->activeSelf());
    EXPECT_FALSE(rate->titleObject->activeSelf());
    EXPECT_TRUE(rate->feedbackShown());
    // Set to zero within the click itself, before the tween has taken a step.
    EXPECT_FLOAT_EQ(rate->feedbackObj->transform()->localScale().x, 0);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(rate->feedbackObj->transform()->localScale().x, 1);
    EXPECT_NEAR((rate->starRow->position() - top).magnitude(), 0, 1e-3);

    // Relights the row down to one star, but ShowFeedback returns early; without that the view
    // would be back at scale 0 here.
    rate->OnStarClick(0);
    EXPECT_EQ(Lit(rate), 1);
    EXPECT_FLOAT_EQ(rate->feedbackObj->transform()->localScale().x, 1) << "the feedback view does not replay";
    EXPECT_TRUE(rate->IsShow());
    EXPECT_FALSE(RateManager::IsRated());
    EXPECT_EQ(services->store.calls.Count("LaunchReviewFlow"), 0);
}

TEST_F(RatePrompt, FiveStarsStartTheReviewAndCloseInTheSameTap) {
    auto* rate = MakePrompt();
    OpenFully(rate);
    rate->OnStarClick(4);
    EXPECT_EQ(Lit(rate), 5);
    EXPECT_FALSE(rate->IsShow());
    EXPECT_TRUE(RateManager::IsRated());
    // No frame passes between the tap and this check, so the launch has to use information
    // requested at start.
    EXPECT_EQ(services->store.calls.Count("LaunchReviewFlow"), 1) << "prepared at start, launched at once";
    EXPECT_FALSE(rate->feedbackShown());
    StepSeconds(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial Rate_Close", "OnHide"}));
    EXPECT_TRUE(services->store.openedUrls.empty());
}

TEST_F(RatePrompt, TheReviewFallsBackToTheStorePageWheneverTheFlowCannotRun) {
    struct Case {
        const char* name;
        std::vector<Reply<Done>> requests;  // the start's preparation, then the forced one
        Reply<Done> launch;
        int requestsMade, launches;
        bool storePage;
    };
    const std::vector<Case> cases = {
        {"prepared, launched", {Reply<Done>::Ok()}, Reply<Done>::Ok(), 1, 1, false},
        {"prepared, flow ends in an error", {Reply<Done>::Ok()}, Reply<Done>::Fail("flow"), 1, 1, true},
        {"failed at start, forced works",
         {Reply<Done>::Fail("x"), Reply<Done>::Ok()},
         Reply<Done>::Ok(),
         2,
         1,
         false},
        {"failed at start and forced",
         {Reply<Done>::Fail("x"), Reply<Done>::Fail("y")},
         Reply<Done>::Ok(),
         2,
         0,
         true},
        {"start still running, forced works",
         {Reply<Done>::Ok().AfterSeconds(5), Reply<Done>::Ok()},
         Reply<Done>::Ok(),
         2,
         1,
         false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveStore::Main().DeleteAll();
        // New fakes for each case, so that call counts, opened pages and queued replies start
        // empty.
        services = std::make_unique<FakeServices>();
        // The first reply answers the request from Start, the second the forced one after the tap.
        for (auto& r : c.requests) services->store.requestReview.Push(r);
        services->store.launchReview.Push(c.launch);
        auto* rate = MakePrompt();
        OpenFully(rate);
        // In the last case the start's answer is due after 5 seconds, long after the prompt has
        // opened. The tap therefore sends request 2 and launches on its answer, and the answer to
        // request 1 no longer matches _preparation.
        rate->OnStarClick(4);
        StepSeconds(6);  // also past the slow start answer, which must not launch a second time
        EXPECT_EQ(services->store.calls.Count("RequestReviewFlow"), c.requestsMade);
        EXPECT_EQ(services->store.calls.Count("LaunchReviewFlow"), c.launches);
        // The page opens in two cases: the launch ended in an error, or the forced request failed.
        // A failed start request alone opens nothing.
        EXPECT_EQ(services->store.openedUrls,
                  c.storePage ? std::vector<std::string>{"market://details?id=com.example.minigames"}
                              : std::vector<std::string>{});
        Object::Destroy(rate->gameObject());
        Step();
    }
}

TEST_F(RatePrompt, LevelConditionNeedsAPositiveIntervalAndAWholeMultiple) {
    struct Case {
        int level, interval;
        bool rated, opens;
    };
    // Level minus 3 must divide evenly: 9 gives 6 and 3 gives 0, which fit an interval of 3; 10
    // gives 7, which does not; 5 gives 2, which fits 1. Intervals of 0 and -3 are refused before
    // the remainder is taken.
    const Case cases[] = {
        {9, 3, false, true},   {3, 3, false, true}, {10, 3, false, false}, {9, 0, false, false},
        {9, -3, false, false}, {9, 3, true, false}, {5, 1, false, true},
    };
    auto* rate = MakePrompt();
    // Used twice: as the offset in the level rule and as the number of calls CanShowRating asks
    // for.
    levelShowRate = 3;
    // ShowPopupWithLevelCondition does not count calls, so the count that CanShowRating needs is
    // stored by hand.
    SaveStore::Main().SetInt(RateManager::kCountCallRateKey, 3);
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << " every " << c.interval << (c.rated ? " rated" : ""));
        // Written for every row, so the rated row does not carry over to the next one.
        SaveStore::Main().SetInt(RateManager::kIsRatedKey, c.rated);
        EXPECT_EQ(rate->ShowPopupWithLevelCondition(c.level, c.interval), c.opens);
        EXPECT_EQ(rate->IsShow(), c.opens);
        if (rate->IsShow()) {
            // Closed again, because IsShow() would otherwise still be true for a following row
            // that must not open.
            rate->HidePopup();
            StepSeconds(0.25);
        }
    }
}

TEST_F(RatePrompt, StorePageOnlyForAPlainIdentifier) {
    auto* rate = MakePrompt();
    rate->DirectlyOpen();
    // Quote, semicolon and spaces do not belong in an app identifier. The second call must add no
    // page, so the list below holds just the one from the first.
    services->device.identifier = "com.example\"; rm -rf";
    rate->DirectlyOpen();
    EXPECT_EQ(services->store.openedUrls,
              std::vector<std::string>{"market://details?id=com.example.minigames"});
    ExpectLog("No store page for the app identifier");
    log().Clear();
}

TEST_F(RatePrompt, ATemplateMadePromptShowsUnderTheCanvasAndKeepsToTheRule) {
    auto* canvas = GameObject::Create("Canvas");
    auto* caller = canvas->AddComponent<KSRate>();
    // Builds without a parent; the prompt ends up under the canvas through the canvasTrans handed
    // to Instantiate.
    caller->ratePrefab = Template("RatePopup", [] { return BuildPrompt(); });
    caller->canvasTrans = canvas->transform();

    SaveStore::Main().SetInt(RateManager::kCountCallRateKey, 0);
    // The prompt is made and wakes, which sets I(), but ShowPopup returns because 0 is below 3.
    caller->CallRatePopup();
    ASSERT_NE(RateManager::I(), nullptr);
    EXPECT_EQ(RateManager::I()->transform()->parent(), canvas->transform());
    EXPECT_FALSE(RateManager::I()->IsShow()) << "below the threshold";

    SaveStore::Main().SetInt(RateManager::kCountCallRateKey, 3);
    // Makes a second prompt, which I() now returns; the stored count of 3 meets the threshold.
    caller->CallRatePopup();
    EXPECT_TRUE(RateManager::I()->IsShow());
}

class PressedButton : public testing_support::EngineFixture {};

TEST_F(PressedButton, SwellsWhilePressedAtConstantSpeedOnRealTime) {
    auto* button = GameObject::Create("Star")->AddComponent<ButtonScale>();
    Transform* t = button->transform();
    EXPECT_FLOAT_EQ(t->localScale().x, 1);
    Time::SetTimeScale(0);

    button->OnPointerDown();
    // About half of a swing that takes 0.1 seconds from 1 to 1.1, so the scale must lie strictly
    // in between.
    StepSeconds(0.05);
    EXPECT_GT(t->localScale().x, 1.0f);
    EXPECT_LT(t->localScale().x, 1.1f);
    StepSeconds(0.06);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(t->localScale().z, 1.1f);

    button->OnPointerExit();  // dragged off while held
    StepSeconds(0.11);
    EXPECT_FLOAT_EQ(t->localScale().x, 1);
    button->OnPointerEnter();  // and back on
    StepSeconds(0.11);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.1f);

    button->OnPointerUp();
    StepSeconds(0.05);
    float partWay = t->localScale().x;
    // Makes sure that a clear part of the way back up is left for the next press.
    ASSERT_LT(partWay, 1.08f);
    button->OnPointerDown();  // pressed again part way: the rest of the swing takes the rest of the time
    // The swing covers 0.1 of scale in 0.1 seconds, one unit per second, so the distance left is
    // also the time left: from 1.05 it is 0.05 seconds, plus 5 milliseconds of margin. A swing
    // that took its full 0.1 seconds again would still be short of 1.1 here.
    StepSeconds(1.1f - partWay + 0.005f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.1f);
    button->OnPointerUp();
    StepSeconds(0.11);
    button->OnPointerEnter();  // not held: nothing
    StepSeconds(0.11);
    EXPECT_FLOAT_EQ(t->localScale().x, 1);
    Time::SetTimeScale(1);
}

}  // namespace
