// The train window played with the finger: the ball breaks the pane, the pieces fall to the floor, and
// each piece carried back to its own slot stays there; the last one fades the pane in and wins.
#include <algorithm>
#include <string>

#include "engine/input/FingerSelectable.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/TrainWindowPuzzle/TrainWindowPuzzleController.h"
#include "minigames/cooking-and-puzzles/TrainWindowPuzzle/TrainWindowPuzzleScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::TrainWindowPuzzle;
using engine::Vector3;

// The message expected in the last test spells this number out as "Level48", so the two change
// together.
constexpr int kLevelId = 48;

// Plays the level through the finger and reads the outcome from the scene's own objects. The
// helpers look the controller and the box up on every call, so they work only once a level is
// loaded.
class TrainWindowPuzzleTest : public testing_support::LevelFixture {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it; the test body carries
    // on with its next line.
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    // The pane breaks and the pieces come to rest on the floor.
    void OpenBroken() {
        Open();
        StepSeconds(4.0, true);
    }
    TrainWindowPuzzleController* controller() const {
        return engine::FindObjectOfType<TrainWindowPuzzleController>();
    }
    // In slot order, because the scene builder pushes the pieces in that order.
    std::vector<Fragment*> Pieces() const {
        std::vector<Fragment*> all;
        for (auto& f : controller()->_fragments) all.push_back(f.get());
        return all;
    }
    static Vector3 At(const engine::Component* c) { return c->transform()->position(); }
    // The slot's position is local to the frame, so it is taken to world space before the finger
    // can go there. Piece 1 has its slot at (-1.75, 1.25) in a window centred on (0, 2), which
    // gives (-1.75, 3.25).
    static Vector3 SlotOf(const Fragment* f) {
        auto* box = engine::FindObjectOfType<Games::Common::ItemBox>();
        return box->transform()->TransformPoint(box->_slots.at(static_cast<size_t>(f->IndexSlots().at(0))).position);
    }
    Fragment* Held() const {
        for (Fragment* f : Pieces())
            if (f->GetComponent<engine::FingerSelectable>()->IsSelected()) return f;
        return nullptr;
    }
    // Takes the loose piece lying highest (on top of any heap) and reports which one the finger got.
    Fragment* PickUpLoose() {
        Fragment* top = nullptr;
        for (Fragment* f : Pieces())
            if (!f->IsHolded() && (!top || At(f).y > At(top).y)) top = f;
        if (!top) return nullptr;
        // The press is aimed at the highest piece, but where pieces overlap another may take it.
        // That is why Held() is returned and not top, and why callers must go on with the returned
        // piece.
        finger.Press(At(top));
        Step();
        return Held();
    }
    // Nothing is stepped after the release, so the caller steps before it checks where the piece
    // went.
    void CarryTo(Vector3 to) {
        finger.MoveTo(to, 12);
        finger.Release();
    }
};

TEST_F(TrainWindowPuzzleTest, PlayedToItsWin) {
    Open();
    Screenshot("train_window_start");
    StepSeconds(4.0, true);
    // The pane's lower edge is at 2 - 2.5 = -0.5, so a centre below -1 has left the window.
    for (Fragment* f : Pieces()) EXPECT_LT(At(f).y, -1.0f) << f->gameObject()->name() << " did not fall";
    Screenshot("train_window_broken");
    // The check at the head of each round runs with 0 to 3 pieces in, so a win before the fourth
    // piece fails here.
    for (int placed = 0; placed < 4; ++placed) {
        EXPECT_FALSE(game()->IsFinished());
        Fragment* piece = PickUpLoose();
        ASSERT_NE(piece, nullptr) << "nothing picked up";
        CarryTo(SlotOf(piece));
        StepSeconds(0.5, true);
        EXPECT_TRUE(piece->IsHolded()) << piece->gameObject()->name();
    }
    ExpectWin();
    Screenshot("train_window_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(TrainWindowPuzzleTest, ThePiecesCannotBeTakenBeforeTheShakeEnds) {
    ASSERT_TRUE(LoadLevel(kLevelId));
    StepSeconds(1.3, true);  // the ball has broken the pane; the camera still shakes
    Fragment* piece = Pieces()[0];
    finger.Press(At(piece));
    Step();
    EXPECT_EQ(Held(), nullptr) << "taken during the shake";
    finger.Release();
    // About 1.7 s after loading, the same press has to succeed. The piece may have moved
    // meanwhile, so its position is read again.
    StepSeconds(0.4, true);
    finger.Press(At(piece));
    Step();
    EXPECT_NE(Held(), nullptr) << "still not selectable once the shake is over";
    finger.Release();
}

TEST_F(TrainWindowPuzzleTest, APieceLetGoOffItsSlotFallsAgainAndAPlacedOneStays) {
    OpenBroken();
    Fragment* piece = PickUpLoose();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic)
        << "simulated while held";
    Fragment* other = nullptr;
    for (Fragment* f : Pieces())
        if (f != piece) other = f;
    // The free spots lie beyond the box's reach of 1.2 units: (0, -2) is about 3.3 from the
    // nearest slot centre and (4.2, 0) about 2.6. The middle case is within reach of a slot, but
    // one with another index.
    struct Case {
        const char* where;
        Vector3 to;
    } cases[] = {
        {"in mid-air", {0, -2.0f, 0}},
        {"in another piece's slot", SlotOf(other)},
        {"half-way up, over the window's edge", {4.2f, 0, 0}},
    };
    // Each round ends by picking a loose piece up again, so one is already in the finger for the
    // next round and for the final carry after the loop.
    for (const Case& c : cases) {
        CarryTo(c.to);
        Step();
        EXPECT_FALSE(piece->IsHolded()) << c.where;
        EXPECT_EQ(piece->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic)
            << c.where;
        StepSeconds(2.5, true);
        EXPECT_LT(At(piece).y, -1.0f) << c.where << ": it did not fall back";
        piece = PickUpLoose();
        ASSERT_NE(piece, nullptr);
    }
    const Vector3 slot = SlotOf(piece);
    CarryTo(slot);
    // Longer than the 2.5 s the dropped pieces were given to fall, so a piece that was still
    // simulated would show up well below its slot.
    StepSeconds(3.0, true);
    EXPECT_TRUE(piece->IsHolded());
    EXPECT_EQ(piece->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_NEAR(At(piece).x, slot.x, 1e-3);
    EXPECT_NEAR(At(piece).y, slot.y, 1e-3);
    EXPECT_FALSE(game()->IsFinished());
}

TEST_F(TrainWindowPuzzleTest, ThePaneFadesInAfterTheLastPieceAndTheWinFollowsTheFade) {
    OpenBroken();
    engine::SpriteRenderer* glass = controller()->_glassRenderer.get();
    for (int placed = 0; placed < 4; ++placed) {
        EXPECT_FALSE(glass->enabled()) << "the pane showed with " << placed << " pieces in";
        Fragment* piece = PickUpLoose();
        ASSERT_NE(piece, nullptr);
        CarryTo(SlotOf(piece));
        // No wait after the last piece: another half second here would push the next check too far
        // into the fade, or past it.
        if (placed < 3) StepSeconds(0.5, true);
    }
    // 0.45 s less the 0.3 s of settling leaves the fade about 0.15 s old, so alpha must lie
    // strictly between 0 and 1.
    StepSeconds(0.45, true);  // the last piece settles (0.3 s) and the fade is under way
    EXPECT_TRUE(glass->enabled());
    EXPECT_GT(glass->color.a, 0.0f);
    EXPECT_LT(glass->color.a, 1.0f);
    EXPECT_FALSE(game()->IsFinished()) << "won before the pane was whole";
    ExpectWin(60);
    // The scene gives the glass an alpha of 0.55, yet the fade ends at a full 1, not at the
    // starting value.
    EXPECT_FLOAT_EQ(glass->color.a, 1.0f);
}

TEST_F(TrainWindowPuzzleTest, ABallPathTooShortIsLoggedAndThePaneStillBreaks) {
    // The builder runs inside the load callback, so the path can be cut to its first two points
    // before the level starts.
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildTrainWindowPuzzleScene();
        engine::FindObjectOfType<TrainWindowPuzzleController>(true)->_ballPoints.resize(2);
    }));
    ExpectLog("Level48: _ballPoints holds 2 points; the ball needs at least 3");
    FirstTouch();
    StepSeconds(4.0, true);
    EXPECT_FALSE(controller()->_glassRenderer->enabled());
    // Getting a piece shows that the pieces were also made selectable, not just that the pane was
    // hidden.
    EXPECT_NE(PickUpLoose(), nullptr);
    finger.Release();
}

}  // namespace
