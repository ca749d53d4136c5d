// The cake decorated with the finger, in its order: the cream, the pearls, the strawberries, the cherries,
// the bow, the small candles and the big candle, which wins a second after it settles. Pieces moved over
// the cake out of turn are reported and find no place; tools used out of turn only go back.
#include <string>
#include <vector>

#include "engine/audio/Haptics.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/BirthdayCake/BirthdayCakeController.h"
#include "minigames/cooking-and-puzzles/BirthdayCake/BirthdayCakeScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::BirthdayCake;
using engine::Vector3;
using Games::Common::Item;

constexpr int kLevel = 33;
using C = BirthdayCakeController;

// The helpers play the level through the finger and look up the controller anew on each call, so
// they still work after Open has loaded the level again. An ASSERT failing inside a helper ends
// that helper, not the test that called it.
class BirthdayCakeTest : public testing_support::LevelFixture {
protected:
    // Loads a fresh level at step 1, so the looping tests call it once per case.
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
        ASSERT_EQ(controller()->CurrentStep(), 1);
    }
    static C* controller() { return engine::FindObjectOfType<C>(); }
    static Item* item(int index) { return controller()->_items.at(static_cast<size_t>(index)).get(); }
    // World position of a slot, for the finger to aim at. An unknown id fails the test and returns
    // the default position; a slot number out of range throws from at().
    static Vector3 Place(const std::string& boxId, int slot) {
        for (auto* box : engine::FindObjectsOfType<Games::Common::ItemBox>())
            if (box->id == boxId) return box->transform()->TransformPoint(box->_slots.at(static_cast<size_t>(slot)).position);
        ADD_FAILURE() << "no box " << boxId;
        return {};
    }
    static Vector3 At(engine::Component* c) { return c->transform()->position(); }
    static float CreamRatio() { return controller()->_creamPaintable->GetComponent<engine::ChangeCounter>()->Ratio(); }

    void DragTo(Vector3 from, Vector3 to) {
        finger.Drag(from, to, 12);
        // Longer than the 0.3 seconds a tool takes to glide back, so a returned tool is at rest
        // afterwards.
        StepSeconds(0.5, true);
    }
    // Whisks `rows` rows across the cake from its bottom, then lets go over it.
    void Whisk(int rows) {
        Whipping* whisk = controller()->_whipping.get();
        finger.Press(At(whisk));
        // Rows lie one unit apart going down from y 4.6; seven of them end at -1.4, just inside
        // the cake, which spans 5 to -1.8.
        float top = kCakeCenter.y + 3.0f;
        for (int r = 0; r < rows; ++r) {
            float y = top - static_cast<float>(r);
            float from = r % 2 ? 3.2f : -3.2f;
            finger.MoveTo(Vector3{from, y, 0}, 4);
            finger.MoveTo(Vector3{-from, y, 0}, 10);
        }
        finger.Release();
        StepSeconds(0.7, true);
    }
    void Cream() {
        Whisk(7);
        ASSERT_EQ(controller()->CurrentStep(), 2);
    }
    void Pearls() {
        DragTo(At(controller()->_pearl.get()), kCakeCenter);
        // With the half second in DragTo this makes 2.1 seconds, enough for the shaker's 0.5
        // second rise and the pearls' 1 second fall.
        StepSeconds(1.6, true);
        ASSERT_EQ(controller()->CurrentStep(), 3);
    }
    // Puts item i into slot i - first; step is the one expected after the last piece. The bow goes
    // through here too, as a range of one.
    void Fruit(int first, int last, const char* boxId, int step) {
        for (int i = first; i <= last; ++i) {
            DragTo(At(item(i)), Place(boxId, i - first));
            ASSERT_TRUE(item(i)->IsHolded()) << item(i)->gameObject()->name();
        }
        ASSERT_EQ(controller()->CurrentStep(), step);
    }
    bool FailedShown() const { return controller()->_failedEffect->activeSelf(); }
    // Counts over all calls recorded since the last clear. A heavy preset marks a reported wrong
    // move, so the tests compare this with the number of reports they expect.
    static int HeavyHaptics() {
        int n = 0;
        for (const auto& call : engine::Haptics::calls())
            n += call.kind == engine::HapticCall::Kind::Preset && call.preset == engine::HapticPreset::Heavy;
        return n;
    }
    // True only if every collider is on, so a false result says that at least one is off, not that
    // all are.
    static bool PlacesOn() {
        for (auto& c : controller()->_boxColliders)
            if (!c->enabled()) return false;
        return true;
    }
};

TEST_F(BirthdayCakeTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("birthday_cake_start"));
    Cream();
    EXPECT_TRUE(controller()->_creamCover->enabled());
    EXPECT_FALSE(controller()->_whipping->gameObject()->activeSelf()) << "the whisk was not put away";
    Pearls();
    for (auto& pearl : controller()->_cake->pearls) EXPECT_TRUE(pearl->enabled());
    EXPECT_FALSE(controller()->_pearl->gameObject()->activeSelf());
    Fruit(C::kFirstStrawberry, C::kLastStrawberry, "Strawberry", 4);
    Fruit(C::kFirstCherry, C::kLastCherry, "Cherry", 5);
    Fruit(C::kBow, C::kBow, "Bow", 6);
    // Off the centre: the bundle need only touch the cake, since the candles appear at fixed
    // places.
    DragTo(At(controller()->_candle.get()), kCakeCenter + Vector3{1, 0.5f, 0});
    ASSERT_EQ(controller()->CurrentStep(), 7);
    for (auto& candle : controller()->_cake->_candles) EXPECT_TRUE(candle->activeSelf());

    // Not DragTo, because its half second would run into the one-second wait being timed here.
    finger.Drag(At(item(C::kBigCandle)), Place("BigCandle", 0), 12);
    StepSeconds(0.35, true);  // it settles
    ASSERT_TRUE(item(C::kBigCandle)->IsHolded());
    // Stays within the second that follows the settling, yet outlasts the 0.3 second fade, so the
    // flames must be fully lit before the win.
    StepSeconds(0.8);
    EXPECT_FALSE(game()->IsFinished()) << "won before the second was up";
    for (auto& fire : controller()->_cake->_fires) EXPECT_NEAR(fire->color.a, 1, 1e-3);
    EXPECT_TRUE(Screenshot("birthday_cake_win"));
    ExpectWin(120);
    StepUntilResult();
    EXPECT_EQ(SavedStars(kLevel), 3);
    EXPECT_EQ(HeavyHaptics(), 0) << "a right move was reported as a wrong one";
    ExpectNoErrors();
}

TEST_F(BirthdayCakeTest, ToolsOutOfTheirStepOrOffTheCakeOnlyGoBack) {
    // In the last case the shaker is let go at y -3: 1.6 high, it reaches up to -2.2 and stays 0.4
    // below the cake, in the right step but off target.
    struct Case {
        const char* what;
        bool creamFirst;
        const char* tool;  // "shaker" or "candles"
        Vector3 to;
    } cases[] = {
        {"pearls shaken before the cream", false, "shaker", kCakeCenter},
        {"candles set before their step", true, "candles", kCakeCenter},
        {"pearls shaken beside the cake", true, "shaker", {0, -1.5f - 1.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        if (c.creamFirst) Cream();
        int step = controller()->CurrentStep();
        engine::Component* tool = std::string(c.tool) == "shaker" ? static_cast<engine::Component*>(controller()->_pearl.get())
                                                                   : controller()->_candle.get();
        Vector3 start = At(tool);
        DragTo(start, c.to);
        // Gives pearls dropped by mistake time to land, so the checks below would see them.
        StepSeconds(1.6, true);
        EXPECT_TRUE(tool->gameObject()->activeSelf());
        EXPECT_NEAR((At(tool) - start).magnitude(), 0, 1e-3);
        EXPECT_EQ(controller()->CurrentStep(), step);
        for (auto& pearl : controller()->_cake->pearls) EXPECT_FALSE(pearl->enabled());
        for (auto& candle : controller()->_cake->_candles) EXPECT_FALSE(candle->activeSelf());
        EXPECT_FALSE(FailedShown());
    }
}

TEST_F(BirthdayCakeTest, TheWhiskReleasedShortOfTheCreamGoesBackAndPaintsOnlyWhileHeld) {
    Open();
    Whipping* whisk = controller()->_whipping.get();
    Vector3 start = At(whisk);
    Whisk(3);
    float ratio = CreamRatio();
    EXPECT_GT(ratio, 0.2f);
    EXPECT_LT(ratio, Whipping::kDoneRatio);
    EXPECT_EQ(controller()->CurrentStep(), 1);
    EXPECT_TRUE(whisk->gameObject()->activeSelf());
    EXPECT_NEAR((At(whisk) - start).magnitude(), 0, 1e-3) << "it did not go back";
    EXPECT_FLOAT_EQ(CreamRatio(), ratio) << "it painted on its way back";
    EXPECT_FALSE(controller()->_creamCover->enabled());
    Cream();  // and it can be used again
}

// Caught again while it leaves, the finished whisk must not finish the cream a second time (that would
// skip the pearls' step, and the shaker would never be taken).
TEST_F(BirthdayCakeTest, TheFinishedWhiskCaughtOnItsWayOutCompletesNothingMore) {
    Open();
    Whipping* whisk = controller()->_whipping.get();
    // The strokes of Whisk(7) are repeated here without its wait of 0.7 seconds, after which the
    // whisk would no longer be on its way out.
    finger.Press(At(whisk));
    for (int r = 0; r < 7; ++r) {
        float y = kCakeCenter.y + 3.0f - static_cast<float>(r), from = r % 2 ? 3.2f : -3.2f;
        finger.MoveTo(Vector3{from, y, 0}, 4);
        finger.MoveTo(Vector3{-from, y, 0}, 10);
    }
    finger.Release();
    ASSERT_EQ(controller()->CurrentStep(), 2);
    StepSeconds(0.1, true);
    finger.Tap(At(whisk));
    StepSeconds(0.8, true);
    EXPECT_EQ(controller()->CurrentStep(), 2);
    EXPECT_FALSE(whisk->gameObject()->activeSelf());
    Pearls();
}

TEST_F(BirthdayCakeTest, APieceMovedOverTheCakeBeforeItsStepIsReportedOnceAndFindsNoPlace) {
    struct Case {
        const char* what;
        int index;
        const char* boxId;
    } cases[] = {{"a strawberry", C::kFirstStrawberry, "Strawberry"},
                 {"a cherry", C::kFirstCherry, "Cherry"},
                 {"the big candle", C::kBigCandle, "BigCandle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        // Calls from the case before would otherwise add to the count of 1 expected below.
        engine::Haptics::ClearCalls();
        Item* piece = item(c.index);
        finger.Press(At(piece));
        finger.MoveTo(Place(c.boxId, 0), 12);
        finger.MoveTo(Place(c.boxId, 0) + Vector3{0.3f, 0, 0}, 6);  // still over the cake: no second report
        EXPECT_TRUE(FailedShown());
        EXPECT_FALSE(PlacesOn());
        finger.Release();
        StepSeconds(0.5, true);
        EXPECT_FALSE(piece->IsHolded());
        EXPECT_EQ(HeavyHaptics(), 1);
        EXPECT_TRUE(PlacesOn()) << "the places stayed off after the release";
        EXPECT_EQ(controller()->CurrentStep(), 1);
    }
}

// The pearls land (a completed step) while a strawberry moved over the cake too early is still held:
// the places must come back at its release, or no piece could be placed again.
TEST_F(BirthdayCakeTest, AStepCompletedDuringAFailedGrabLeavesThePlacesOnAfterTheRelease) {
    Open();
    Cream();
    // Returns after half a second, about when the shaker reaches its drop point, so the pearls are
    // still to land when the strawberry is picked up.
    DragTo(At(controller()->_pearl.get()), kCakeCenter);
    Item* berry = item(C::kFirstStrawberry);
    finger.Press(At(berry));
    finger.MoveTo(Place("Strawberry", 0), 10);
    ASSERT_TRUE(FailedShown());
    finger.Hold(90);  // the pearls land meanwhile
    ASSERT_EQ(controller()->CurrentStep(), 3);
    // By now it is step 3, the strawberries' own, and still the piece must not be placed: the
    // failure lasts for the whole grab.
    finger.Release();
    StepSeconds(0.5, true);
    EXPECT_FALSE(berry->IsHolded()) << "the failed grab placed its piece";
    EXPECT_TRUE(PlacesOn());
    DragTo(At(berry), Place("Strawberry", 0));
    EXPECT_TRUE(berry->IsHolded()) << "the strawberry can no longer be placed";
    // The remaining seven are aimed at slots 0 to 6, though slot 0 is taken; a piece takes the
    // nearest free place, so all of them still fit.
    Fruit(C::kFirstStrawberry + 1, C::kLastStrawberry, "Strawberry", 4);
    ExpectNoErrors();
}

TEST_F(BirthdayCakeTest, AShortItemListIsReportedAndTheLevelStillRuns) {
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        BuildBirthdayCakeScene();
        // Leaves the bow, the eight strawberries and the first cherry, indexes 0 to 9, before the
        // level wakes.
        engine::FindObjectOfType<C>()->_items.resize(10);
    }));
    ExpectLog("Birthday cake (Level33): the controller lists 10 items, it needs 15");
    FirstTouch();
    // The cream and the pearls are not entries of the list, so these two steps must still work.
    Cream();
    Pearls();
}

}  // namespace
