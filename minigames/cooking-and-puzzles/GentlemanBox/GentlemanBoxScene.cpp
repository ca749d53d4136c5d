// The gentleman's open case on a table: the earring tray of six slots in one row across the lid, the
// accessory tray of four below it, and the accessories loose on the table under them. The earrings come in
// two pairs by colour (gold E1, blue E2); each pair must lie in two neighbouring slots.
#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/GentlemanBox/GentlemanBoxController.h"

namespace Games::GentlemanBox {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeCollider;
using engine::Vector2;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

constexpr const char* kAccessoryBoxId = "Accessory-Box";

struct Tray {
    const char* name;
    const char* id;
    Vector3 position;
    Vector2 size;
    Color color;
    std::vector<Vector3> slots;  // local
    Vector2 slotSize;
    float reach;  // how near a slot a drop must be to take it (0: anywhere on the tray)
};

// A loose accessory on the table: its name (and label), box, colour, size and where it lies.
struct Accessory {
    const char* name;
    const char* label;
    const char* box;
    Color color;
    Vector2 size;
    Vector3 position;
    int slotCount;  // allowed slots 0 .. slotCount - 1 of its box
};

void MakeTray(const Tray& t) {
    GameObject* go = engine::CreateShapeObject(t.name, nullptr,
                                               {.position = t.position,
                                                .size = t.size,
                                                .color = t.color,
                                                .order = 1,
                                                .cornerRadius = 0.2f,
                                                .collider = ShapeCollider::Box,
                                                .trigger = true})
                         ->gameObject();
    auto* box = go->AddComponent<ItemBox>();
    box->id = t.id;
    // Near a slot picks that slot, so an earring can be moved along the row.
    box->_checkDistance = t.reach > 0;
    box->_maxDistance = t.reach;
    for (const Vector3& p : t.slots) {
        // A sunk velvet hollow under each slot, so the places read as places.
        engine::CreateShapeObject("Hollow", go->transform(),
                                  {.position = p, .size = t.slotSize, .color = Palette::kShadowBrown,
                                   .order = 2, .cornerRadius = 0.15f});
        box->_slots.push_back(SlotData(p, Vector3::zero(), Vector3::one(), 0));
    }
}

Item* MakeAccessory(const Accessory& a) {
    GameObject* go = engine::CreateShapeObject(a.name, nullptr,
                                               {.position = a.position,
                                                .size = a.size,
                                                .color = a.color,
                                                .label = a.label,
                                                .layer = "DeselectedItem",
                                                .cornerRadius = 0.2f,
                                                .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    item->_boxId = a.box;
    item->_backToBeginState = true;  // let go off the trays, it goes back to its place on the table
    for (int i = 0; i < a.slotCount; ++i) item->_indexSlots.push_back(i);
    return item;
}

void BuildGentlemanBoxScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kWood;

    engine::CreateShapeObject("Case", nullptr,
                              {.position = {0, 2.2f, 0}, .size = {10.2f, 8.6f}, .color = Palette::kBrown,
                               .order = 0, .cornerRadius = 0.3f});
    const Tray trays[] = {
        {"EarringTray", GentlemanBoxController::kEarringBoxId, {0, 4.6f, 0}, {9.6f, 2.2f}, Palette::kPurple,
         {{-3.75f, 0, 0}, {-2.25f, 0, 0}, {-0.75f, 0, 0}, {0.75f, 0, 0}, {2.25f, 0, 0}, {3.75f, 0, 0}},
         {1.3f, 1.3f}, 0.75f},
        {"AccessoryTray", kAccessoryBoxId, {0, 0.4f, 0}, {9.6f, 4.8f}, Palette::kIndigo,
         {{-2.3f, 1.1f, 0}, {2.3f, 1.1f, 0}, {-2.3f, -1.1f, 0}, {2.3f, -1.1f, 0}}, {4.2f, 2.0f}, 0},
    };
    for (const Tray& t : trays) MakeTray(t);

    auto* controller =
        GameObject::Create("GentlemanBoxController")->AddComponent<GentlemanBoxController>();
    const char* earring = GentlemanBoxController::kEarringBoxId;
    const Vector2 stud{1.0f, 1.0f}, thing{3.6f, 1.5f};
    // In list order: the earrings 0 and 1 are one pair, 2 and 3 the other. The table has them jumbled.
    const Accessory accessories[] = {
        {"EarringA1", "E1", earring, Palette::kGold, stud, {-4.2f, -3.9f, 0}, 6},
        {"EarringA2", "E1", earring, Palette::kGold, stud, {1.4f, -3.9f, 0}, 6},
        {"EarringB1", "E2", earring, Palette::kTeal, stud, {-1.4f, -3.9f, 0}, 6},
        {"EarringB2", "E2", earring, Palette::kTeal, stud, {4.2f, -3.9f, 0}, 6},
        {"Watch", "Watch", kAccessoryBoxId, Palette::kSteel, thing, {-2.6f, -5.6f, 0}, 4},
        {"Tie", "Tie", kAccessoryBoxId, Palette::kRed, thing, {2.6f, -5.6f, 0}, 4},
        {"Cufflinks", "Cufflinks", kAccessoryBoxId, Palette::kOrange, thing, {-2.6f, -7.6f, 0}, 4},
        {"Pen", "Pen", kAccessoryBoxId, Palette::kGreen, thing, {2.6f, -7.6f, 0}, 4},
    };
    for (const Accessory& a : accessories) controller->_items.push_back(MakeAccessory(a));
}

LevelScenes::Registrar s_scene("GentlemanBox", BuildGentlemanBoxScene);

}  // namespace

}  // namespace Games::GentlemanBox
