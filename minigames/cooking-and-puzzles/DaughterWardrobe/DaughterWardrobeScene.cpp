// Two closed cabinets of three shelves on the wall, the girl's clothes in a row on the floor below. A tap
// opens a cabinet; the grey clothes go on one shelf position, the orange ones on one.
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/DaughterWardrobe/CabinetBox.h"
#include "minigames/cooking-and-puzzles/DaughterWardrobe/DaughterWardrobeController.h"

namespace Games::DaughterWardrobe {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeCollider;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::SlotData;

// Centred at x -2.6 and 2.6, cabinets 4.8 wide end 0.2 short of the middle on each side, leaving a
// gap of 0.4 between them.
const Vector2 kCabinetSize{4.8f, 8.4f};
const float kShelfY[] = {2.6f, 0.0f, -2.6f};  // local, top shelf first: slot 0, 1, 2
const Vector2 kClothesSize{1.8f, 1.8f};
constexpr float kFloorY = -6.2f;

// Kept apart from the drawn colour: this value decides which of the controller's lists a piece
// joins.
enum Colour { kGreyColour, kOrangeColour, kOtherColour };

// One row of the table in the scene builder; x is the piece's place along the floor, and its
// height is kFloorY for all.
struct Clothes {
    const char* name;
    const char* label;
    Color color;
    Colour colour;
    float x;
};

// The open look: the shelves inside. The closed look: the doors, drawn under the clothes so that a
// cabinet closed full still shows what it holds.
void MakeLooks(CabinetBox* box) {
    Transform* t = box->transform();
    GameObject* open =
        engine::CreateShapeObject(
            "Open", t, {.size = kCabinetSize - Vector2{0.4f, 0.4f}, .color = Palette::kCream, .order = 1})
            ->gameObject();
    // Each board sits just under the clothes on its shelf. For the top shelf a piece centred at
    // 2.6 reaches down to 1.7, and the board, centred at 1.55 and 0.2 thick, has its top edge at
    // 1.65.
    for (float y : kShelfY)
        engine::CreateShapeObject("Shelf", open->transform(),
                                  {.position = {0, y - kClothesSize.y / 2 - 0.15f, 0},
                                   .size = {kCabinetSize.x - 0.4f, 0.2f},
                                   .color = Palette::kBrown,
                                   .order = 2,
                                   .cornerRadius = 0.05f});
    GameObject* closed = GameObject::Create("Closed", t);
    // The doors are centred at -1.2 and 1.2 and are 2.2 wide, so they leave a slit of 0.2 between
    // them.
    for (float x : {-1.0f, 1.0f})
        engine::CreateShapeObject("Door", closed->transform(),
                                  {.position = {x * kCabinetSize.x / 4, 0, 0},
                                   .size = {kCabinetSize.x / 2 - 0.2f, kCabinetSize.y - 0.3f},
                                   .color = Palette::kBrown,
                                   .label = "Tap",
                                   .labelColor = Palette::kCream,
                                   .order = 3});
    // The flag and the two looks have to agree from the first frame: marked closed, the Open
    // object hidden and the Closed object left showing.
    box->_openObj = open;
    box->_closeObj = closed;
    box->_isClosed = true;
    open->SetActive(false);
}

CabinetBox* MakeCabinet(const char* name, float x) {
    GameObject* go = engine::CreateShapeObject(name, nullptr,
                                               {.position = {x, 1.3f, 0},
                                                .size = kCabinetSize,
                                                .color = Palette::kWood,
                                                .collider = ShapeCollider::Box})
                         ->gameObject();
    auto* box = go->AddComponent<CabinetBox>();
    // Both cabinets carry the same id, equal to the _boxId given to the clothes, so a piece is not
    // tied to one cabinet.
    box->id = "Cabinet";
    // Slots are added top shelf first in both cabinets, so an index means the same height in
    // either. The controller's colour test compares indices and depends on this order.
    for (float y : kShelfY) box->_slots.push_back(SlotData({0, y, 0}, Vector3::zero(), Vector3::one(), 0));
    MakeLooks(box);
    // The tap on the cabinet opens or closes it.
    auto* tap = go->AddComponent<engine::FingerSelectable>();
    // The listener keeps a Ref and checks it at the tap instead of holding the raw pointer, so it
    // does nothing when the box is gone.
    engine::Ref<CabinetBox> ref(box);
    tap->onSelected.AddListener(
        [ref] {
            if (CabinetBox* b = ref.get()) b->OnSelected();
        },
        box);
    return box;
}

Item* MakeClothes(const Clothes& c) {
    GameObject* go = engine::CreateShapeObject(c.name, nullptr,
                                               {.position = {c.x, kFloorY, 0},
                                                .size = kClothesSize,
                                                .color = c.color,
                                                .label = c.label,
                                                .layer = "DeselectedItem",
                                                .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    item->_boxId = "Cabinet";
    // Every shelf is allowed for every piece, which lets the player put one on the wrong shelf;
    // only the controller judges the arrangement.
    item->_indexSlots = {0, 1, 2};
    item->_backToBeginState = true;  // refused by a closed cabinet, it goes back to the floor
    return item;
}

// Builds the room and cabinets, then the controller, then the clothes, since each piece is added
// to the controller's lists as it is made.
void BuildDaughterWardrobeScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    engine::CreateShapeObject("Sign", nullptr,
                              {.position = {-1.1f, 6.5f, 0},
                               .size = {7.8f, 1.0f},
                               .color = Palette::kCream,
                               .label = "Same colour, same shelf",
                               .order = 1});
    engine::CreateShapeObject("Rug", nullptr,
                              {.position = {0, kFloorY, 0}, .size = {10.4f, 2.6f}, .color = Palette::kSand});
    MakeCabinet("LeftCabinet", -2.6f);
    MakeCabinet("RightCabinet", 2.6f);

    auto* controller =
        GameObject::Create("DaughterWardrobeController")->AddComponent<DaughterWardrobeController>();
    // The places run from -4 to 4 in steps of 2, so pieces 1.8 wide lie 0.2 apart. The colours are
    // mixed along the row: orange, grey, pink, grey, orange.
    const Clothes clothes[] = {
        {"GreyShirt", "Shirt", Palette::kGrey, kGreyColour, 2.0f},
        {"OrangeTop", "Top", Palette::kOrange, kOrangeColour, -4.0f},
        {"PinkDress", "Dress", Palette::kPink, kOtherColour, 0.0f},
        {"GreyPants", "Pants", Palette::kGrey, kGreyColour, -2.0f},
        {"OrangeSkirt", "Skirt", Palette::kOrange, kOrangeColour, 4.0f},
    };
    for (const Clothes& c : clothes) {
        Item* item = MakeClothes(c);
        controller->_items.push_back(item);
        // Every piece joins _items, but the dress joins neither colour list. It still has to be
        // put away before the level can be won, though any shelf will do for it.
        if (c.colour == kGreyColour) controller->_greyConcepts.push_back(item);
        if (c.colour == kOrangeColour) controller->_orangeConcepts.push_back(item);
    }
}

// Constructed during static initialisation, this hands the builder over under the level's name, so
// nothing here calls the builder directly.
LevelScenes::Registrar s_scene("DaughterWardrobe", BuildDaughterWardrobeScene);

}  // namespace

}  // namespace Games::DaughterWardrobe
