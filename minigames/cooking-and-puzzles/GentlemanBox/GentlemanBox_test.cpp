// The case packed with the finger: every accessory in a slot and each pair of earrings side by side wins
// on that release; pairs split across the row, or a thing left on the table, do not.
#include <string>
#include <vector>

#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/GentlemanBox/GentlemanBoxController.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::GentlemanBox;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;

constexpr int kLevel = 57;

class GentlemanBoxTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    GentlemanBoxController* controller() const {
        return engine::FindObjectOfType<GentlemanBoxController>();
    }
    Item* item(const std::string& name) const {
        for (auto& i : controller()->_items)
            if (i->gameObject()->name() == name) return i.get();
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
    static Vector3 Slot(const char* tray, int index) {
        for (auto* b : engine::FindObjectsOfType<ItemBox>())
            if (b->gameObject()->name() == tray)
                return b->transform()->TransformPoint(b->_slots.at(static_cast<size_t>(index)).position);
        ADD_FAILURE() << "no tray " << tray;
        return {};
    }
    void DragTo(const std::string& name, Vector3 to) {
        finger.Drag(item(name)->transform()->position(), to, 12);
        StepSeconds(0.5, true);
    }
    void PackAccessories() {
        const char* things[] = {"Watch", "Tie", "Cufflinks", "Pen"};
        for (int i = 0; i < 4; ++i) {
            DragTo(things[i], Slot("AccessoryTray", i));
            EXPECT_TRUE(item(things[i])->IsHolded()) << things[i];
        }
    }
};

struct Place {
    const char* earring;
    int slot;  // -1: back onto the table
};

TEST_F(GentlemanBoxTest, PlayedToItsWin) {
    Open();
    Screenshot("gentleman_start");
    PackAccessories();
    const Place earrings[] = {{"EarringB2", 2}, {"EarringA1", 0}, {"EarringB1", 3}, {"EarringA2", 1}};
    for (const Place& p : earrings) {
        EXPECT_FALSE(game()->IsFinished()) << "won before " << p.earring << " was packed";
        DragTo(p.earring, Slot("EarringTray", p.slot));
        EXPECT_EQ(item(p.earring)->CurrentIndex(), p.slot) << p.earring;
    }
    ExpectWin();
    Screenshot("gentleman_win");
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

// The earrings laid out one way, then moved; only the last move may win.
struct Layout {
    const char* name;
    std::vector<Place> first;  // no win after these
    std::vector<Place> fix;    // the last of these wins
};
void PrintTo(const Layout& l, std::ostream* os) {
    *os << l.name;
}

class GentlemanBoxLayouts : public GentlemanBoxTest, public testing::WithParamInterface<Layout> {
protected:
    void Put(const Place& p) {
        DragTo(p.earring, p.slot < 0 ? Vector3{0, -3.9f, 0} : Slot("EarringTray", p.slot));
        EXPECT_EQ(item(p.earring)->IsHolded(), p.slot >= 0) << p.earring;
        if (p.slot >= 0) {
            EXPECT_EQ(item(p.earring)->CurrentIndex(), p.slot) << p.earring;
        }
    }
};

TEST_P(GentlemanBoxLayouts, WinsOnlyWithEveryPairSideBySide) {
    const Layout& l = GetParam();
    Open();
    PackAccessories();
    for (const Place& p : l.first) Put(p);
    for (const Place& p : l.fix) {
        EXPECT_FALSE(game()->IsFinished()) << l.name << ", before " << p.earring << " to " << p.slot;
        Put(p);
    }
    ExpectWin();
    EXPECT_EQ(SavedStars(kLevel), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Earrings, GentlemanBoxLayouts,
    testing::Values(
        // Four slots filled, but each pair a slot apart.
        Layout{"Interleaved",
               {{"EarringA1", 0}, {"EarringA2", 2}, {"EarringB1", 1}, {"EarringB2", 3}},
               {{"EarringB1", 4}, {"EarringA2", 1}}},
        // Pair order across the row does not matter, and a pair may lie reversed.
        Layout{"PairsSwappedAndReversed",
               {{"EarringA1", 5}, {"EarringB1", 1}, {"EarringB2", 0}},
               {{"EarringA2", 4}}},
        // Neighbours by colour but the wrong partners: E1 beside E2.
        Layout{"MixedPartners",
               {{"EarringA1", 0}, {"EarringB1", 1}, {"EarringA2", 3}, {"EarringB2", 4}},
               {{"EarringB1", 2}, {"EarringA2", 1}, {"EarringB1", 3}}},
        // A pair broken up again: taken out of the tray onto the table, then put back.
        Layout{"OneTakenBackOut",
               {{"EarringA1", 0}, {"EarringA2", 1}, {"EarringB1", 2}, {"EarringA2", -1}, {"EarringB2", 3}},
               {{"EarringA2", 1}}}),
    [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

// The pair check needs the accessories packed too: all earrings paired with a thing on the table is no
// win, and the release that packs that thing wins.
TEST_F(GentlemanBoxTest, TheLastAccessoryPackedWins) {
    Open();
    const Place earrings[] = {{"EarringA1", 0}, {"EarringA2", 1}, {"EarringB1", 2}, {"EarringB2", 3}};
    for (const Place& p : earrings) DragTo(p.earring, Slot("EarringTray", p.slot));
    const char* things[] = {"Watch", "Tie", "Cufflinks"};
    for (int i = 0; i < 3; ++i) DragTo(things[i], Slot("AccessoryTray", i));
    // Let go half-way, over the table: back to where it lay, and still no win.
    Vector3 start = item("Pen")->transform()->position();
    finger.Press(start);
    finger.MoveTo({0, -2.6f, 0}, 8);
    finger.Release();
    StepSeconds(0.6, true);
    EXPECT_FALSE(item("Pen")->IsHolded());
    EXPECT_NEAR(item("Pen")->transform()->position().x, start.x, 0.05f);
    EXPECT_FALSE(game()->IsFinished());
    // An earring dropped on the accessory tray is not taken there.
    DragTo("EarringA1", Slot("AccessoryTray", 3));
    EXPECT_FALSE(item("EarringA1")->IsHolded());
    DragTo("EarringA1", Slot("EarringTray", 0));
    EXPECT_FALSE(game()->IsFinished());
    DragTo("Pen", Slot("AccessoryTray", 3));
    ExpectWin();
}

TEST_F(GentlemanBoxTest, AnUnsetAccessoryIsReported) {
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        LevelScene::Create();
        auto* c = engine::GameObject::Create("GentlemanBoxController")->AddComponent<GentlemanBoxController>();
        c->_items.push_back(nullptr);
    }));
    FirstTouch();
    ExpectLog("GentlemanBox: _items[0] is not set");
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
