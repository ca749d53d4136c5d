// The girl's room: the wardrobe, the shelf and the shoe rack across the upper half (clear of the buttons and
// the hint), the closed suitcase on the floor below. The things packed in it are laid out where they land
// when it opens; the cat waits inside, hidden.
#include "minigames/cooking-and-puzzles/GirlSuitcasePuzzle/GirlSuitcasePuzzleScene.h"

#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Sorting.h"
#include "engine/tween/TweenAnimation.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/GirlSuitcasePuzzle/Cat.h"
#include "minigames/cooking-and-puzzles/GirlSuitcasePuzzle/GirlSuitcasePuzzleController.h"
#include "minigames/cooking-and-puzzles/GirlSuitcasePuzzle/Suitcase.h"

using namespace engine;

namespace Games::GirlSuitcasePuzzle {

namespace {

using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

// Used twice: the suitcase root stands here, and MakeThing subtracts it from each landing point.
// Moving the suitcase therefore leaves the landing points where they are in the world.
const Vector3 kSuitcasePos{0, -3.0f, 0};
const Vector2 kSuitcaseSize{4.6f, 3.2f};

// One put-away place. The slot positions are relative to the centre of the place, and their order
// gives the indexes that Thing::slots refers to.
struct Place {
    const char* name;
    // What a thing's boxId has to equal. It may differ from the object's name: the ShoeRack has
    // the id "Shoes".
    const char* id;
    Vector3 position;
    Vector2 size;
    Color color;
    std::vector<Vector3> slots;
};
// Two slots, two slots and one make five, exactly as many as there are things in kThings. A thing
// added there needs a slot here as well, or the room can't be completed.
const Place kPlaces[] = {
    {"Wardrobe",
     "Wardrobe",
     {-2.8f, 3.2f, 0},
     {4.2f, 4.4f},
     Palette::kWood,
     {{-1.0f, 0.2f, 0}, {1.0f, 0.2f, 0}}},
    {"Shelf", "Shelf", {2.8f, 4.4f, 0}, {4.2f, 1.8f}, Palette::kBrown, {{-1.0f, 0, 0}, {1.0f, 0, 0}}},
    {"ShoeRack", "Shoes", {2.8f, 1.9f, 0}, {4.2f, 1.8f}, Palette::kSlate, {{0, 0, 0}}},
};

// A packed thing, with the world position it lands on when the suitcase opens.
struct Thing {
    const char* name;
    // Matches Place::id, not Place::name.
    const char* boxId;
    // Indexes into the slots of the place with that id. Dress and Skirt both list 0 and 1, so
    // neither is bound to one side of the wardrobe.
    std::vector<int> slots;
    Vector3 landing;
    float angle;
    Vector2 size;
    Color color;
};
const Thing kThings[] = {
    {"Dress", "Wardrobe", {0, 1}, {-3.6f, -6.6f, 0}, 15, {1.4f, 2.4f}, Palette::kPink},
    {"Skirt", "Wardrobe", {0, 1}, {-1.2f, -7.8f, 0}, -20, {1.4f, 1.6f}, Palette::kPurple},
    {"Hat", "Shelf", {0, 1}, {1.3f, -7.4f, 0}, 10, {1.5f, 1.1f}, Palette::kYellow},
    {"Teddy", "Shelf", {0, 1}, {3.7f, -6.4f, 0}, -15, {1.3f, 1.5f}, Palette::kOrange},
    {"Shoes", "Shoes", {0}, {3.4f, -0.6f, 0}, 25, {1.8f, 1.0f}, Palette::kRed},
};

// Builds the picture with its box collider, a caption and the ItemBox that takes the things.
void MakePlace(const Place& p) {
    SpriteRenderer* r = CreateShapeObject(p.name, nullptr,
                                          {.position = p.position,
                                           .size = p.size,
                                           .color = p.color,
                                           .order = 1,
                                           .collider = ShapeCollider::Box});
    // The panel is fully transparent, so only the text shows. It sits 0.3 above the lower edge:
    // for the wardrobe, 4.4 high, that is -2.2 + 0.3 = -1.9 from its centre.
    CreateShapeObject(std::string(p.name) + "Label", r->transform(),
                      {.position = {0, -p.size.y / 2 + 0.3f, 0},
                       .size = {3.0f, 0.5f},
                       .color = Color(0, 0, 0, 0),
                       .label = p.name,
                       .labelColor = Palette::kCream,
                       .order = 2});
    auto* box = r->gameObject()->AddComponent<ItemBox>();
    box->id = p.id;
    for (const Vector3& s : p.slots) box->_slots.push_back(SlotData(s, Vector3::zero(), Vector3::one(), 0));
}

// Lays the thing out at its landing pose, not inside the suitcase. The item takes this as its
// start pose; the controller then hides it at the suitcase's centre at the end of the frame, and
// OnBack later returns it here.
Item* MakeThing(const Thing& t, Transform* suitcase) {
    // The suitcase root is neither turned nor scaled, so a plain subtraction turns the world
    // landing into a local position: the dress at (-3.6, -6.6) gets (-3.6, -3.6) under a root at
    // (0, -3).
    SpriteRenderer* r = CreateShapeObject(t.name, suitcase,
                                          {.position = t.landing - kSuitcasePos,
                                           .angle = t.angle,
                                           .size = t.size,
                                           .color = t.color,
                                           .label = t.name,
                                           .layer = "DeselectedItem",
                                           .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    item->_boxId = t.boxId;
    item->_indexSlots = t.slots;
    return item;
}

// Made without a parent and inactive, already standing where it will appear; Suitcase::Open only
// switches it on. It has no Item and isn't in the controller's list, so it can't count towards the
// win.
GameObject* MakeCat() {
    SpriteRenderer* r = CreateShapeObject("Cat", nullptr,
                                          {.position = {-3.2f, -1.0f, 0},
                                           .kind = ShapeKind::Ellipse,
                                           .size = {1.8f, 1.5f},
                                           .color = Palette::kGrey,
                                           .label = "Cat",
                                           .collider = ShapeCollider::Box,
                                           .active = false});
    GameObject* go = r->gameObject();
    // The same layer as the things at rest, so that the sorting order decides whether the cat or a
    // thing is drawn on top.
    go->AddComponent<SortingGroup>()->SetSortingLayerName("DeselectedItem");
    auto* skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->skeletonData = SkeletonData::Create("Cat");
    skeleton->skeletonData->AddAnimation("Idle", 1.0f);
    skeleton->SetAnimation(0, "Idle", true);
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    go->AddComponent<Cat>()->_selectSfx = AudioSetup::PlaceholderClip("SFX_Cat_Meow", 0.25, 880.0f);
    return go;
}

// The root carries the Suitcase component and, later, the packed things; the child "Case" carries
// all that shakes. Things parented to the child would turn with it.
Suitcase* MakeSuitcase() {
    GameObject* root = GameObject::Create("Suitcase");
    root->transform()->SetPosition(kSuitcasePos);
    auto* suitcase = root->AddComponent<Suitcase>();
    // What shakes: both pictures and the tap target; the packed things sit on the root.
    Transform* body = GameObject::Create("Case", root->transform())->transform();
    // Taps start this shake, hence no autoPlay. With autoKill off the tween outlives its first
    // run, so DORestart can play it again on the second and third tap.
    auto* shake = body->gameObject()->AddComponent<TweenAnimation>();
    shake->animationType = TweenAnimationType::ShakeRotation;
    shake->endValueV3 = {0, 0, 12};
    shake->duration = 0.4f;
    shake->autoPlay = false;
    shake->autoKill = false;
    suitcase->_tweenAnimation = shake;
    // The order of the two pushes matters: Open fades entry 0 out and entry 1 in, and Start
    // reports any count other than two.
    suitcase->_suitcaseSpriteRenderers.push_back(
        CreateShapeObject("ClosedLook", body,
                          {.size = kSuitcaseSize, .color = Palette::kTeal, .label = "Suitcase", .order = 2}));
    SpriteRenderer* open = CreateShapeObject(
        "OpenLook", body, {.size = kSuitcaseSize, .color = Palette::kCream, .label = "Open", .order = 2});
    // Starts invisible over the closed picture, which has the same size and place; the cross-fade
    // brings it up to 1.
    open->color.a = 0;
    suitcase->_suitcaseSpriteRenderers.push_back(open);
    // An invisible tap target over both pictures. It is separate from the closed picture so that
    // Open can switch it off at once while that picture is still fading.
    SpriteRenderer* closed = CreateShapeObject(
        "ClosedSuitcase", body,
        {.size = kSuitcaseSize, .color = Color(0, 0, 0, 0), .order = 3, .collider = ShapeCollider::Box});
    // A child of the tap target, so it vanishes together with it on opening. Its centre lies 3.2 /
    // 2 - 0.35 = 1.25 above the suitcase's.
    CreateShapeObject("Latch", closed->transform(),
                      {.position = {0, kSuitcaseSize.y / 2 - 0.35f, 0},
                       .size = {1.0f, 0.5f},
                       .color = Palette::kGold,
                       .label = "Tap",
                       .order = 4});
    auto* tap = closed->gameObject()->AddComponent<FingerSelectable>();
    tap->onSelected.AddPersistent(suitcase, &Suitcase::OnSelected);
    suitcase->_closedObj = closed->gameObject();
    // Waits inactive above the lid, 3.2 / 2 + 0.5 = 2.1 over the centre, until Open shows it.
    suitcase->_openEffect = CreateShapeObject("OpenEffect", body,
                                              {.position = {0, kSuitcaseSize.y / 2 + 0.5f, 0},
                                               .kind = ShapeKind::Star,
                                               .size = {1.6f, 1.6f},
                                               .color = Palette::kStar,
                                               .order = 5,
                                               .active = false})
                                ->gameObject();
    suitcase->_touchSfx = AudioSetup::PlaceholderClip("SFX_Suitcase_Tap", 0.12, 330.0f);
    suitcase->_openSfx = AudioSetup::PlaceholderClip("SFX_Suitcase_Open", 0.3, 520.0f);
    return suitcase;
}

}  // namespace

// The suitcase has to be made before the things, which are parented to its transform, and before
// the controller, which is given a reference to it.
void BuildGirlSuitcasePuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    // Ten high and centred at -5, it reaches from y = -10 up to 0, so the suitcase and all the
    // landing points lie on it. Order -1 keeps it behind the places.
    CreateShapeObject("Floor", nullptr,
                      {.position = {0, -5.0f, 0},
                       .size = {11.0f, 10.0f},
                       .color = Palette::kSand,
                       .order = -1,
                       .cornerRadius = 0,
                       .pixelsPerUnit = 10});
    for (const Place& p : kPlaces) MakePlace(p);
    Suitcase* suitcase = MakeSuitcase();
    suitcase->_cat = MakeCat();
    auto* controller =
        GameObject::Create("GirlSuitcasePuzzleController")->AddComponent<GirlSuitcasePuzzleController>();
    controller->_suitcase = suitcase;
    for (const Thing& t : kThings) controller->_items.push_back(MakeThing(t, suitcase->transform()));
}

namespace {
// Its constructor runs during static initialisation and ties the scene's name to the builder, so
// nothing here has to call it.
LevelScenes::Registrar s_scene("GirlSuitcasePuzzle", BuildGirlSuitcasePuzzleScene);
}  // namespace

}  // namespace Games::GirlSuitcasePuzzle
