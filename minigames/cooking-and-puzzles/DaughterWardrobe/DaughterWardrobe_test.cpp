// The wardrobe tidied with the finger: cabinets opened with a tap, the grey clothes on one shelf position
// and the orange ones on one; a closed cabinet refuses clothes, a full one ignores the tap.
#include <cstdlib>
#include <string>

#include "engine/render/RenderSystem.h"
#include "minigames/cooking-and-puzzles/DaughterWardrobe/CabinetBox.h"
#include "minigames/cooking-and-puzzles/DaughterWardrobe/DaughterWardrobeController.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::DaughterWardrobe;
using engine::Vector3;
using Games::Common::Item;

constexpr int kLevel = 39;

// Looks cabinets and clothes up by object name at each use and keeps no pointers between steps;
// the names must match those given in the scene builder.
class DaughterWardrobeTest : public testing_support::LevelFixture {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so the test body still
    // runs on after a failed load.
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    DaughterWardrobeController* controller() const {
        return engine::FindObjectOfType<DaughterWardrobeController>();
    }
    // An unknown name is recorded as a failure and gives null. The helpers below use the result
    // directly, so they need a name that exists.
    Item* item(const std::string& name) const {
        for (auto& i : controller()->_items)
            if (i->gameObject()->name() == name) return i.get();
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
    static CabinetBox* Cabinet(const std::string& name) {
        for (auto* b : engine::FindObjectsOfType<CabinetBox>())
            if (b->gameObject()->name() == name) return b;
        ADD_FAILURE() << "no cabinet " << name;
        return nullptr;
    }
    // Slot positions are local to the cabinet, while the finger works in world space. Slot 0 of
    // RightCabinet is {0, 2.6} from a cabinet at {2.6, 1.3}, which gives {2.6, 3.9}. An index past
    // the last slot throws from at().
    static Vector3 Slot(const std::string& cabinet, int index) {
        CabinetBox* b = Cabinet(cabinet);
        return b->transform()->TransformPoint(b->_slots.at(static_cast<size_t>(index)).position);
    }
    // A tap on the cabinet's frame, beside its shelves, clear of the clothes.
    void TapCabinet(const std::string& name) {
        // The cabinet reaches 2.4 to the side and 4.2 up from its centre, so this point is inside
        // it. A piece on the top shelf reaches only 0.9 to the side and 3.5 up, so it cannot take
        // the tap.
        finger.Tap(Cabinet(name)->transform()->position() + Vector3{-2.1f, 3.9f, 0});
        Step();
    }
    void DragTo(const std::string& name, Vector3 to) {
        finger.Drag(item(name)->transform()->position(), to, 12);
        // Leaves time for the piece to settle in a slot or return to the floor before the test
        // looks at it.
        StepSeconds(0.6, true);
    }
};

struct Move {
    const char* item;
    const char* cabinet;
    int slot;
};
// Grey on the top shelves, orange on the middle ones, the dress wherever.
const Move kTidy[] = {{"GreyShirt", "LeftCabinet", 0},
                      {"GreyPants", "RightCabinet", 0},
                      {"OrangeTop", "RightCabinet", 1},
                      {"OrangeSkirt", "LeftCabinet", 1},
                      {"PinkDress", "LeftCabinet", 2}};

TEST_F(DaughterWardrobeTest, PlayedToItsWin) {
    Open();
    Screenshot("wardrobe_start");
    EXPECT_TRUE(Cabinet("LeftCabinet")->IsClosed());
    TapCabinet("LeftCabinet");
    TapCabinet("RightCabinet");
    EXPECT_FALSE(Cabinet("LeftCabinet")->IsClosed());
    EXPECT_FALSE(Cabinet("RightCabinet")->IsClosed());
    // Checking before each move shows that the win waits for the last piece, even though both
    // colours are already in place when only the dress is left.
    for (const Move& m : kTidy) {
        EXPECT_FALSE(game()->IsFinished()) << "won before " << m.item << " was put away";
        DragTo(m.item, Slot(m.cabinet, m.slot));
        EXPECT_TRUE(item(m.item)->IsHolded()) << m.item;
    }
    // The dress takes the third and last slot of LeftCabinet, after the shirt in slot 0 and the
    // skirt in slot 1.
    EXPECT_TRUE(Cabinet("LeftCabinet")->IsClosed()) << "closed by the piece that filled it";
    ExpectWin();
    Screenshot("wardrobe_win");
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

// Where a piece can be let go without being put away: it goes back to the floor.
TEST_F(DaughterWardrobeTest, AShirtLetGoWhereNothingTakesItGoesBackToTheFloor) {
    Open();
    // Only the right cabinet is opened; the first case needs the left one still closed.
    TapCabinet("RightCabinet");
    struct Case {
        const char* where;
        std::function<void()> move;
    } cases[] = {
        {"onto the closed cabinet", [&] { DragTo("GreyShirt", Slot("LeftCabinet", 0)); }},
        {"between the cabinets and the floor",
         [&] {
             DragTo("GreyShirt", {0, -3.6f, 0});
         }},
        {"half-way up, released",
         [&] {
             // Cabinets end at y -2.9, their centre 1.3 less half of 8.4. Letting go at -4.0 here,
             // or at -3.6 in the case above, is therefore below both.
             finger.Press(item("GreyShirt")->transform()->position());
             finger.MoveTo(Vector3{0.5f, -4.0f, 0}, 5);
             finger.Release();
             StepSeconds(0.6, true);
         }},
    };
    // Read once before the cases. Each case ends with the shirt checked to be back here, so the
    // next one starts from the same place.
    const Vector3 start = item("GreyShirt")->transform()->position();
    for (const Case& c : cases) {
        c.move();
        EXPECT_FALSE(item("GreyShirt")->IsHolded()) << c.where;
        Vector3 at = item("GreyShirt")->transform()->position();
        EXPECT_NEAR(at.x, start.x, 0.01f) << c.where;
        EXPECT_NEAR(at.y, start.y, 0.01f) << c.where;
    }
    EXPECT_TRUE(Cabinet("LeftCabinet")->IsClosed()) << "a refused drop does not open it";
}

// Both orange pieces are at index 1 and all five are put away, so the pants at index 2 against the
// shirt at 0 are the one thing that holds back the win.
TEST_F(DaughterWardrobeTest, OneGreyPieceOnAnotherShelfPositionDoesNotWinUntilMoved) {
    Open();
    TapCabinet("LeftCabinet");
    TapCabinet("RightCabinet");
    const Move wrong[] = {{"GreyShirt", "LeftCabinet", 0},
                          {"GreyPants", "RightCabinet", 2},
                          {"OrangeTop", "RightCabinet", 1},
                          {"OrangeSkirt", "LeftCabinet", 1},
                          {"PinkDress", "LeftCabinet", 2}};
    for (const Move& m : wrong) DragTo(m.item, Slot(m.cabinet, m.slot));
    StepSeconds(0.5, true);
    EXPECT_TRUE(controller()->_items.size() == 5 && game() && !game()->IsFinished());
    // Within its cabinet it keeps its shelf: it comes out onto the floor and goes up again.
    DragTo("GreyPants", Slot("RightCabinet", 0));
    // The drag to slot 0 of the cabinet the pants are already in must not count as a move, or the
    // level would be won here.
    EXPECT_FALSE(game()->IsFinished());
    DragTo("GreyPants", {0, -6.2f, 0});
    EXPECT_FALSE(item("GreyPants")->IsHolded());
    // RightCabinet held just the pants and the top, so it did not fill up and close, and it takes
    // the pants again without another tap.
    DragTo("GreyPants", Slot("RightCabinet", 0));
    ExpectWin();
}

TEST_F(DaughterWardrobeTest, ATapOpensAndClosesACabinetButNotAFullOne) {
    Open();
    TapCabinet("LeftCabinet");
    EXPECT_FALSE(Cabinet("LeftCabinet")->IsClosed());
    TapCabinet("LeftCabinet");
    EXPECT_TRUE(Cabinet("LeftCabinet")->IsClosed());
    // The two taps before this left the cabinet closed; it must be open again to take the three
    // pieces.
    TapCabinet("LeftCabinet");
    for (const Move& m : {Move{"GreyShirt", "LeftCabinet", 0}, Move{"PinkDress", "LeftCabinet", 1},
                          Move{"OrangeTop", "LeftCabinet", 2}})
        DragTo(m.item, Slot(m.cabinet, m.slot));
    ASSERT_TRUE(Cabinet("LeftCabinet")->IsFull());
    ASSERT_TRUE(Cabinet("LeftCabinet")->IsClosed());
    TapCabinet("LeftCabinet");
    EXPECT_TRUE(Cabinet("LeftCabinet")->IsClosed()) << "a full cabinet ignores the tap";
    // A piece taken out of the full cabinet lets the tap open it again.
    DragTo("OrangeTop", {0, -6.2f, 0});
    // The cabinet is still closed but no longer full. Had taking the piece out opened it by
    // itself, this tap would close it and the next check would fail.
    TapCabinet("LeftCabinet");
    EXPECT_FALSE(Cabinet("LeftCabinet")->IsClosed());
    EXPECT_FALSE(game()->IsFinished());
}

// Loads a bare scene in place of the real one, with a null entry in one colour list and nothing in
// the other, to cover both kinds of report from the controller's Start.
TEST_F(DaughterWardrobeTest, AnUnsetListEntryIsReported) {
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        LevelScene::Create();
        auto* c = engine::GameObject::Create("DaughterWardrobeController")
                      ->AddComponent<DaughterWardrobeController>();
        c->_items.push_back(nullptr);
        c->_greyConcepts.push_back(nullptr);
    }));
    FirstTouch();
    ExpectLog("DaughterWardrobe: _greyConcepts[0] is not set");
    ExpectLog("DaughterWardrobe: _orangeConcepts is empty");
    // A null piece must not pass for one that has been put away.
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
