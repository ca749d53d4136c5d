// Two shelves on the kitchen wall, a counter along the bottom with the cups and jars on it, in a jumble.
// The cups go 1-2-3 along one shelf, the jars 1-2-3-4 along the other.
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/KitchenSorting/KitchenItem.h"
#include "minigames/cooking-and-puzzles/KitchenSorting/KitchenSortingController.h"

namespace Games::KitchenSorting {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeCollider;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Games::Common::ItemBox;
using Games::Common::SlotData;

const Vector2 kShelfSize{10.0f, 2.6f};
const Vector2 kItemSize{1.2f, 1.6f};
constexpr float kPlank = 0.25f;
const float kSlotX[] = {-3.45f, -1.15f, 1.15f, 3.45f};
constexpr float kCounterY = -5.2f;  // where the things stand at first, on the counter

struct Shelf {
    const char* name;
    float y;
};

// A thing on the counter: its name (and label), colour and where it stands at first.
struct Thing {
    const char* name;
    Color color;
    float x;
};

void MakeShelf(const Shelf& s) {
    GameObject* go = engine::CreateShapeObject(s.name, nullptr,
                                               {.position = {0, s.y, 0},
                                                .size = kShelfSize,
                                                .color = Palette::kSand,
                                                .order = 1,
                                                .collider = ShapeCollider::Box,
                                                .trigger = true})
                         ->gameObject();
    engine::CreateShapeObject("Plank", go->transform(),
                              {.position = {0, (kPlank - kShelfSize.y) / 2, 0},
                               .size = {kShelfSize.x, kPlank},
                               .color = Palette::kBrown,
                               .order = 2,
                               .cornerRadius = 0.05f});
    auto* box = go->AddComponent<ItemBox>();
    box->id = "Shelf";
    // Each thing stands on the plank.
    const float standY = -kShelfSize.y / 2 + kPlank + kItemSize.y / 2;
    for (float x : kSlotX)
        box->_slots.push_back(SlotData({x, standY, 0}, Vector3::zero(), Vector3::one(), 0));
}

KitchenItem* MakeThing(const Thing& t) {
    GameObject* go = engine::CreateShapeObject(t.name, nullptr,
                                               {.position = {t.x, kCounterY, 0},
                                                .size = kItemSize,
                                                .color = t.color,
                                                .label = t.name,
                                                .layer = "DeselectedItem",
                                                .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<engine::Rigidbody2D>();
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<KitchenItem>();
    item->_boxId = "Shelf";
    item->_indexSlots = {0, 1, 2, 3};
    return item;
}

// The walls and the counter: the controller puts them at the screen's edges when the level starts.
void MakeWalls(KitchenSortingController* controller) {
    auto wall = [](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 40});
        return go->transform();
    };
    controller->_left = wall("LeftWall");
    controller->_right = wall("RightWall");
    // The counter's top is the floor: its collider is one unit thick around the floor's point.
    GameObject* floor = engine::CreateShapeObject("Counter", nullptr,
                                                  {.position = {0, -6.6f, 0},
                                                   .size = {11, 1},
                                                   .color = Palette::kWood,
                                                   .order = 0,
                                                   .cornerRadius = 0.05f,
                                                   .collider = ShapeCollider::Box})
                            ->gameObject();
    engine::CreateShapeObject("Cupboard", floor->transform(),
                              {.position = {0, -2.0f, 0},
                               .size = {11, 3},
                               .color = Palette::kBrown,
                               .order = 0,
                               .cornerRadius = 0.05f});
    controller->_bottom = floor->transform();
}

void BuildKitchenSortingScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;

    engine::CreateShapeObject("Sign", nullptr,
                              {.position = {-1.1f, 6.4f, 0},
                               .size = {7.8f, 1.0f},
                               .color = Palette::kCream,
                               .label = "Cups 1-2-3, Jars 1-2-3-4",
                               .order = 1});
    const Shelf shelves[] = {{"TopShelf", 4.2f}, {"LowShelf", 0.6f}};
    for (const Shelf& s : shelves) MakeShelf(s);

    auto* controller =
        GameObject::Create("KitchenSortingController")->AddComponent<KitchenSortingController>();
    MakeWalls(controller);
    // In the order the rule reads: the cups first, then the jars; the counter has them jumbled.
    const Thing things[] = {
        {"Cup1", Palette::kRed, 1.4f},   {"Cup2", Palette::kOrange, -4.2f}, {"Cup3", Palette::kYellow, 4.2f},
        {"Jar1", Palette::kTeal, -1.4f}, {"Jar2", Palette::kBlue, 2.8f},    {"Jar3", Palette::kPurple, -2.8f},
        {"Jar4", Palette::kPink, 0.0f},
    };
    for (const Thing& t : things) controller->_kitchenItems.push_back(MakeThing(t));
}

LevelScenes::Registrar s_scene("KitchenSorting", BuildKitchenSortingScene);

}  // namespace

}  // namespace Games::KitchenSorting
