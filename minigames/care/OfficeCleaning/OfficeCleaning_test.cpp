// The office desk tidied with the finger: every object to its place and both rows of books in order wins
// half a second after the last release; a book out of order or an object left loose does not win, and
// nothing can be picked up while the win is on its way.
#include <algorithm>
#include <string>
#include <vector>

#include "kit/ItemBox.h"
#include "minigames/care/OfficeCleaning/OfficeCleaningController.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::OfficeCleaning;
using engine::Vector3;
using Games::Common::Item;

class OfficeCleaningTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(26));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    OfficeCleaningController* controller() const { return engine::FindObjectOfType<OfficeCleaningController>(); }
    Item* item(const char* name) const {
        for (auto& i : controller()->_items)
            if (i->gameObject()->name() == name) return i.get();
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
    // World position of a slot, taken from the box's local slot data so the moves follow the
    // scene's layout. An index past the slots throws from at().
    static Vector3 Slot(const char* box, int index) {
        for (auto* b : engine::FindObjectsOfType<Games::Common::ItemBox>())
            if (b->gameObject()->name() == box)
                return b->transform()->TransformPoint(b->_slots.at(static_cast<size_t>(index)).position);
        ADD_FAILURE() << "no box " << box;
        return {};
    }
    // The default 0.6 s outlasts the half-second win delay, so a win set off too early by one move
    // has already shown when the next begins.
    void DragTo(const char* name, Vector3 to, double settle = 0.6) {
        finger.Drag(item(name)->transform()->position(), to, 12);
        StepSeconds(settle, true);
    }
};

// A null box stands for a drop on the bare desk, where the slot is unused.
struct Move {
    const char* item;
    const char* box;
    int slot;
};
// The solved desk: a book's number less one is its slot. The mug comes last, which the pick-up
// test relies on through kTidy[7].
const Move kTidy[] = {{"LyingBook1", "Rack", 0},    {"LyingBook2", "Rack", 1},    {"LyingBook3", "Rack", 2},
                      {"StandingBook1", "Shelf", 0}, {"StandingBook2", "Shelf", 1}, {"StandingBook3", "Shelf", 2},
                      {"Pen", "PenCup", 0},          {"Mug", "Coaster", 0}};

TEST_F(OfficeCleaningTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("office_cleaning_start"));
    // Ties the table to the scene: an item without a move here would stay loose and keep the desk
    // from being won.
    ASSERT_EQ(controller()->_items.size(), std::size(kTidy));
    for (const Move& m : kTidy) {
        // Asked before each drag, the last included, so seven placed objects out of eight must not
        // be enough.
        EXPECT_FALSE(game()->IsFinished()) << "won with " << m.item << " still loose";
        DragTo(m.item, Slot(m.box, m.slot));
        EXPECT_TRUE(item(m.item)->IsHolded()) << m.item;
    }
    ExpectWin();
    EXPECT_EQ(SavedStars(26), 3);
    ASSERT_TRUE(StepUntilResult());
    StepSeconds(2.0);
    EXPECT_TRUE(Screenshot("office_cleaning_result"));
    ExpectNoErrors();
}

// Low on the desk, which ends at y = -8.8, and well below the lowest place, so no box lies under
// the drop.
const Vector3 kBareDesk{3.5f, -8.0f, 0};

// Everything placed but one thing wrong: no win; putting that right wins on that very release.
TEST_F(OfficeCleaningTest, NoWinUntilEveryBookIsInOrder) {
    // One mending move is enough for swapped books because their boxes swap: StandingBook1 dropped
    // on slot 0 sends StandingBook3 from there to slot 2.
    struct Case {
        const char* what;
        std::vector<Move> wrong;  // after the tidy moves
        std::vector<Move> mend;
    } cases[] = {
        {"two standing books swapped",
         {{"StandingBook1", "Shelf", 2}, {"StandingBook3", "Shelf", 0}},
         {{"StandingBook1", "Shelf", 0}}},
        {"two lying books swapped",
         {{"LyingBook2", "Rack", 2}, {"LyingBook3", "Rack", 1}},
         {{"LyingBook2", "Rack", 1}}},
        {"the mug dropped outside every place",
         {{"Mug", nullptr, 0}},
         {{"Mug", "Coaster", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        // The tidy moves, with the wrong ones in place of theirs (no box: dropped on the bare desk).
        for (const Move& m : kTidy) {
            auto w = std::find_if(c.wrong.begin(), c.wrong.end(),
                                  [&](const Move& x) { return std::string(x.item) == m.item; });
            const Move& move = w != c.wrong.end() ? *w : m;
            DragTo(move.item, move.box ? Slot(move.box, move.slot) : kBareDesk);
        }
        // Twice the win delay, so a win wrongly on its way would have landed by now.
        StepSeconds(1.0, true);
        EXPECT_FALSE(game()->IsFinished());
        for (size_t i = 0; i < c.mend.size(); ++i) {
            const Move& m = c.mend[i];
            DragTo(m.item, m.box ? Slot(m.box, m.slot) : kBareDesk, 0.3);
            EXPECT_EQ(item(m.item)->IsHolded(), m.box != nullptr) << m.item;
            if (i + 1 < c.mend.size()) {
                StepSeconds(0.6, true);
                EXPECT_FALSE(game()->IsFinished()) << "won before the last mending move";
            }
        }
        // With the 0.3 s settle above this makes 1.0 s since the release, past the 0.5 s delay.
        StepSeconds(0.7, true);
        EXPECT_TRUE(game()->IsFinished()) << "the mending release did not win";
        ExpectWin();
        ExpectNoErrors();
    }
}

TEST_F(OfficeCleaningTest, NothingCanBePickedUpWhileTheWinIsOnItsWay) {
    Open();
    // The mug's shorter settle stops the clock 0.35 s after the last release, inside the 0.5 s
    // wait, so the press below comes while the win is still pending.
    for (const Move& m : kTidy) DragTo(m.item, Slot(m.box, m.slot), m.item == kTidy[7].item ? 0.35 : 0.6);
    ASSERT_FALSE(game()->IsFinished()) << "the win waits half a second";
    Item* mug = item("Mug");
    const Vector3 at = mug->transform()->position();
    finger.Press(at);
    finger.MoveTo(Vector3{0, -6, 0}, 6);
    EXPECT_FALSE(mug->IsSelected());
    EXPECT_NEAR(Vector3::Distance(mug->transform()->position(), at), 0, 1e-3);
    finger.Release();
    // Added to the 0.35 s above, this carries the clock past the half second.
    StepSeconds(0.4, true);
    ExpectWin();
    EXPECT_TRUE(mug->IsHolded());
    ExpectNoErrors();
}

}  // namespace
