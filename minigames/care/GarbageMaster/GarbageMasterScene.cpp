// A dirty floor strewn with rubbish, a bin and a recycling crate at the top, and a broom in the corner.
// The bag and the carton are closed: tapped open, then tapped again to let out what they hide.
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/PaintableTexture.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/care/GarbageMaster/GarbageMasterScene.h"
#include "minigames/care/GarbageMaster/GarbagemasterController.h"
#include "minigames/care/GarbageMaster/ItemTap.h"
#include "minigames/care/GarbageMaster/SweepTool.h"

namespace Games::GarbageMaster {

using engine::Color;
using engine::GameObject;
using engine::ShapeCollider;
using engine::ShapeDef;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kDirtGroup = 1;
const Vector3 kFloor{0, -3.1f, 0};
const Vector2 kFloorSize{10.4f, 10.8f};

// A place at the top of the screen: its look, its collider and its slots (local, upright, shrunk).
Common::ItemBox* Place(const std::string& name, Vector3 position, Color color,
                       const std::vector<Vector3>& slots) {
    engine::SpriteRenderer* r = engine::CreateShapeObject(
        name, nullptr,
        {.position = position, .size = kBoxSize, .color = color, .order = 2, .collider = ShapeCollider::Box});
    // Its name along the bottom edge, clear of the pieces put in.
    engine::CreateShapeObject("Tag", r->transform(),
                              {.position = {0, -kBoxSize.y / 2 + 0.35f, 0},
                               .size = {2.4f, 0.55f},
                               .color = color,
                               .label = name,
                               .labelColor = Palette::kWhite,
                               .order = 3});
    auto* box = r->gameObject()->AddComponent<Common::ItemBox>();
    box->id = name;
    for (const Vector3& p : slots)
        box->_slots.push_back(Common::SlotData(p, Vector3::zero(), Vector3::one() * 0.6f, 0));
    return box;
}

// One piece of rubbish: where it lies, where it goes, how it looks.
struct Rubbish {
    const char* name;
    const char* box;
    Vector3 position;
    float angle;
    Vector2 size;
    Color color;
};

// The kit item on a loose piece, dragged by the finger; once put away it stays.
Common::Item* MakeItem(GameObject* go, const char* box, int slots) {
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* item = go->AddComponent<Common::Item>();
    item->_boxId = box;
    for (int i = 0; i < slots; ++i) item->_indexSlots.push_back(i);
    item->_deselectableWhenHolded = true;
    return item;
}

Common::Item* Loose(const Rubbish& r, int slots) {
    GameObject* go = engine::CreateShapeObject(r.name, nullptr,
                                               {.position = r.position,
                                                .angle = r.angle,
                                                .size = r.size,
                                                .color = r.color,
                                                .label = r.name,
                                                .layer = "DeselectedItem",
                                                .collider = ShapeCollider::Box})
                         ->gameObject();
    return MakeItem(go, r.box, slots);
}

// A closed container: its two looks (closed, open) are outlines its polygon collider follows.
struct Container {
    const char* name;
    const char* box;
    Vector3 position;
    Color color;
    std::vector<Vector2> closed, open;
    bool popAllInOne;
    std::vector<Rubbish> inside;  // let out from the back of the list
};

ItemTap* MakeContainer(const Container& c, int slots, std::vector<engine::Ref<Common::Item>>& items) {
    ShapeDef look{.position = c.position,
                  .kind = ShapeKind::Polygon,
                  .color = c.color,
                  .label = c.name,
                  .layer = "DeselectedItem",
                  .points = c.closed,
                  .collider = ShapeCollider::Outline};
    engine::SpriteRenderer* r = engine::CreateShapeObject(c.name, nullptr, look);
    look.points = c.open;
    look.label = std::string(c.name) + " (open)";
    auto open = engine::MakeShapeSprite(engine::ToShapeSpec(look));
    open->physicsShapes = {open->outline};
    GameObject* go = r->gameObject();
    // The item first, so the release that empties the container does not reach it as well.
    Common::Item* item = MakeItem(go, c.box, slots);
    auto* tap = go->AddComponent<ItemTap>();
    tap->_itemComponent = item;
    tap->_popAllInOne = c.popAllInOne;
    tap->_scaleFactor = 1.15f;
    tap->_sprites = {r->sprite, open};
    for (const Rubbish& piece : c.inside) {
        Common::Item* hidden = Loose(piece, slots);
        tap->_children.emplace_back(hidden->gameObject());
        items.emplace_back(hidden);
    }
    items.emplace_back(item);
    return tap;
}

// Dark patches over most of the floor; the broom's brush wipes them away.
::PaintableTexture* Dirt() {
    const Vector2 size{9.6f, 10.2f};
    struct Patch {
        float x, y, rx, ry;
    };
    static const Patch patches[] = {{-2.8f, 3.2f, 1.8f, 1.3f}, {2.2f, 3.6f, 2.0f, 1.0f},
                                    {0, 0.8f, 2.6f, 1.4f},     {-3.0f, -1.6f, 1.5f, 1.6f},
                                    {3.0f, -1.2f, 1.4f, 1.7f}, {-0.6f, -3.6f, 2.4f, 1.1f},
                                    {2.8f, -4.2f, 1.3f, 0.7f}};
    auto texture = engine::DrawnTexture(size, 20, Palette::kDirt, [](float x, float y) {
        for (const Patch& p : patches) {
            float dx = (x - p.x) / p.rx, dy = (y - p.y) / p.ry;
            if (dx * dx + dy * dy <= 1) return true;
        }
        return false;
    });
    engine::PaintableTexture* layer = engine::CreatePaintLayer(
        "Dirt", nullptr, {.position = kFloor, .texture = texture, .group = kDirtGroup, .order = 1});
    // Measured against the dirt as it lies at the start: the share that has been swept.
    engine::ChangeCounter* counter = layer->GetComponent<engine::ChangeCounter>();
    counter->referencePaintable = layer;
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

SweepTool* Broom() {
    // Its pivot is the head: the finger holds the brush where it sweeps.
    GameObject* go = engine::CreateShapeObject("Broom", nullptr,
                                               {.position = kBroomRest,
                                                .size = {0.8f, 3.4f},
                                                .color = Palette::kDark,
                                                .label = "Broom",
                                                .labelColor = Palette::kWhite,
                                                .layer = "DeselectedItem",
                                                .pivot = {0.5f, 0.08f},
                                                .collider = ShapeCollider::Box})
                         ->gameObject();
    engine::CreateShapeObject(
        "Bristles", go->transform(),
        {.size = {1.4f, 0.6f}, .color = Palette::kYellow, .layer = "DeselectedItem", .order = 1});
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* broom = go->AddComponent<SweepTool>();
    broom->_eulerRotSelect = {0, 0, 20};
    GameObject* brush = GameObject::Create("Brush", go->transform());
    auto* painter = brush->AddComponent<engine::Painter>();
    painter->radius = kBrushRadius;
    painter->group = kDirtGroup;
    painter->blend = engine::BlendMode::Erase;
    brush->SetActive(false);
    broom->_painter = brush;
    return broom;
}

}  // namespace

void BuildGarbageMasterScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kBackground;
    // A plain board: one small square stretched, cheaper to draw at load than a floor-sized shape.
    engine::CreateShapeObject("Floor", nullptr,
                              {.position = kFloor, .kind = ShapeKind::Rectangle, .color = Palette::kWood})
        ->transform()
        ->SetLocalScale({kFloorSize.x, kFloorSize.y, 1});

    Place("Bin", kBinPos, Palette::kGreen,
          {{-1.1f, 0.6f, 0}, {1.1f, 0.6f, 0}, {-1.1f, -0.5f, 0}, {1.1f, -0.5f, 0}});
    Place("Recycle", kRecyclePos, Palette::kBlue,
          {{-1.4f, 0.6f, 0}, {0, 0.6f, 0}, {1.4f, 0.6f, 0}, {-0.8f, -0.5f, 0}, {0.8f, -0.5f, 0}});
    constexpr int kBinSlots = 4, kRecycleSlots = 5;

    auto* level = GameObject::Create("GarbageMaster")->AddComponent<GarbagemasterController>();
    const Rubbish loose[] = {
        {"Peel", "Bin", {-3.2f, 0.7f, 0}, 25, {1.2f, 0.7f}, Palette::kYellow},
        {"Bottle", "Recycle", {0.2f, 1.2f, 0}, -30, {0.7f, 1.6f}, Palette::kTeal},
        {"Paper", "Recycle", {3.4f, 0.4f, 0}, 10, {1.3f, 1.1f}, Palette::kWhite},
    };
    for (const Rubbish& r : loose)
        level->_items.emplace_back(Loose(r, r.box == std::string("Bin") ? kBinSlots : kRecycleSlots));

    const Container containers[] = {
        {"Bag",
         "Bin",
         {-2.5f, -2.9f, 0},
         Palette::kPurple,
         {{-0.8f, -0.9f},
          {0.8f, -0.9f},
          {0.9f, 0.3f},
          {0.25f, 0.7f},
          {0.35f, 1.0f},
          {-0.35f, 1.0f},
          {-0.25f, 0.7f},
          {-0.9f, 0.3f}},
         {{-0.9f, -0.9f}, {0.9f, -0.9f}, {1.2f, 0.9f}, {-1.2f, 0.9f}},
         false,
         {{"Core", "Bin", {-3.7f, -5.3f, 0}, 0, {0.8f, 1.0f}, Palette::kOrange},
          {"Tissue", "Bin", {-1.3f, -5.4f, 0}, -15, {1.0f, 0.9f}, Palette::kPink}}},
        {"Carton",
         "Recycle",
         {2.6f, -3.1f, 0},
         Palette::kGrey,
         {{-0.9f, -0.7f}, {0.9f, -0.7f}, {0.9f, 0.7f}, {-0.9f, 0.7f}},
         {{-0.9f, -0.7f}, {0.9f, -0.7f}, {0.9f, 0.7f}, {1.5f, 1.1f}, {-1.5f, 1.1f}, {-0.9f, 0.7f}},
         true,
         {{"CanA", "Recycle", {1.5f, -5.5f, 0}, 20, {0.7f, 1.1f}, Palette::kRed},
          {"CanB", "Recycle", {3.7f, -5.5f, 0}, -20, {0.7f, 1.1f}, Palette::kIndigo}}},
    };
    for (const Container& c : containers)
        MakeContainer(c, c.box == std::string("Bin") ? kBinSlots : kRecycleSlots, level->_items);

    ::PaintableTexture* dirt = Dirt();
    level->_dirtTex = dirt;
    level->_dirtCounter = dirt->ChangeCounter();
    level->sweepTool = Broom();
}

namespace {
LevelScenes::Registrar s_scene("GarbageMaster", BuildGarbageMasterScene);

}  // namespace

}  // namespace Games::GarbageMaster
