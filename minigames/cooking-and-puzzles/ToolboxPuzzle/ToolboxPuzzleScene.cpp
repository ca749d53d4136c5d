// A workbench: the open toolbox in the middle, its lid standing open above it, the holder inside with an
// outline per tool, and the tools lying loose on the bench below. The lid's trigger covers the lid's
// swing, clear of the holder, so only a tool left lying there keeps the box from shutting.
#include "minigames/cooking-and-puzzles/ToolboxPuzzle/ToolboxPuzzleScene.h"

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/ToolboxPuzzle/ToolboxPuzzleController.h"

using namespace engine;

namespace Games::ToolboxPuzzle {

namespace {

using Common::Item;
using Common::ItemBox;
using Common::SlotData;

constexpr float kBoxY = -0.8f;       // the toolbox's own place; it rises to 2.5 once shut
const Vector2 kBoxSize{9.6f, 3.8f};  // the open box (and the holder inside it)
const Vector3 kLidAt{0, 3.2f, 0};    // the open lid, standing above the box
const Vector2 kLidSize{9.6f, 2.2f};

// One tool: its place in the holder and where it lies on the bench.
struct Tool {
    const char* name;
    Vector3 slot;  // in the holder
    Vector2 size;
    Color color;
    Vector3 loose;
    float angle;
};
const Tool kTools[] = {
    {"Hammer", {-2.3f, 1.1f, 0}, {3.4f, 0.7f}, Palette::kRed, {-2.6f, -4.6f, 0}, 25},
    {"Saw", {2.3f, 1.1f, 0}, {3.6f, 0.9f}, Palette::kSteel, {2.4f, -5.0f, 0}, -20},
    {"Wrench", {-2.3f, -0.1f, 0}, {3.2f, 0.5f}, Palette::kBlue, {-1.6f, -6.6f, 0}, -40},
    {"Screwdriver", {-2.3f, -1.1f, 0}, {3.0f, 0.45f}, Palette::kYellow, {2.6f, -7.2f, 0}, 60},
    {"Pliers", {2.3f, -0.6f, 0}, {2.6f, 0.9f}, Palette::kPurple, {-3.4f, -8.0f, 0}, 10},
};

// Added before the toolbox, which finds it when it wakes.
void AddLidTrigger(GameObject* go) {
    auto* trigger = go->AddComponent<BoxCollider2D>();
    trigger->SetSize(kLidSize);
    trigger->SetOffset({kLidAt.x, kLidAt.y});
    trigger->SetIsTrigger(true);
}

// The open box with its lid, the holder and its outlines, the shut box and the puff, under the toolbox.
ItemBox* BuildToolbox(Toolbox* toolbox) {
    Transform* root = toolbox->transform();
    GameObject* open =
        CreateShapeObject("OpenBox", root, {.size = kBoxSize, .color = Palette::kTomato, .order = 0})
            ->gameObject();
    CreateShapeObject("Lid", open->transform(),
                      {.position = kLidAt,
                       .size = kLidSize,
                       .color = Palette::kRed,
                       .label = "Lid",
                       .labelColor = Palette::kWhite,
                       .order = 0});
    SpriteRenderer* holder = CreateShapeObject("Holder", root,
                                               {.size = kBoxSize - Vector2{0.4f, 0.4f},
                                                .color = Palette::kDark,
                                                .order = 1,
                                                .collider = ShapeCollider::Box});
    auto* box = holder->gameObject()->AddComponent<ItemBox>();
    box->id = "Toolbox";
    // A tool goes in only when dropped on (or near) its own outline.
    box->_checkDistance = true;
    box->_maxDistance = 1.2f;
    for (const Tool& t : kTools) {
        box->_slots.push_back(SlotData(t.slot, Vector3::zero(), Vector3::one(), 0));
        CreateShapeObject("Outline", holder->transform(),
                          {.position = t.slot,
                           .size = t.size + Vector2{0.15f, 0.15f},
                           .color = Palette::kGrey,
                           .order = 2});
    }
    GameObject* shut = CreateShapeObject("ShutBox", root,
                                         {.size = kBoxSize,
                                          .color = Palette::kRed,
                                          .label = "Tools",
                                          .labelColor = Palette::kWhite,
                                          .order = 3,
                                          .active = false})
                           ->gameObject();
    CreateShapeObject("Handle", shut->transform(),
                      {.position = {0, kBoxSize.y / 2 + 0.3f, 0},
                       .size = {2.4f, 0.6f},
                       .color = Palette::kDark,
                       .order = 3});
    GameObject* smoke = GameObject::Create("Smoke", root);
    smoke->SetActive(false);
    const Vector3 puffs[] = {{-4.2f, -1.8f, 0}, {4.2f, -1.8f, 0}, {-4.6f, 1.0f, 0}, {4.6f, 1.0f, 0}};
    for (const Vector3& p : puffs)
        CreateShapeObject("Puff", smoke->transform(),
                          {.position = p,
                           .kind = ShapeKind::Ellipse,
                           .size = {1.4f, 1.0f},
                           .color = Palette::kFoam,
                           .order = 4});
    toolbox->_openned = open;
    toolbox->_holder = holder->gameObject();
    toolbox->_closed = shut;
    toolbox->_smokeEffect = smoke;
    toolbox->_closeSfx = AudioSetup::PlaceholderClip("SFX_Toolbox_Close", 0.3, 180.0f);
    return box;
}

Item* MakeTool(const Tool& t, int index) {
    SpriteRenderer* r = CreateShapeObject(t.name, nullptr,
                                          {.position = t.loose,
                                           .angle = t.angle,
                                           .size = t.size,
                                           .color = t.color,
                                           .label = t.name,
                                           .layer = "DeselectedItem",
                                           .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    item->_boxId = "Toolbox";
    item->_indexSlots = {index};
    item->_holdedSfx = AudioSetup::PlaceholderClip("SFX_Tool_In", 0.15, 520.0f);
    return item;
}

}  // namespace

void BuildToolboxPuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kWood;
    CreateShapeObject("Bench", nullptr,
                      {.position = {0, -6.4f, 0},
                       .size = {10.6f, 4.6f},
                       .color = Palette::kBrown,
                       .order = -1,
                       .pixelsPerUnit = 20});

    GameObject* go = GameObject::Create("Toolbox");
    go->transform()->SetPosition({0, kBoxY, 0});
    AddLidTrigger(go);
    auto* toolbox = go->AddComponent<Toolbox>();
    BuildToolbox(toolbox);

    auto* controller = GameObject::Create("ToolboxPuzzleController")->AddComponent<ToolboxPuzzleController>();
    controller->_toolbox = toolbox;
    for (size_t i = 0; i < std::size(kTools); ++i)
        controller->_items.push_back(MakeTool(kTools[i], static_cast<int>(i)));
}

namespace {
LevelScenes::Registrar s_scene("ToolboxPuzzle", BuildToolboxPuzzleScene);
}  // namespace

}  // namespace Games::ToolboxPuzzle
