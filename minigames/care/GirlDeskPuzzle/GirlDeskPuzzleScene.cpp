/*
 * Builds the desk level out of placeholder shapes and wires them to its controller. The dust is
 * one paintable layer: the duster's brush reaches it by paint group, and a counter on the duster
 * reads it through a pointer. Two constant tables describe the places and the things, and a thing
 * is matched to its place by box id and slot indexes. Places and sparkles are created switched off
 * and handed to the controller, along with the duster and the things. A static registrar at the
 * end makes the builder known by name.
 */
#include "minigames/care/GirlDeskPuzzle/GirlDeskPuzzleScene.h"

#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/Painter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/care/GirlDeskPuzzle/GirlDeskPuzzleController.h"

namespace Games::GirlDeskPuzzle {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeCollider;
using engine::ShapeKind;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

// Centre of both the desk and the dust, so these two move together; the places and sparkles have
// positions of their own and would not follow. The dust, 9.4 by 6.4 on a desk of 10.2 by 7.2,
// leaves a bare rim of 0.4 on each side.
constexpr Vector3 kDesk{0, 1.5f, 0};
constexpr Vector2 kDustSize{9.4f, 6.4f};
// Ties the brush to the dust: the layer and the painter must carry the same number, or wiping
// leaves the dust as it is.
constexpr int kDustGroup = 1;
// A stroke is 1.4 wide, so passes one unit apart overlap by 0.4.
constexpr float kBrushRadius = 0.7f;
const Color kDust{0.62f, 0.58f, 0.52f, 0.9f};

// A place on the desk and its slots (local).
struct Place {
    const char* name;
    // The key that a Thing's boxId repeats. It can differ from the object name: the pencil cup is
    // PencilCup by name but Cup by id.
    const char* id;
    Vector3 position;
    Vector2 size;
    Color color;
    std::vector<Vector3> slots;
};

// A thing lying in the basket, and the places it may take.
struct Thing {
    const char* name;
    const char* boxId;
    // Indexes into the slots of the place with that id, so each must stay below that place's slot
    // count. The coaster has a single slot, hence the mug lists only 0.
    std::vector<int> slots;
    Vector3 position;
    float angle;
    Vector2 size;
    Color color;
};

const Place kPlaces[] = {
    {"PencilCup", "Cup", {-3.2f, 3.2f, 0}, {1.8f, 2.4f}, Palette::kTeal, {{-0.4f, 0.2f, 0}, {0.4f, 0.2f, 0}}},
    {"Shelf", "Shelf", {1.6f, 3.2f, 0}, {4.2f, 2.6f}, Palette::kBrown, {{-0.9f, 0, 0}, {0.9f, 0, 0}}},
    {"Coaster", "Coaster", {-3.2f, -0.2f, 0}, {1.8f, 1.8f}, Palette::kSand, {{0, 0, 0}}},
};

// Five things for the five slots above (2 + 2 + 1), so all of them can be put away at once. Things
// that share a place list both its slots: with the pencil in slot 1, the crayon still has slot 0.
const Thing kThings[] = {
    {"Pencil", "Cup", {0, 1}, {-3.6f, -5.6f, 0}, 70, {0.35f, 2.0f}, Palette::kYellow},
    {"Crayon", "Cup", {0, 1}, {-1.4f, -7.2f, 0}, -40, {0.35f, 2.0f}, Palette::kPurple},
    {"Book", "Shelf", {0, 1}, {0.3f, -5.4f, 0}, 15, {1.2f, 2.1f}, Palette::kRed},
    {"Diary", "Shelf", {0, 1}, {2.2f, -7.0f, 0}, -75, {1.2f, 2.1f}, Palette::kIndigo},
    {"Mug", "Coaster", {0}, {-3.6f, -7.6f, 0}, 0, {1.2f, 1.2f}, Palette::kWhite},
};

engine::PaintableTexture* BuildDust() {
    // The predicate accepts every point, so the whole rectangle is dusty: 94 by 64 texels at 10
    // per unit. The layer below must be given the same 10, or it would no longer cover kDustSize.
    auto texture = engine::DrawnTexture(kDustSize, 10, kDust, [](float, float) { return true; });
    return engine::CreatePaintLayer("Dust", nullptr,
                                    {.position = kDesk, .texture = texture, .texelsPerUnit = 10,
                                     .group = kDustGroup, .order = 3});
}

// The places, under one container that stays hidden until the duster has gone.
GameObject* BuildPlaces() {
    GameObject* container = GameObject::Create("ItemBoxes");
    for (const Place& p : kPlaces) {
        GameObject* go = engine::CreateShapeObject(p.name, container->transform(),
                                                   {.position = p.position, .size = p.size, .color = p.color,
                                                    .order = 4, .collider = ShapeCollider::Box})
                             ->gameObject();
        auto* box = go->AddComponent<ItemBox>();
        box->id = p.id;
        // Slots are relative to their place, so moving a place in the table carries its slots
        // along.
        for (const Vector3& s : p.slots) box->_slots.push_back(SlotData(s, Vector3::zero(), Vector3::one(), 0));
    }
    container->SetActive(false);
    return container;
}

GameObject* BuildSparkles() {
    GameObject* effect = GameObject::Create("CleaningEffect");
    const Vector3 spots[] = {{-4.2f, 4.3f, 0}, {4.3f, 4.4f, 0}, {-0.6f, 0.6f, 0}, {4.2f, -1.4f, 0}};
    for (const Vector3& s : spots)
        engine::CreateShapeObject("Sparkle", effect->transform(),
                                  {.position = s, .kind = ShapeKind::Star, .size = {0.8f, 0.8f},
                                   .color = Palette::kStar, .order = 6});
    // Switching off the parent hides all four stars, and one switch brings them back together.
    effect->SetActive(false);
    return effect;
}

Duster* BuildDuster(engine::PaintableTexture* dust) {
    auto* renderer = engine::CreateShapeObject("Duster", nullptr,
                                               {.position = {3.4f, -3.6f, 0}, .size = {1.6f, 1.2f},
                                                .color = Palette::kPink, .label = "Duster",
                                                .layer = "DeselectedItem", .collider = ShapeCollider::Box});
    GameObject* go = renderer->gameObject();
    auto* selectable = go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    // Measures the dust left: every dusty texel differs from clear, so a full layer reads 1.
    auto* counter = go->AddComponent<engine::ChangeCounter>();
    // The very layer the brush erases; from this reading the duster either leaves or goes back.
    counter->paintable = dust;
    auto* duster = go->AddComponent<Duster>();
    duster->_changeCounter = counter;
    duster->_renderer = renderer;

    // It wipes only while held, so its way back leaves the dust alone.
    GameObject* brush = GameObject::Create("Brush", go->transform());
    auto* painter = brush->AddComponent<engine::Painter>();
    painter->radius = kBrushRadius;
    painter->group = kDustGroup;
    painter->blend = engine::BlendMode::Erase;
    // Off from the start, since nothing has been selected yet; from here on the two handlers keep
    // the brush in step with the hold.
    brush->SetActive(false);
    selectable->onSelected.AddPersistent([brush] { brush->SetActive(true); }, brush);
    selectable->onDeselected.AddPersistent([brush] { brush->SetActive(false); }, brush);
    return duster;
}

Item* MakeThing(const Thing& t) {
    GameObject* go = engine::CreateShapeObject(t.name, nullptr,
                                               {.position = t.position, .angle = t.angle, .size = t.size,
                                                .color = t.color, .label = t.name, .layer = "DeselectedItem",
                                                .cornerRadius = 0.1f, .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    item->_boxId = t.boxId;
    item->_indexSlots = t.slots;
    return item;
}

}  // namespace

void BuildGirlDeskPuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    engine::CreateShapeObject("Desk", nullptr,
                              {.position = kDesk, .size = {10.2f, 7.2f}, .color = Palette::kWood, .order = 1});
    engine::CreateShapeObject("Basket", nullptr,
                              {.position = {-1.0f, -6.4f, 0}, .size = {8.0f, 3.6f}, .color = Palette::kSand,
                               .order = 1});
    // Comes before the duster, whose counter needs the pointer.
    engine::PaintableTexture* dust = BuildDust();

    auto* controller = GameObject::Create("GirlDeskPuzzleController")->AddComponent<GirlDeskPuzzleController>();
    controller->_itemBoxContainer = BuildPlaces();
    controller->_cleaningEffect = BuildSparkles();
    controller->_duster = BuildDuster(dust);
    // The controller needs every thing from the table, because the win waits until the last one is
    // held.
    for (const Thing& t : kThings) controller->_items.push_back(MakeThing(t));
}

namespace {
LevelScenes::Registrar s_scene("GirlDeskPuzzle", BuildGirlDeskPuzzleScene);
}  // namespace

}  // namespace Games::GirlDeskPuzzle
