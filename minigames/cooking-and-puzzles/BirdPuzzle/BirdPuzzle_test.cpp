// The bird puzzle played with the finger: birds lifted off the ropes, dropped on free places or let fly and
// caught again in mid-air, until both ropes hold runs.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "minigames/cooking-and-puzzles/BirdPuzzle/BirdPuzzleController.h"
#include "minigames/cooking-and-puzzles/BirdPuzzle/BirdPuzzleScene.h"
#include "tests/support/LevelFixture.h"
#include "ui/SettingPopup.h"

namespace {

using namespace Games::BirdPuzzle;
using engine::Vector3;

constexpr int kLevelId = 58;
const Vector3 kOpenSky{0, -6.0f, 0};  // no place near: a bird let go here flies off

class BirdPuzzleTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
        StepSeconds(5.0, true);  // the flock flies in and settles
    }
    BirdPuzzleController* controller() const { return engine::FindObjectOfType<BirdPuzzleController>(); }
    Bird* BirdNumbered(int level) const {
        for (auto& b : controller()->_birds)
            if (b->level == level) return b.get();
        ADD_FAILURE() << "no bird " << level;
        return nullptr;
    }
    engine::Transform* Place(size_t i) const { return controller()->_slots.at(i).get(); }
    static Vector3 At(const engine::Component* c) { return c->transform()->position(); }

    // Lifts a perched bird and lets it go at `to`.
    void Carry(Bird* bird, Vector3 to) {
        finger.Drag(At(bird), to, 12);
        Step();
    }
    void Perch(Bird* bird, engine::Transform* place) {
        Carry(bird, place->position());
        StepSeconds(2.5, true);  // it flies the rest of the way
    }
    // Waits for a crossing bird to be well inside the screen, clear of the buttons, and takes it.
    void Catch(Bird* bird) {
        ASSERT_TRUE(StepUntil(
            [&] {
                Vector3 p = At(bird);
                return std::fabs(p.x) < 4.0f && p.y < 5.5f && p.y > -4.0f;
            },
            2000))
            << "bird " << bird->level << " never came by";
        finger.Press(At(bird));
    }
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (size_t i = 0; i < controller()->_slots.size(); ++i) {
            Bird* b = controller()->BirdOn(Place(i));
            levels.push_back(b ? b->level : 0);
        }
        return levels;
    }
};

TEST_F(BirdPuzzleTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("bird_puzzle_start"));
    for (auto& b : controller()->_birds) ASSERT_TRUE(b->CurrentSlot()) << "bird " << b->level << " perched";

    // Place i wants bird i + 1: the ropes read 1 2 3 and 4 5 6. Each wrong place is freed by letting its
    // bird fly, then the chain of wanted birds is walked until the flyer is the one wanted, and caught.
    const size_t count = controller()->_slots.size();
    for (size_t s = 0; s < count; ++s) {
        auto wanted = [&](size_t place) { return BirdNumbered(static_cast<int>(place) + 1); };
        Bird* flyer = controller()->BirdOn(Place(s));
        if (flyer == wanted(s)) continue;
        Carry(flyer, kOpenSky);
        ASSERT_TRUE(flyer->IsFlying());
        size_t free = s;
        for (int guard = 0; guard < 8; ++guard) {
            Bird* next = wanted(free);
            if (next == flyer) {
                Catch(flyer);
                finger.MoveTo(Place(free)->position(), 12);
                finger.Release();
                StepSeconds(2.5, true);
                break;
            }
            engine::Transform* from = next->CurrentSlot();
            ASSERT_TRUE(from);
            Perch(next, Place(free));
            free = static_cast<size_t>(std::find_if(controller()->_slots.begin(), controller()->_slots.end(),
                                                    [&](auto& p) { return p.get() == from; }) -
                                       controller()->_slots.begin());
        }
        ASSERT_EQ(controller()->BirdOn(Place(s)), wanted(s));
    }
    EXPECT_EQ(Levels(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    ExpectWin();
    EXPECT_TRUE(Screenshot("bird_puzzle_win"));
    EXPECT_EQ(SavedStars(kLevelId), 3);
    // Singing birds cannot be taken.
    Vector3 at = At(BirdNumbered(1));
    Carry(BirdNumbered(1), kOpenSky);
    EXPECT_LT((At(BirdNumbered(1)) - at).magnitude(), 0.01f);
    ExpectNoErrors();
}

TEST_F(BirdPuzzleTest, ReleasesOverThePlacesAndAwayFromThem) {
    Open();
    Bird* bird = controller()->BirdOn(Place(0));
    Bird* other = controller()->BirdOn(Place(4));
    struct Case {
        const char* what;
        engine::Transform* place;  // null: open sky
        bool perches;
    } cases[] = {
        {"back on the place it was taken from", Place(0), true},
        {"onto a place another bird holds", Place(4), false},
    };
    for (const Case& c : cases) {
        Carry(bird, c.place->position());
        if (c.perches) {
            EXPECT_FALSE(bird->IsFlying()) << c.what;
            EXPECT_EQ(controller()->BirdOn(c.place), bird) << c.what;
        } else {
            EXPECT_TRUE(bird->IsFlying()) << c.what;
            EXPECT_EQ(controller()->BirdOn(c.place), other) << c.what;
            // It crosses the way it faces.
            float x = At(bird).x;
            StepSeconds(0.5, true);
            float moved = At(bird).x - x;
            EXPECT_GT(bird->IsFlipped() ? moved : -moved, 0.5f) << c.what;
        }
        StepSeconds(2.5, true);
    }
    EXPECT_EQ(controller()->BirdOn(Place(0)), nullptr);
    EXPECT_FALSE(game()->IsFinished());
}

TEST_F(BirdPuzzleTest, OnlyTheTwoLastFreedBirdsKeepCrossing) {
    Open();
    Bird* first = controller()->BirdOn(Place(0));
    Bird* second = controller()->BirdOn(Place(1));
    Bird* third = controller()->BirdOn(Place(2));
    for (Bird* b : {first, second, third}) Carry(b, kOpenSky);
    EXPECT_FALSE(first->CanFly());
    EXPECT_TRUE(second->CanFly() && third->CanFly());
    // The oldest ends its crossing beyond an edge and waits there.
    ASSERT_TRUE(StepUntil([&] { return !first->IsFlying(); }, 1500));
    EXPECT_GT(std::fabs(At(first).x), 5.4f) << "it waits off the screen";
    StepSeconds(2.0, true);
    EXPECT_FALSE(first->IsFlying());

    // One of the two crossing birds perches: the waiting one sets off again.
    Catch(third);
    finger.MoveTo(Place(2)->position(), 12);
    finger.Release();
    Step();
    EXPECT_TRUE(first->IsFlying());
    EXPECT_TRUE(first->CanFly());
}

TEST_F(BirdPuzzleTest, APauseHoldsACrossingBird) {
    Open();
    Bird* bird = controller()->BirdOn(Place(3));
    Carry(bird, kOpenSky);
    StepSeconds(0.3, true);
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Pausing);
    Vector3 held = At(bird);
    StepSeconds(1.0);
    EXPECT_LT((At(bird) - held).magnitude(), 1e-4f);
    TapUI(dynamic_cast<SettingPopup*>(panel()->_pausePopup.get())->_closeButton.get());
    StepSeconds(0.5, true);
    EXPECT_GT((At(bird) - held).magnitude(), 0.5f) << "it flies on after the resume";
}

TEST(BirdPuzzleRule, NeighboursAlongEachRopeDifferByOne) {
    struct Case {
        std::vector<int> levels;
        bool wins;
    } cases[] = {
        {{1, 2, 3, 3, 2, 1}, true},
        {{1, 2, 3, 1, 3, 2}, false},
        {{1, 2, 3, 1, 2, 3}, true},   // the ropes' inner ends (3 and 1) are not compared
        {{1, 2, 1, 2, 3, 4}, true},   // a rope may zig-zag
        {{2, 4, 3, 4, 5, 6}, false},
        {{1, 2, 5, 4, 3}, true},      // an odd count: the extra place is on the second rope
        {{2, 1, 5, 4, 2}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(RopesInOrder(c.levels), c.wins) << ::testing::PrintToString(c.levels);
}

TEST_F(BirdPuzzleTest, FewerPlacesThanBirdsAreLoggedAndTheFlightEnds) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildBirdPuzzleScene();
        engine::FindObjectOfType<BirdPuzzleController>(true)->_slots.pop_back();
    }));
    ExpectLog("Level58: _slots holds 5 distinct places for 6 birds; they must be as many");
    FirstTouch();
    StepSeconds(5.0, true);
    int perched = 0;
    for (auto& b : controller()->_birds)
        if (b->CurrentSlot()) ++perched;
    EXPECT_EQ(perched, 5);
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
