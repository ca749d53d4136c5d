#pragma once
// Test scenes for the kit and the mini-games: a main camera (5 units half-height over a 1080x1920 screen)
// and builders for draggable items and slot boxes laid out the way scenes lay them out. Builders only wake
// what they make; the first Step() starts it, so fields can be set in between.
#include <string>
#include <vector>

#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "tests/support/EngineFixture.h"

namespace Games::Common {

class KitFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
    }

    // A piece with a placeholder sprite and box collider of `size`, picked by the finger and dragged
    // pinned to it. Under `parent` the position is local (a piece placed in a box in the scene).
    template <typename T = Item>
    T* MakeItem(const std::string& name, engine::Vector3 position, const std::string& boxId = "box",
                std::vector<int> indexSlots = {0}, engine::Vector2 size = {1, 1},
                engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(position);
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        engine::ShapeSpec shape;
        shape.size = size;
        shape.label = name;
        sprite->sprite = engine::MakeShapeSprite(shape);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        go->AddComponent<engine::FingerSelectable>();
        go->AddComponent<DragTranslate>();
        T* item = go->AddComponent<T>();
        item->_boxId = boxId;
        item->_indexSlots = std::move(indexSlots);
        return item;
    }

    // A piece that starts in `box`'s slot with the same place among the box's items.
    template <typename T = Item>
    T* MakePlacedItem(const std::string& name, ItemBox* box, int slot, const std::string& boxId = "box",
                      std::vector<int> indexSlots = {0}) {
        const SlotData& s = box->_slots.at(static_cast<size_t>(slot));
        T* item = MakeItem<T>(name, s.position, boxId, std::move(indexSlots), {1, 1}, box->transform());
        item->_isHolded = true;
        return item;
    }

    // A box with a collider of `size` and slots at the given local positions.
    template <typename T = ItemBox>
    T* MakeBox(const std::string& name, engine::Vector3 position, const std::string& id,
               const std::vector<engine::Vector3>& slotPositions, engine::Vector2 size = {4, 2}) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        T* box = go->AddComponent<T>();
        box->id = id;
        for (const engine::Vector3& p : slotPositions) {
            SlotData slot;
            slot.position = p;
            box->_slots.push_back(slot);
        }
        return box;
    }

    // Puts an item into slot `index` of a started box as a drop right on that slot would (the test's
    // set-up, so the box's order rule is skipped); it settles with the game clock.
    static bool PutInSlot(Item* item, ItemBox* box, int index) {
        std::vector<int> allowed = item->_indexSlots;
        bool checkOrder = box->_checkOrder;
        item->_indexSlots = {index};
        box->_checkOrder = false;
        item->transform()->SetPosition(
            box->transform()->TransformPoint(box->_slots.at(static_cast<size_t>(index)).position));
        SlotData* slot = nullptr;
        bool added = box->TryAddItem(item, slot);
        if (added) {
            item->currentBox = box;
            item->OnHolded(slot);
        }
        item->_indexSlots = std::move(allowed);
        box->_checkOrder = checkOrder;
        return added;
    }

    // Picks the item up at its world position, drags it to `to` and lets go there.
    void DragItemTo(const Item* item, engine::Vector3 to, int frames = 10) {
        finger.Drag(item->transform()->position(), to, frames);
    }
    // Runs the game clock past every pose tween of the kit.
    void Settle(double seconds = 0.6) { StepSeconds(seconds, true); }

    static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }

    engine::Camera* camera = nullptr;
};

}  // namespace Games::Common
