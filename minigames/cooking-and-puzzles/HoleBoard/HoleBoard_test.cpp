// The peg board played with the finger: every peg into its own hole wins; the hole hints fade in while a
// peg is held and out on its release; a peg dropped anywhere but its own hole stays loose.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/HoleBoard/HoleBoardController.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::HoleBoard;
using engine::Vector3;
using Games::Common::Item;

constexpr int kLevelId = 63;
// Each name is both the peg's object name and the id of its hole's box. The last one, "Bar", is
// the peg that the final test holds back.
const char* const kPegs[] = {"Circle", "Square", "Triangle", "Hexagon", "Diamond", "Bar"};

class HoleBoardTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
        ASSERT_NE(controller(), nullptr);
    }
    HoleBoardController* controller() const { return engine::FindObjectOfType<HoleBoardController>(); }
    // Searches the controller's own list, so a peg that lies in the scene but was never handed to
    // the controller counts as missing.
    Item* Peg(const std::string& name) const {
        for (auto& i : controller()->_items)
            if (i->gameObject()->name() == name) return i.get();
        ADD_FAILURE() << "no peg " << name;
        return nullptr;
    }
    // Matched by box id because the hole's object has a longer name: the box with id "Circle" sits
    // on "HoleCircle".
    static Vector3 Hole(const std::string& peg) {
        for (auto* box : engine::FindObjectsOfType<Games::Common::ItemBox>())
            if (box->id == peg) return box->transform()->position();
        ADD_FAILURE() << "no hole for " << peg;
        return {};
    }
    void DragTo(Item* peg, Vector3 to) {
        finger.Drag(peg->transform()->position(), to, 12);
        // The hints need 0.25 s to fade, so they are fully out before the caller checks them.
        StepSeconds(0.6, true);  // it settles and the hints fade out
    }
    std::vector<engine::SpriteRenderer*> Hints() const {
        std::vector<engine::SpriteRenderer*> hints;
        for (auto& r : controller()->_hintRenderers) hints.push_back(r.get());
        return hints;
    }
    // Looks at both the active flag and the alpha, since a hint left switched on at alpha 0 would
    // look right on screen and still be wrong.
    void ExpectHints(bool shown, float alpha, const char* when) {
        for (auto* r : Hints()) {
            EXPECT_EQ(r->gameObject()->activeSelf(), shown) << when << ": " << r->gameObject()->name();
            EXPECT_NEAR(r->color.a, alpha, 1e-3f) << when << ": " << r->gameObject()->name();
        }
    }
};

TEST_F(HoleBoardTest, PlayedToItsWin) {
    ASSERT_TRUE(LoadLevel(kLevelId));
    FirstTouch();
    // The loop below wins only if the names cover all of the controller's pegs.
    ASSERT_EQ(controller()->_items.size(), std::size(kPegs));
    ExpectHints(false, 0, "at load");
    Screenshot("hole_board_start");
    for (const char* name : kPegs) {
        // Checked before each drag, so even with five of the six pegs in, the game must still be
        // running.
        EXPECT_FALSE(game()->IsFinished()) << "won with " << name << " still loose";
        DragTo(Peg(name), Hole(name));
        EXPECT_TRUE(Peg(name)->IsHolded()) << name;
    }
    Screenshot("hole_board_win");
    ExpectWin();
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(HoleBoardTest, APegDroppedAnywhereButItsHoleStaysLoose) {
    Open();
    // The holes lie 3 apart, so 1.5 to the right of the circle's hole is halfway to the square's.
    // The board's top edge is at 5.9, which puts 6.5 just beyond it.
    struct Case {
        const char* where;
        Vector3 to;
    } cases[] = {{"on the bare table", {0, -1.0f - 4.0f, 0}},
                 {"on the board between the holes", Hole("Circle") + Vector3{1.5f, 0, 0}},
                 {"in another shape's hole", Hole("Square")},
                 {"off the top of the board", {0, 6.5f, 0}}};
    Item* circle = Peg("Circle");
    for (const Case& c : cases) {
        // The circle is not put back between cases; each drag starts where the last one left it.
        DragTo(circle, c.to);
        EXPECT_FALSE(circle->IsHolded()) << c.where;
        ExpectHints(false, 0, c.where);
    }
    EXPECT_FALSE(game()->IsFinished());
}

TEST_F(HoleBoardTest, TheHintsFadeInWhileHeldAndOutOnRelease) {
    Open();
    Item* bar = Peg("Bar");
    finger.Press(bar->transform()->position());
    // The hints are switched on at the pick-up itself; only their alpha takes time to rise.
    for (auto* r : Hints()) EXPECT_TRUE(r->gameObject()->activeSelf()) << "shown at the pick-up";
    StepSeconds(0.3, true);
    ExpectHints(true, 1, "held");
    finger.Release();
    // Short enough to land inside the fade-out, when the alpha has begun to fall but the hide at
    // its end has not run.
    Step(5);
    for (auto* r : Hints()) {
        EXPECT_TRUE(r->gameObject()->activeSelf()) << "still fading";
        EXPECT_LT(r->color.a, 1.0f);
    }
    StepSeconds(0.3, true);
    ExpectHints(false, 0, "released");
}

TEST_F(HoleBoardTest, APickUpDuringTheFadeOutRestartsTheHintsAndKeepsThem) {
    Open();
    Item* bar = Peg("Bar");
    finger.Press(bar->transform()->position());
    StepSeconds(0.3, true);
    finger.Release();
    Step(2);  // part-way out
    const float halfway = Hints()[0]->color.a;
    // The old alpha must be clearly above the 0.2 limit used below, or a fade-in that carried on
    // from it could pass for a restart.
    ASSERT_GT(halfway, 0.3f);
    finger.Press(bar->transform()->position());
    for (auto* r : Hints()) {
        EXPECT_TRUE(r->gameObject()->activeSelf());
        EXPECT_LT(r->color.a, 0.2f) << "restarted from clear, not from " << halfway;
    }
    // If the killed fade-out could still finish, its hide would switch the hints off within this
    // time.
    StepSeconds(0.5, true);  // past the end the killed fade-out would have had
    ExpectHints(true, 1, "held again");
    finger.Release();
    StepSeconds(0.4, true);
    ExpectHints(false, 0, "released again");
}

TEST_F(HoleBoardTest, TheLastPegInFadesTheHintsOutAndWins) {
    Open();
    // The loop stops one short, which leaves the last peg loose.
    for (size_t i = 0; i + 1 < std::size(kPegs); ++i) DragTo(Peg(kPegs[i]), Hole(kPegs[i]));
    EXPECT_FALSE(game()->IsFinished());
    Item* last = Peg(kPegs[std::size(kPegs) - 1]);
    finger.Press(last->transform()->position());
    finger.MoveTo(Hole(last->gameObject()->name()), 12);
    StepSeconds(0.3, true);
    finger.Release();
    EXPECT_TRUE(last->IsHolded());
    // Nothing is stepped between the release and this check, so the win may not wait for the hints
    // to fade.
    EXPECT_TRUE(game()->IsFinished()) << "won on the release";
    // The fade-out has to run to its end even though the game is already won.
    StepSeconds(0.4, true);
    ExpectHints(false, 0, "after the last peg");
    ExpectWin();
    EXPECT_EQ(SavedStars(kLevelId), 3);
}

}  // namespace
