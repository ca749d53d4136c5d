// Slot boxes: which slot a dropped item gets under each rule, played with the finger.
#include <functional>

#include "kit/CloseableBox.h"
#include "kit/KitFixture.h"

namespace Games::Common {
namespace {

using engine::Vector3;

// A row of three slots along the box's x axis; the box sits at the origin.
const std::vector<Vector3> kRow = {{-1.5f, 0, 0}, {0, 0, 0}, {1.5f, 0, 0}};
// Well below the slot row, so a loose item starts away from every slot position in kRow and only a
// drag brings it there.
constexpr Vector3 kLooseStart{0, -3.5f, 0};

// One row of the rule table: the state before the drop, the drop, and what must hold afterwards.
// Rows are filled by position, so a field added or moved in the middle shifts the meaning of every
// row; a new one belongs at the end with a default, as recorded has.
struct SlotCase {
    const char* name;
    std::vector<Vector3> slots;
    // Runs after the setup placements, just before the drag, so it may also change the mover, as
    // the rows with another box id do.
    std::function<void(ItemBox&, Item& mover)> configure;
    std::vector<int> others;  // slots holding other items of the box's id before the drop
    int moverFrom;            // the mover's slot before the drop; -1: loose below the box
    // The tie row lists these as {1, 0} with both slots one unit from the drop, and still expects
    // slot 0.
    std::vector<int> allowed;
    Vector3 drop;
    // Expected
    int settlesIn;  // the slot the mover settles in; -1: dropped where released
    // Matched to others by index, so both lists need the same length: the check loop reads one
    // entry here for each other item.
    std::vector<int> othersAfter;
    int wrongs;
    // Counts announcements caused by the drop alone, not whether the box ends full. An item taken
    // back into its own slot of a full box expects 0, while the one that takes the last free slot
    // expects 1.
    int fills;
    bool recorded = true;  // the box records the mover in that slot
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SlotCase. Without it a failing case would print its parameter as raw bytes.
void PrintTo(const SlotCase& c, std::ostream* os) {
    *os << c.name;
}

// For rows that test the box with its default flags. The test calls configure unconditionally, and
// an empty std::function would throw there.
void Nothing(ItemBox&, Item&) {}

// Rows copy kRow during static initialization, so kRow has to be defined above them. The distances
// are easy to check by hand: with a limit of 1, a drop at {0.9, 0.3} is about 0.95 from the slot
// and passes, while {1.1, 0} does not. In the swap row without overlap, {-2.8, 0} is nearest to
// slot 0, which is taken, so slot 1 is expected.
const SlotCase kCases[] = {
    {"NewItemTakesTheNearestAllowedEmptySlot",
     kRow,
     Nothing,
     {},
     -1,
     {0, 1, 2},
     {1.2f, 0.3f, 0},
     2,
     {},
     0,
     0},
    {"OnlyAllowedSlotsCount", kRow, Nothing, {}, -1, {0}, {1.5f, 0, 0}, 0, {}, 0, 0},
    {"LastFreeSlotFillsTheBox", kRow, Nothing, {0, 2}, -1, {0, 1, 2}, {1.5f, 0, 0}, 1, {0, 2}, 0, 1},
    {"FullBoxRefusesANewItem", kRow, Nothing, {0, 1, 2}, -1, {0, 1, 2}, {0, 0, 0}, -1, {0, 1, 2}, 1, 0},
    {"FullBoxTakesBackAnItemItHolds", kRow, Nothing, {0, 2}, 1, {0, 1, 2}, {1.4f, 0, 0}, 1, {0, 2}, 0, 0},
    {"AnotherIdIsNeverOffered",
     kRow,
     [](ItemBox&, Item& m) { m._boxId = "other"; },
     {},
     -1,
     {0},
     {-1.5f, 0, 0},
     -1,
     {},
     0,
     0},
    {"TieGoesToTheEarlierSlot", {{-1, 0, 0}, {1, 0, 0}}, Nothing, {}, -1, {1, 0}, {0, 0, 0}, 0, {}, 0, 0},
    {"OrderRuleRefusesWhileTheSlotBeforeIsEmpty",
     kRow,
     [](ItemBox& b, Item&) { b._checkOrder = true; },
     {0},
     -1,
     {2},
     {1.5f, 0, 0},
     -1,
     {0},
     1,
     0},
    {"OrderRuleAcceptsOnceTheSlotBeforeHoldsAnything",
     kRow,
     [](ItemBox& b, Item&) { b._checkOrder = true; },
     {1},
     -1,
     {2},
     {1.5f, 0, 0},
     2,
     {1},
     0,
     0},
    {"DistanceWithinTheLimitPasses",
     {{0, 0, 0}},
     [](ItemBox& b, Item&) { b._checkDistance = true, b._maxDistance = 1; },
     {},
     -1,
     {0},
     {0.9f, 0.3f, 0},
     0,
     {},
     0,
     1},
    {"DistanceBeyondTheLimitIsRefused",
     {{0, 0, 0}},
     [](ItemBox& b, Item&) { b._checkDistance = true, b._maxDistance = 1; },
     {},
     -1,
     {0},
     {1.1f, 0, 0},
     -1,
     {},
     1,
     0},
    {"HeldItemMovesToANearerEmptySlotWithinReach",
     kRow,
     [](ItemBox& b, Item&) { b._checkDistance = true, b._maxDistance = 1; },
     {},
     0,
     {0, 1, 2},
     {1.3f, 0, 0},
     2,
     {},
     0,
     0},
    {"HeldItemDroppedOnAnOccupiedSlotKeepsItsOwn",
     kRow,
     [](ItemBox& b, Item&) { b._checkDistance = true, b._maxDistance = 1; },
     {2},
     0,
     {0, 1, 2},
     {1.5f, 0, 0},
     0,
     {2},
     0,
     0},
    {"HeldItemOutOfReachOfEveryAllowedSlotIsRefused",
     kRow,
     [](ItemBox& b, Item&) { b._checkDistance = true, b._maxDistance = 1; },
     {},
     0,
     {0},
     {1.5f, 0, 0},
     -1,
     {},
     1,
     0},
    {"HeldItemWithoutDistanceRuleNeverMovesInside",
     kRow,
     Nothing,
     {},
     0,
     {0, 1, 2},
     {1.5f, 0, 0},
     0,
     {},
     0,
     0},
    {"SwapBoxSwapsAHeldItemWithTheOneInItsTarget",
     kRow,
     [](ItemBox& b, Item&) { b._canSwapItem = true; },
     {2},
     0,
     {0, 1, 2},
     {1.5f, 0, 0},
     2,
     {0},
     0,
     0},
    {"SwapBoxPushesAnOverlappedItemToTheNextSlot",
     kRow,
     [](ItemBox& b, Item&) { b._canSwapItem = true; },
     {0},
     -1,
     {0, 1, 2},
     {-1.2f, 0.2f, 0},
     0,
     {1},
     0,
     0},
    {"SwapBoxPushesToTheSlotBeforeFirst",
     kRow,
     [](ItemBox& b, Item&) { b._canSwapItem = true; },
     {1},
     -1,
     {0, 1, 2},
     {0.3f, 0.2f, 0},
     1,
     {0},
     0,
     0},
    {"SwapBoxWithoutOverlapTakesTheNearestEmptySlot",
     kRow,
     [](ItemBox& b, Item&) { b._canSwapItem = true; },
     {0},
     -1,
     {0, 1, 2},
     {-2.8f, 0, 0},
     1,
     {0},
     0,
     0},
    {"AutoFillIgnoresTheDropPoint",
     kRow,
     [](ItemBox& b, Item&) { b._isAutoFill = true; },
     {0},
     -1,
     {0, 1, 2},
     {1.5f, 0, 0},
     1,
     {0},
     0,
     0},
    {"InfinityBoxTakesAnyIdAndStaysEmpty",
     kRow,
     [](ItemBox& b, Item& m) { b._isInfinityBox = true, m._boxId = "other", m._ignoreCheckBoxId = true; },
     {},
     -1,
     {2},
     {1.5f, 0, 0},
     0,
     {},
     0,
     0,
     false},
};

// WithParamInterface adds the parameter to the ordinary fixture, which lets the plain TEST_F
// suites share KitFixture unchanged.
class SlotRuleTest : public KitFixture, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotRuleTest, TheDropSettlesWhereTheRuleSays) {
    const SlotCase& c = GetParam();
    auto* box = MakeBox("Box", {0, 0, 0}, "box", c.slots, {7, 2});
    int wrongs = 0, fills = 0;
    box->onWrong.AddListener([&] { ++wrongs; });
    box->onFillFull.AddListener([&] { ++fills; });
    std::vector<Item*> others;
    // Each other item is allowed just the slot it starts in. The swap rows still expect it in a
    // different slot afterwards, so being swapped or pushed does not depend on the moved item's
    // own allowed list.
    for (size_t i = 0; i < c.others.size(); ++i)
        others.push_back(MakeItem("Other" + std::to_string(i), kLooseStart, "box", {c.others[i]}));
    Item* mover = MakeItem("Mover", kLooseStart, "box", c.allowed);
    Step();
    for (size_t i = 0; i < others.size(); ++i) ASSERT_TRUE(PutInSlot(others[i], box, c.others[i]));
    if (c.moverFrom >= 0) {
        ASSERT_TRUE(PutInSlot(mover, box, c.moverFrom));
    }
    // The rule is switched on only now so that it cannot refuse the setup itself. In the order row
    // that starts with slot 1 taken, slot 0 is empty, and an item allowed only slot 1 would break
    // that same rule.
    c.configure(*box, *mover);
    Settle();
    // Placing the items may already have raised events, for example when a row starts with all
    // three slots taken, so counting restarts here.
    wrongs = fills = 0;

    DragItemTo(mover, c.drop);
    Settle();

    EXPECT_EQ(wrongs, c.wrongs);
    EXPECT_EQ(fills, c.fills);
    if (c.settlesIn >= 0) {
        EXPECT_TRUE(mover->IsHolded());
        EXPECT_EQ(mover->transform()->parent(), box->transform());
        // This compares a world position with the slot's local one, which works only because the
        // box sits at the origin.
        ExpectNear(mover->transform()->position(), c.slots[static_cast<size_t>(c.settlesIn)]);
        // The infinity box gives the mover slot 0 to settle in but keeps no record of it, so its
        // index stays -1 although the item is held.
        EXPECT_EQ(box->GetIndex(mover), c.recorded ? c.settlesIn : -1);
    } else {
        // A refusal also ends an earlier hold. The mover that starts in slot 0 and is dropped at
        // {1.5, 0}, 3 units from its only allowed slot, must end with no parent, no box and no
        // record, lying where it was released.
        EXPECT_FALSE(mover->IsHolded());
        EXPECT_EQ(mover->transform()->parent(), nullptr);
        EXPECT_EQ(mover->currentBox.get(), nullptr);
        EXPECT_EQ(box->GetIndex(mover), -1);
        ExpectNear(mover->transform()->position(), c.drop);
    }
    for (size_t i = 0; i < others.size(); ++i) {
        SCOPED_TRACE(others[i]->gameObject()->name());
        int slot = c.othersAfter[i];
        EXPECT_EQ(box->GetIndex(others[i]), slot);
        ExpectNear(others[i]->transform()->position(), c.slots[static_cast<size_t>(slot)]);
    }
    ExpectNoErrors();
}

// The case name becomes part of the test name, so it must be unique in the table and use only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Rules, SlotRuleTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SlotCase>& info) { return info.param.name; });

class ItemBoxTest : public KitFixture {};

// The finger cannot land on a float boundary, so the limit itself is probed directly.
TEST_F(ItemBoxTest, TheDistanceLimitIsInclusive) {
    auto* box = MakeBox("Box", {2, 1, 0}, "box", {{0, 0, 0}});
    box->_checkDistance = true;
    box->_maxDistance = 1;
    Item* item = MakeItem("Item", {0, 0, 0});
    Step();
    SlotData* slot = nullptr;
    // With the box at {2, 1} and its slot at the local origin, this point is 1.0001 away and just
    // fails; {2, 2} below is exactly 1 away and passes. The refusal comes first, while the box has
    // no record of the item.
    item->transform()->SetPosition({2, 2.0001f, 0});
    EXPECT_FALSE(box->TryAddItem(item, slot));
    EXPECT_EQ(slot, nullptr);
    item->transform()->SetPosition({2, 2, 0});
    EXPECT_TRUE(box->TryAddItem(item, slot));
    // The result points into the box's own slot list, so adding slots could leave a kept pointer
    // dangling.
    EXPECT_EQ(slot, &box->_slots[0]);
}

TEST_F(ItemBoxTest, HintsLightFreeAllowedSlotsOnlyWithAHintForEverySlot) {
    struct Case {
        const char* what;
        int hints;
        bool forItem;  // hints for an item allowed slots 1 and 2, else for any item
        std::vector<bool> lit;
    };
    const Case cases[] = {
        {"any item: every free slot", 3, false, {true, false, true}},
        {"an item: its free allowed slots", 3, true, {false, false, true}},
        {"too few hints: none", 2, false, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* box = MakeBox("Box", {0, 0, 0}, "box", kRow, {7, 2});
        // Hints pair with slots by index. Two hints for three slots is an incomplete set, and the
        // box must then light none of them, not even the one for free slot 0.
        for (int i = 0; i < c.hints; ++i) {
            auto* hint = engine::GameObject::Create("Hint", box->gameObject());
            hint->SetActive(false);
            box->_hints.push_back(hint);
        }
        Item* held = MakeItem("Held", kLooseStart, "box", {0, 1});
        Item* asking = MakeItem("Asking", kLooseStart, "box", {1, 2});
        Step();
        ASSERT_TRUE(PutInSlot(held, box, 1));
        if (c.forItem) {
            box->ShowHint(asking);
        } else {
            box->ShowHint();
        }
        std::vector<bool> lit;
        for (auto& hint : box->_hints) lit.push_back(hint->activeSelf());
        EXPECT_EQ(lit, c.lit);  // slot 1 is taken
        box->HideHint();
        for (auto& hint : box->_hints) EXPECT_FALSE(hint->activeSelf());
        // The held item is a child of the box and goes with it, so only these two need destroying.
        // They must be gone before the next case builds its own at the same place.
        for (auto* go : {box->gameObject(), asking->gameObject()}) engine::Object::DestroyImmediate(go);
        Step();
    }
}

TEST_F(ItemBoxTest, FindsLooseItemsAroundItOnlyWhileSwitchedOn) {
    auto* box = MakeBox("Basket", {0, 0, 0}, "box", {{-0.5f, 0, 0}, {0.5f, 0, 0}}, {2, 2});
    box->_radiusAutoFindItems = 2;
    Item* near = MakeItem("Near", {1.5f, 0, 0}, "box", {0, 1});
    Item* wrongId = MakeItem("WrongId", {0, 1.5f, 0}, "other", {0, 1});
    Item* far = MakeItem("Far", {4, 0, 0}, "box", {0, 1});
    Item* otherLayer = MakeItem("OtherLayer", {-1.5f, 0, 0}, "box", {0, 1});
    // Each rejected item fails one condition only: wrongId is within the radius of 2 but has
    // another id, far is 4 away, and otherLayer is near with the right id but is left out of the
    // layer mask.
    for (Item* i : {near, wrongId, far}) i->gameObject()->SetLayer("Pieces");
    box->_layerItems = engine::Layers::GetMask({"Pieces"});
    Step();

    box->TryFindItemsAround();
    EXPECT_FALSE(box->HasItem());
    box->SetActiveAutoFindItem(true);
    box->TryFindItemsAround();
    Settle();
    std::vector<Item*> items;
    ASSERT_TRUE(box->TryGetItem(items));
    EXPECT_EQ(items, std::vector<Item*>{near});
    EXPECT_EQ(near->currentBox.get(), box);
    // From x 1.5 the slot at 0.5 is 1 away and the one at -0.5 is 2 away, so the nearer one wins.
    ExpectNear(near->transform()->position(), {0.5f, 0, 0});
    for (Item* i : {wrongId, far, otherLayer}) EXPECT_FALSE(i->IsHolded());
}

TEST_F(ItemBoxTest, AnnouncesEveryPlacementThatEndsFullAndEveryRemovalThatEndsEmpty) {
    auto* box = MakeBox("Box", {0, 0, 0}, "box", {{-1, 0, 0}, {1, 0, 0}}, {4, 2});
    box->_canSwapItem = true;
    std::vector<std::string> events;
    box->onFillFull.AddListener([&] { events.push_back("full"); });
    box->onEmptied.AddListener([&] { events.push_back("empty"); });
    box->onHolded.AddListener([&](int index) { events.push_back("holded " + std::to_string(index)); });
    Item* a = MakeItem("A", {-2, -3, 0}, "box", {0, 1});
    Item* b = MakeItem("B", {2, -3, 0}, "box", {0, 1});
    Step();
    EXPECT_FALSE(box->IsFull());

    DragItemTo(a, {-1, 0, 0});
    DragItemTo(b, {1, 0, 0});
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"holded 0", "holded 1", "full"}));
    events.clear();
    // A swap inside a full box ends full again.
    DragItemTo(a, {1, 0.2f, 0});
    Settle();
    // The swap announces the dragged item's new slot only; b's move to slot 0 raises no event of
    // its own.
    EXPECT_EQ(events, (std::vector<std::string>{"holded 1", "full"}));
    EXPECT_EQ(box->GetIndex(b), 0);
    events.clear();

    box->RemoveItem(MakeItem("Stranger", {0, -3, 0}));  // not held: ignored
    // Taking a out leaves b in the box, so nothing is announced until b leaves as well.
    DragItemTo(a, {0, -3, 0});
    DragItemTo(b, {2, -3, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"empty"}));
    std::vector<Item*> none;
    EXPECT_FALSE(box->TryGetItem(none));
}

// A mini-game box with a condition of its own ahead of the slot rules.
class PickyBox : public ItemBox {
public:
    bool open = false;
    bool TryAddItem(Item* item, SlotData*& slot) override {
        // Returning before the base call keeps the slot rules, and the wrong-move event they
        // raise, out of it. The slot must be nulled here because a refusal promises the caller a
        // null slotData.
        if (!open) {
            slot = nullptr;
            return false;
        }
        return ItemBox::TryAddItem(item, slot);
    }
};

TEST_F(ItemBoxTest, ASubclassRefusalRaisesNoWrongMove) {
    auto* box = MakeBox<PickyBox>("Oven", {0, 0, 0}, "box", {{0, 0, 0}});
    int wrongs = 0;
    box->onWrong.AddListener([&] { ++wrongs; });
    Item* item = MakeItem("Tray", kLooseStart);
    Step();
    DragItemTo(item, {0.2f, 0, 0});
    Settle();
    EXPECT_FALSE(item->IsHolded());
    EXPECT_EQ(wrongs, 0);
    box->open = true;
    DragItemTo(item, {0.2f, 0, 0});
    Settle();
    EXPECT_EQ(box->GetIndex(item), 0);
}

TEST_F(ItemBoxTest, ACloseableBoxOpensClosesAndLocksWhatItHolds) {
    auto* box = MakeBox<CloseableBox>("Chest", {0, 0, 0}, "box", kRow, {7, 2});
    box->_closeObj = engine::GameObject::Create("Closed", box->gameObject());
    Item* a = MakeItem("A", kLooseStart, "box", {0, 1, 2});
    Item* loose = MakeItem("Loose", {2, -3, 0}, "box", {0, 1, 2});
    Step();
    box->Close();
    EXPECT_TRUE(box->IsClosed());
    box->Open();  // no open look set: only the closed one is hidden
    EXPECT_FALSE(box->IsClosed());
    EXPECT_FALSE(box->_closeObj->activeSelf());

    ASSERT_TRUE(PutInSlot(a, box, 2));
    Settle();
    box->DisableSelectChild();
    EXPECT_FALSE(a->GetComponent<engine::FingerSelectable>()->enabled());
    EXPECT_FALSE(a->GetComponent<DragTranslate>()->enabled());
    EXPECT_TRUE(a->GetComponent<engine::BoxCollider2D>()->enabled());
    // This item has the same box id but was never placed, so the lock must not reach it.
    EXPECT_TRUE(loose->GetComponent<engine::FingerSelectable>()->enabled());
}

TEST_F(ItemBoxTest, ASceneItemBeyondTheLastSlotIsReportedNotRecorded) {
    auto* box = MakeBox("Box", {0, 0, 0}, "box", {{0, 0, 0}});
    MakePlacedItem("Fits", box, 0);
    Item* extra = MakeItem("Extra", {1, 0, 0}, "box", {0}, {1, 1}, box->transform());
    // Parented to the box and marked as held by hand, it imitates an item laid out in the scene,
    // while the only slot is already taken by the other one.
    extra->_isHolded = true;
    Step();
    EXPECT_EQ(box->GetIndex(extra), -1);
    ExpectLog("has no slot of its own");
    EXPECT_TRUE(box->IsFull());
}

// An item that notes the slot it answers whenever it is told it is held.
class IndexNotingItem : public Item {
public:
    std::vector<int> heardAt;
    void OnHolded(SlotData* slot) override {
        Item::OnHolded(slot);
        // Asks for the index during the callback, so the noted value is right only if the box
        // updated its record before telling the item.
        heardAt.push_back(CurrentIndex());
    }
};

TEST_F(ItemBoxTest, APushedItemAlreadyAnswersItsNewSlotAndTakesItsOrder) {
    struct Case {
        const char* name;
        int stayingIn;   // the slot of the item that gets pushed
        Vector3 drop;    // onto it, overlapping
        int pushedTo;
    } cases[] = {{"to the slot after", 0, {-1.2f, 0.2f, 0}, 1}, {"to the slot before", 1, {0.3f, 0.2f, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = MakeBox("Box", {0, 0, 0}, "box", kRow, {7, 2});
        box->_canSwapItem = true;
        // Slots 0, 1 and 2 get orders 10, 20 and 30, so a sprite's order shows which slot it was
        // taken from. An item pushed from slot 0 to slot 1 must end at 20.
        for (size_t i = 0; i < box->_slots.size(); ++i) box->_slots[i].sortingOrder = 10 * static_cast<int>(i + 1);
        auto* staying = MakeItem<IndexNotingItem>("Staying", kLooseStart, "box", {c.stayingIn});
        auto* mover = MakeItem<IndexNotingItem>("Mover", kLooseStart, "box", {0, 1, 2});
        staying->_useSlotSortingOrder = mover->_useSlotSortingOrder = true;
        Step();
        ASSERT_TRUE(PutInSlot(staying, box, c.stayingIn));
        Settle();
        staying->heardAt.clear();

        DragItemTo(mover, c.drop);
        Settle();

        EXPECT_EQ(box->GetIndex(mover), c.stayingIn);
        EXPECT_EQ(box->GetIndex(staying), c.pushedTo);
        // One entry means the pushed item was told exactly once, and already with its new slot.
        EXPECT_EQ(staying->heardAt, std::vector<int>{c.pushedTo});
        EXPECT_EQ(mover->heardAt, std::vector<int>{c.stayingIn});
        EXPECT_EQ(staying->GetComponent<engine::SpriteRenderer>()->sortingOrder, 10 * (c.pushedTo + 1));
        EXPECT_EQ(mover->GetComponent<engine::SpriteRenderer>()->sortingOrder, 10 * (c.stayingIn + 1));
        engine::Object::DestroyImmediate(box->gameObject());
        engine::Object::DestroyImmediate(staying->gameObject());
        engine::Object::DestroyImmediate(mover->gameObject());
    }
}

// A box that picks the slot by a rule of its own and records the item there.
class ChoosingBox : public ItemBox {
public:
    int choice = 0;
    bool TryAddItem(Item* item, SlotData*& slot) override {
        // RecordItem runs first and fails for an index out of range, so _slots is indexed only
        // with a valid choice.
        slot = RecordItem(choice, item) ? &_slots[static_cast<size_t>(choice)] : nullptr;
        return slot != nullptr;
    }
};

TEST_F(ItemBoxTest, ABoxChoosingTheSlotMovesTheItemsRecordAndRefusesASlotItHasNot) {
    auto* box = MakeBox<ChoosingBox>("Frame", {0, 0, 0}, "box", kRow, {7, 2});
    int holded = 0;
    box->onHolded.AddListener([&](int) { ++holded; });
    Item* item = MakeItem("Picture", kLooseStart, "box", {0});
    Step();
    box->choice = 2;
    DragItemTo(item, {-1.5f, 0, 0});  // dropped over slot 0, the box says 2
    Settle();
    EXPECT_EQ(box->GetIndex(item), 2);
    ExpectNear(item->transform()->position(), {1.5f, 0, 0});
    box->choice = 1;
    DragItemTo(item, {1.5f, 0, 0});
    Settle();
    EXPECT_EQ(box->GetIndex(item), 1);
    std::vector<Item*> held;
    ASSERT_TRUE(box->TryGetItem(held));
    EXPECT_EQ(held.size(), 1u) << "the old slot still records it";
    // The values just outside the valid range 0 to 2. The first refusal leaves the item loose, and
    // the second drag starts from there.
    for (int bad : {-1, 3}) {
        box->choice = bad;
        DragItemTo(item, {0, 0, 0});
        Settle();
        EXPECT_FALSE(item->IsHolded()) << bad;
    }
    // RecordItem raises no event, so a box that chooses its own slot gets no placement
    // announcement from the base.
    EXPECT_EQ(holded, 0);
}

}  // namespace
}  // namespace Games::Common
