// The older rating panel: the stars, its buttons, when it shows and its review starter.
#include <gtest/gtest.h>

#include "engine/platform/Fakes.h"
#include "engine/platform/Platform.h"
#include "engine/store/SaveStore.h"
#include "services/PanelRating.h"
#include "services/ReminderLinks.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using namespace engine::platform;
using KS::Rate::InAppReview;
using KS::Rate::PanelRating;

// Builds a panel with its two steps and review starter but no buttons or sprites. The tests call
// the click handlers directly and read the result through starGold and rateButtonActive.
class OldRatingPanel : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ReminderLinks::Reset();
        services = std::make_unique<FakeServices>();
        auto* go = GameObject::Create("PanelRating");
        panel = go->AddComponent<PanelRating>();
        panel->firstStep = GameObject::Create("Step1", go);
        panel->secondStep = GameObject::Create("Step2", go);
        panel->inAppReview = go->AddComponent<InAppReview>();
        // Starts hidden, so a visible panel later proves that something showed it.
        go->SetActive(false);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // One test replaces levelShowRate, which is shared state; the reset keeps that from
        // reaching later tests.
        ReminderLinks::Reset();
    }
    int Gold() const {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += panel->starGold(i);
        return n;
    }
    bool Showing() const { return panel->gameObject()->activeSelf(); }

    std::unique_ptr<FakeServices> services;
    PanelRating* panel = nullptr;
};

// Follows the row through a full lighting, a restart with a lower star, a pause and a reopening.
TEST_F(OldRatingPanel, StarsLightOneByOneOnGameTimeThenTheRateButtonWakes) {
    panel->Show();
    panel->OnStarClick(2);
    // The coroutine runs up to its first wait inside the click, so one star is gold before a frame
    // has passed.
    EXPECT_EQ(Gold(), 1);
    EXPECT_FALSE(panel->rateButtonActive());
    StepSeconds(0.1, true);
    EXPECT_EQ(Gold(), 2);
    StepSeconds(0.1, true);
    EXPECT_EQ(Gold(), 3);
    // The button wakes in the same step that lights the last chosen star, with no extra wait after
    // it.
    EXPECT_TRUE(panel->rateButtonActive());

    panel->OnStarClick(1);  // a lower choice starts over from silver
    EXPECT_EQ(Gold(), 1);
    EXPECT_FALSE(panel->rateButtonActive());
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_EQ(Gold(), 1) << "game time: a paused game holds the stars";
    Time::SetTimeScale(1);
    StepSeconds(0.1, true);
    EXPECT_EQ(Gold(), 2);

    panel->OnRateClick();  // fewer than five: the feedback step
    EXPECT_FALSE(panel->firstStep->activeSelf());
    EXPECT_TRUE(panel->secondStep->activeSelf());
    EXPECT_FALSE(PanelRating::IsRated());
    EXPECT_TRUE(Showing());

    panel->Show();  // opening again resets the row and the steps
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(panel->rateButtonActive());
    EXPECT_TRUE(panel->firstStep->activeSelf());
    EXPECT_FALSE(panel->secondStep->activeSelf());
}

// The row is full after 4 x 0.1 = 0.4 s and the panel hides after 0.9 s. The checks at 0.85 s and
// 0.95 s stand on either side of that moment.
TEST_F(OldRatingPanel, TheFifthStarRatesAtOnceAndHidesAfterTheRowHasLit) {
    panel->Show();
    panel->OnStarClick(4);
    EXPECT_TRUE(PanelRating::IsRated());
    StepSeconds(0.85, true);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Gold(), 5);
    // The button is active by now, so this click does reach RateFiveStars; the review flag stops
    // it there, and the counts below stay at 1.
    panel->OnRateClick();  // the row is rated already
    StepSeconds(0.1, true);
    EXPECT_FALSE(Showing()) << "hidden 4 x 0.1 + 0.5 s after the choice";
    EXPECT_EQ(services->store.calls.Count("RequestReviewFlow"), 1);
    EXPECT_EQ(services->store.calls.Count("LaunchReviewFlow"), 1);
    EXPECT_TRUE(services->store.openedUrls.empty());
}

TEST_F(OldRatingPanel, WithoutForcingTheFifthStarWaitsForTheRateButton) {
    panel->_isForceRateWhenSelect5Star = false;
    panel->Show();
    panel->OnStarClick(4);
    // Only the first star is lit at this point, so the click is ignored.
    panel->OnRateClick();  // not yet active
    // Longer than the 0.4 s the row needs, so the button is active afterwards and still nothing
    // has been rated.
    StepSeconds(1, true);
    EXPECT_FALSE(PanelRating::IsRated());
    EXPECT_EQ(services->store.calls.Count("RequestReviewFlow"), 0);
    panel->OnRateClick();
    EXPECT_TRUE(PanelRating::IsRated());
    EXPECT_EQ(services->store.calls.Count("RequestReviewFlow"), 1);
    // The hide delay of 0.9 s counts from the rate click, even though the stars were lit long
    // before.
    StepSeconds(0.95, true);
    EXPECT_FALSE(Showing());
}

// All four buttons close the panel; the cases differ in whether the rated mark is saved.
TEST_F(OldRatingPanel, LaterOnlyHidesTheOtherWaysOutCountAsRated) {
    struct Case {
        const char* name;
        std::function<void(PanelRating*)> click;
        bool rated;
    };
    const std::vector<Case> cases = {
        {"later", [](PanelRating* p) { p->OnLaterClick(); }, false},
        {"never", [](PanelRating* p) { p->OnNeverClick(); }, true},
        {"no thanks", [](PanelRating* p) { p->OnNoThanksClick(); }, true},
        {"give feedback", [](PanelRating* p) { p->OnGiveFeedbackClick(); }, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mark lives in the save store, so one left by an earlier case would spoil the next.
        SaveStore::Main().DeleteAll();
        panel->Show();
        c.click(panel);
        EXPECT_FALSE(Showing());
        EXPECT_EQ(PanelRating::IsRated(), c.rated);
    }
}

// Covers both overloads: the one with a level, around a threshold of 3, and the one without.
TEST_F(OldRatingPanel, ShowsFromTheThresholdAndMarksThePlayerAsAsked) {
    struct Case {
        int level;
        bool rated, immediate;
        bool answer, shown, asked;
    };
    // Level 2 stops before the save, so the player is not even marked as asked, while level 3
    // shows that the threshold itself counts. The last two rows are marked as asked although no
    // panel appears.
    const Case cases[] = {
        {2, false, true, false, false, false},
        {3, false, true, true, true, true},
        {7, false, false, true, false, true},
        {7, true, true, false, false, true},
    };
    ReminderLinks::levelShowRate = [] { return 3LL; };
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.rated ? " rated" : "")
                                          << (c.immediate ? " immediate" : ""));
        SaveStore::Main().DeleteAll();
        SaveStore::Main().SetBool(PanelRating::kIsRatedKey, c.rated);
        // Hides what the case before may have shown, so the visibility below belongs to this case
        // alone.
        panel->Hide();
        EXPECT_EQ(panel->ShowIfSatisfiedCondition(c.level, c.immediate), c.answer);
        EXPECT_EQ(Showing(), c.shown);
        EXPECT_EQ(PanelRating::IsCallShowRate(), c.asked);
    }
    SaveStore::Main().DeleteAll();
    panel->Hide();
    // Nothing is rated after the delete, so the answer is true and the panel opens.
    EXPECT_TRUE(panel->ShowIfSatisfiedCondition(true)) << "without a level there is no threshold";
    EXPECT_TRUE(Showing());
}

// Scripts a reply for each of the two store calls and checks how far the chain gets and whether
// the store page opens.
TEST_F(OldRatingPanel, AnyReviewErrorOpensTheStorePage) {
    struct Case {
        const char* name;
        Reply<Done> request, launch;
        int launches;
        bool storePage;
    };
    // When the request fails the launch count is 0: its queued reply is never used, because the
    // launch is made only with review information.
    const Case cases[] = {
        {"flow runs", Reply<Done>::Ok(), Reply<Done>::Ok(), 1, false},
        {"no review information", Reply<Done>::Fail("offline"), Reply<Done>::Ok(), 0, true},
        {"flow ends in an error", Reply<Done>::Ok(), Reply<Done>::Fail("cancelled"), 1, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh fakes for each case, so call counts and opened addresses start from nothing.
        services = std::make_unique<FakeServices>();
        services->store.requestReview.Push(c.request);
        services->store.launchReview.Push(c.launch);
        panel->inAppReview->RequestReview();
        // Leaves a few frames for the two chained replies to arrive before the checks.
        Step(3);
        EXPECT_EQ(services->store.calls.Count("LaunchReviewFlow"), c.launches);
        // Comparing the whole list also proves that the page is opened once and not twice.
        EXPECT_EQ(services->store.openedUrls,
                  c.storePage ? std::vector<std::string>{"market://details?id=com.example.minigames"}
                              : std::vector<std::string>{});
    }
}

}  // namespace
