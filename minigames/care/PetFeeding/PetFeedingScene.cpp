// The pet sits at the top, clear of the buttons, with its two bowls in front of it; the food lies loose on
// the floor below. A piece put in its own bowl makes the pet glad; a piece offered to the wrong bowl makes
// it cross.
#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/care/PetFeeding/Pet.h"
#include "minigames/care/PetFeeding/PetFeedingController.h"

using namespace engine;

namespace Games::PetFeeding {

namespace {

using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

// `id` is the key a food piece names in its `bowl`; the slots are local to the bowl.
struct Bowl {
    const char* name;
    const char* id;
    Vector3 position;
    Color color;
    std::vector<Vector3> slots;
};
// The food bowl is 3.8 wide and spans x from -4.4 to -0.6, the water bowl 2.2 wide from 1.6 to
// 3.8, so one drop point can't be over both.
const Bowl kBowls[] = {
    {"FoodBowl", "Food", {-2.5f, -0.6f, 0}, Palette::kRed, {{-0.9f, 0.1f, 0}, {0, 0.1f, 0}, {0.9f, 0.1f, 0}}},
    {"WaterBowl", "Water", {2.7f, -0.6f, 0}, Palette::kBlue, {{0, 0.1f, 0}}},
};

// `slots` lists which slots of its bowl the piece may take, as indexes into Bowl::slots.
struct Food {
    const char* name;
    const char* bowl;
    std::vector<int> slots;
    Vector3 position;
    float angle;
    Vector2 size;
    Color color;
};
// The three solid foods share all three slots of the food bowl, so any order of feeding fits; the
// milk has the water bowl's single slot.
const Food kFood[] = {
    {"Bone", "Food", {0, 1, 2}, {-3.2f, -4.4f, 0}, 20, {0.8f, 1.4f}, Palette::kCream},
    {"Meat", "Food", {0, 1, 2}, {0.2f, -5.6f, 0}, -15, {0.8f, 1.0f}, Palette::kPink},
    {"Fish", "Food", {0, 1, 2}, {-1.6f, -7.4f, 0}, 60, {0.8f, 1.3f}, Palette::kOrange},
    {"Milk", "Water", {0}, {3.0f, -5.0f, 0}, -10, {1.0f, 1.4f}, Palette::kWhite},
};

Pet* MakePet() {
    // Drawn the same as the Idle look below, so the first sprite copied by Pet::Update changes
    // nothing on screen.
    SpriteRenderer* r = CreateShapeObject("Pet", nullptr,
                                          {.position = {0, 3.6f, 0},
                                           .kind = ShapeKind::Ellipse,
                                           .size = {4.2f, 3.6f},
                                           .color = Palette::kWood,
                                           .label = "Pet",
                                           .order = 1});
    auto* skeleton = r->gameObject()->AddComponent<SkeletonAnimation>();
    // Each animation wears its own colour and name, so the reaction reads at a glance.
    auto look = [](const char* label, Color color) {
        return ShapeSprite(
            {.kind = ShapeKind::Ellipse, .size = {4.2f, 3.6f}, .color = color, .label = label});
    };
    skeleton->skeletonData = SkeletonData::Create("Pet");
    skeleton->skeletonData->AddAnimation("Idle", 1.0f, look("Pet", Palette::kWood))
        .AddAnimation("Happy", 0.8f, look("Happy", Palette::kLeaf))
        .AddAnimation("Angry", 1.0f, look("Angry", Palette::kNotice));
    skeleton->SetAnimation(0, "Idle", true);
    auto* pet = r->gameObject()->AddComponent<Pet>();
    // These must match the names registered on the skeleton data, since Pet hands them to
    // SetAnimation as they are.
    pet->idle = "Idle";
    pet->happy = "Happy";
    pet->angry = "Angry";
    pet->_correctSfx = AudioSetup::PlaceholderClip("SFX_Pet_Happy", 0.25, 660.0f);
    pet->_wrongSfx = AudioSetup::PlaceholderClip("SFX_Pet_Angry", 0.3, 180.0f);
    return pet;
}

// Builds a bowl whose own events drive the pet, so neither the controller nor the pet has to watch
// the bowls.
ItemBox* MakeBowl(const Bowl& b, Pet* pet) {
    SpriteRenderer* r = CreateShapeObject(b.name, nullptr,
                                          {.position = b.position,
                                           .kind = ShapeKind::Ellipse,
                                           .size = {b.slots.size() > 1 ? 3.8f : 2.2f, 1.8f},
                                           .color = b.color,
                                           .order = 1,
                                           .collider = ShapeCollider::Box});
    // The label is a fully transparent shape showing only its text. The bowl reaches 0.9 below its
    // centre and the label's top edge lies at -1.3 + 0.35 = -0.95, just under it.
    CreateShapeObject(std::string(b.name) + "Label", r->transform(),
                      {.position = {0, -1.3f, 0},
                       .size = {2.4f, 0.7f},
                       .color = Color(0, 0, 0, 0),
                       .label = b.id,
                       .labelColor = Palette::kTitle,
                       .order = 1});
    auto* box = r->gameObject()->AddComponent<ItemBox>();
    box->id = b.id;
    // Slot i of the box is entry i of the table, which the indexes in Food::slots count on.
    for (const Vector3& s : b.slots)
        box->_slots.push_back(SlotData(s, Vector3::zero(), Vector3::one() * 0.8f, 0));
    box->onHolded.AddPersistent(pet, &Pet::Happy);
    box->onWrong.AddPersistent(pet, &Pet::Angry);
    return box;
}

// Builds a loose piece: a box collider and the finger components let it be dragged, and _boxId
// with _indexSlots says where it belongs.
Item* MakeFood(const Food& f) {
    SpriteRenderer* r = CreateShapeObject(f.name, nullptr,
                                          {.position = f.position,
                                           .angle = f.angle,
                                           .size = f.size,
                                           .color = f.color,
                                           .label = f.name,
                                           .layer = "DeselectedItem",
                                           .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    item->_boxId = f.bowl;
    item->_indexSlots = f.slots;
    // Any bowl under the drop answers, so the wrong one can refuse the piece (and the pet hear of it); a
    // piece in its bowl stays there, off the finger, and never covers a bowl from the next drop.
    item->_ignoreCheckBoxId = true;
    item->_deselectableWhenHolded = true;
    return item;
}

// Builds the objects in order of dependence: the pet before the bowls, which bind their events to
// it, and the controller before the food it is given.
void BuildPetFeedingScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    // Covers y from 0 down to -10, so the loose food lies on it and the bowls stand across its
    // upper edge; order -1 keeps it behind them.
    CreateShapeObject("Floor", nullptr,
                      {.position = {0, -5.0f, 0},
                       .size = {11.0f, 10.0f},
                       .color = Palette::kSand,
                       .order = -1,
                       .cornerRadius = 0,
                       .pixelsPerUnit = 10});
    Pet* pet = MakePet();
    for (const Bowl& b : kBowls) MakeBowl(b, pet);
    auto* controller = GameObject::Create("PetFeedingController")->AddComponent<PetFeedingController>();
    for (const Food& f : kFood) controller->_items.push_back(MakeFood(f));
}

// The scene is handed over by this object's constructor under the name "PetFeeding"; nothing else
// here calls the builder.
LevelScenes::Registrar s_scene("PetFeeding", BuildPetFeedingScene);

}  // namespace

}  // namespace Games::PetFeeding
