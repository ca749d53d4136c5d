// The bike put together with the finger: each part dragged onto its own place on the stand, the last hold
// wins at once, and two seconds of real time later the loose parts give way to the bike riding off.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/BikePuzzle/BikePuzzleController.h"
#include "minigames/cooking-and-puzzles/BikePuzzle/BikePuzzleScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::BikePuzzle;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;

constexpr int kLevelId = 46;
const char* const kParts[] = {"BackWheel", "FrontWheel", "Frame", "Seat", "Handlebar", "Pedals"};

class BikePuzzleTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    BikePuzzleController* controller() const { return engine::FindObjectOfType<BikePuzzleController>(); }
    static ItemBox* Stand() { return engine::FindObjectOfType<ItemBox>(); }
    Item* Part(const std::string& name) const {
        for (auto& i : controller()->_items)
            if (i && i->gameObject()->name() == name) return i.get();
        ADD_FAILURE() << "no part " << name;
        return nullptr;
    }
    // Where a part goes on the stand, in the world.
    Vector3 PlaceOf(const std::string& name) const {
        Item* part = Part(name);
        int index = part->IndexSlots().at(0);
        return Stand()->transform()->TransformPoint(Stand()->_slots.at(static_cast<size_t>(index)).position);
    }
    void DragTo(const std::string& name, Vector3 to) {
        finger.Drag(Part(name)->transform()->position(), to, 12);
        StepSeconds(0.5, true);  // it settles, or falls back
    }
    engine::Transform* Bike() const { return controller()->_bike.get(); }
};

TEST_F(BikePuzzleTest, PlayedToItsWin) {
    Open();
    Screenshot("bike_puzzle_start");
    EXPECT_FALSE(Bike()->GetComponent<engine::MeshRenderer>()->enabled()) << "the whole bike hides until the end";
    for (const char* name : kParts) {
        EXPECT_FALSE(game()->IsFinished()) << "won with " << name << " still loose";
        DragTo(name, PlaceOf(name));
        EXPECT_TRUE(Part(name)->IsHolded()) << name;
    }
    ExpectWin(1);
    Screenshot("bike_puzzle_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(BikePuzzleTest, TheBikeRidesOffOnTheRealClockTwoSecondsAfterTheWin) {
    Open();
    for (const char* name : kParts) DragTo(name, PlaceOf(name));
    ASSERT_TRUE(game()->IsFinished());
    auto* renderer = Bike()->GetComponent<engine::MeshRenderer>();
    auto* skeleton = Bike()->GetComponent<engine::SkeletonAnimation>();
    const float startX = Bike()->position().x;

    StepSeconds(1.6);  // the last part settled 0.2 s ago
    EXPECT_FALSE(renderer->enabled()) << "too early";
    EXPECT_TRUE(Part("Frame")->gameObject()->activeSelf());

    StepSeconds(0.4);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(skeleton->currentName(0), "Run");
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
    EXPECT_TRUE(skeleton->GetCurrent(0)->loop);
    for (const char* name : kParts) EXPECT_FALSE(Part(name)->gameObject()->activeSelf()) << name;
    float x = Bike()->position().x;
    EXPECT_LT(x, startX);
    EXPECT_GT(x, -15.0f);
    Screenshot("bike_puzzle_ride_off");

    StepSeconds(3.0);
    EXPECT_NEAR(Bike()->position().x, -15.0f, 1e-3);
    ExpectNoErrors();
}

// Wrong drops: each leaves the part loose where it was let go and the level unwon, and the right drop afterwards still counts.
TEST_F(BikePuzzleTest, APartLetGoAwayFromItsOwnPlaceStaysLoose) {
    Open();
    for (const char* name : kParts)
        if (std::string(name) != "Seat") DragTo(name, PlaceOf(name));
    struct Case {
        const char* what;
        Vector3 to;
    } cases[] = {
        {"off the stand", {0, -2.0f, 0}},
        {"on the handlebar's place", PlaceOf("Handlebar")},
        {"on the stand but far from its place", PlaceOf("FrontWheel") + Vector3{1.5f, 1.2f, 0}},
    };
    for (const Case& c : cases) {
        DragTo("Seat", c.to);
        EXPECT_FALSE(Part("Seat")->IsHolded()) << c.what;
        EXPECT_FALSE(game()->IsFinished()) << c.what;
        // It lies where it was let go, not in a place.
        EXPECT_NEAR((Part("Seat")->transform()->position() - c.to).magnitude(), 0, 0.05f) << c.what;
    }
    // Let go half-way, over nothing: still loose.
    finger.Press(Part("Seat")->transform()->position());
    finger.MoveTo(Vector3{0, -1.5f, 0}, 6);
    finger.Release();
    StepSeconds(0.5, true);
    EXPECT_FALSE(Part("Seat")->IsHolded());
    DragTo("Seat", PlaceOf("Seat"));
    ExpectWin(1);
}

TEST_F(BikePuzzleTest, ABikeWithoutItsRendererIsReportedAndTheLevelStillWins) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildBikePuzzleScene();
        engine::Object::DestroyImmediate(engine::FindObjectOfType<BikePuzzleController>()->_bike->GetComponent<engine::MeshRenderer>());
    }));
    FirstTouch();
    ExpectLog("Level46: BikePuzzle: _bike has no renderer and skeleton, so nothing rides off");
    for (const char* name : kParts) DragTo(name, PlaceOf(name));
    ExpectWin(1);
    StepSeconds(5.5);
    EXPECT_FALSE(Part("Frame")->gameObject()->activeSelf());
}

}  // namespace
