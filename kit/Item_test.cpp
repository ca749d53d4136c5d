// Items picked up, dragged and released by the finger: poses, draw order, placement, fall-backs, and the
// changeable and throwable kinds.
#include <functional>

#include "core/AudioSetup.h"
#include "core/SortingOrderController.h"
#include "kit/ChangeableItem.h"
#include "kit/CloseableBox.h"
#include "kit/KitFixture.h"
#include "kit/ThrowableItem.h"

namespace Games::Common {
namespace {

using engine::Vector3;

// The items start below the origin, where most boxes stand. kOverBox is a little off the centre,
// so a placed item still has to move to reach its slot, and kOutside is clear of a box at the
// origin.
constexpr Vector3 kStart{0, -3, 0};
constexpr Vector3 kOverBox{0.2f, 0.1f, 0};
constexpr Vector3 kOutside{2.5f, -2, 0};

class ItemTest : public KitFixture {
protected:
    // A one-slot box at the origin.
    ItemBox* OneSlotBox(SlotData slot = {}) {
        // The box is made without slots and the whole SlotData is added afterwards, so a test can
        // choose the angle, scale and sorting order as well as the position.
        auto* box = MakeBox("Box", {0, 0, 0}, "box", {});
        box->_slots.push_back(slot);
        return box;
    }
};

TEST_F(ItemTest, DrawOrderWhileHeldAndAfterSettling) {
    struct Case {
        const char* what;
        std::function<void(Item&, ItemBox&)> configure;
        Vector3 dropAt;
        std::string layerAfter;
        int orderAfter;
        bool onGroup = false;  // the item's sorting group is the target, its renderer is left alone
    };
    // The expected orders tell where the number came from: 7 is what the renderer or group had
    // before, 5 is the slot's order in the slot order case, and 100 is given by the drop at the
    // top.
    const Case cases[] = {
        {"placed", [](Item&, ItemBox&) {}, kOverBox, "Item", 7},
        {"placed, slot order", [](Item& i, ItemBox&) { i._useSlotSortingOrder = true; }, kOverBox, "Item", 5},
        {"dropped loose", [](Item&, ItemBox&) {}, kOutside, "DeselectedItem", 7},
        {"dropped at the top", [](Item& i, ItemBox&) { i._sortAtTop = true; }, kOutside, "DeselectedItem",
         100},
        {"placed in a carried box",
         [](Item& i, ItemBox& b) {
             // The box gets a renderer of its own on the layer Plates, and the placed item must
             // end on that layer instead of Item.
             b._itemSelf = true;
             auto* r = b.gameObject()->AddComponent<engine::SpriteRenderer>();
             r->SetSortingLayerName("Plates");
             r->sortingOrder = 3;
             i._childType = 2;
         },
         kOverBox, "Plates", 5},
        {"placed, on its sorting group",
         [](Item& i, ItemBox&) {
             auto* g = i.gameObject()->AddComponent<engine::SortingGroup>();
             g->sortingOrder = 7;
         },
         kOverBox, "Item", 7, true},
        {"never re-sorted", [](Item& i, ItemBox&) { i._updateSortingOrder = false; }, kOverBox, "Default", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlotData slot;
        slot.sortingOrder = 5;
        ItemBox* box = OneSlotBox(slot);
        Item* item = MakeItem("Item", kStart);
        item->Renderer();
        item->GetComponent<engine::SpriteRenderer>()->sortingOrder = 7;
        // The settings go in before the first Step, so the item has them from its first frame on.
        c.configure(*item, *box);
        Step();
        auto layer = [&] {
            if (c.onGroup) return item->GetComponent<engine::SortingGroup>()->sortingLayerName();
            return item->GetComponent<engine::SpriteRenderer>()->sortingLayerName();
        };
        auto order = [&] {
            if (c.onGroup) return item->GetComponent<engine::SortingGroup>()->sortingOrder;
            return item->GetComponent<engine::SpriteRenderer>()->sortingOrder;
        };

        finger.Press(item->transform()->position());
        finger.MoveTo(c.dropAt, 5);
        // Checked before the release, since the held layer is replaced once the item settles. A
        // case that expects Default afterwards is the one that must not change layer at all.
        EXPECT_EQ(layer(), c.layerAfter == "Default" ? "Default" : "SelectedItem");
        finger.Release();
        Settle();
        EXPECT_EQ(layer(), c.layerAfter);
        EXPECT_EQ(order(), c.orderAfter);
        if (c.onGroup) {
            EXPECT_EQ(item->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "Default");
        }

        // Both objects go before the next case, or its press at kStart could meet an item left
        // from this one.
        engine::Object::DestroyImmediate(item->gameObject());
        engine::Object::DestroyImmediate(box->gameObject());
        Step();
    }
}

TEST_F(ItemTest, ALooseItemKeepsTheHeldLayerUntilItsDropTweenEnds) {
    Item* item = MakeItem("Item", kStart);
    Step();
    DragItemTo(item, kOutside);
    EXPECT_EQ(item->Renderer()->sortingLayerName(), "SelectedItem");
    // After 0.2 s the drop tween is still running, so the layer must not have changed yet; only
    // Settle takes it to the end.
    StepSeconds(0.2, true);
    EXPECT_EQ(item->Renderer()->sortingLayerName(), "SelectedItem");
    Settle();
    EXPECT_EQ(item->Renderer()->sortingLayerName(), "DeselectedItem");
}

TEST_F(ItemTest, EachDropAtTheTopGoesAboveTheLastAndIsPickedFirst) {
    Item* first = MakeItem("First", {-2, -3, 0});
    Item* second = MakeItem("Second", {2, -3, 0});
    first->_sortAtTop = second->_sortAtTop = true;
    Step();
    DragItemTo(first, {0, 2, 0});
    Settle();
    DragItemTo(second, {0.3f, 2, 0});
    Settle();
    // Each drop takes the next free order: 100 for the first, 101 for the second, which leaves the
    // controller at 102.
    EXPECT_EQ(first->Renderer()->sortingOrder, 100);
    EXPECT_EQ(second->Renderer()->sortingOrder, 101);
    EXPECT_EQ(SortingOrderController::Instance()->MaxSortingOrder(), 102);

    // Where they overlap the finger takes the one drawn on top, though it was made later... and then
    // the first one once it is raised above.
    finger.Press(Vector3{0.1f, 2, 0});
    EXPECT_TRUE(second->IsSelected());
    EXPECT_FALSE(first->IsSelected());
    finger.Release();
}

TEST_F(ItemTest, PickUpLiftsTheItemOutOfItsParentAndDropReturnsItToItsStartPose) {
    struct Case {
        const char* what;
        bool backToBeginState;
        Vector3 expectedWorld;  // where it rests after the drop
    };
    // The second case expects the shelf's x of 1 plus the item's local 0.5, so 1.5 in the world.
    // It shows that the start pose is found again under the parent.
    const Case cases[] = {
        {"stays where released", false, kOutside},
        {"goes back to where it began", true, {1.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* shelf = engine::GameObject::Create("Shelf");
        shelf->transform()->SetPosition({1, 0, 0});
        Item* item = MakeItem("Item", {0.5f, 0, 0}, "box", {0}, {1, 1}, shelf->transform());
        item->transform()->SetLocalScale({2, 2, 1});
        // With this angle a held item turns to 15 degrees, and the drop has to turn it back to 0
        // in both cases.
        item->_selectedAngle = 15;
        item->_backToBeginState = c.backToBeginState;
        Step();

        finger.Press(Vector3{1.5f, 0, 0});
        EXPECT_EQ(item->transform()->parent(), nullptr);
        ExpectNear(item->transform()->position(), {1.5f, 0, 0});
        finger.Hold(20);  // past the pick-up tween
        EXPECT_NEAR(item->transform()->eulerAngles().z, 15, 0.01f);
        // A held item grows by 1.2 on each axis: 2 becomes 2.4 and the z scale of 1 becomes 1.2.
        ExpectNear(item->transform()->localScale(), {2.4f, 2.4f, 1.2f});

        finger.MoveTo(kOutside, 5);
        finger.Release();
        // The parent is back at the release itself, before Settle, while the pose is checked only
        // after the tween.
        EXPECT_EQ(item->transform()->parent(), shelf->transform());
        Settle();
        EXPECT_FALSE(item->IsHolded());
        ExpectNear(item->transform()->position(), c.expectedWorld);
        EXPECT_NEAR(item->transform()->eulerAngles().z, 0, 0.01f);
        ExpectNear(item->transform()->localScale(), {2, 2, 1});
        engine::Object::DestroyImmediate(shelf);
        Step();
    }
}

TEST_F(ItemTest, PlacementSettlesWithASqueezeOrSnapsOrHides) {
    enum class Mode { Tween, Snap, Hide };
    struct Case {
        const char* what;
        Mode mode;
    };
    for (const Case& c : {Case{"tween", Mode::Tween}, Case{"snap", Mode::Snap}, Case{"hide", Mode::Hide}}) {
        SCOPED_TRACE(c.what);
        // The slot has its own position, angle and scale, each different from the item's, so the
        // checks at the end show that all three were taken over.
        ItemBox* box = OneSlotBox(SlotData({1, 0.5f, 0}, {0, 0, 30}, {0.5f, 0.5f, 1}, 0));
        Item* item = MakeItem("Item", kStart);
        item->_isSnapWhenHolded = c.mode == Mode::Snap;
        item->_hideWhenHolded = c.mode == Mode::Hide;
        int holded = 0;
        item->onHolded.Add([&](const SlotData& slot) {
            ++holded;
            // Comparing addresses shows that listeners get the box's own slot and not a copy of
            // it.
            EXPECT_EQ(&slot, &box->_slots[0]);
        });
        Step();

        DragItemTo(item, kOverBox);
        EXPECT_TRUE(item->IsHolded());
        EXPECT_EQ(item->transform()->parent(), box->transform());
        // Snapping and hiding raise onHolded during the release. With the tween it comes only when
        // the item has settled, so code that waits for the event must not expect it at the drop.
        EXPECT_EQ(holded, c.mode == Mode::Tween ? 0 : 1);
        EXPECT_EQ(item->gameObject()->activeSelf(), c.mode != Mode::Hide);
        if (c.mode == Mode::Tween) {
            // Squeezed to 0.9 at 0.2 s, full size again by 0.3 s.
            StepSeconds(0.2 - 1.0 / 60, true);
            // The slot's scale is 0.5, and squeezed to 0.9 of that it is 0.45.
            EXPECT_NEAR(item->transform()->localScale().x, 0.45f, 0.01f);
        }
        Settle();
        // Whatever the mode, the event has been raised exactly once by now.
        EXPECT_EQ(holded, 1);
        if (c.mode != Mode::Hide) {
            ExpectNear(item->transform()->localPosition(), {1, 0.5f, 0});
            EXPECT_NEAR(item->transform()->localEulerAngles().z, 30, 0.01f);
            ExpectNear(item->transform()->localScale(), {0.5f, 0.5f, 1});
        }
        // The item has become a child of the box, so destroying the box removes both.
        engine::Object::DestroyImmediate(box->gameObject());
        Step();
    }
}

TEST_F(ItemTest, OnlyASettleTweenThatFillsACloseableBoxClosesIt) {
    struct Case {
        const char* what;
        bool snap, hide, fills;
        bool closed;
    };
    // Three cases fill the box, yet only the tweened one closes it. An item that snaps or hides
    // leaves a full box open.
    const Case cases[] = {
        {"tween fills it", false, false, true, true},
        {"tween leaves a slot free", false, false, false, false},
        {"snap fills it", true, false, true, false},
        {"hide fills it", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* box = MakeBox<CloseableBox>("Chest", {0, 0, 0}, "box", {{0, 0, 0}, {1.5f, 0, 0}});
        box->_openObj = engine::GameObject::Create("Open", box->gameObject());
        box->_closeObj = engine::GameObject::Create("Closed", box->gameObject());
        box->_closeObj->SetActive(false);
        Item* first = MakeItem("First", {-2, -3, 0}, "box", {0});
        Item* second = MakeItem("Second", kStart, "box", {1});
        second->_isSnapWhenHolded = c.snap;
        second->_hideWhenHolded = c.hide;
        Step();
        // First takes slot 0, so Second, dropped at slot 1, fills the box. Without First the same
        // drop leaves slot 0 free.
        if (c.fills) {
            ASSERT_TRUE(PutInSlot(first, box, 0));
        }
        Settle();
        EXPECT_FALSE(box->IsClosed());

        DragItemTo(second, {1.5f, 0, 0});
        // Even the case that ends closed is still open right after the release, because the
        // closing waits for the settle tween.
        EXPECT_FALSE(box->IsClosed());
        Settle();
        EXPECT_EQ(box->IsClosed(), c.closed);
        EXPECT_EQ(box->_closeObj->activeSelf(), c.closed);
        EXPECT_EQ(box->_openObj->activeSelf(), !c.closed);
        engine::Object::DestroyImmediate(box->gameObject());
        engine::Object::DestroyImmediate(first->gameObject());
        Step();
    }
}

TEST_F(ItemTest, MovingFromOneBoxToAnother) {
    struct Case {
        const char* what;
        bool targetFull;
        bool backToCurrent;
        // Expected
        const char* endsIn;  // "A", "B" or "" (dropped)
        int wrongsOfB;
    };
    // The last two cases differ only in _backToCurrent. B reports one wrong in both, so going back
    // to the old box does not silence the box that refused.
    const Case cases[] = {
        {"the other box takes it", false, false, "B", 0},
        {"the other box is full: dropped, and it leaves its box", true, false, "", 1},
        {"the other box is full: back into its own box", true, true, "A", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* a = MakeBox("A", {-2, 2, 0}, "box", {{0, 0, 0}}, {2, 2});
        auto* b = MakeBox("B", {2, 2, 0}, "box", {{0, 0, 0}}, {2, 2});
        Item* item = MakeItem("Item", kStart);
        Item* blocker = MakeItem("Blocker", {2, -3, 0});
        item->_backToCurrent = c.backToCurrent;
        int emptiedA = 0, wrongsB = 0;
        a->onEmptied.AddListener([&] { ++emptiedA; });
        b->onWrong.AddListener([&] { ++wrongsB; });
        // Only releases are recorded, and the check below expects exactly one entry, so putting
        // the item into A must not raise a release.
        std::vector<bool> heldOnRelease;
        item->onSelected.Add([&](bool selected) {
            if (!selected) heldOnRelease.push_back(item->IsHolded());
        });
        Step();
        ASSERT_TRUE(PutInSlot(item, a, 0));
        // The blocker takes B's only slot, which is what makes B refuse the item.
        if (c.targetFull) {
            ASSERT_TRUE(PutInSlot(blocker, b, 0));
        }
        Settle();

        DragItemTo(item, {2.2f, 2.1f, 0});
        Settle();
        std::string endsIn = c.endsIn;
        EXPECT_EQ(a->GetIndex(item), endsIn == "A" ? 0 : -1);
        EXPECT_EQ(b->GetIndex(item), endsIn == "B" ? 0 : -1);
        // A counts as emptied only when the item ends up elsewhere. In the case where it returns
        // to A, picking it up and putting it back must not raise onEmptied.
        EXPECT_EQ(emptiedA, endsIn == "A" ? 0 : 1);
        EXPECT_EQ(wrongsB, c.wrongsOfB);
        // Release listeners already see where it went.
        EXPECT_EQ(heldOnRelease, std::vector<bool>{!endsIn.empty()});
        if (endsIn == "A") ExpectNear(item->transform()->position(), {-2, 2, 0});
        if (endsIn == "B") ExpectNear(item->transform()->position(), {2, 2, 0});
        if (endsIn.empty()) {
            EXPECT_EQ(item->currentBox.get(), nullptr);
        }
        for (auto* go : {a->gameObject(), b->gameObject()}) engine::Object::DestroyImmediate(go);
        Step();
    }
}

TEST_F(ItemTest, AnItemCarryingABoxNeedsItFullWhenRequired) {
    struct Case {
        const char* what;
        bool fullRequired, ownBoxFull;
        bool placed;
    };
    const Case cases[] = {
        {"required, own box not full: dropped even over a match", true, false, false},
        {"required, own box full: placed", true, true, true},
        {"not required: placed", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemBox* tray = OneSlotBox();
        // The plate is both an item for boxes of id box and the carrier of a box of id plate. The
        // cake matches only the second, so the tray cannot take it.
        Item* plate = MakeItem("Plate", kStart, "box", {0}, {1.5f, 1});
        auto* plateBox = plate->gameObject()->AddComponent<ItemBox>();
        plateBox->id = "plate";
        plateBox->_itemSelf = true;
        plateBox->_slots.push_back({});
        plate->_isFullRequired = c.fullRequired;
        Item* cake = MakeItem("Cake", {2, -3, 0}, "plate", {0}, {0.5f, 0.5f});
        Step();
        if (c.ownBoxFull) {
            ASSERT_TRUE(PutInSlot(cake, plateBox, 0));
            Settle();
        }
        // Picked at its edge, clear of the cake.
        finger.Press(plate->transform()->position() + Vector3{0.6f, 0, 0});
        // The finger keeps the same 0.6 offset at both ends, so the plate's centre lands on
        // kOverBox. The plate reaches 0.75 from its centre and the cake only 0.25, which puts 0.6
        // on the plate alone.
        finger.MoveTo(kOverBox + Vector3{0.6f, 0, 0}, 8);
        finger.Release();
        Settle();
        EXPECT_EQ(plate->IsHolded(), c.placed);
        EXPECT_EQ(tray->GetIndex(plate), c.placed ? 0 : -1);
        if (c.ownBoxFull) {
            // The cake stays a child of the plate through the drag, so moving a full plate moves
            // its content too.
            EXPECT_EQ(cake->transform()->parent(), plate->transform());
        }
        for (auto* go : {tray->gameObject(), plate->gameObject(), cake->gameObject()})
            engine::Object::DestroyImmediate(go);
        Step();
    }
}

TEST_F(ItemTest, ABoxThatIsAnItemTakesItemsOnlyWhilePlacedWhenAsked) {
    ItemBox* table = MakeBox("Table", {0, 2, 0}, "box", {{0, 0, 0}}, {2, 2});
    Item* plate = MakeItem("Plate", kStart, "box", {0}, {2, 1});
    auto* plateBox = plate->gameObject()->AddComponent<ItemBox>();
    plateBox->id = "plate";
    // _itemSelf marks the box as sitting on an item, and _checkItemPlaced makes it refuse items
    // until that item is held.
    plateBox->_itemSelf = plateBox->_checkItemPlaced = true;
    plateBox->_slots.push_back({});
    plate->_deselectableWhenHolded = true;
    Item* cake = MakeItem("Cake", {3, -3, 0}, "plate", {0}, {0.5f, 0.5f});
    int wrongs = 0;
    plateBox->onWrong.AddListener([&] { ++wrongs; });
    Step();

    // The plate is still loose here, so its box refuses a matching cake although its slot is free,
    // and reports one wrong.
    DragItemTo(cake, kStart + Vector3{0.1f, 0, 0});
    Settle();
    EXPECT_FALSE(cake->IsHolded());
    EXPECT_EQ(wrongs, 1);

    // The plate is 2 wide, so x -0.8 is on its left end, away from the cake lying near its middle.
    // Moving the finger to (-0.8, 2) brings the plate's centre to the table's slot at (0, 2).
    finger.Press(kStart + Vector3{-0.8f, 0, 0});
    finger.MoveTo(Vector3{-0.8f, 2, 0}, 8);
    finger.Release();
    Settle();
    ASSERT_EQ(table->GetIndex(plate), 0);
    // Locked on the table, but its collider stays on while its own box still takes items.
    EXPECT_FALSE(plate->GetComponent<engine::FingerSelectable>()->enabled());
    EXPECT_TRUE(plate->GetComponent<engine::BoxCollider2D>()->enabled());
    // The same cake is dropped on the same plate again; what has changed is that the plate is now
    // held by the table.
    DragItemTo(cake, {0.1f, 2, 0});
    Settle();
    EXPECT_EQ(plateBox->GetIndex(cake), 0);
    EXPECT_EQ(cake->transform()->parent(), plate->transform());
}

TEST_F(ItemTest, ABottomPivotDropIsJudgedAtTheFinger) {
    struct Case {
        const char* what;
        bool bottomPivot;
        bool placed;
    };
    for (const Case& c : {Case{"corrected", true, true}, Case{"not corrected", false, false}}) {
        SCOPED_TRACE(c.what);
        ItemBox* box = MakeBox("Box", {0, 0, 0}, "box", {{0, 0, 0}}, {3, 1});
        Item* item = MakeItem("Item", kStart);
        item->_isBottomPivot = c.bottomPivot;
        // With the finger at the origin the item sits at y 1.2, while the box reaches only to 0.5.
        // The drop can therefore succeed only if it is judged at the finger, as _isBottomPivot
        // asks.
        item->GetComponent<DragTranslate>()->_offset = {0, 1.2f};  // held above the finger
        Step();
        finger.Press(kStart);
        finger.MoveTo(Vector3{0, 0, 0}, 8);
        EXPECT_NEAR(item->transform()->position().y, 1.2f, 1e-3f);
        finger.Release();
        Settle();
        EXPECT_EQ(item->IsHolded(), c.placed);
        engine::Object::DestroyImmediate(box->gameObject());
        engine::Object::DestroyImmediate(item->gameObject());
        Step();
    }
}

TEST_F(ItemTest, APlacedItemCanBeLockedInPlace) {
    struct Case {
        const char* what;
        bool deselectable;
        bool pickedAgain;
    };
    for (const Case& c : {Case{"locked", true, false}, Case{"free", false, true}}) {
        SCOPED_TRACE(c.what);
        ItemBox* box = OneSlotBox();
        Item* item = MakeItem("Item", kStart);
        item->_deselectableWhenHolded = c.deselectable;
        Step();
        DragItemTo(item, kOverBox);
        Settle();
        // The settled item lies in the slot at the origin, so this press is on it in both cases.
        // Only the free one is selected.
        finger.Press(Vector3{0, 0, 0});
        EXPECT_EQ(item->IsSelected(), c.pickedAgain);
        // The drag out is made for the locked item too: nothing was selected, so it must still be
        // in slot 0 afterwards.
        finger.MoveTo(kOutside, 4);
        finger.Release();
        Settle();
        EXPECT_EQ(box->GetIndex(item), c.pickedAgain ? -1 : 0);
        // Locked, its collider goes off too (it carries no box that still takes items).
        EXPECT_EQ(item->GetComponent<engine::BoxCollider2D>()->enabled(), !c.deselectable);
        engine::Object::DestroyImmediate(box->gameObject());
        engine::Object::DestroyImmediate(item->gameObject());
        Step();
    }
}

TEST_F(ItemTest, AnItemPlacedInTheSceneIsRegisteredByItsPlaceAmongTheBoxsItems) {
    auto* box = MakeBox("Box", {0, 1, 0}, "box", {{-1.5f, 0, 0}, {0, 0, 0}, {1.5f, 0, 0}}, {5, 2});
    box->transform()->SetLocalScale({2, 2, 1});
    Item* a = MakePlacedItem("A", box, 0);
    // Its id does not match the box, so it is not registered, but it still counts as a place: B
    // comes out at index 2 and not 1.
    Item* other = MakePlacedItem("Other", box, 1, "elsewhere");
    Item* b = MakePlacedItem("B", box, 2);
    Step();
    EXPECT_EQ(box->GetIndex(a), 0);
    EXPECT_EQ(box->GetIndex(other), -1);
    EXPECT_EQ(box->GetIndex(b), 2);
    EXPECT_EQ(b->currentBox.get(), box);
    EXPECT_EQ(b->CurrentIndex(), 2);
    // Only the one of another id is left unregistered.
    EXPECT_EQ(log().Count("Something went wrong!"), 1);

    // It recorded no start pose: dropped outside it lands at the root, unturned, at scale one.
    b->transform()->SetLocalEulerAngles({0, 0, 20});
    DragItemTo(b, {2, -3, 0});
    Settle();
    EXPECT_EQ(b->transform()->parent(), nullptr);
    EXPECT_EQ(box->GetIndex(b), -1);
    // CurrentIndex gives 0 for an item without a box, so the index alone cannot tell a loose item
    // from one in slot 0; ask IsHolded first.
    EXPECT_EQ(b->CurrentIndex(), 0);
    ExpectNear(b->transform()->localScale(), {1, 1, 1});
    EXPECT_NEAR(b->transform()->eulerAngles().z, 0, 0.01f);
}

TEST_F(ItemTest, AnItemMarkedPlacedThatNoBoxHoldsIsReported) {
    Item* item = MakeItem("Stray", kStart);
    // The flag is set by hand with no box behind it, and the first Step is enough for the item to
    // report the mismatch.
    item->_isHolded = true;
    Step();
    ExpectLog("Something went wrong!");
}

TEST_F(ItemTest, AChangeableItemShowsItsSecondLook) {
    struct Case {
        const char* what;
        bool immediately;
        Vector3 dropAt;
        int whileHeld, after;  // the look shown
    };
    // Without _immediately the second look appears only once the item is placed. With it the look
    // changes at the pick-up, and a drop outside has to bring the first look back.
    const Case cases[] = {
        {"placed", false, kOverBox, 0, 1},
        {"placed, at once", true, kOverBox, 1, 1},
        {"dropped, at once", true, kOutside, 1, 0},
        {"dropped", false, kOutside, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemBox* box = OneSlotBox();
        auto* item = MakeItem<ChangeableItem>("Cup", kStart);
        item->_immediately = c.immediately;
        item->_sprites = {engine::MakeShapeSprite({}), engine::MakeShapeSprite({})};
        item->Renderer();
        Step();
        // The lambda is true for the second sprite, index 1, which is why the expected numbers are
        // compared with 1.
        auto look = [&] { return item->GetComponent<engine::SpriteRenderer>()->sprite == item->_sprites[1]; };
        finger.Press(kStart);
        finger.MoveTo(c.dropAt, 5);
        EXPECT_EQ(look(), c.whileHeld == 1);
        finger.Release();
        Settle();
        EXPECT_EQ(look(), c.after == 1);
        engine::Object::DestroyImmediate(box->gameObject());
        engine::Object::DestroyImmediate(item->gameObject());
        Step();
    }
}

TEST_F(ItemTest, AThrowableItemFliesOnAndVanishes) {
    struct Case {
        const char* what;
        Vector3 to;
        Vector3 landsAt;
        float heldAngle = 0;
        float scaleFactor = 1;
    };
    // In the first two cases the finger moves a length of 1 and the ball lands 15 times that move
    // beyond the release: (-0.6, 0.8) gives (-9, 12). In the last, the 90 degree turn sends a move
    // to the right upwards, and the scale of 2 makes the 15 a 30.
    const Case cases[] = {
        {"thrown right", {1, -3, 0}, {16, -3, 0}},
        {"thrown up and left", {-0.6f, -2.2f, 0}, {-0.6f - 9, -2.2f + 12, 0}},
        {"not moved: stays", kStart, kStart},
        // The flight is measured in the item's own turned and scaled space.
        {"thrown right while turned and grown", {1, -3, 0}, {1, -3 + 30, 0}, 90, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* item = MakeItem<ThrowableItem>("Ball", kStart);
        item->_scaleFactor = c.scaleFactor;
        item->_selectedAngle = c.heldAngle;
        std::vector<bool> selections;
        item->onSelected.Add([&](bool s) { selections.push_back(s); });
        Step();
        finger.Press(kStart);
        // The flight depends on the held angle and scale, so both must have reached their final
        // values before the throw.
        finger.Hold(20);  // past the pick-up tween
        finger.MoveTo(c.to, 6);
        finger.Release();
        EXPECT_EQ(selections, (std::vector<bool>{true, false}));
        // The ball is still there after 0.45 s and gone 0.1 s later, so the two checks enclose the
        // end of the flight.
        StepSeconds(0.45, true);
        EXPECT_TRUE(item->gameObject()->activeSelf());
        StepSeconds(0.1, true);
        // This holds for the ball that was not moved as well: it stays at its place but still goes
        // inactive.
        EXPECT_FALSE(item->gameObject()->activeSelf());
        ExpectNear(item->transform()->position(), c.landsAt, 2e-3f);
        EXPECT_FALSE(item->IsHolded());
        // Listeners get the release a second time once it is gone.
        EXPECT_EQ(selections, (std::vector<bool>{true, false, false}));
        engine::Object::DestroyImmediate(item->gameObject());
        Step();
    }
}

TEST_F(ItemTest, AThrowableItemLeavesItsBoxAsSoonAsItIsPickedUp) {
    ItemBox* box = OneSlotBox();
    auto* item = MakeItem<ThrowableItem>("Ball", kStart);
    Step();
    ASSERT_TRUE(PutInSlot(item, box, 0));
    Settle();
    finger.Press(Vector3{0, 0, 0});
    // Checked while the finger is still down: the slot is already free at the press, before it is
    // known where the ball will go.
    EXPECT_EQ(box->GetIndex(item), -1);
    EXPECT_EQ(item->currentBox.get(), nullptr);
    // Put straight back, it enters as a new item.
    finger.Release();
    Settle();
    EXPECT_EQ(box->GetIndex(item), 0);
    // The box took the ball back, so it stays active, unlike a ball released in the open without a
    // move.
    EXPECT_TRUE(item->gameObject()->activeSelf());
}

TEST_F(ItemTest, OverlapLooksOnlyAtTheOtherItemsCorners) {
    Item* big = MakeItem("Big", {0, 0, 0}, "box", {0}, {3, 3});
    Item* small = MakeItem("Small", {0.2f, 0.2f, 0}, "box", {0}, {1, 1});
    Step();
    // Small spans -0.3 to 0.7 on both axes, so its corners are inside Big's -1.5 to 1.5. Asked the
    // other way round, Big's corners all lie outside Small, and the answer is false although the
    // two overlap.
    EXPECT_TRUE(big->IsOverlapOther(small));
    EXPECT_FALSE(small->IsOverlapOther(big));
    // Small now spans 1.3 to 2.3 in x, so its two left corners are still within Big's 1.5.
    small->transform()->SetPosition({1.8f, 0, 0});  // sticks out to the right
    EXPECT_TRUE(big->IsOverlapOther(small));
    // At x 3 the nearest corners are at 2.5, beyond Big's edge.
    small->transform()->SetPosition({3, 0, 0});
    EXPECT_FALSE(big->IsOverlapOther(small));
}

TEST_F(ItemTest, BackTweensToTheStartPoseAndKeepsTheBox) {
    ItemBox* box = OneSlotBox();
    Item* item = MakeItem("Item", kStart);
    Step();
    // A fixed seed makes the random turn the same on each run.
    engine::Random::InitState(7);
    item->RandomStartRotation();
    DragItemTo(item, kOverBox);
    Settle();
    // OnBack is called on an item that is held, so it must move the item without taking it out of
    // its slot.
    item->OnBack();
    Settle();
    float angle = item->transform()->localEulerAngles().z;
    // Euler angles may be read as 0 to 360, so a turn of -20 comes back as 340 and is folded to
    // -20 before its size is compared with 10 and 30.
    if (angle > 180) angle -= 360;
    EXPECT_GE(std::abs(angle), 10 - 0.01f);
    EXPECT_LE(std::abs(angle), 30 + 0.01f);
    EXPECT_EQ(box->GetIndex(item), 0);
    EXPECT_EQ(item->transform()->parent(), box->transform());
    // The start position is applied as a local one under the box, so the item lies off its slot
    // while the box still counts it at index 0.
    ExpectNear(item->transform()->localPosition(), kStart);
}

TEST_F(ItemTest, PickUpPlacementAndClosingPlayTheirSoundsAsEffects) {
    AudioController* audio = AudioSetup::CreateAudioController();
    auto* chest = MakeBox<CloseableBox>("Chest", {0, 0, 0}, "box", {{0, 0, 0}});
    chest->_closeObj = engine::GameObject::Create("Closed", chest->gameObject());
    chest->_closedSfx = AudioSetup::PlaceholderClip("SFX_Test_Lid", 2.0, 300);
    Item* item = MakeItem("Gem", kStart);
    item->_selectSfx = AudioSetup::PlaceholderClip("SFX_Test_Pick", 2.0, 500);
    item->_holdedSfx = AudioSetup::PlaceholderClip("SFX_Test_Place", 2.0, 700);
    Step();
    engine::AudioSource* sfx = audio->_sfxSource.get();
    finger.Press(kStart);
    // The count follows the order of events: one sound at the press, a second at the release
    // without waiting for the tween, and a third when the settled item closes the chest.
    EXPECT_EQ(sfx->oneShotCount(), 1);
    finger.MoveTo(kOverBox, 4);
    finger.Release();
    EXPECT_EQ(sfx->oneShotCount(), 2);
    Settle();
    EXPECT_TRUE(chest->IsClosed());
    EXPECT_EQ(sfx->oneShotCount(), 3);
}

}  // namespace
}  // namespace Games::Common
