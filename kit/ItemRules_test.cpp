// The sorting rules read off real slots: items put into boxes with the kit, then judged.
#include "kit/ItemRules.h"

#include "kit/KitFixture.h"

namespace Games::Common {
namespace {

using engine::Vector3;

class ItemRulesTest : public KitFixture {
protected:
    // Both boxes use the same row, so slot k has the same x in each and differs only in height.
    // The items start loose at y -4, with x at -3, -1 and 1.
    void SetUp() override {
        KitFixture::SetUp();
        const std::vector<Vector3> row = {{-1.5f, 0, 0}, {0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}};
        boxes[0] = MakeBox("Top", {0, 2, 0}, "box", row, {8, 2});
        boxes[1] = MakeBox("Bottom", {0, -1, 0}, "box", row, {8, 2});
        const char* names[] = {"I0", "I1", "I2"};
        for (int i = 0; i < 3; ++i) items.push_back(MakeItem(names[i], {-3.0f + 2.0f * i, -4, 0}, "box", {0, 1, 2, 3}));
        Step();
    }
    // Each item's place as (box, slot); box -1 leaves it loose.
    void Place(const std::vector<std::pair<int, int>>& places) {
        // Items beyond the end of places stay loose too. A failed ASSERT_TRUE returns from Place
        // alone, before Settle, and the calling test still goes on.
        for (size_t i = 0; i < places.size(); ++i) {
            if (places[i].first < 0) continue;
            ASSERT_TRUE(PutInSlot(items[i], boxes[places[i].first], places[i].second));
        }
        Settle();
    }
    ItemBox* boxes[2] = {};
    ItemList items;
};

struct RuleCase {
    const char* name;
    std::vector<std::pair<int, int>> places;
    bool allHolded, run, oneIndex;
};
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemRulesCases : public ItemRulesTest, public testing::WithParamInterface<RuleCase> {};

// Every case checks all three rules, so a change to one rule also shows up in cases named after
// another.
TEST_P(ItemRulesCases, JudgesThePlaces) {
    const RuleCase& c = GetParam();
    Place(c.places);
    EXPECT_EQ(AllHolded(items), c.allHolded);
    EXPECT_EQ(InSlotRun(items, 0, items.size()), c.run);
    EXPECT_EQ(AtOneSlotIndex(items), c.oneIndex);
}

// The failing runs differ in cause: slots 0, 1, 3 break because 3 is not 1 + 1, while the split
// case has slots 0, 1, 2 and breaks only on the box. Where one item is loose, all three rules fail
// whatever the other two do.
INSTANTIATE_TEST_SUITE_P(
    Places, ItemRulesCases,
    testing::Values(RuleCase{"InOrderFromTheFirstSlot", {{0, 0}, {0, 1}, {0, 2}}, true, true, false},
                    RuleCase{"InOrderFurtherAlong", {{1, 1}, {1, 2}, {1, 3}}, true, true, false},
                    RuleCase{"Reversed", {{0, 2}, {0, 1}, {0, 0}}, true, false, false},
                    RuleCase{"AGap", {{0, 0}, {0, 1}, {0, 3}}, true, false, false},
                    RuleCase{"SplitOverTwoBoxes", {{0, 0}, {0, 1}, {1, 2}}, true, false, false},
                    RuleCase{"OneLoose", {{0, 0}, {0, 1}, {-1, 0}}, false, false, false},
                    RuleCase{"TwoAtOneIndexTheThirdNot", {{0, 1}, {1, 1}, {1, 2}}, true, false, false},
                    RuleCase{"OneIndexOverBothBoxes", {{0, 1}, {1, 1}, {-1, 0}}, false, false, false}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(ItemRulesTest, OneIndexHoldsForItemsOnOneShelfPosition) {
    // Two boxes can't give three items one index, so judge the first two.
    Place({{0, 2}, {1, 2}});
    EXPECT_TRUE(AtOneSlotIndex(ItemList{items[0], items[1]}));
    EXPECT_TRUE(InSlotRun(items, 1, 1)) << "an empty range holds";
    EXPECT_TRUE(InSlotRun(items, 0, 1)) << "one held item is a run";
}

TEST_F(ItemRulesTest, AnUnsetEntryIsNeverHeldAndIsLogged) {
    ItemList withHole = {items[0], nullptr};
    // The one real entry is held, so the failures below can come only from the null at index 1.
    Place({{0, 0}});
    EXPECT_FALSE(AllHolded(withHole));
    EXPECT_FALSE(InSlotRun(withHole, 0, 2));
    EXPECT_FALSE(CheckItemList("Level 9", "_things", withHole));
    ExpectLog("Level 9: _things[1] is not set");
    EXPECT_FALSE(CheckItemList("Level 9", "_things", {}));
    ExpectLog("Level 9: _things is empty");
}

TEST_F(ItemRulesTest, ListenersHearEveryItemUntilCleared) {
    ItemListeners listeners;
    int holded = 0, released = 0;
    listeners.OnHolded(items, nullptr, [&](const SlotData&) { ++holded; });
    // The handler runs for picks and releases alike; only a false value, the release, is counted.
    listeners.OnSelected(items, nullptr, [&](bool selected) { released += selected ? 0 : 1; });
    DragItemTo(items[0], boxes[0]->transform()->TransformPoint(boxes[0]->_slots[0].position));
    Settle();
    EXPECT_EQ(holded, 1);
    EXPECT_EQ(released, 1);
    // The second drag does place its item, as the last check shows, so unchanged counters mean the
    // handlers are gone and not that nothing happened.
    listeners.Clear();
    DragItemTo(items[1], boxes[0]->transform()->TransformPoint(boxes[0]->_slots[1].position));
    Settle();
    EXPECT_EQ(holded, 1);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(items[1]->IsHolded());
}

}  // namespace
}  // namespace Games::Common
