#include <string>
#include <vector>

#include "content/LevelScenes.h"
#include "content/LevelScene.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Shapes.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/care/DeskCleaning/DeskCleaningController.h"

namespace Games::DeskCleaning {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

engine::SpriteRenderer* Shape(GameObject* go, Vector2 size, Color color, const std::string& label,
                              const std::string& layer, int order) {
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    engine::ShapeSpec shape;
    shape.kind = engine::ShapeKind::RoundedRectangle;
    shape.size = size;
    shape.color = color;
    shape.cornerRadius = 0.1f;
    shape.label = label;
    r->sprite = engine::MakeShapeSprite(shape);
    r->SetSortingLayerName(layer);
    r->sortingOrder = order;
    return r;
}

// A place on the desk: its outline sprite, its collider and its slots (local positions, upright).
ItemBox* Place(const std::string& name, const std::string& id, Vector3 position, Vector2 size, Color color,
               const std::vector<Vector3>& slots) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    Shape(go, size, color, "", "Default", 1);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* box = go->AddComponent<ItemBox>();
    box->id = id;
    for (const Vector3& p : slots) box->_slots.push_back(SlotData(p, Vector3::zero(), Vector3::one(), 0));
    return box;
}

struct Thing {
    const char* name;
    const char* boxId;
    std::vector<int> slots;  // the places it may take
    Vector3 position;        // where it lies at first
    float angle;
    Vector2 size;
    Color color;
};

Item* Loose(const Thing& t) {
    auto* go = GameObject::Create(t.name);
    go->transform()->SetPosition(t.position);
    go->transform()->SetLocalEulerAngles({0, 0, t.angle});
    Shape(go, t.size, t.color, t.name, "DeselectedItem", 0);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(t.size);
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    item->_boxId = t.boxId;
    item->_indexSlots = t.slots;
    return item;
}

void BuildDeskCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Color(0.93f, 0.88f, 0.80f, 1);

    auto* desk = GameObject::Create("Desk");
    desk->transform()->SetPosition({0, -1.5f, 0});
    Shape(desk, {10.4f, 12.5f}, Color(0.70f, 0.50f, 0.33f, 1), "", "Default", -1);

    // Pencils stand in the pot, books on the shelf, the mug on its coaster.
    ItemBox* pot = Place("PencilPot", "Pot", {-3.2f, 3.4f, 0}, {1.8f, 2.6f}, Color(0.35f, 0.55f, 0.75f, 1),
                         {{-0.45f, 0.4f, 0}, {0.45f, 0.4f, 0}});
    ItemBox* shelf = Place("Shelf", "Shelf", {1.6f, 3.4f, 0}, {4.6f, 2.8f}, Color(0.50f, 0.33f, 0.22f, 1),
                           {{-1.4f, 0, 0}, {0, 0, 0}, {1.4f, 0, 0}});
    ItemBox* coaster = Place("Coaster", "Coaster", {-3.2f, -0.6f, 0}, {1.9f, 1.9f},
                             Color(0.85f, 0.80f, 0.65f, 1), {{0, 0, 0}});

    const Color kPencil(0.98f, 0.80f, 0.20f, 1), kBook1(0.85f, 0.30f, 0.30f, 1),
        kBook2(0.30f, 0.60f, 0.40f, 1), kBook3(0.40f, 0.45f, 0.85f, 1), kMug(0.95f, 0.95f, 0.95f, 1);
    const Thing things[] = {
        {"Pencil1", "Pot", {0, 1}, {-2.6f, -4.4f, 0}, 70, {0.3f, 2.2f}, kPencil},
        {"Pencil2", "Pot", {0, 1}, {2.9f, -6.4f, 0}, -35, {0.3f, 2.2f}, kPencil},
        {"Book1", "Shelf", {0, 1, 2}, {1.0f, -2.4f, 0}, 15, {1.1f, 2.2f}, kBook1},
        {"Book2", "Shelf", {0, 1, 2}, {-0.6f, -6.2f, 0}, -80, {1.1f, 2.2f}, kBook2},
        {"Book3", "Shelf", {0, 1, 2}, {3.4f, -3.2f, 0}, 100, {1.1f, 2.2f}, kBook3},
        {"Mug", "Coaster", {0}, {0.6f, -4.6f, 0}, 0, {1.3f, 1.3f}, kMug},
    };

    auto* controller = GameObject::Create("DeskCleaningController")->AddComponent<DeskCleaningController>();
    for (const Thing& t : things) controller->_items.push_back(Loose(t));

    // The outlines of the places, drawn over the boxes and hidden until an item is picked up.
    auto shadow = [&](ItemBox* box, int slot, Vector2 size) {
        auto* go = GameObject::Create("Shadow", box->gameObject());
        go->transform()->SetLocalPosition(box->_slots[static_cast<size_t>(slot)].position);
        engine::SpriteRenderer* r = Shape(go, size, Color(0.33f, 0.24f, 0.17f, 1), "", "Default", 2);
        r->color.a = 0;
        controller->_shadowRenderers.push_back(r);
    };
    for (int i = 0; i < 2; ++i) shadow(pot, i, {0.3f, 2.2f});
    for (int i = 0; i < 3; ++i) shadow(shelf, i, {1.1f, 2.2f});
    shadow(coaster, 0, {1.3f, 1.3f});
}

LevelScenes::Registrar s_scene("DeskCleaning", BuildDeskCleaningScene);

}  // namespace

}  // namespace Games::DeskCleaning
