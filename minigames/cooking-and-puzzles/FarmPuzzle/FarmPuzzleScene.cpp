// A farm yard: three pens and a hen house across the upper half (clear of the buttons), the barn window on the left, and the
// animals and a carton loose on the grass below. The chick has no pen of its own: it goes in the carton,
// once the carton sits in a cage.
#include "minigames/cooking-and-puzzles/FarmPuzzle/FarmPuzzleScene.h"

#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Sorting.h"
#include "kit/DragTranslate.h"
#include "minigames/cooking-and-puzzles/FarmPuzzle/CartonBox.h"
#include "minigames/cooking-and-puzzles/FarmPuzzle/FarmPuzzleController.h"
#include "minigames/cooking-and-puzzles/FarmPuzzle/WindowDetector.h"

using namespace engine;

namespace Games::FarmPuzzle {

namespace {

// One pen. The name is both the scene object's name and the key that an animal's cage field has to
// match; the label is just the text on its board.
struct Cage {
    const char* name;
    const char* label;
    Vector3 position;
    Vector2 size;
};
const Cage kCages[] = {
    {"CowPen", "Cow pen", {-3.5f, 3.9f, 0}, {3.3f, 3.0f}},
    {"PigPen", "Pig pen", {0, 3.9f, 0}, {3.3f, 3.0f}},
    {"SheepPen", "Sheep pen", {3.5f, 3.9f, 0}, {3.3f, 3.0f}},
    {"HenHouse", "Hen house", {1.6f, 0.1f, 0}, {3.6f, 2.6f}},
};

// One animal to be caged. Its name also serves as the label and as the name of its skeleton data,
// while cage is the name of the scene object it belongs in.
struct Animal {
    const char* name;
    const char* cage;
    Vector3 position;
    Vector2 size;
    Color color;
};
// CartonNest, the chick's cage, is not in kCages: BuildCarton makes it as a child of the carton.
// Renaming a cage means changing it here and where it is created.
const Animal kAnimals[] = {
    {"Cow", "CowPen", {-3.0f, -3.4f, 0}, {2.0f, 1.6f}, Palette::kWhite},
    {"Pig", "PigPen", {0.2f, -5.6f, 0}, {1.8f, 1.4f}, Palette::kPink},
    {"Sheep", "SheepPen", {3.1f, -3.2f, 0}, {1.8f, 1.5f}, Palette::kGrey},
    {"Chick", "CartonNest", {-2.8f, -7.0f, 0}, {1.1f, 1.1f}, Palette::kYellow},
};

constexpr float kHoldedSize = 0.9f;

void BuildCages(int cageLayer) {
    for (const Cage& c : kCages) {
        SpriteRenderer* r = CreateShapeObject(c.name, nullptr,
                                              {.position = c.position, .size = c.size, .color = Palette::kWood,
                                               .collider = ShapeCollider::Box});
        // This layer is the one in the mask given to the animals and the carton, so a pen left on
        // another layer would fall outside their cage mask.
        r->gameObject()->SetLayer(cageLayer);
        // The name board along the top, clear of the animal that settles in the middle.
        CreateShapeObject("Sign", r->transform(),
                          {.position = {0, c.size.y / 2 - 0.4f, 0}, .size = {2.4f, 0.6f}, .color = Palette::kBrown,
                           .label = c.label, .labelColor = Palette::kWhite, .order = 1});
    }
}

Cattle* MakeAnimal(const Animal& a, int cageLayer) {
    SpriteRenderer* r = CreateShapeObject(a.name, nullptr,
                                          {.position = a.position, .kind = ShapeKind::Ellipse, .size = a.size,
                                           .color = a.color, .label = a.name, .layer = "DeselectedItem",
                                           .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    // The window lets a carried animal through.
    go->SetTag("Player");
    auto* skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->skeletonData = SkeletonData::Create(a.name);
    // The animation name has to stay the same as the one given to the cattle's idle field below.
    skeleton->skeletonData->AddAnimation("Idle", 1.0f);
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* cattle = go->AddComponent<Cattle>();
    cattle->cageName = a.cage;
    cattle->idle = "Idle";
    cattle->_holdedSize = kHoldedSize;
    // SetLayer takes a layer index, but this field takes a bit mask: layer 8, for instance,
    // becomes 1 << 8 = 256.
    cattle->_cageLayer = 1 << cageLayer;
    cattle->_selectSfx = AudioSetup::PlaceholderClip("SFX_Animal_Pick", 0.15, 520.0f);
    cattle->_holdSfx = AudioSetup::PlaceholderClip("SFX_Animal_Drop", 0.2, 390.0f);
    return cattle;
}

void BuildCarton(int cageLayer) {
    GameObject* go = CreateShapeObject("Carton", nullptr,
                                       {.position = {2.8f, -7.0f, 0}, .size = {2.2f, 1.7f},
                                        .color = Palette::kOrange,
                                        .collider = ShapeCollider::Box})
                         ->gameObject();
    // The group sorts the carton and its nest as one unit, so the nest is not interleaved with
    // other pieces while the carton is carried over them.
    go->AddComponent<SortingGroup>()->SetSortingLayerName("DeselectedItem");
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    // The nest inside: a cage of its own once the carton is set down in a cage.
    GameObject* nest = CreateShapeObject("CartonNest", go->transform(),
                                         {.position = {0, -0.15f, 0}, .size = {1.6f, 1.0f},
                                          .color = Palette::kBrown, .label = "Box",
                                          .labelColor = Palette::kWhite, .order = 1,
                                          .collider = ShapeCollider::Box})
                           ->gameObject();
    // The nest shares the pens' layer, so the same mask that covers a pen covers the nest for the
    // chick.
    nest->SetLayer(cageLayer);
    auto* nestCollider = nest->GetComponent<Collider2D>();
    // Off while the carton is loose, so a chick dropped on a carton standing on the grass finds no
    // cage there. The collider is handed to CartonBox below.
    nestCollider->SetEnabled(false);
    auto* carton = go->AddComponent<CartonBox>();
    carton->_holdedSize = kHoldedSize;
    // The same mask as the animals', with no cage name beside it: the carton is not tied to one
    // particular pen.
    carton->_cageLayer = 1 << cageLayer;
    carton->_colliderContainer = nestCollider;
    carton->_selectSfx = AudioSetup::PlaceholderClip("SFX_Carton_Pick", 0.15, 480.0f);
    carton->_holdSfx = AudioSetup::PlaceholderClip("SFX_Carton_Set", 0.2, 300.0f);
}

void BuildWindow() {
    SpriteRenderer* pane = CreateShapeObject("Window", nullptr,
                                             {.position = {-3.4f, 0.1f, 0}, .size = {1.8f, 1.8f},
                                              .color = Palette::kBlue, .label = "Window", .order = 1,
                                              .collider = ShapeCollider::Box});
    GameObject* trigger = GameObject::Create("WindowTrigger", pane->transform());
    // The zone is 2.2 units square against the pane's 1.8, so when centred on the pane it reaches
    // 0.2 further on each side and senses an animal before it touches the pane itself.
    auto* zone = trigger->AddComponent<BoxCollider2D>();
    zone->SetSize({2.2f, 2.2f});
    zone->SetIsTrigger(true);
    trigger->AddComponent<WindowDetector>()->_windowCollider = pane->GetComponent<BoxCollider2D>();
}

}  // namespace

// Defines the cage layer before building anything, because the pens, the animals and the carton
// all have to agree on it. The animals refer to cages by name, so the carton can be built after
// the chick that needs it.
void BuildFarmPuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kGrass;
    const int cageLayer = Layers::Define("Cage");

    BuildCages(cageLayer);
    BuildWindow();
    auto* controller = GameObject::Create("FarmPuzzleController")->AddComponent<FarmPuzzleController>();
    // The win list holds the four animals and not the carton. The carton still matters, since the
    // chick's cage is inside it.
    for (const Animal& a : kAnimals) controller->_cattles.push_back(MakeAnimal(a, cageLayer));
    BuildCarton(cageLayer);
}

namespace {
// Constructing this static object registers the builder under the scene's name during program
// start-up, before any level is loaded by that name.
LevelScenes::Registrar s_scene("FarmPuzzle", BuildFarmPuzzleScene);
}  // namespace

}  // namespace Games::FarmPuzzle
