/*
 * Plays the picture puzzle through simulated drags and checks when it wins, what it shows and what
 * it refuses. The fixture loads the real level and finds its controller, and the helpers drag
 * pieces by index and collect the landing effects. The last test builds a tiny scene of its own to
 * check that a subclass of the puzzle controller hears selections without breaking the win.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "kit/PicturePuzzleController.h"
#include "minigames/cooking-and-puzzles/PicturePuzzle/PicturePuzzleScene.h"
#include "tests/support/LevelFixture.h"

using namespace engine;
namespace PicturePuzzle = Games::PicturePuzzle;

namespace {

class PicturePuzzleTest : public testing_support::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // A failed assertion in SetUp keeps the test body from running, so the helpers never use a
        // missing controller.
        ASSERT_TRUE(LoadLevel(65));
        controller = FindObjectOfType<PicturePuzzleController>();
        ASSERT_TRUE(controller);
    }
    Games::Common::Item* Piece(int i) { return controller->_items.at(static_cast<size_t>(i)).get(); }
    void DropPiece(int i, Vector3 at) {
        // The drag starts from where the piece is now, so a piece can be dropped again after a
        // miss.
        finger.Drag(Piece(i)->transform()->position(), at, 12);
        StepSeconds(0.6, true);  // the piece settles
    }
    // The landing effects out of the pool, in the order they were spawned.
    std::vector<GameObject*> Effects() {
        std::vector<GameObject*> out;
        for (SpriteRenderer* r : FindObjectsOfType<SpriteRenderer>())
            if (r->gameObject()->name() == "PicturePuzzle_HoldedVfx") out.push_back(r->gameObject());
        return out;
    }

    PicturePuzzleController* controller = nullptr;
};

TEST_F(PicturePuzzleTest, PlayedToItsWin) {
    FirstTouch();
    EXPECT_TRUE(Screenshot("picture_puzzle_start"));
    // An effect flashes where each piece lands, in world space.
    auto expectEffectAt = [&](int i) {
        // Looks for a match among all live effects, because one lasts 1 s and a drop is followed
        // by only 0.6 s of settling: the previous piece's flash may still be there. Depth is not
        // compared.
        bool found = false;
        Vector3 box = PicturePuzzle::BoxPosition(i);
        for (GameObject* e : Effects()) {
            Vector3 at = e->transform()->position();
            found = found || (std::abs(at.x - box.x) < 1e-3f && std::abs(at.y - box.y) < 1e-3f);
        }
        EXPECT_TRUE(found) << "no effect where piece " << i << " landed";
    };
    const int last = PicturePuzzle::kPieceCount - 1;
    for (int i = 0; i < last; ++i) {
        SCOPED_TRACE(i);
        DropPiece(i, PicturePuzzle::BoxPosition(i));
        EXPECT_TRUE(Piece(i)->IsHolded());
        EXPECT_FALSE(game()->IsFinished());
        expectEffectAt(i);
    }
    // The release of the last piece wins.
    finger.Drag(Piece(last)->transform()->position(), PicturePuzzle::BoxPosition(last), 12);
    // Checked before time is stepped on, so the win must come from the release itself and not from
    // the piece settling. The picture is still hidden at this point and appears within the next
    // 0.6 s.
    EXPECT_TRUE(game()->IsFinished());

    GameObject* picture = controller->_pictureObj;
    EXPECT_FALSE(picture->activeSelf());
    StepSeconds(0.6, true);
    EXPECT_TRUE(picture->activeSelf()) << "the completed level shows the picture";
    EXPECT_FALSE(controller->_boxHolder->activeSelf());
    expectEffectAt(last);

    // Just longer than the effect's 1 s delay, so even the last flash has run out.
    StepSeconds(1.1);
    EXPECT_TRUE(Effects().empty()) << "the landing effects go back to the pool";
    EXPECT_TRUE(StepUntilResult());
}

TEST_F(PicturePuzzleTest, APieceDroppedOutsideItsBoxNeverWins) {
    FirstTouch();
    for (int i = 0; i < PicturePuzzle::kPieceCount - 1; ++i) DropPiece(i, PicturePuzzle::BoxPosition(i));
    // The last piece onto the wrong box, then onto nothing.
    DropPiece(3, PicturePuzzle::BoxPosition(0));
    // This point is clear of every box: the colliders together cover x from -2 to 2 and y from 2
    // to 6.
    DropPiece(3, {3.5f, 0, 0});
    // Three pieces are already in, so a wrong drop being accepted would show up here as a held
    // piece or an early win.
    EXPECT_FALSE(Piece(3)->IsHolded());
    EXPECT_FALSE(game()->IsFinished());
    DropPiece(3, PicturePuzzle::BoxPosition(3));
    EXPECT_TRUE(game()->IsFinished());
}

// A mini-game's own puzzle controller hears every pick-up and release through its override.
class CountingPuzzle : public PuzzleController {
public:
    // Records first and then passes the call on, since the base class still has to do its own work
    // for the puzzle to be won.
    void OnItemSelected(bool isSelected) override {
        heard.push_back(isSelected);
        PuzzleController::OnItemSelected(isSelected);
    }
    std::vector<bool> heard;
};

TEST_F(PicturePuzzleTest, APuzzleOverrideHearsTheSelectionsAndTheBaseStillWins) {
    CountingPuzzle* puzzle = nullptr;
    Games::Common::Item* piece = nullptr;
    // The builder fills puzzle and piece by reference, so both are valid only after the load has
    // run it.
    ASSERT_TRUE(LoadLevel(2, [&] {
        LevelScene::Create();
        auto* boxObject = GameObject::Create("Box");
        boxObject->transform()->SetPosition({0, 3, 0});
        boxObject->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        auto* box = boxObject->AddComponent<Games::Common::ItemBox>();
        box->id = "box";
        box->_slots.push_back({});
        auto* pieceObject = GameObject::Create("Piece");
        pieceObject->transform()->SetPosition({0, -3, 0});
        pieceObject->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        pieceObject->AddComponent<FingerSelectable>();
        pieceObject->AddComponent<Games::Common::DragTranslate>();
        piece = pieceObject->AddComponent<Games::Common::Item>();
        piece->_boxId = "box";
        piece->_indexSlots = {0};
        puzzle = GameObject::Create("Puzzle")->AddComponent<CountingPuzzle>();
        puzzle->_items.push_back(piece);
    }));
    FirstTouch();
    // The box covers x from -1 to 1 and y from 2 to 4, so even the edge of the piece, at x = 2,
    // stays outside it.
    finger.Drag({0, -3, 0}, {2.5f, -1, 0}, 8);  // dropped beside the box
    EXPECT_FALSE(game()->IsFinished());
    StepSeconds(0.6, true);
    finger.Drag(piece->transform()->position(), {0, 3, 0}, 8);
    EXPECT_TRUE(game()->IsFinished());
    // Two drags give two pairs of pick-up and release; the missed drop is heard just like the
    // winning one.
    EXPECT_EQ(puzzle->heard, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
