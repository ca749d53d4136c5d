#pragma once
// Builders for the two pieces every placement scene lays out: a loose item the finger picks up and drags,
// and a slot box with its places. Each takes its look as an engine ShapeDef.
#include <string>
#include <vector>

#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"

namespace Games::Common {

struct ItemDef {
    engine::ShapeDef look{};  // its position is where it lies at first; the layer and collider are the builder's
    std::string boxId{};      // the boxes it belongs in
    std::vector<int> slots{};  // the slots of those boxes it may take
};

// A loose item on "DeselectedItem" with a box collider, picked up and dragged by the finger.
template <typename T = Item>
T* CreateItem(const std::string& name, engine::Transform* parent, const ItemDef& def) {
    engine::ShapeDef look = def.look;
    look.layer = "DeselectedItem";
    look.collider = engine::ShapeCollider::Box;
    engine::GameObject* go = engine::CreateShapeObject(name, parent, look)->gameObject();
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<DragTranslate>();
    T* item = go->AddComponent<T>();
    item->_boxId = def.boxId;
    item->_indexSlots = def.slots;
    return item;
}

struct BoxDef {
    engine::ShapeDef look{};             // the place's outline; its collider is the builder's
    std::string id{};                    // the items it takes
    std::vector<engine::Vector3> slots{};  // local positions, upright, at scale 1
};

// A slot box drawn as its look, with a box collider and one upright slot at each position.
template <typename T = ItemBox>
T* CreateItemBox(const std::string& name, engine::Transform* parent, const BoxDef& def) {
    engine::ShapeDef look = def.look;
    look.collider = engine::ShapeCollider::Box;
    engine::GameObject* go = engine::CreateShapeObject(name, parent, look)->gameObject();
    T* box = go->AddComponent<T>();
    box->id = def.id;
    for (const engine::Vector3& s : def.slots)
        box->_slots.push_back(SlotData(s, engine::Vector3::zero(), engine::Vector3::one(), 0));
    return box;
}

}  // namespace Games::Common
