// The cat puzzle played with the finger: every block dragged onto its squares wins; releases off the board,
// half on it or over a taken square leave the block loose where it was let go.
#include <cstdlib>
#include <string>

#include "core/SortingOrderController.h"
#include "engine/render/RenderSystem.h"
#include "minigames/cooking-and-puzzles/CatPuzzle/CatPuzzleController.h"
#include "minigames/cooking-and-puzzles/CatPuzzle/CatPuzzleScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::CatPuzzle;
using engine::Vector3;

constexpr int kLevelId = 38;

// Where each block's shape box goes on the board: the square of its lower-left corner.
struct Target {
    const char* block;
    int row, col;
};
const Target kSolution[] = {{"BlockP", 0, 0}, {"BlockA", 0, 1}, {"BlockQ", 2, 0}, {"BlockD", 2, 1}};

class CatPuzzleTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    CatPuzzleController* controller() const { return engine::FindObjectOfType<CatPuzzleController>(); }
    Block* block(const std::string& name) const {
        for (auto& b : controller()->_blocks)
            if (b->gameObject()->name() == name) return b.get();
        ADD_FAILURE() << "no block " << name;
        return nullptr;
    }
    // A point on the block's first filled bottom cell, where a finger takes it.
    static Vector3 Grip(Block* b) {
        int first = 0;
        while (b->_matrix[0][static_cast<size_t>(first)] <= 0) ++first;
        return b->transform()->TransformPoint({(first + 0.5f) * kCell, 0.5f * kCell, 0});
    }
    // Drags the block so that its shape box's lower-left corner would land on `corner`, and lets go.
    void Carry(Block* b, Vector3 corner) {
        Vector3 from = Grip(b);
        finger.Drag(from, from + (corner - b->transform()->position()), 12);
        StepSeconds(0.4, true);
    }
    void CarryTo(const Target& t) { Carry(block(t.block), SquareCorner(t.row, t.col)); }
    int FilledSquares() const {
        int n = 0;
        for (Tile* t : engine::FindObjectsOfType<Tile>())
            if (t->isFilled) ++n;
        return n;
    }
    static float Off(Block* b, Vector3 corner) { return (b->transform()->position() - corner).magnitude(); }
};

TEST_F(CatPuzzleTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("cat_puzzle_start"));
    int filled = 0;
    for (const Target& t : kSolution) {
        EXPECT_FALSE(game()->IsFinished()) << "won before " << t.block;
        CarryTo(t);
        Block* b = block(t.block);
        EXPECT_TRUE(b->IsPlaced()) << t.block;
        EXPECT_LT(Off(b, SquareCorner(t.row, t.col)), 1e-3f) << t.block << " sits exactly on its squares";
        EXPECT_EQ(FilledSquares(), filled += 4);
    }
    ExpectWin();
    EXPECT_TRUE(Screenshot("cat_puzzle_win"));
    EXPECT_EQ(SavedStars(kLevelId), 3);
    // After the win no block can be picked up.
    Vector3 at = block("BlockP")->transform()->position();
    finger.Drag(Grip(block("BlockP")), Grip(block("BlockP")) + Vector3(0, -4, 0), 10);
    EXPECT_LT((block("BlockP")->transform()->position() - at).magnitude(), 1e-4f);
    ExpectNoErrors();
}

TEST_F(CatPuzzleTest, ReleasesThatLeaveTheBlockLoose) {
    Open();
    CarryTo(kSolution[0]);  // P takes rows 0-1 on the left
    struct Case {
        const char* what;
        const char* block;
        Vector3 corner;
    } cases[] = {
        {"away from the board", "BlockD", {-4.9f, -2.6f, 0}},
        {"half off the board's right edge", "BlockA", SquareCorner(2, 2)},
        {"over a square P holds", "BlockA", SquareCorner(0, 0)},
        {"half over the board's top", "BlockQ", SquareCorner(3, 0)},
    };
    for (const Case& c : cases) {
        Block* b = block(c.block);
        int order = SortingOrderController::Instance()->MaxSortingOrder();
        Carry(b, c.corner);
        EXPECT_FALSE(b->IsPlaced()) << c.what;
        EXPECT_LT(Off(b, c.corner), 0.05f) << c.what << ": it stays where it was let go";
        auto* r = b->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(r->sortingLayerName(), "DeselectedItem") << c.what;
        EXPECT_EQ(r->sortingOrder, order) << c.what << ": on top of the loose blocks";
        EXPECT_EQ(FilledSquares(), 4) << c.what;
    }
    EXPECT_FALSE(game()->IsFinished());
}

TEST_F(CatPuzzleTest, APlacedBlockPickedUpFreesItsSquaresAndLandsBackOnThem) {
    Open();
    CarryTo(kSolution[3]);  // D: its bottom row starts with two empty cells
    Block* d = block("BlockD");
    ASSERT_TRUE(d->IsPlaced());
    finger.Press(Grip(d));
    Step();
    EXPECT_EQ(FilledSquares(), 0) << "freed at the pick-up";
    EXPECT_TRUE(d->IsPlaced()) << "still placed until the release";
    finger.Release();
    StepSeconds(0.4, true);
    EXPECT_TRUE(d->IsPlaced());
    EXPECT_EQ(FilledSquares(), 4);
    EXPECT_LT(Off(d, SquareCorner(2, 1)), 1e-3f);

    // Moved a little off its squares it still snaps back: the nearest square decides.
    Carry(d, SquareCorner(2, 1) + Vector3(0.4f, -0.3f, 0));
    EXPECT_TRUE(d->IsPlaced());
    EXPECT_LT(Off(d, SquareCorner(2, 1)), 1e-3f);
}

TEST_F(CatPuzzleTest, AWrongCountInTheSceneIsLoggedAndTheShapeDecides) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildCatPuzzleScene();
        for (Block* b : engine::FindObjectsOfType<Block>(true))
            if (b->gameObject()->name() == "BlockP") b->_count = 9;
    }));
    ExpectLog("Level38: block BlockP: _count is 9 but the shape fills 4 cells; using 4");
    FirstTouch();
    CarryTo(kSolution[0]);
    EXPECT_TRUE(block("BlockP")->IsPlaced()) << "the level stays winnable";
}

}  // namespace
