// The shelf filled with the finger: glasses and bottles each side by side in their numbered order win,
// either way round; a gap, a swapped pair or a piece left on the tray does not.
#include <string>
#include <vector>

#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/GlassCupPuzzle/GlassCupPuzzleController.h"
#include "content/LevelScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::GlassCupPuzzle;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;

// Plays the built scene through finger drags. The helpers find pieces and shelves by object name,
// so the names here must match those the scene builder gives.
class GlassCupPuzzleTest : public testing_support::LevelFixture {
protected:
    // A failed ASSERT leaves just this helper, not the test that called it. The 0.7 s wait also
    // outlasts the half-second delay after which the controller tilts the pieces.
    void Open() {
        ASSERT_TRUE(LoadLevel(54));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
        StepSeconds(0.7, true);  // the tray slides in
    }
    GlassCupPuzzleController* controller() const { return engine::FindObjectOfType<GlassCupPuzzleController>(); }
    Item* item(const std::string& name) const {
        for (auto& i : controller()->_items)
            if (i->gameObject()->name() == name) return i.get();
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
    // Slot positions are local to the board, while the finger needs world points. Slot 0 of the
    // glass shelf is (-3.6, 0.1) on a board at y 4.6, so it comes out at (-3.6, 4.7).
    static Vector3 Slot(const char* shelf, int index) {
        for (auto* b : engine::FindObjectsOfType<ItemBox>())
            if (b->gameObject()->name() == shelf)
                return b->transform()->TransformPoint(b->_slots.at(static_cast<size_t>(index)).position);
        ADD_FAILURE() << "no shelf " << shelf;
        return {};
    }
    void DragTo(const std::string& name, Vector3 to) {
        finger.Drag(item(name)->transform()->position(), to, 12);
        // Time for the piece to settle or slide home, so the next drag starts from where it rests.
        StepSeconds(0.6, true);
    }
    // Glasses to the given glass slots and bottles to the given bottle slots, in list order.
    void Place(const std::vector<int>& glassSlots, const std::vector<int>& bottleSlots) {
        // Object names count from 1 and the vector from 0: glassSlots {0, 1, 3} sends Glass3 to
        // slot 3.
        for (size_t i = 0; i < glassSlots.size(); ++i)
            DragTo("Glass" + std::to_string(i + 1), Slot("GlassShelf", glassSlots[i]));
        for (size_t i = 0; i < bottleSlots.size(); ++i)
            DragTo("Bottle" + std::to_string(i + 1), Slot("BottleShelf", bottleSlots[i]));
    }
};

TEST_F(GlassCupPuzzleTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("glass_cup_puzzle_start"));
    // Leaves out Bottle2. Both kinds would pass the order check as they stand, so what holds the
    // win back is the loose piece alone.
    Place({1, 2, 3}, {0});
    EXPECT_FALSE(game()->IsFinished()) << "won with a bottle still on the tray";
    DragTo("Bottle2", Slot("BottleShelf", 1));
    for (auto& i : controller()->_items) EXPECT_TRUE(i->IsHolded()) << i->gameObject()->name();
    ExpectWin();
    EXPECT_EQ(SavedStars(54), 3);
    ASSERT_TRUE(StepUntilResult());
    StepSeconds(2.0);
    EXPECT_TRUE(Screenshot("glass_cup_puzzle_result"));
    ExpectNoErrors();
}

TEST_F(GlassCupPuzzleTest, OnlyNeighboursInListOrderWin) {
    // In the losing rows one kind stands correctly, so the other kind must be what fails. Slots
    // {2, 4, 3} fill three adjacent places, yet the step from 2 to 4 fails: standing together is
    // not enough, the list order counts too.
    struct Case {
        const char* what;
        std::vector<int> glasses, bottles;
        bool wins;
    } cases[] = {
        {"ascending", {2, 3, 4}, {1, 2}, true},
        {"descending", {4, 3, 2}, {3, 2}, true},
        {"out of order", {2, 4, 3}, {0, 1}, false},
        {"a gap among the glasses", {0, 1, 3}, {0, 1}, false},
        {"a gap between the bottles", {0, 1, 2}, {0, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is loaded afresh for each row, so a win or a placed piece from one row cannot
        // affect the next.
        Open();
        Place(c.glasses, c.bottles);
        EXPECT_EQ(game()->IsFinished(), c.wins);
        ExpectNoErrors();
    }
}

TEST_F(GlassCupPuzzleTest, SinglePiecesAlwaysPassTheirCheck) {
    EXPECT_TRUE(GlassCupPuzzleController::StandInOrder(std::vector<int>{}));
    EXPECT_TRUE(GlassCupPuzzleController::StandInOrder(std::vector<int>{3}));
    EXPECT_TRUE(GlassCupPuzzleController::StandInOrder(std::vector<int>{2, 1, 0}));
    // Equal indexes differ by 0, not 1, so they do not count as neighbours.
    EXPECT_FALSE(GlassCupPuzzleController::StandInOrder(std::vector<int>{1, 1}));
}

// Slots {0, 1, 3} fill the shelf without winning; the move to {0, 1, 2} wins only if a piece
// shifted within its own box raises onHolded again.
TEST_F(GlassCupPuzzleTest, MovingAPlacedPieceRechecksWhenItSettles) {
    Open();
    Place({0, 1, 3}, {0, 1});
    ASSERT_FALSE(game()->IsFinished());
    DragTo("Glass3", Slot("GlassShelf", 2));  // closes the gap
    EXPECT_TRUE(item("Glass3")->IsHolded());
    ExpectWin();
}

TEST_F(GlassCupPuzzleTest, PiecesDroppedOffTheirShelfGoBackToTheTray) {
    Open();
    struct Case {
        const char* what;
        const char* piece;
        // The targets cover a box of the other kind, the bare strip between the boards (y 2.2 to
        // 3.5) and a point above the cupboard, whose top is at 6.9.
        Vector3 to;
    } cases[] = {{"a glass on the bottle shelf", "Glass1", Slot("BottleShelf", 0)},
                 {"a bottle on the bare cupboard", "Bottle1", {0, 2.7f, 0}},
                 {"a glass in the top row", "Glass2", {0, 8.2f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read before the drag, while the piece still rests on the tray; afterwards the piece must
        // be back within 0.05 of it.
        Vector3 start = item(c.piece)->transform()->position();
        DragTo(c.piece, c.to);
        EXPECT_FALSE(item(c.piece)->IsHolded());
        Vector3 now = item(c.piece)->transform()->position();
        EXPECT_NEAR(now.x, start.x, 0.05f);
        EXPECT_NEAR(now.y, start.y, 0.05f);
    }
    EXPECT_FALSE(game()->IsFinished());
    ExpectNoErrors();
}

TEST_F(GlassCupPuzzleTest, AReleaseHalfWayDoesNotPlaceThePiece) {
    Open();
    Item* glass = item("Glass1");
    finger.Press(glass->transform()->position());
    StepSeconds(0.2, true);
    // Between the tray's upper edge at -3.6 and the cupboard's lower edge at -1.7, so no shelf is
    // under the release.
    finger.MoveTo(Vector3{-2, -2, 0});
    StepSeconds(0.1, true);
    finger.Release();
    StepSeconds(0.6, true);
    EXPECT_FALSE(glass->IsHolded());
    ExpectNoErrors();
}

// A scene without its pieces says what is missing, naming the level, and plays on without a crash.
TEST_F(GlassCupPuzzleTest, AnEmptySceneLogsWhatIsMissing) {
    // The lambda stands in for the usual scene builder and adds a controller with neither tray nor
    // items.
    ASSERT_TRUE(LoadLevel(54, [] {
        LevelScene::Create();
        engine::GameObject::Create("GlassCupPuzzleController")->AddComponent<GlassCupPuzzleController>();
    }));
    FirstTouch();
    finger.Tap(Vector3{0, 0, 0});
    // Runs past the half-second delayed tilt, which then has to cope with an empty item list.
    StepSeconds(2.0, true);
    // The controller's own message has no level number; the prefix is put on when it is reported.
    EXPECT_TRUE(log().Contains("Level54: GlassCupPuzzle: _trayToolbox is not set"));
    EXPECT_TRUE(log().Contains("Level54: GlassCupPuzzle: _items is empty"));
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
