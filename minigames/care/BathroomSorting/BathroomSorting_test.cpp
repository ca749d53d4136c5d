// The bathroom tidied with the finger: bleach, scrub and rinse the tub and the sink, and put the three
// things on the shelf, in either order; the level is won only when both are done.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "kit/ItemBox.h"
#include "minigames/care/BathroomSorting/BathroomSortingController.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::BathroomSorting;
using engine::Vector3;
using Games::Common::CleaningTool;
using Games::Common::Item;

// The number the level is loaded by, and also the one its stars are saved under.
constexpr int kLevel = 5;
// Has to equal the scene's constant of the same name, which sits in an unnamed namespace there and
// can't be reached from here. If they differ, Use() steers the tip beside the path.
constexpr float kToolLift = 0.8f;

class BathroomSortingTest : public testing_support::LevelFixture {
protected:
    // Loads the level, finds its controller and gives the first touch, after which the state is
    // expected to be Playing.
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        controller = engine::FindObjectOfType<BathroomSortingController>();
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    static int Step_() { return CleaningController::CurrentStep(); }
    static Vector3 Pos(engine::Component* c) { return c->transform()->position(); }

    // Back-and-forth rows over a `w` × `h` area centred on `c`.
    static void Rows(std::vector<Vector3>& path, Vector3 c, float w, float h, float gap) {
        int i = 0;
        // The rows start at the lower edge. A height of 2 with a gap of 0.6 gives offsets -1,
        // -0.4, 0.2 and 0.8, four rows; a height of 2.8 gives five. The small margin keeps a last
        // row that rounding pushes just past the upper edge.
        for (float y = c.y - h / 2; y <= c.y + h / 2 + 1e-3f; y += gap, ++i) {
            // Even rows run left to right and odd ones right to left, so the link between two rows
            // is a short upward stroke at the side.
            path.push_back({c.x + (i % 2 ? w / 2 : -w / 2), y, 0});
            path.push_back({c.x + (i % 2 ? -w / 2 : w / 2), y, 0});
        }
    }
    // Over both fittings' basins, or the sink's only (a job left half done).
    std::vector<Vector3> Basins(bool tub = true) const {
        std::vector<Vector3> path;
        // Index 0 is the tub and 1 the sink, in the order the scene adds them, and the sizes
        // repeat the scene's basins. Rows 0.6 apart overlap well, as the brushes have a radius of
        // 0.8.
        if (tub) Rows(path, Pos(controller->_foamTextures[0].get()), 8.4f, 2.8f, 0.6f);
        Rows(path, Pos(controller->_foamTextures[1].get()), 3.6f, 2.0f, 0.6f);
        return path;
    }
    // Picks the tool up in the tray, carries its tip along `path` and lets go at the end.
    void Use(CleaningTool* tool, const std::vector<Vector3>& path, int frames = 200) {
        // The tip is carried this far above the finger, so the finger has to run the same distance
        // below each point of the path.
        const Vector3 lift{0, kToolLift, 0};
        // The press aims at the tool itself, without the lift, since it is still lying in the
        // tray.
        finger.Press(Pos(tool));
        finger.MoveTo(path.front() - lift, 10);
        std::vector<Vector3> fingerPath;
        for (const Vector3& p : path) fingerPath.push_back(p - lift);
        finger.DragAlong(fingerPath, frames);
        finger.Release();
        // Gives the release and the trip back to the tray time to play out before the caller
        // checks anything.
        StepSeconds(0.6, true);
    }
    void PutAway(size_t index) {
        Games::Common::ItemBox* shelf = nullptr;
        // The scene has a single box, the shelf, so whichever the loop ends on is the right one.
        for (auto* b : engine::FindObjectsOfType<Games::Common::ItemBox>()) shelf = b;
        Item* item = controller->_items.at(index).get();
        // The slot's position is local to the shelf and is turned into a world point for the
        // finger. Item and slot share the index, so successive things land in different slots.
        finger.Drag(Pos(item), shelf->transform()->TransformPoint(shelf->_slots.at(index).position), 12);
        StepSeconds(0.6, true);
        EXPECT_TRUE(item->IsHolded()) << item->gameObject()->name();
    }
    float Alpha(const engine::Ref<PaintableTexture>& layer) const {
        // Reads the fade of the layer as a whole, not how much of it has been painted or erased.
        return layer->Paintable()->materialColor().a;
    }

    BathroomSortingController* controller = nullptr;
};

// The things go up partly between the tool steps and partly after them, so here the last item
// closes the level and not a tool.
TEST_F(BathroomSortingTest, PlayedToItsWin) {
    Open();
    Screenshot("bathroom_start");
    Use(controller->_detergent.get(), Basins());
    ASSERT_EQ(Step_(), 2) << "bleached";
    Use(controller->_scrubber.get(), Basins());
    ASSERT_EQ(Step_(), 3) << "scrubbed";
    Screenshot("bathroom_foam");
    PutAway(0);
    PutAway(1);
    Use(controller->_shower.get(), Basins());
    ASSERT_EQ(Step_(), 4) << "rinsed";
    EXPECT_FALSE(game()->IsFinished()) << "the shampoo is still on the floor";
    EXPECT_NEAR(Alpha(controller->_dirtTextures[0]), 0, 0.01f) << "the dirt is rinsed away";
    PutAway(2);
    ExpectWin();
    Screenshot("bathroom_win");
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

// The opposite order to the test above: the shelf is full from the start, and the shower is what
// wins.
TEST_F(BathroomSortingTest, EverythingPutAwayFirstWinsOnTheShowersCompletion) {
    Open();
    for (size_t i = 0; i < 3; ++i) PutAway(i);
    // Leaves time for a win that came too early to show itself before the check.
    StepSeconds(0.5, true);
    EXPECT_FALSE(game()->IsFinished()) << "the fittings are still dirty";
    Use(controller->_detergent.get(), Basins());
    Use(controller->_scrubber.get(), Basins());
    EXPECT_FALSE(game()->IsFinished());
    Use(controller->_shower.get(), Basins());
    ExpectWin();
}

// Moves that must not complete the step they are made in.
TEST_F(BathroomSortingTest, AWrongToolOrAJobLeftHalfDoneKeepsTheStep) {
    Open();
    struct Case {
        const char* what;
        std::function<void()> move;
        int step;
    } cases[] = {
        {"the shower before the bleach", [&] { Use(controller->_shower.get(), Basins()); }, 1},
        {"the scrubber before the bleach", [&] { Use(controller->_scrubber.get(), Basins()); }, 1},
        {"the bleach over the sink only", [&] { Use(controller->_detergent.get(), Basins(false)); }, 1},
    };
    // The cases run one after another on the same level without reloading, so each starts from
    // what the previous one left behind.
    for (const Case& c : cases) {
        c.move();
        EXPECT_EQ(Step_(), c.step) << c.what;
        EXPECT_FALSE(game()->IsFinished()) << c.what;
    }
    // Every tool went back to the tray; the bleach, taken again, finishes the job.
    for (CleaningTool* tool :
         {controller->_detergent.get(), controller->_scrubber.get(), controller->_shower.get()})
        EXPECT_NEAR(Pos(tool).y, -7.6f, 0.05f) << tool->gameObject()->name() << " back in the tray";
    Use(controller->_detergent.get(), Basins());
    EXPECT_EQ(Step_(), 2);
}

// The tools count as done only at a step above 3, which is why a maximum of 3 is too low for this
// controller.
TEST_F(BathroomSortingTest, AMaxStepOfThreeOrLessIsReportedAndRaised) {
    // The given function builds a bare scene in place of the usual one, with just the managers and
    // a controller that has nothing wired; that is why the missing detergent is reported as well.
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        LevelScene::Create();
        auto* c = engine::GameObject::Create("BathroomSortingController")
                      ->AddComponent<BathroomSortingController>();
        c->_maxStep = 3;
    }));
    FirstTouch();
    ExpectLog("BathroomSorting: _maxStep 3 is not above 3; 4 used");
    ExpectLog("BathroomSorting: _detergent is not set");
    // The correction is written back to the field, not only logged.
    EXPECT_EQ(level()->GetComponent<BathroomSortingController>()->_maxStep, 4);
}

}  // namespace
