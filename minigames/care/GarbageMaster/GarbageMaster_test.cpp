// The garbage master level played with the finger on its own scene: the rubbish put away, the containers
// opened and emptied, the floor swept; and its rules at the edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <cstdlib>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "minigames/care/GarbageMaster/GarbageMasterScene.h"
#include "minigames/care/GarbageMaster/GarbagemasterController.h"
#include "minigames/care/GarbageMaster/ItemTap.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/Painting.h"
#include "ui/PausePopup.h"

namespace Games::GarbageMaster {
namespace {

using namespace engine;

// Passed both to LoadLevel and to SavedStars, so the stars checked after a win belong to the level
// that was played.
constexpr int kLevelId = 30;

class GarbageMasterTest : public testing_support::LevelFixture {
protected:
    // Returns void because the ASSERT macros leave the function on failure. It ends with the first
    // touch and two steps, so each test that calls it begins with the level already in play.
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        controller = dynamic_cast<GarbagemasterController*>(level());
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        Step(2);
    }
    // Inactive objects are searched too, which the pieces still hidden in a container need. The
    // first match wins, and an unknown name gives nullptr, which the helpers below dereference
    // unchecked, so they must be given names that exist in the scene.
    static GameObject* Obj(const std::string& name) {
        for (Transform* t : FindObjectsOfType<Transform>(true))
            if (t->gameObject()->name() == name) return t->gameObject();
        return nullptr;
    }
    static Vector3 Pos(const std::string& name) { return Obj(name)->transform()->position(); }
    static Common::Item* ItemOf(const std::string& name) { return Obj(name)->GetComponent<Common::Item>(); }
    static ItemTap* Tap(const std::string& name) { return Obj(name)->GetComponent<ItemTap>(); }
    float Swept() const { return controller->_dirtCounter->Ratio(); }

    // Drags a loose piece onto a place and lets it settle.
    void PutAway(const std::string& name, Vector3 place) {
        // The drag begins wherever the piece lies now, so a piece that was dropped somewhere else
        // can be picked up again. The 0.4 seconds after it outlast the 0.3 second pose tween that
        // a container starts on release.
        finger.Drag(Pos(name), place, 12);
        StepSeconds(0.4, true);
    }
    void TapOn(const std::string& name) {
        finger.Tap(Pos(name));
        StepSeconds(0.4, true);
    }
    void PutAwayLoose() {
        PutAway("Peel", kBinPos);
        PutAway("Bottle", kRecyclePos);
        PutAway("Paper", kRecyclePos);
    }
    // Tapped open, emptied one piece per tap, then the bag and what it held go to the bin.
    void EmptyBag() {
        // The first tap only opens the bag, the second lets out Tissue and the third Core. The
        // release of that third tap makes the bag an item, so it cannot be put away any earlier.
        TapOn("Bag");
        TapOn("Bag");
        TapOn("Bag");
        PutAway("Bag", kBinPos);
        PutAway("Core", kBinPos);
        PutAway("Tissue", kBinPos);
    }
    void EmptyCarton() {
        // Two taps are enough here: one opens the carton and the next lets out both cans together.
        TapOn("Carton");
        TapOn("Carton");
        PutAway("Carton", kRecyclePos);
        PutAway("CanA", kRecyclePos);
        PutAway("CanB", kRecyclePos);
    }
    // The broom's head along back-and-forth rows over the rows of the floor between `y0` and `y1`.
    void Sweep(float y0, float y1, bool release = true) {
        std::vector<Vector3> path;
        int i = 0;
        // Rows lie 0.9 apart, less than twice kBrushRadius (1.4), so neighbouring strokes overlap.
        // From -8.2 to 2.0 this makes 12 rows, the last at 1.7. The small tolerance keeps a row
        // that rounding has pushed just past y1.
        for (float y = y0; y <= y1 + 1e-3f; y += 0.9f, ++i) {
            // Even rows run left to right and odd rows right to left, so each row starts on the
            // side where the last one ended.
            path.push_back({i % 2 ? 4.6f : -4.6f, y, 0});
            path.push_back({i % 2 ? -4.6f : 4.6f, y, 0});
        }
        Vector3 broom = Pos("Broom");
        finger.Press(broom + Vector3{0, 1.5f, 0});
        finger.MoveTo(path.front(), 10);
        // The count grows with the path: the 12 rows of SweepFloor make 24 points and so 480.
        finger.DragAlong(path, 20 * static_cast<int>(path.size()));
        if (release) finger.Release();
    }
    void SweepFloor() { Sweep(-8.2f, 2.0f); }

    GarbagemasterController* controller = nullptr;
};

// The whole level in its required order. The checks between the phases show that putting
// everything away starts the sweeping but does not win by itself.
TEST_F(GarbageMasterTest, PlayedToItsWin) {
    Load();
    Screenshot("Level30_start");
    PutAwayLoose();
    EmptyBag();
    EmptyCarton();
    for (const auto& item : controller->_items) EXPECT_TRUE(item->IsHolded()) << item->gameObject()->name();
    ASSERT_TRUE(controller->IsCleaningStep());
    EXPECT_FALSE(game()->IsFinished()) << "nothing is won before the floor is swept";

    SweepFloor();
    EXPECT_GE(Swept(), 0.9f);
    ExpectWin(60);
    // Longer than the 0.5 second fade that starts with the win, so the dirt's alpha has reached
    // zero when it is read below.
    StepSeconds(0.6, true);
    Screenshot("Level30_win");
    EXPECT_FLOAT_EQ(controller->_dirtTex->Paintable()->materialColor().a, 0.0f)
        << "the rest of the dirt fades";
    EXPECT_FALSE(controller->sweepTool->IsActive());
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

// With the carton still full the controller has not called Active on the broom, so picking it up
// leaves its brush object off, and the dirt layer is switched off as well. The same strokes count
// once the carton and its cans are in place.
TEST_F(GarbageMasterTest, SweepingBeforeEveryItemIsPutAwayPaintsNothing) {
    Load();
    PutAwayLoose();
    EmptyBag();
    SweepFloor();
    EXPECT_FLOAT_EQ(Swept(), 0.0f);
    EXPECT_FALSE(controller->IsCleaningStep());
    // The last pieces put away switch the broom on; it sweeps from where it was left.
    EmptyCarton();
    ASSERT_TRUE(controller->IsCleaningStep());
    SweepFloor();
    ExpectWin(60);
}

TEST_F(GarbageMasterTest, ContainersLetOutTheirPiecesPerTapOrAllAtOnce) {
    struct Case {
        const char* container;
        // The lists are cumulative: the bag shows nothing after tap one, Tissue after tap two, and
        // Tissue with Core after tap three.
        std::vector<std::vector<const char*>> outAfterTap;  // per tap, the pieces out so far
    } cases[] = {
        {"Bag", {{}, {"Tissue"}, {"Tissue", "Core"}}},
        {"Carton", {{}, {"CanA", "CanB"}}},
    };
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.container);
        ItemTap* tap = Tap(c.container);
        Common::Item* item = ItemOf(c.container);
        std::vector<std::string> hidden;
        // Names are copied before the first tap because PopItem removes entries from _children as
        // the pieces come out.
        for (const auto& child : tap->_children) hidden.push_back(child->name());
        for (size_t i = 0; i < c.outAfterTap.size(); ++i) {
            SCOPED_TRACE(i);
            // Checked before the last tap as well: the item is switched on by the release that
            // follows the last piece, not by the press that lets it out.
            EXPECT_FALSE(item->enabled()) << "not an item while it holds something";
            TapOn(c.container);
            EXPECT_TRUE(tap->IsOpened());
            for (const std::string& name : hidden) {
                bool out = std::find_if(c.outAfterTap[i].begin(), c.outAfterTap[i].end(),
                                        [&](const char* n) { return name == n; }) != c.outAfterTap[i].end();
                EXPECT_EQ(Obj(name)->activeSelf(), out) << name;
            }
        }
        EXPECT_TRUE(item->enabled()) << "empty: an ordinary item";
        EXPECT_FALSE(tap->enabled());
        // A further tap is the item's pick-up: nothing new comes out and it falls back where it was.
        Vector3 at = Pos(c.container);
        TapOn(c.container);
        EXPECT_FALSE(item->IsHolded());
        EXPECT_NEAR(Pos(c.container).x, at.x, 1e-3f);
    }
}

TEST_F(GarbageMasterTest, AContainerWithNothingInsideIsAnItemAfterItsFirstRelease) {
    // _children is cleared while the scene is being built, before ItemTap::Start would hide what
    // it lists, so the cans stay visible. The first release then finds the list empty and makes
    // the carton an item without a second tap.
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildGarbageMasterScene();
        for (Transform* t : FindObjectsOfType<Transform>(true))
            if (t->gameObject()->name() == "Carton") t->GetComponent<ItemTap>()->_children.clear();
    }));
    controller = dynamic_cast<GarbagemasterController*>(level());
    FirstTouch();
    Step(2);
    EXPECT_TRUE(Obj("CanA")->activeSelf()) << "left out on the floor";
    EXPECT_FALSE(ItemOf("Carton")->enabled());
    TapOn("Carton");
    EXPECT_TRUE(ItemOf("Carton")->enabled());
    PutAway("Carton", kRecyclePos);
    EXPECT_TRUE(ItemOf("Carton")->IsHolded());
}

TEST_F(GarbageMasterTest, AnOpenedContainerKeepsItsOwnColliderFittedToTheOpenLook) {
    Load();
    Collider2D* before = Obj("Bag")->GetComponent<Collider2D>();
    // The first tap only marks the bag as opened; the second lets out a piece, and that changes
    // the sprite and, at the end of the frame, the collider.
    TapOn("Bag");
    TapOn("Bag");
    StepSeconds(0.1, true);
    auto* polygon = dynamic_cast<PolygonCollider2D*>(Obj("Bag")->GetComponent<Collider2D>());
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon, before) << "refitted in place";
    // A count of one rules out a second collider having been added beside the first.
    EXPECT_EQ(Obj("Bag")->GetComponents<Collider2D>().size(), 1u);
    const auto& open = Tap("Bag")->_sprites[1]->outline;
    ASSERT_EQ(polygon->points().size(), open.size());
    for (size_t i = 0; i < open.size(); ++i) EXPECT_NEAR(polygon->points()[i].x, open[i].x, 1e-4f);
    // The wider open mouth is where the new outline catches the finger.
    EXPECT_NE(Physics2D::OverlapPoint({Pos("Bag").x + 1.1f, Pos("Bag").y + 0.8f}), nullptr);

    // The item beside it holds the same collider: put away, it is switched off through it.
    TapOn("Bag");
    PutAway("Bag", kBinPos);
    ASSERT_TRUE(ItemOf("Bag")->IsHolded());
    EXPECT_FALSE(polygon->enabled());
    ExpectNoErrors();
}

TEST_F(GarbageMasterTest, ADropOutsideItsPlaceLeavesThePieceLoose) {
    struct Case {
        const char* what;
        const char* piece;
        Vector3 to;
    } cases[] = {
        {"on the floor", "Peel", {0, -1.0f, 0}},
        {"in the other place", "Peel", kRecyclePos + Vector3{-1.2f, 0, 0}},
        {"a closed container carried to its place", "Carton", kRecyclePos + Vector3{1.2f, 0, 0}},
    };
    Load();
    // The cases share one load and their effects carry over: Peel starts its second drag from
    // wherever the first left it, and the carton ends the loop opened.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutAway(c.piece, c.to);
        EXPECT_FALSE(ItemOf(c.piece)->IsHolded());
        EXPECT_FALSE(controller->IsCleaningStep());
    }
    EXPECT_TRUE(Tap("Carton")->IsOpened()) << "carried and let go counts as the opening tap";
    // Two wrong drops do not spoil the piece: it still goes into its right place.
    PutAway("Peel", kBinPos);
    EXPECT_TRUE(ItemOf("Peel")->IsHolded());
}

TEST_F(GarbageMasterTest, TheWinIsCheckedEveryTenthOfASecondAtTheMark) {
    Load();
    PutAwayLoose();
    EmptyBag();
    EmptyCarton();
    ASSERT_TRUE(controller->IsCleaningStep());
    // Half the floor, and let go: nothing yet.
    Sweep(-8.2f, -3.6f);
    StepSeconds(0.5, true);
    EXPECT_LT(Swept(), 0.9f);
    EXPECT_FALSE(game()->IsFinished());

    // Just short of the mark, then on it, painted over the dirt as a brush would.
    testing_support::PaintTo(controller->_dirtCounter.get(), 0.899f);
    ASSERT_LT(Swept(), 0.9f);
    // Long enough for several checks at 0.1 second intervals, so a win at 0.899 would have shown
    // by now.
    StepSeconds(0.3, true);
    EXPECT_FALSE(game()->IsFinished());
    testing_support::PaintTo(controller->_dirtCounter.get(), 0.9f);
    // Just over one check interval, so a check falls within it whenever the last one ran.
    StepSeconds(0.12, true);
    EXPECT_TRUE(game()->IsFinished()) << "exactly the mark wins";
}

TEST_F(GarbageMasterTest, NothingOpensWhileThePauseIsOpen) {
    Load();
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Pausing);
    finger.Tap(Pos("Bag"));
    Step(3);
    EXPECT_FALSE(Tap("Bag")->IsOpened());
    TapUI(dynamic_cast<PausePopup*>(panel()->_pausePopup.get())->_closeButton.get());
    StepSeconds(0.5);
    ASSERT_EQ(state(), GameState::Playing);
    // The same tap that did nothing during the pause now opens the bag, so it was the pause that
    // held it back and not a missed touch.
    TapOn("Bag");
    EXPECT_TRUE(Tap("Bag")->IsOpened());
}

TEST_F(GarbageMasterTest, AThresholdOutOfRangeIsLoggedAndTheDefaultPlays) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildGarbageMasterScene();
        // Set before the controller's Start, which is where the range is checked and the value
        // replaced.
        FindObjectOfType<GarbagemasterController>()->_cleanThreshold = 1.5f;
    }));
    Step(2);
    // This is the beginning of the message Start builds with Format, so a change of wording there
    // must be made here too.
    ExpectLog("GarbageMaster: _cleanThreshold 1.5 is out of range");
    EXPECT_FLOAT_EQ(FindObjectOfType<GarbagemasterController>()->_cleanThreshold, 0.9f);
}

}  // namespace
}  // namespace Games::GarbageMaster
