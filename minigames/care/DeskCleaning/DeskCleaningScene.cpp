/*
 * Builds the desk level from two tables: places become item boxes, and things become loose items
 * tied to a box by its id and slot indices. The boxes come first, then the controller with its
 * items, then one hidden outline per slot as a child of its box. The controller reads _items to
 * decide the win and fades _shadowRenderers while an item is held.
 */
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "kit/ItemBuilder.h"
#include "minigames/care/DeskCleaning/DeskCleaningController.h"

namespace Games::DeskCleaning {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;

constexpr float kCorner = 0.1f;

// A place on the desk: its outline sprite, its collider and its slots (local positions, upright).
struct Place {
    const char* name;
    // Things refer to the place by this id, and it is also the text of the label.
    const char* id;
    Vector3 position;
    Vector2 size;
    Color color;
    // Relative to the box's centre; a Thing names these by index.
    std::vector<Vector3> slots;
    Vector2 itemSize;  // the outline drawn on each slot while an item is held
};

// A thing lying loose on the desk, and the places it may take.
struct Thing {
    const char* name;
    const char* boxId;
    // Indices into the slots of the place whose id is boxId. With {0, 1} either pencil may stand
    // in either half of the pot.
    std::vector<int> slots;
    Vector3 position;  // where it lies at first
    float angle;
    Vector2 size;
    Color color;
};

// The label is a child of the box, so its offset starts at the box's centre: the pot is 2.6 high,
// which puts it at -1.3 - 0.45 = -1.75. Its fill is fully transparent, leaving just the text.
ItemBox* MakePlace(const Place& p) {
    ItemBox* box = Common::CreateItemBox(
        p.name, nullptr,
        {.look =
             {.position = p.position, .size = p.size, .color = p.color, .order = 1, .cornerRadius = kCorner},
         .id = p.id,
         .slots = p.slots});
    GameObject* go = box->gameObject();
    // Its name just under it, where the items it takes never cover it.
    engine::CreateShapeObject(std::string(p.name) + "Label", go->transform(),
                              {.position = {0, -p.size.y / 2 - 0.45f, 0},
                               .size = {2.6f, 0.8f},
                               .color = Color(0, 0, 0, 0),
                               .label = p.id,
                               .labelColor = Palette::kTitle,
                               .order = 1});
    return box;
}

Item* MakeLoose(const Thing& t) {
    return Common::CreateItem(t.name, nullptr,
                              {.look = {.position = t.position,
                                        .angle = t.angle,
                                        .size = t.size,
                                        .color = t.color,
                                        .label = t.name,
                                        .cornerRadius = kCorner},
                               .boxId = t.boxId,
                               .slots = t.slots});
}

void BuildDeskCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;

    // Order -1 draws the desk beneath the boxes at order 1.
    engine::CreateShapeObject("Desk", nullptr,
                              {.position = {0, -1.5f, 0},
                               .size = {10.4f, 12.5f},
                               .color = Palette::kWood,
                               .order = -1,
                               .cornerRadius = kCorner});

    // Pencils stand in the pot, books on the shelf, the mug on its coaster.
    const Place places[] = {
        {"PencilPot",
         "Pot",
         {-3.2f, 3.4f, 0},
         {1.8f, 2.6f},
         Palette::kBlue,
         {{-0.45f, 0.4f, 0}, {0.45f, 0.4f, 0}},
         {0.3f, 2.2f}},
        {"Shelf",
         "Shelf",
         {1.6f, 3.4f, 0},
         {4.6f, 2.8f},
         Palette::kBrown,
         {{-1.4f, 0, 0}, {0, 0, 0}, {1.4f, 0, 0}},
         {1.1f, 2.2f}},
        {"Coaster", "Coaster", {-3.2f, -0.6f, 0}, {1.9f, 1.9f}, Palette::kSand, {{0, 0, 0}}, {1.3f, 1.3f}},
    };
    // Each place has as many slots as things that belong there: two pencils, three books and one
    // mug. The win needs every item held at once, so a new thing needs a free slot too.
    const Thing things[] = {
        {"Pencil1", "Pot", {0, 1}, {-2.6f, -4.4f, 0}, 70, {0.3f, 2.2f}, Palette::kYellow},
        {"Pencil2", "Pot", {0, 1}, {2.9f, -6.4f, 0}, -35, {0.3f, 2.2f}, Palette::kYellow},
        {"Book1", "Shelf", {0, 1, 2}, {1.0f, -2.4f, 0}, 15, {1.1f, 2.2f}, Palette::kRed},
        {"Book2", "Shelf", {0, 1, 2}, {-0.6f, -6.2f, 0}, -80, {1.1f, 2.2f}, Palette::kGreen},
        {"Book3", "Shelf", {0, 1, 2}, {3.4f, -3.2f, 0}, 100, {1.1f, 2.2f}, Palette::kIndigo},
        {"Mug", "Coaster", {0}, {0.6f, -4.6f, 0}, 0, {1.3f, 1.3f}, Palette::kWhite},
    };
    // Filled in the order of places, because the outline loop below pairs boxes[i] with places[i].
    std::vector<ItemBox*> boxes;
    for (const Place& p : places) boxes.push_back(MakePlace(p));

    auto* controller = GameObject::Create("DeskCleaningController")->AddComponent<DeskCleaningController>();
    // An item left out of _items would not count towards the win.
    for (const Thing& t : things) controller->_items.push_back(MakeLoose(t));

    // The outlines of the places, drawn over the boxes and hidden until an item is picked up.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (const Vector3& slot : places[i].slots) {
            // Being a child of the box, the outline can use the slot's local position unchanged.
            // itemSize repeats the size of the things that go there, so resizing a thing means
            // changing both tables.
            engine::SpriteRenderer* r = engine::CreateShapeObject("Shadow", boxes[i]->transform(),
                                                                  {.position = slot,
                                                                   .size = places[i].itemSize,
                                                                   .color = Palette::kShadowBrown,
                                                                   .order = 2,
                                                                   .cornerRadius = kCorner});
            // Only the alpha is cleared; the brown stays for the controller to fade in.
            r->color.a = 0;
            controller->_shadowRenderers.push_back(r);
        }
}

// Constructed during static initialisation, which registers the builder by name. The builder has
// internal linkage, so this is how other code reaches it.
LevelScenes::Registrar s_scene("DeskCleaning", BuildDeskCleaningScene);

}  // namespace

}  // namespace Games::DeskCleaning
