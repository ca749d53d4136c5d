// The kitchen sorted with the finger: cups 1-2-3 along one shelf and jars 1-2-3-4 along the other win on
// the placement that completes them; a reversed or gapped half does not; a thing let go in the air falls
// onto the counter and can be picked up again.
#include <cstdlib>
#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/KitchenSorting/KitchenSortingController.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::KitchenSorting;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;

constexpr int kLevel = 37;

class KitchenSortingTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
        // A thing starts with its centre at -5.2 and rests at -5.3, so it drops a little before it
        // is still.
        StepSeconds(1.0, true);  // the things settle on the counter
    }
    KitchenSortingController* controller() const {
        return engine::FindObjectOfType<KitchenSortingController>();
    }
    // Adds a test failure and returns null for an unknown name; callers use the result unchecked,
    // so names must match the scene's.
    Item* item(const std::string& name) const {
        for (auto& i : controller()->_kitchenItems)
            if (i->gameObject()->name() == name) return i.get();
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
    // The shelf is found by its object's name, because both boxes share the id "Shelf". The slot
    // is stored local to the shelf and returned in world space, ready for the finger.
    static Vector3 Slot(const char* shelf, int index) {
        for (auto* b : engine::FindObjectsOfType<ItemBox>())
            if (b->gameObject()->name() == shelf)
                return b->transform()->TransformPoint(b->_slots.at(static_cast<size_t>(index)).position);
        ADD_FAILURE() << "no shelf " << shelf;
        return {};
    }
    // The start is read from the thing's present position, so this works from the counter and from
    // a shelf alike. The wait afterwards gives the placement time to finish before anything is
    // checked.
    void DragTo(const std::string& name, Vector3 to) {
        finger.Drag(item(name)->transform()->position(), to, 12);
        StepSeconds(0.6, true);
    }
};

struct Move {
    const char* item;
    const char* shelf;
    int slot;
};
// Slots here are the leftmost choice; the win test adds one to each.
const Move kCups[] = {{"Cup1", "TopShelf", 0}, {"Cup2", "TopShelf", 1}, {"Cup3", "TopShelf", 2}};
const Move kJars[] = {
    {"Jar1", "LowShelf", 0}, {"Jar2", "LowShelf", 1}, {"Jar3", "LowShelf", 2}, {"Jar4", "LowShelf", 3}};

TEST_F(KitchenSortingTest, PlayedToItsWin) {
    Open();
    Screenshot("kitchen_start");
    // The jars go up first, so the win can come only from the last cup.
    for (const Move& m : kJars) DragTo(m.item, Slot(m.shelf, m.slot));
    // The cups a slot further along: a half may start anywhere on its shelf.
    for (const Move& m : kCups) {
        EXPECT_FALSE(game()->IsFinished()) << "won before " << m.item << " was put up";
        // Cups 1, 2 and 3 go to slots 1, 2 and 3, the last of the shelf's four, leaving slot 0
        // empty.
        DragTo(m.item, Slot(m.shelf, m.slot + 1));
        EXPECT_TRUE(item(m.item)->IsHolded()) << m.item;
    }
    ExpectWin();
    Screenshot("kitchen_win");
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

TEST_F(KitchenSortingTest, TheWallsAndCounterStandAtTheScreensEdges) {
    Open();
    EXPECT_NEAR(controller()->_left->position().x, -5.4f, 0.01f);
    EXPECT_NEAR(controller()->_right->position().x, 5.4f, 0.01f);
    // The screen's bottom is at -9.6 and the floor point three above it, at -6.6; the counter is
    // one thick, so its top is at -6.1.
    EXPECT_NEAR(controller()->_bottom->position().y, -9.6f + 3, 0.01f);
}

// Every half must be in order, in one box, without gaps; put right, the last placement wins. A move to
// slot -1 takes the thing off onto the counter.
struct Arrangement {
    const char* name;
    std::vector<Move> cups;  // the jars stand in order on the low shelf
    std::vector<Move> fix;   // the moves that put it right
};
// GoogleTest finds this by its name and signature, and prints the arrangement's name in messages
// instead of the struct's raw bytes.
void PrintTo(const Arrangement& a, std::ostream* os) {
    *os << a.name;
}

class KitchenSortingArrangements : public KitchenSortingTest,
                                   public testing::WithParamInterface<Arrangement> {
protected:
    void Put(const Move& m) {
        // The low shelf's lower edge is at 0.6 - 1.3 = -0.7, so a release at -3.5 is clear of both
        // shelves and above the counter.
        DragTo(m.item, m.slot < 0 ? Vector3{-4.2f, -3.5f, 0} : Slot(m.shelf, m.slot));
        // The extra second lets the thing land before the next move looks up where it is.
        if (m.slot < 0) StepSeconds(1.0, true);
        EXPECT_EQ(item(m.item)->IsHolded(), m.slot >= 0) << m.item;
    }
};

// The jars are already right, so the cups alone decide. The check runs before each fixing move,
// which covers the starting arrangement and every step between; the win may come only after the
// last move.
TEST_P(KitchenSortingArrangements, DoesNotWinUntilPutRight) {
    const Arrangement& a = GetParam();
    Open();
    for (const Move& m : kJars) DragTo(m.item, Slot(m.shelf, m.slot));
    for (const Move& m : a.cups) Put(m);
    for (const Move& m : a.fix) {
        // Waiting first gives a wrongly declared win time to show before the check.
        StepSeconds(0.5, true);
        EXPECT_FALSE(game()->IsFinished()) << a.name << ", before " << m.item << " to " << m.slot;
        Put(m);
    }
    ExpectWin();
}

// In the reversed case Cup1 and Cup3 both come off before either goes back, since each one's
// target slot is held by the other; Cup2 stays in the middle. The gapped case leaves slot 2 empty
// between Cup2 and Cup3. The last case fills slots 1 to 3 and so needs no removal. The names
// become part of the test names, where GoogleTest accepts no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cups, KitchenSortingArrangements,
    testing::Values(
        Arrangement{"Reversed",
                    {{"Cup3", "TopShelf", 0}, {"Cup2", "TopShelf", 1}, {"Cup1", "TopShelf", 2}},
                    {{"Cup1", "", -1}, {"Cup3", "", -1}, {"Cup1", "TopShelf", 0}, {"Cup3", "TopShelf", 2}}},
        Arrangement{"WithAGap",
                    {{"Cup1", "TopShelf", 0}, {"Cup2", "TopShelf", 1}, {"Cup3", "TopShelf", 3}},
                    {{"Cup3", "", -1}, {"Cup3", "TopShelf", 2}}},
        Arrangement{"OneCupOnTheCounter",
                    {{"Cup1", "TopShelf", 1}, {"Cup2", "TopShelf", 2}},
                    {{"Cup3", "TopShelf", 3}}}),
    [](const testing::TestParamInfo<Arrangement>& info) { return std::string(info.param.name); });

TEST_F(KitchenSortingTest, AThingLetGoOffTheShelvesFallsOntoTheCounterAndCanBeTakenAgain) {
    Open();
    struct Case {
        const char* where;
        Vector3 to;
    } cases[] = {{"in the air between the shelves", {-4.2f, 2.4f, 0}},
                 {"high against the wall", {-4.7f, 6.0f, 0}}};
    // The second round picks the cup up from where the first one dropped it, so it also shows that
    // a fallen thing can be taken again.
    for (const Case& c : cases) {
        // Released half-way, in the open.
        finger.Press(item("Cup2")->transform()->position());
        // The gap between the shelves runs from 1.9 to 2.9, so 2.4 is in its middle; 6.0 is above
        // the top shelf's upper edge at 5.5.
        finger.MoveTo(c.to, 12);
        EXPECT_TRUE(item("Cup2")->GetComponent<engine::Rigidbody2D>()->isKinematic()) << "carried";
        finger.Release();
        StepSeconds(2.0, true);
        Item* cup = item("Cup2");
        EXPECT_FALSE(cup->IsHolded()) << c.where;
        EXPECT_FALSE(cup->GetComponent<engine::Rigidbody2D>()->isKinematic()) << c.where;
        // The counter's top plus half the cup's height of 1.6 gives a centre at -5.3.
        EXPECT_NEAR(cup->transform()->position().y, -6.1f + 0.8f, 0.2f)
            << "rests on the counter, " << c.where;
        EXPECT_NEAR(cup->transform()->position().x, -4.2f, 0.5f) << c.where;
        // The wall is one thick around -5.4, so its inner face is at -4.9. The cup's half width is
        // 0.6; 0.55 leaves room for a slight overlap at the contact.
        EXPECT_GT(cup->transform()->position().x, -4.9f + 0.55f) << "inside the wall, " << c.where;
    }
    DragTo("Cup2", Slot("TopShelf", 1));
    EXPECT_TRUE(item("Cup2")->IsHolded());
    // One cup is up and the other six things are still on the counter.
    EXPECT_FALSE(game()->IsFinished());
}

TEST_F(KitchenSortingTest, AnUnsetThingIsReported) {
    // This scene has a controller but no walls or floor; Start skips those that are unset, so the
    // null entry is the only thing wrong in the list check.
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        LevelScene::Create();
        auto* c =
            engine::GameObject::Create("KitchenSortingController")->AddComponent<KitchenSortingController>();
        c->_kitchenItems.push_back(nullptr);
    }));
    FirstTouch();
    ExpectLog("KitchenSorting: _kitchenItems[0] is not set");
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
