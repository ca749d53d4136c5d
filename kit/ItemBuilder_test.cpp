// The placement builders: a loose item dragged onto a built box settles in its slot.
#include "kit/ItemBuilder.h"

#include "kit/KitFixture.h"

namespace Games::Common {
namespace {

class ItemBuilderTest : public KitFixture {};

TEST_F(ItemBuilderTest, ABuiltItemDraggedOntoABuiltBoxTakesItsSlot) {
    ItemBox* box = CreateItemBox("Shelf", nullptr,
                                 {.look = {.position = {0, 2, 0}, .size = {4, 2}}, .id = "book",
                                  .slots = {{-1, 0, 0}, {1, 0, 0}}});
    // The only allowed slot is index 1, so settling there shows that the builder passed both the
    // box id and the slot list on to the item.
    Item* book = CreateItem("Book", nullptr,
                            {.look = {.position = {0, -3, 0}, .size = {1, 1.5f}, .label = "Book"},
                             .boxId = "book",
                             .slots = {1}});
    Step();
    EXPECT_EQ(book->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "DeselectedItem");
    ASSERT_NE(box->GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_EQ(box->_slots.size(), 2u);

    DragItemTo(book, {1, 2, 0});
    Settle();
    EXPECT_TRUE(book->IsHolded());
    EXPECT_EQ(box->GetIndex(book), 1);
    // Slot 1 is at {1, 0, 0} in the box, which stands at {0, 2, 0}, giving {1, 2, 0} in the world.
    ExpectNear(book->transform()->position(), {1, 2, 0});
}

}  // namespace
}  // namespace Games::Common
