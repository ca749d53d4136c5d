// The tile puzzle turned by taps alone: three rounds, each solved by tapping every wrong tile until its
// corner points at the middle, then the picture and the win.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "minigames/cooking-and-puzzles/TilePuzzle/TilePuzzleController.h"
#include "minigames/cooking-and-puzzles/TilePuzzle/TilePuzzleScene.h"
#include "tests/support/LevelFixture.h"
#include "ui/SettingPopup.h"

namespace {

using namespace Games::TilePuzzle;
using engine::Vector3;

constexpr int kLevelId = 34;

// Shared steps for the tests below. A level must be loaded first, since the helpers read the tiles
// from its controller. Taps go to a tile's current place, so they still work after a round change
// has moved it.
class TilePuzzleTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
        StepSeconds(1.1, true);  // the opening scramble turns and rests
    }
    TilePuzzleController* controller() const { return engine::FindObjectOfType<TilePuzzleController>(); }
    // Lists the tiles step by step, those still hidden for later rounds included. The order
    // follows _steps, which lets a test match tiles by index.
    std::vector<Tile*> Tiles() const {
        std::vector<Tile*> all;
        for (auto& step : controller()->_steps)
            for (auto& tile : step->tiles) all.push_back(tile.get());
        return all;
    }
    Tile* TileNamed(const std::string& label) const {
        for (Tile* t : Tiles())
            if (t->gameObject()->name() == "Tile" + label) return t;
        ADD_FAILURE() << "no tile " << label;
        return nullptr;
    }
    // A ring tile waiting for its round fails here because it is hidden; a tile whose collider is
    // missing or switched off fails too.
    static bool Tappable(Tile* t) {
        auto* c = t->GetComponent<engine::Collider2D>();
        return t->gameObject()->activeInHierarchy() && c && c->enabled();
    }
    void TapTile(Tile* t) {
        finger.Tap(t->transform()->position());
        StepSeconds(0.6, true);  // the quarter turn
    }
    // Taps every tappable wrong tile until it is right, as a player would; the last one ends the round.
    void SolveRound() {
        // The 64 passes are a ceiling: a tile that never comes right fails the test instead of
        // looping for ever.
        for (int guard = 0; guard < 64; ++guard) {
            Tile* wrong = nullptr;
            // There is no break, so the last wrong tile in the list is taken, and the same one
            // comes up again until it is right.
            for (Tile* t : Tiles())
                if (Tappable(t) && !t->IsCorrect()) wrong = t;
            if (!wrong) return;
            TapTile(wrong);
        }
        ADD_FAILURE() << "the round did not end";
    }
    // Every tile rests square: its turn is a whole number of eighth turns (the ring tiles sit at 45).
    void ExpectSquare(const char* when) const {
        for (Tile* t : Tiles()) {
            float z = t->transform()->eulerAngles().z;
            // Distance to the nearest multiple of 45: 135.02 / 45 rounds to 3 and leaves 0.02,
            // which passes; 100 / 45 rounds to 2 and leaves 10, which fails. An angle just under
            // 360 passes too, as 359.98 / 45 rounds to 8.
            float off = std::fabs(z - 45.0f * std::round(z / 45.0f));
            EXPECT_LT(off, 0.05f) << when << ": " << t->gameObject()->name() << " at " << z;
        }
    }
    void WaitForRound(int round) {
        EXPECT_TRUE(StepUntil([&] { return controller()->CurrentRound() == round; }, 300)) << "round " << round;
        StepSeconds(1.1, true);  // the new scramble rests
    }
};

TEST_F(TilePuzzleTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("tile_puzzle_start"));
    // Hidden tiles are left out: only those the player can tap now must start wrong.
    for (Tile* t : Tiles()) EXPECT_FALSE(Tappable(t) && t->IsCorrect()) << "scrambled right";

    SolveRound();
    WaitForRound(1);
    EXPECT_TRUE(TileNamed("5")->gameObject()->activeInHierarchy()) << "the ring's extra tiles joined";
    SolveRound();
    WaitForRound(2);
    EXPECT_TRUE(TileNamed("9")->gameObject()->activeInHierarchy()) << "the second group joined";
    EXPECT_FALSE(game()->IsFinished());
    SolveRound();

    ExpectWin();
    ExpectSquare("at the win");
    EXPECT_TRUE(Screenshot("tile_puzzle_win"));
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(TilePuzzleTest, FourTapsBringATileRoundAgainAndOnlyARightTapEndsTheRound) {
    Open();
    // Solve three of the four, then turn the last one through all its positions.
    std::vector<Tile*> first = {TileNamed("1"), TileNamed("2"), TileNamed("3"), TileNamed("4")};
    for (int i = 0; i < 3; ++i)
        while (!first[i]->IsCorrect()) TapTile(first[i]);
    Tile* last = first[3];
    while (!last->IsCorrect()) {
        EXPECT_EQ(controller()->CurrentRound(), 0);
        TapTile(last);
    }
    // The tap that put it right started the round change at once, before its turn was shown.
    EXPECT_TRUE(StepUntil([&] { return controller()->CurrentRound() == 1; }, 300));
}

TEST_F(TilePuzzleTest, ThreeTapsLeaveARightTileWrongAndTheFourthPutsItBack) {
    Open();
    Tile* tile = TileNamed("1");
    while (!tile->IsCorrect()) TapTile(tile);
    // Each tap is a quarter turn: 90, 180 and 270 degrees away from the right position are wrong,
    // and 360 is right again.
    const bool expected[] = {false, false, false, true};
    for (bool right : expected) {
        TapTile(tile);
        EXPECT_EQ(tile->IsCorrect(), right);
    }
    // Tiles 2 to 4 have not been tapped and are still wrong, so one right tile must not end the
    // round.
    EXPECT_EQ(controller()->CurrentRound(), 0);
}

TEST_F(TilePuzzleTest, TapsThatCannotTurnATile) {
    Open();
    struct Case {
        const char* what;
        Vector3 where;
    } cases[] = {
        {"where a ring tile waits, hidden", {2.0f, 2.0f, 0}},
        {"the empty middle", {0, 0, 0}},
        {"far off every tile", {0, -7.0f, 0}},
    };
    std::vector<engine::Quaternion> before;
    // Taken once, before the first tap, and compared by index in each case, so a turn caused by an
    // earlier tap would still show later.
    for (Tile* t : Tiles()) before.push_back(t->transform()->rotation());
    for (const Case& c : cases) {
        finger.Tap(c.where);
        StepSeconds(0.6, true);
        auto tiles = Tiles();
        for (size_t i = 0; i < tiles.size(); ++i)
            EXPECT_LT(engine::Quaternion::Angle(before[i], tiles[i]->transform()->rotation()), 0.01f)
                << c.what << ": " << tiles[i]->gameObject()->name();
    }
    EXPECT_EQ(controller()->CurrentRound(), 0);
}

TEST_F(TilePuzzleTest, APauseDuringTheRoundChangeHoldsItAndItEndsRightAfterTheResume) {
    Open();
    for (const char* label : {"1", "2", "3"})
        while (!TileNamed(label)->IsCorrect()) TapTile(TileNamed(label));
    Tile* last = TileNamed("4");
    // TapTile is not used because its 0.6 s wait would run on into the round change. IsCorrect
    // gives the outcome straight after the tap, before the turn is shown.
    while (true) {
        finger.Tap(last->transform()->position());
        if (last->IsCorrect()) break;
        StepSeconds(0.6, true);
    }
    StepSeconds(0.3, true);
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Pausing);
    // Tile 1 must not move while paused, so its place now is compared with its place 1.5 s later.
    Vector3 held = TileNamed("1")->transform()->localPosition();
    StepSeconds(1.5);
    EXPECT_EQ(controller()->CurrentRound(), 0) << "the round changed under the pause";
    EXPECT_LT((TileNamed("1")->transform()->localPosition() - held).magnitude(), 1e-4f);

    TapUI(dynamic_cast<SettingPopup*>(panel()->_pausePopup.get())->_closeButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Playing);
    WaitForRound(1);
    // The move held by the pause must still finish at tile 1's full spread place, not where it was
    // stopped.
    EXPECT_LT((TileNamed("1")->transform()->localPosition() - controller()->_step1ExtendPos[0]).magnitude(), 1e-3f);
}

TEST_F(TilePuzzleTest, TapsDuringTheRoundChangeNeverLeaveATileCrooked) {
    Open();
    for (const char* label : {"1", "2", "3"})
        while (!TileNamed(label)->IsCorrect()) TapTile(TileNamed(label));
    Tile* last = TileNamed("4");
    // The loop leaves at once on the right tap, so the wait after it is counted from the start of
    // the round change.
    while (true) {
        finger.Tap(last->transform()->position());
        if (last->IsCorrect()) break;
        StepSeconds(0.6, true);
    }
    // The tile that ended the round turns again as soon as it can, and once more the moment it may.
    StepSeconds(1.35, true);
    finger.Tap(last->transform()->position());
    // These taps come in bursts with no wait for a turn to end, so they can fall while tiles are
    // still moving or turning.
    for (int i = 0; i < 40; ++i) {
        finger.Tap(last->transform()->position());
        for (const char* label : {"5", "6", "7", "8"}) finger.Tap(TileNamed(label)->transform()->position());
    }
    StepSeconds(1.5, true);
    EXPECT_EQ(controller()->CurrentRound(), 1);
    ExpectSquare("after the round change");
}

TEST_F(TilePuzzleTest, TooFewSpreadPlacesAreLoggedAndTheLevelStaysStill) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildTilePuzzleScene();
        engine::FindObjectOfType<TilePuzzleController>(true)->_step1ExtendPos.resize(2);
    }));
    ExpectLog("Level34: _step1ExtendPos holds 2 positions; it needs 4");
    FirstTouch();
    StepSeconds(1.1, true);
    Tile* tile = TileNamed("1");
    // Four quarter turns would take a turning tile through each of its positions; the level must
    // neither change round nor win.
    for (int i = 0; i < 4; ++i) TapTile(tile);
    EXPECT_EQ(controller()->CurrentRound(), 0);
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
