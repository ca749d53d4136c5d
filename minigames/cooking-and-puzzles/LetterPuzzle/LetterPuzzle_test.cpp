// The letter put together with the finger, once the envelope has thrown its pieces out: every piece in its
// own place wins. The scatter never drops a piece below the table's line, a pause holds it, and a piece
// let go anywhere but its own place stays loose.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/LetterPuzzle/Letter.h"
#include "minigames/cooking-and-puzzles/LetterPuzzle/LetterPuzzleController.h"
#include "tests/support/LevelFixture.h"
#include "ui/SettingPopup.h"

namespace {

using namespace Games::LetterPuzzle;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;

constexpr int kLevel = 59;
const char* const kNames[] = {"PieceT", "PieceH", "PieceA", "PieceN", "PieceK", "PieceS"};

class LetterPuzzleTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    // Until the envelope has gone.
    void WaitForScatter() {
        for (int i = 0; i < 600 && letter()->gameObject()->activeSelf(); ++i) Step();
        ASSERT_FALSE(letter()->gameObject()->activeSelf()) << "the envelope never went away";
    }
    Letter* letter() const { return engine::FindObjectOfType<Letter>(true); }
    LetterPuzzleController* controller() const { return engine::FindObjectOfType<LetterPuzzleController>(); }
    Item* piece(const std::string& name) const {
        for (auto& i : controller()->_items)
            if (i->gameObject()->name() == name) return i.get();
        ADD_FAILURE() << "no piece " << name;
        return nullptr;
    }
    static ItemBox* frame() { return engine::FindObjectOfType<ItemBox>(); }
    static Vector3 Place(int index) {
        return frame()->transform()->TransformPoint(frame()->_slots.at(static_cast<size_t>(index)).position);
    }
    void DragTo(const std::string& name, Vector3 to) {
        finger.Drag(piece(name)->transform()->position(), to, 12);
        StepSeconds(0.5, true);
    }
    // As a player does with a heap: press on a piece, and carry whichever comes up to its own place.
    void PlaceTheOneOnTop(const std::string& name) {
        finger.Press(piece(name)->transform()->position());
        Step();
        int taken = -1;
        for (int i = 0; i < 6; ++i)
            if (piece(kNames[i])->IsSelected()) taken = i;
        ASSERT_GE(taken, 0) << "nothing came up at " << name;
        finger.MoveTo(Place(taken), 12);
        finger.Release();
        StepSeconds(0.5, true);
        EXPECT_TRUE(piece(kNames[taken])->IsHolded()) << kNames[taken];
    }
};

TEST_F(LetterPuzzleTest, PlayedToItsWin) {
    Open();
    Screenshot("letter_start");
    StepSeconds(0.75, true);
    Screenshot("letter_opening");
    WaitForScatter();
    StepSeconds(0.4, true);  // the last flight ends
    Screenshot("letter_scattered");
    for (int round = 0; round < 12; ++round)
        for (const char* name : kNames)
            if (!piece(name)->IsHolded()) {
                EXPECT_FALSE(game()->IsFinished()) << "won before " << name << " was placed";
                PlaceTheOneOnTop(name);
            }
    ExpectWin();
    Screenshot("letter_win");
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

// Whatever the draw, the first piece lands on its own spot and the rest within the circle, none below the
// table's line.
class LetterPuzzleScatter : public LetterPuzzleTest, public testing::WithParamInterface<uint64_t> {};

TEST_P(LetterPuzzleScatter, NoPieceLandsBelowTheTable) {
    Open();
    engine::Random::InitState(GetParam());
    WaitForScatter();
    StepSeconds(0.4, true);  // the last flight ends
    Item* first = piece(kNames[0]);
    EXPECT_LT((first->transform()->position() - letter()->_rootPos).magnitude(), 1e-3f);
    engine::Transform* table = letter()->transform()->parent();
    for (int i = 1; i < 6; ++i) {
        Vector3 p = piece(kNames[i])->transform()->localPosition();
        EXPECT_GE(p.y, 0.0f) << kNames[i];
        EXPECT_LE(Vector3(p.x, p.y, 0).magnitude(), Letter::kScatterRadius + 1e-3f) << kNames[i];
        EXPECT_EQ(piece(kNames[i])->transform()->parent(), table) << kNames[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LetterPuzzleScatter, testing::Values(1u, 7u, 42u, 2024u, 99991u));

// A piece is let go somewhere it does not belong: it stays loose and the level goes on.
struct WrongDrop {
    const char* what;
    int place;       // the place it is dropped on, or -1
    Vector3 offset;  // from that place (or the table's middle)
    bool release;    // false: the finger stops half-way and lets go there
};

TEST_F(LetterPuzzleTest, APieceLetGoAnywhereButItsPlaceStaysLoose) {
    Open();
    WaitForScatter();
    StepSeconds(0.4, true);
    const WrongDrop drops[] = {
        {"on another piece's place", 1, {0, 0, 0}, true},
        {"on the frame between places", 0, {1.0f, 0.9f, 0}, true},
        {"on the table", -1, {1.0f, -6.0f, 0}, true},
        {"half-way to its place", 0, {0, -2.5f, 0}, false},
    };
    for (const WrongDrop& d : drops) {
        Vector3 to = (d.place >= 0 ? Place(d.place) : Vector3{}) + d.offset;
        if (d.release) {
            DragTo(kNames[0], to);
        } else {
            finger.Press(piece(kNames[0])->transform()->position());
            finger.MoveTo(to, 6);
            finger.Release();
            StepSeconds(0.5, true);
        }
        EXPECT_FALSE(piece(kNames[0])->IsHolded()) << d.what;
    }
    DragTo(kNames[0], Place(0));
    EXPECT_TRUE(piece(kNames[0])->IsHolded());
    EXPECT_FALSE(game()->IsFinished());
}

// Touches on the envelope before it has opened pick nothing out of it.
TEST_F(LetterPuzzleTest, PiecesCannotBeTakenOutOfTheClosedEnvelope) {
    Open();
    StepSeconds(0.4, true);  // sliding up
    Vector3 inside = piece(kNames[2])->transform()->position();
    finger.Drag(inside, Place(2), 12);
    StepSeconds(0.5, true);
    EXPECT_FALSE(piece(kNames[2])->IsHolded());
    WaitForScatter();
    StepSeconds(0.4, true);
    DragTo(kNames[2], Place(2));
    EXPECT_TRUE(piece(kNames[2])->IsHolded());
}

TEST_F(LetterPuzzleTest, APauseHoldsTheScatterAndItGoesOnAfterTheResume) {
    Open();
    for (int i = 0; i < 600 && letter()->_closeObj->activeSelf(); ++i) Step();
    ASSERT_FALSE(letter()->_closeObj->activeSelf()) << "the envelope never opened";
    StepSeconds(0.25, true);  // two pieces out, the third on its way
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Pausing);
    std::vector<Vector3> held;
    for (const char* n : kNames) held.push_back(piece(n)->transform()->position());
    StepSeconds(1.5);
    for (int i = 0; i < 6; ++i)
        EXPECT_LT((piece(kNames[i])->transform()->position() - held[static_cast<size_t>(i)]).magnitude(), 1e-4f)
            << kNames[i] << " moved under the pause";
    EXPECT_TRUE(letter()->gameObject()->activeSelf());

    TapUI(dynamic_cast<SettingPopup*>(panel()->_pausePopup.get())->_closeButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Playing);
    WaitForScatter();
    StepSeconds(0.4, true);
    EXPECT_LT((piece(kNames[0])->transform()->position() - letter()->_rootPos).magnitude(), 1e-3f);
    for (int i = 1; i < 6; ++i) EXPECT_GE(piece(kNames[i])->transform()->localPosition().y, 0.0f) << kNames[i];
}

// An envelope with one piece hides the moment that piece is sent off; an unset entry is reported and
// skipped.
TEST_F(LetterPuzzleTest, WithOnePieceTheEnvelopeHidesAtOnceAndAnUnsetPieceIsReported) {
    engine::Ref<engine::Transform> only;
    ASSERT_TRUE(LoadLevel(kLevel, [&only] {
        LevelScene::Create();
        engine::Transform* table = engine::GameObject::Create("Table")->transform();
        auto* letter = engine::GameObject::Create("Letter")->AddComponent<Letter>();
        letter->transform()->SetParent(table, false);
        letter->_hidePos = {0, -8, 0};
        letter->_showPos = {0, 0, 0};
        letter->_showSpeed = 0.2f;
        letter->_hideSpeed = 0.2f;
        letter->transform()->SetLocalPosition(letter->_hidePos);
        auto* piece = engine::CreateShapeObject("Piece", table, {.position = {0, -8, 0},
                                                                  .collider = engine::ShapeCollider::Box});
        piece->gameObject()->AddComponent<engine::FingerSelectable>();
        letter->_items = {nullptr, piece->transform()};
        only = piece->transform();
    }));
    ExpectLog("Level59: Letter._items[0] is not set");
    Letter* l = letter();
    // The slide up, then straight away the slide down: no wait after the only piece.
    StepSeconds(0.2 + 0.2 + 0.1);
    EXPECT_FALSE(l->gameObject()->activeSelf());
    StepSeconds(0.3);
    ASSERT_TRUE(only);
    EXPECT_LT((only->position() - l->_rootPos).magnitude(), 1e-3f);
}

}  // namespace
