/*
 * Plays the noodle level with simulated drags and taps and checks how the pieces respond. The base
 * fixture loads the level and offers helpers that carry out single player actions, usually waiting
 * for the animation as well. Cups, plug and switch lead to the second stage, where the sauce has
 * to be in before toppings or dried vegetables are accepted, and the kettle comes last. A second
 * fixture plays the first stage in its SetUp, so its tests begin at the noodle cup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Cup.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/NoodleCookingController.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/NoodleCookingScene.h"
#include "tests/support/LevelFixture.h"

using namespace engine;
using namespace Games::NoodleCooking;

namespace {

constexpr int kNoodleLevel = 53;

class NoodleCookingTest : public testing_support::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(LoadLevel(kNoodleLevel));
        controller = FindObjectOfType<NoodleCookingController>();
        ASSERT_TRUE(controller);
        cups = FindObjectsOfType<Cup>();
        ASSERT_EQ(cups.size(), 2u);
        // Sorting by x ties the indices to the layout: cups[0] is the left cup at x -3.6 and
        // cups[1] the one at -1.2, whatever order the search returns.
        std::sort(cups.begin(), cups.end(),
                  [](Cup* a, Cup* b) { return a->transform()->position().x < b->transform()->position().x; });
        FirstTouch();
    }

    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR((actual - expected).magnitude(), 0.0f, 1e-3f) << actual.x << ", " << actual.y;
    }
    NoodleBox* box() const { return controller->_noodleBox.get(); }
    Plug* plug() const { return controller->_plug.get(); }
    // Turns true at the swap itself, while the screen is still dark, so a caller that needs the
    // picture back must wait out the fade too.
    bool InSecondStage() const { return controller->_secondStep->activeSelf(); }
    // Counts exact matches only. The kettle's refusal reads "Step failed!" and the dried
    // vegetables' refusal "Step failed", so neither is counted as the other.
    int Lines(const std::string& message) const {
        int n = 0;
        for (const LogEntry& e : _log->entries()) n += e.message == message ? 1 : 0;
        return n;
    }

    // Drops a cup on the pour target and waits out its pour (the count rises as it slides away).
    void PourCup(int i) {
        finger.Drag(cups[static_cast<size_t>(i)]->transform()->position(), Layout::kPourTarget, 12);
        StepSeconds(4.1, true);
    }
    void PlugIn() {
        finger.Drag(plug()->transform()->position(), Layout::kSocket, 12);
        // The plug counts as plugged at release; the 0.6 s lets the 0.5 s snap in Plug::Plugged
        // finish, so the next drag starts from a plug at rest.
        StepSeconds(0.6, true);
    }
    void TapSwitch() { finger.Tap(Layout::kSwitch); }
    void BoilAndSwitchStages() {
        TapSwitch();
        ASSERT_TRUE(StepUntil([this] { return InSecondStage(); }, 60 * 8));
        StepSeconds(0.6, true);  // the fade back in
    }
    // Drops the sauce on the cup and waits until it is in.
    void PourSauce() {
        finger.Drag(box()->_sauce->transform()->position(), Layout::kNoodleBox, 12);
        ASSERT_TRUE(StepUntil([this] { return box()->HasSauce; }, 60 * 6));
    }
    void PlaceToppings(int count) {
        std::vector<Games::Common::Item*> toppings = FindObjectsOfType<Games::Common::Item>();
        ASSERT_EQ(toppings.size(), static_cast<size_t>(Layout::kToppingCount));
        for (int i = 0; i < count; ++i) {
            // Slot positions are local to the topping box, so they are turned into world positions
            // before the finger is sent there. Topping i goes to slot i, and each call begins
            // again at topping 0.
            Vector3 slot = box()->_toppingBox->transform()->TransformPoint(
                box()->_toppingBox->_slots.at(static_cast<size_t>(i)).position);
            finger.Drag(toppings[static_cast<size_t>(i)]->transform()->position(), slot, 12);
            StepSeconds(0.5, true);
        }
    }
    // Lets go of the kettle with its body above the cup.
    void ReleaseKettleAboveCup() {
        // The target is (0, 1.5), 3 units above the noodle box at y -1.5. A refusal is logged on
        // release, so callers can read the log straight after.
        finger.Drag(box()->_kettle->transform()->position(), Layout::kNoodleBox + Vector3{0, 3.0f, 0}, 12);
    }

    NoodleCookingController* controller = nullptr;
    std::vector<Cup*> cups;
};

TEST_F(NoodleCookingTest, PlayedToItsWin) {
    PourCup(0);
    EXPECT_EQ(controller->WaterCount(), 1);
    PlugIn();
    EXPECT_TRUE(plug()->IsPlugged());
    PourCup(1);
    EXPECT_EQ(controller->WaterCount(), 2);

    BoilAndSwitchStages();
    EXPECT_FALSE(controller->_firstStep->activeSelf());
    EXPECT_FALSE(controller->_fadeImage->enabled()) << "the fade image is off once the second stage shows";

    // Opening the lid by hand is not needed to win: WonWithoutTheDriedVegetables goes straight to
    // the sauce.
    finger.Tap(Layout::kLidTap);
    StepSeconds(0.6, true);
    EXPECT_NEAR(box()->_openedLidSR->color.a, 1.0f, 1e-3f);

    PourSauce();
    // The dried vegetables go in once the sauce is.
    finger.Drag(box()->_spice->transform()->position(), Layout::kNoodleBox, 12);
    EXPECT_TRUE(StepUntil([this] { return !box()->_spice->gameObject()->activeSelf(); }, 60 * 5));
    Transform* vegetables = box()->_spice->_driedVegetable.get();
    // The packet is switched off by now, so the vegetables must hang from the cup's own point; as
    // children of the packet they would vanish with it.
    EXPECT_EQ(vegetables->parent(), box()->vegetablePoint.get()) << "the vegetables stay in the cup";
    EXPECT_NEAR(vegetables->localPosition().magnitude(), 0.0f, 1e-3f);
    PlaceToppings(Layout::kToppingCount);
    EXPECT_TRUE(box()->CanWater());

    ReleaseKettleAboveCup();
    EXPECT_EQ(Lines("Step failed!"), 0);
    // Pour pose (1 s) + soup (3 s) + 1.5 s: not won a moment before.
    StepSeconds(5.3, true);
    EXPECT_FALSE(game()->IsFinished());
    // The three phases add up to 5.5 s and 5.3 s have passed, so the win is due about 0.2 s from
    // here.
    ExpectWin(60);
    EXPECT_NEAR(box()->_soupSR->color.a, 1.0f, 1e-3f);
    EXPECT_TRUE(StepUntilResult());
    ExpectNoErrors();
}

// Leaves the spice packet untouched and still wins. It also pours the cups right to left and plugs
// in last, so neither order is fixed.
TEST_F(NoodleCookingTest, WonWithoutTheDriedVegetables) {
    PourCup(1);
    PourCup(0);
    PlugIn();
    BoilAndSwitchStages();
    PourSauce();
    PlaceToppings(Layout::kToppingCount);
    ReleaseKettleAboveCup();
    ExpectWin(60 * 7);
    EXPECT_TRUE(box()->_spice->gameObject()->activeSelf());
}

TEST_F(NoodleCookingTest, TheSwitchBoilsOnlyWithTwoCupsPouredAndThePlugIn) {
    PlugIn();
    TapSwitch();
    EXPECT_FALSE(controller->IsBoiling()) << "no water yet";
    PourCup(0);
    TapSwitch();
    EXPECT_FALSE(controller->IsBoiling()) << "one cup only";
    PourCup(1);

    // Pulled out: the switch does nothing until the plug is back in.
    finger.Drag(Layout::kSocket, Layout::kPlug + Vector3{-1.5f, 1.5f, 0}, 12);
    // The drop at (1.5, -5) misses the socket at (4.2, -1.5). Waiting lets the plug finish its 0.5
    // s return, so that PlugIn picks it up where it rests.
    StepSeconds(0.6, true);
    EXPECT_FALSE(plug()->IsPlugged());
    TapSwitch();
    EXPECT_FALSE(controller->IsBoiling());
    PlugIn();

    TapSwitch();
    EXPECT_TRUE(controller->IsBoiling());
    EXPECT_TRUE(controller->_boilingEffect->activeSelf());
    // Further taps and pulling the plug change nothing: one boil, one stage switch.
    StepSeconds(0.3, true);
    TapSwitch();
    finger.Drag(Layout::kSocket, Layout::kPlug, 12);
    EXPECT_TRUE(controller->IsBoiling());
    EXPECT_FALSE(InSecondStage());
    ASSERT_TRUE(StepUntil([this] { return InSecondStage(); }, 60 * 8));
    EXPECT_FALSE(controller->_firstStep->activeSelf());
}

TEST_F(NoodleCookingTest, TheStagesSwapUnderTheFadeAfterTheBoil) {
    PourCup(0);
    PourCup(1);
    PlugIn();
    TapSwitch();
    // The lid rattles for 3 s after half a second's delay; 0.5 s later the fade starts.
    StepSeconds(4.4, true);
    // The checks at 4.4 s and 4.7 s bracket the start of the fade, and the one at 5.2 s shows that
    // the swap follows it rather than coming with it.
    EXPECT_FALSE(controller->_fadeImage->enabled());
    StepSeconds(0.3, true);
    EXPECT_TRUE(controller->_fadeImage->enabled());
    EXPECT_FALSE(InSecondStage());
    StepSeconds(0.5, true);
    EXPECT_TRUE(InSecondStage()) << "swapped once the screen is dark";
    EXPECT_FALSE(controller->_firstStep->activeSelf());
    StepSeconds(0.6, true);
    EXPECT_FALSE(controller->_fadeImage->enabled());
}

TEST_F(NoodleCookingTest, APouredCupCannotBeTakenAgainAndCountsAsItSlidesOff) {
    Cup* cup = cups[0];
    finger.Drag(cup->transform()->position(), Layout::kPourTarget, 12);
    // Read with no step after the release: the cup is locked as soon as the drop is accepted, not
    // when the pour ends.
    EXPECT_FALSE(cup->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_FALSE(cup->GetComponent<Games::Common::DragTranslate>()->enabled());
    StepSeconds(1.5, true);
    // Pressed and dragged mid-pour: it stays on its pour.
    Vector3 pouring = cup->transform()->position();
    finger.Drag(pouring, pouring + Vector3{0, -4, 0}, 12);
    // The attempted drag is 4 units down, which would leave y at -0.6 instead of 3.4, so y alone
    // shows whether the cup moved.
    EXPECT_NEAR(cup->transform()->position().y, Layout::kPourTarget.y, 1e-3f);
    EXPECT_EQ(controller->WaterCount(), 0);

    ASSERT_TRUE(StepUntil([this] { return controller->WaterCount() == 1; }, 60 * 4));
    // The slide runs from x -0.4 to -12, so an x still above -1 means the count rose before the
    // cup had gone far.
    EXPECT_GT(cup->transform()->position().x, -1.0f) << "counted at the start of the slide";
    StepSeconds(1.1, true);
    EXPECT_NEAR(cup->transform()->position().x, -12.0f, 1e-3f);
    EXPECT_TRUE(cup->gameObject()->activeSelf());
    EXPECT_EQ(controller->WaterCount(), 1);
}

TEST_F(NoodleCookingTest, PiecesDroppedAwayFromTheirTargetsGoBack) {
    struct Case {
        const char* name;
        Vector3 start;
    };
    const Case cases[] = {{"cup", Layout::kCup[0]}, {"plug", Layout::kPlug}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // (2, 6.5) is clear of both the pour target at (-0.4, 3.4) and the socket at (4.2, -1.5),
        // so either piece misses.
        finger.Drag(c.start, {2.0f, 6.5f, 0}, 12);
        StepSeconds(0.6, true);
        // The piece is found again by place rather than by type: a selectable within 0.001 of the
        // start means it came back, and none leaves picked null and fails the assert.
        FingerSelectable* picked = nullptr;
        for (FingerSelectable* s : FindObjectsOfType<FingerSelectable>())
            if ((s->transform()->position() - c.start).magnitude() < 1e-3f) picked = s;
        ASSERT_TRUE(picked) << "back at its start";
        EXPECT_NEAR(picked->transform()->localScale().x, 1.0f, 1e-3f);
    }
    EXPECT_EQ(controller->WaterCount(), 0);
    EXPECT_FALSE(plug()->IsPlugged());
}

// Reaches the second stage by real play, so its tests start with the boil done, the fade over and
// no sauce or toppings in the cup.
class NoodleSecondStageTest : public NoodleCookingTest {
protected:
    void SetUp() override {
        NoodleCookingTest::SetUp();
        PourCup(0);
        PourCup(1);
        PlugIn();
        BoilAndSwitchStages();
    }
};

TEST_F(NoodleSecondStageTest, TheKettleOverACupThatIsNotReadyLogsAndGoesBack) {
    // No sauce yet, then the sauce in with one topping slot free.
    ReleaseKettleAboveCup();
    EXPECT_EQ(Lines("Step failed!"), 1);
    StepSeconds(0.6, true);
    EXPECT_NEAR((box()->_kettle->transform()->position() - Layout::kKettle).magnitude(), 0.0f, 1e-3f);

    PourSauce();
    PlaceToppings(Layout::kToppingCount - 1);
    EXPECT_FALSE(box()->CanWater());
    ReleaseKettleAboveCup();
    EXPECT_EQ(Lines("Step failed!"), 2);
    StepSeconds(0.6, true);
    EXPECT_NEAR((box()->_kettle->transform()->position() - Layout::kKettle).magnitude(), 0.0f, 1e-3f);

    // Tried again once the cup is ready, it pours.
    PlaceToppings(Layout::kToppingCount);
    ReleaseKettleAboveCup();
    EXPECT_EQ(Lines("Step failed!"), 2);
    ExpectWin(60 * 7);
}

TEST_F(NoodleSecondStageTest, TheSauceIsCutOpenFlowsInAndThePacketLeaves) {
    Sauce* sauce = box()->_sauce.get();
    auto* whole = sauce->GetComponent<SpriteRenderer>();
    auto* cut = sauce->transform()->Find("CutPacket")->GetComponent<SpriteRenderer>();
    finger.Drag(sauce->transform()->position(), Layout::kNoodleBox, 12);
    StepSeconds(0.6, true);
    ExpectNear(sauce->transform()->position(), Layout::kNoodleBox + sauce->_offset);
    ASSERT_TRUE(StepUntil([this] { return box()->_toppingBox->enabled(); }, 60 * 4));
    // The flow has been revealed; the whole packet has given way to the cut one.
    EXPECT_NEAR(sauce->_mask->localScale().y, 1.0f, 1e-3f);
    EXPECT_NEAR(whole->color.a, 0.0f, 1e-3f);
    EXPECT_NEAR(cut->color.a, 1.0f, 1e-3f);
    StepSeconds(2.1, true);
    EXPECT_FALSE(sauce->gameObject()->activeSelf());
    EXPECT_TRUE(box()->HasSauce);
    EXPECT_NEAR(box()->_sauceSR->color.a, 1.0f, 1e-3f);
    EXPECT_NEAR(box()->_sauceSR->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(NoodleSecondStageTest, ToppingsAndDriedVegetablesWaitForTheSauce) {
    PlaceToppings(1);
    EXPECT_FALSE(box()->_toppingBox->HasItem()) << "the topping box is shut until the sauce is in";

    finger.Drag(box()->_spice->transform()->position(), Layout::kNoodleBox, 12);
    EXPECT_EQ(Lines("Step failed"), 1);
    StepSeconds(0.6, true);
    EXPECT_NEAR((box()->_spice->transform()->position() - Layout::kSpice).magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(box()->_spice->selectable()->enabled()) << "the player can try again";

    // The sauce has flowed (the box opens) a second before HasSauce; the vegetables wait for HasSauce.
    finger.Drag(box()->_sauce->transform()->position(), Layout::kNoodleBox, 12);
    EXPECT_FALSE(box()->_sauce->selectable()->enabled());
    ASSERT_TRUE(StepUntil([this] { return box()->_toppingBox->enabled(); }, 60 * 4));
    // Inside the gap the topping box is already open, but the vegetables are still refused, which
    // raises the count to 2.
    EXPECT_FALSE(box()->HasSauce);
    finger.Drag(box()->_spice->transform()->position(), Layout::kNoodleBox, 12);
    EXPECT_EQ(Lines("Step failed"), 2);
    ASSERT_TRUE(StepUntil([this] { return box()->HasSauce; }, 60 * 2));
    PlaceToppings(1);
    EXPECT_TRUE(box()->_toppingBox->HasItem());
    StepSeconds(0.6, true);
    finger.Drag(box()->_spice->transform()->position(), Layout::kNoodleBox, 12);
    // An accepted packet is locked on release, whereas a refused one can be picked up again, and
    // the log count stays at 2.
    EXPECT_FALSE(box()->_spice->selectable()->enabled());
    EXPECT_EQ(Lines("Step failed"), 2);
}

}  // namespace
