// A harvest: the cart across the top with a place per sack, the field with three crops of each of six
// kinds in the middle, and the six closed sacks lying at the bottom. A sack set on the cart opens, which
// frees its crops; the crops go into their own sack, and a full sack is tied shut with a "Done" label.
#include "minigames/cooking-and-puzzles/HarvestPuzzle/HarvestPuzzleScene.h"

#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Sorting.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/HarvestPuzzle/HarvestPuzzleController.h"
#include "minigames/cooking-and-puzzles/HarvestPuzzle/Sack.h"

using namespace engine;

namespace Games::HarvestPuzzle {

namespace {

using Common::Item;
using Common::ItemBox;
using Common::SlotData;

// One kind of crop, in group order: its sack's label, its look, where its three crops grow.
struct Crop {
    const char* name;
    ShapeKind kind;
    Vector2 size;
    Color color;
    Vector3 field[3];
};
const Crop kCrops[] = {
    {"Kohlrabi",
     ShapeKind::Ellipse,
     {0.8f, 0.8f},
     Palette::kLeaf,
     {{-4.2f, 0.9f, 0}, {0.9f, -0.8f, 0}, {-2.5f, -2.9f, 0}}},
    {"Carrot",
     ShapeKind::RoundedRectangle,
     {0.4f, 1.0f},
     Palette::kOrange,
     {{-2.6f, 0.9f, 0}, {4.2f, -0.8f, 0}, {-0.8f, -2.9f, 0}}},
    {"Eggplant",
     ShapeKind::Ellipse,
     {0.55f, 1.0f},
     Palette::kPurple,
     {{-0.9f, 0.9f, 0}, {-4.2f, -0.8f, 0}, {0.9f, -2.9f, 0}}},
    {"Cabbage",
     ShapeKind::Ellipse,
     {0.95f, 0.95f},
     Palette::kGreen,
     {{0.8f, 0.9f, 0}, {-2.5f, -0.8f, 0}, {2.6f, -2.9f, 0}}},
    {"Grapes",
     ShapeKind::Ellipse,
     {0.6f, 0.9f},
     Palette::kIndigo,
     {{2.5f, 0.9f, 0}, {-0.8f, -0.8f, 0}, {4.2f, -2.9f, 0}}},
    {"Pumpkin",
     ShapeKind::Ellipse,
     {1.0f, 0.8f},
     Palette::kYellow,
     {{4.2f, 0.9f, 0}, {2.5f, -0.8f, 0}, {-4.2f, -2.9f, 0}}},
};
constexpr float kPitch = 1.7f;  // between the cart's places and between the loose sacks
constexpr float kCartY = 3.9f;
constexpr float kSackY = -6.7f;
const Vector2 kSackSize{1.5f, 2.3f};
// Inside a sack: two crops at the bottom, one above, each a little smaller.
const Vector3 kSackSlots[] = {{-0.35f, -0.65f, 0}, {0.35f, -0.65f, 0}, {0, 0.05f, 0}};

float Column(size_t i) {
    return (static_cast<float>(i) - 2.5f) * kPitch;
}

void BuildCart() {
    SpriteRenderer* cart = CreateShapeObject("Cart", nullptr,
                                             {.position = {0, kCartY, 0},
                                              .size = {10.5f, 3.2f},
                                              .color = Palette::kWood,
                                              .order = -1,
                                              .collider = ShapeCollider::Box});
    auto* box = cart->gameObject()->AddComponent<ItemBox>();
    box->id = "Cart";
    for (size_t i = 0; i < std::size(kCrops); ++i) {
        box->_slots.push_back(SlotData({Column(i), 0, 0}, Vector3::zero(), Vector3::one(), 0));
        CreateShapeObject("Place", cart->transform(),
                          {.position = {Column(i), 0, 0},
                           .size = kSackSize + Vector2{0.1f, 0.1f},
                           .color = Palette::kShadowBrown,
                           .order = 0});
    }
    CreateShapeObject("Field", nullptr,
                      {.position = {0, -1.0f, 0},
                       .size = {10.5f, 5.6f},
                       .color = Palette::kMud,
                       .order = -1,
                       .pixelsPerUnit = 20});
}

Sack* MakeSack(size_t group, HarvestPuzzleController* controller) {
    const Crop& c = kCrops[group];
    const ShapeDef closed{.size = kSackSize, .color = Palette::kSand};
    SpriteRenderer* r = CreateShapeObject(std::string(c.name) + "Sack", nullptr,
                                          {.position = {Column(group), kSackY, 0},
                                           .size = kSackSize,
                                           .color = Palette::kSand,
                                           .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    // The sack, its name, its crops and its label draw together, in this order.
    go->AddComponent<SortingGroup>()->SetSortingLayerName("DeselectedItem");
    CreateShapeObject("Name", go->transform(),
                      {.position = {0, 0.85f, 0},
                       .size = {1.4f, 0.45f},
                       .color = Palette::kWood,
                       .label = c.name,
                       .labelColor = Palette::kWhite,
                       .order = 2});
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    // Its own box, open to its crops only once it sits on the cart.
    auto* inside = go->AddComponent<ItemBox>();
    inside->id = c.name;
    inside->_itemSelf = true;
    inside->_checkItemPlaced = true;
    for (const Vector3& s : kSackSlots)
        inside->_slots.push_back(SlotData(s, Vector3::zero(), {0.8f, 0.8f, 1}, 0));
    auto* sack = go->AddComponent<Sack>();
    sack->_boxId = "Cart";
    sack->_indexSlots = {0, 1, 2, 3, 4, 5};
    sack->_deselectableWhenHolded = true;
    sack->_scaleFactor = 1.05f;
    sack->_sprites = {ShapeSprite(closed), ShapeSprite({.size = kSackSize, .color = Palette::kWhite})};
    sack->_holdedSfx = AudioSetup::PlaceholderClip("SFX_Sack_Open", 0.2, 330.0f);
    GameObject* done = CreateShapeObject("Done", go->transform(),
                                         {.position = {0, 0.1f, 0},
                                          .size = {1.3f, 0.55f},
                                          .color = Palette::kConfirm,
                                          .label = "Done",
                                          .labelColor = Palette::kWhite,
                                          .order = 3})
                           ->gameObject();
    done->SetActive(false);
    sack->_doneTag = done;
    const int index = static_cast<int>(group);
    sack->onHolded.Add([controller, index](const SlotData&) { controller->OpenSack(index); }, controller);
    inside->onFillFull.AddPersistent(sack, &Sack::Close);
    return sack;
}

Item* MakeCrop(const Crop& c, int n) {
    SpriteRenderer* r = CreateShapeObject(std::string(c.name) + std::to_string(n), nullptr,
                                          {.position = c.field[n],
                                           .kind = c.kind,
                                           .size = c.size,
                                           .color = c.color,
                                           .layer = "DeselectedItem",
                                           .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    item->_boxId = c.name;
    item->_indexSlots = {0, 1, 2};
    item->_deselectableWhenHolded = true;
    item->_childType = 1;  // above the sack, below its name
    item->_holdedSfx = AudioSetup::PlaceholderClip("SFX_Crop_In", 0.15, 440.0f);
    // Still in the ground until its sack is open.
    item->EnableSelectable(false, true);
    return item;
}

}  // namespace

void BuildHarvestPuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kGrass;
    BuildCart();

    auto* controller = GameObject::Create("HarvestPuzzleController")->AddComponent<HarvestPuzzleController>();
    std::vector<Ref<Item>>* lists[] = {&controller->_kohlrabiItems, &controller->_carrotItems,
                                       &controller->_eggplantItems, &controller->_cabbageItems,
                                       &controller->_vineItems,     &controller->_pumpkinItems};
    for (size_t g = 0; g < std::size(kCrops); ++g) {
        MakeSack(g, controller);
        for (int n = 0; n < 3; ++n) lists[g]->push_back(MakeCrop(kCrops[g], n));
    }
}

namespace {
LevelScenes::Registrar s_scene("HarvestPuzzle", BuildHarvestPuzzleScene);
}  // namespace

}  // namespace Games::HarvestPuzzle
