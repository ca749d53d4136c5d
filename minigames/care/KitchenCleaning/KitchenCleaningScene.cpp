// A kitchen wall, top to bottom: the hook rail; the stove, the shelf and the spatula drawer; the dish
// rack and the sink with its tap; and along the bottom edge, where the two cartons and the dish tray
// slide in. Popped things float in the free band under the hooks.
#include "minigames/care/KitchenCleaning/KitchenCleaningScene.h"

#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Sorting.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/care/KitchenCleaning/KitchenCleaningController.h"

using namespace engine;

namespace Games::KitchenCleaning {

namespace {

// The height at which the cartons and the tray stand when shown, and the one below it where they
// start and where an emptied carton returns.
constexpr float kBottomY = -6.5f;
constexpr float kHiddenY = -12.0f;

// One row of kPlaces: a box that items can be put in. The id is what an item's _boxId must match,
// and an item's slot numbers are indexes into `slots`.
struct Place {
    const char* name;
    const char* id;
    Vector3 position;
    Vector2 size;
    std::vector<Vector3> slots;  // local
    Color color;
    const char* label;
};

// Slots are relative to the middle of their place: the first hook slot lies at x = -1.2 - 2.4 =
// -3.6 in the world. The slot order matters in the drawer, where neighbouring indexes have to be
// neighbouring positions for the side by side check to hold.
const Place kPlaces[] = {
    {"Hooks", "Hook", {-1.2f, 4.5f, 0}, {6.6f, 2.2f}, {{-2.4f, 0, 0}, {-0.8f, 0, 0}, {0.8f, 0, 0}, {2.4f, 0, 0}},
     Color(0.86f, 0.80f, 0.70f, 1), ""},
    {"Stove", "Stove", {-3.4f, 1.2f, 0}, {2.2f, 1.5f}, {{0, 0.2f, 0}}, Palette::kDark, "Stove"},
    {"Shelf", "Shelf", {-1.0f, 1.2f, 0}, {1.8f, 1.5f}, {{0, 0.2f, 0}}, Palette::kWood, "Shelf"},
    {"SpatulaDrawer", KitchenCleaningController::kSpatulaBoxId, {2.5f, 1.2f, 0}, {3.8f, 1.5f},
     {{-1.4f, 0.1f, 0}, {-0.7f, 0.1f, 0}, {0, 0.1f, 0}, {0.7f, 0.1f, 0}, {1.4f, 0.1f, 0}}, Palette::kWood,
     "Spatulas"},
    {"Rack", "Rack", {-2.6f, -2.3f, 0}, {4.0f, 1.6f}, {{-1.3f, 0, 0}, {0, 0, 0}, {1.3f, 0, 0}}, Palette::kGrey,
     "Rack"},
};

void BuildPlaces() {
    for (const Place& p : kPlaces) {
        GameObject* go = CreateShapeObject(p.name, nullptr,
                                           {.position = p.position, .size = p.size, .color = p.color,
                                            .collider = ShapeCollider::Box, .pixelsPerUnit = 30})
                             ->gameObject();
        // Its name on a board below, where what it holds cannot hide it.
        if (*p.label)
            CreateShapeObject("Sign", go->transform(),
                              {.position = {0, -p.size.y / 2 - 0.3f, 0}, .size = {1.8f, 0.5f},
                               .color = Palette::kTitle, .label = p.label, .labelColor = Palette::kWhite,
                               .order = 1});
        auto* box = go->AddComponent<Common::ItemBox>();
        box->id = p.id;
        for (const Vector3& s : p.slots) box->_slots.push_back(Common::SlotData(s, Vector3::zero(), Vector3::one(), 0));
        // A placed spatula can be slid to a free neighbour slot.
        if (std::string(p.id) == KitchenCleaningController::kSpatulaBoxId) {
            box->_checkDistance = true;
            // The drawer's slots are 0.7 apart, so this limit lies between the distance to the
            // next slot and the 1.4 to the one after.
            box->_maxDistance = 0.9f;
        }
    }
    // The rail and the hooks the utensils hang from.
    CreateShapeObject("Rail", nullptr,
                      {.position = {-1.2f, 5.45f, 0}, .size = {6.4f, 0.25f}, .color = Palette::kBrown, .order = 1});
    // These are the world positions of the four hook slots, -1.2 plus each slot's x; moving the
    // slots means moving these as well.
    for (float x : {-3.6f, -2.0f, -0.4f, 1.2f})
        CreateShapeObject("Hook", nullptr,
                          {.position = {x, 5.25f, 0}, .size = {0.2f, 0.4f}, .color = Palette::kGrey, .order = 1});
}

// One thing to pack in a carton. `boxId` has to be the id of a place, and `slots` lists which of
// its slots will take the thing.
struct Thing {
    const char* name;
    const char* label;
    const char* boxId;
    std::vector<int> slots;
    Vector2 size;
    Color color;
};

// Makes the thing inactive inside its carton; CartonBox activates it when its tap comes. The box
// collider and FingerSelectable let the finger pick it, and DragTranslate lets it be dragged.
Common::Item* MakeThing(const Thing& t, Transform* inside, Vector3 local) {
    GameObject* go = CreateShapeObject(t.name, inside,
                                       {.position = local, .size = t.size, .color = t.color, .label = t.label,
                                        .layer = "DeselectedItem", .collider = ShapeCollider::Box,
                                        .active = false})
                         ->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* item = go->AddComponent<Common::Item>();
    item->_boxId = t.boxId;
    item->_indexSlots = t.slots;
    return item;
}

// A carton below the screen holding `things` in the order they pop out.
CartonBox* MakeCarton(const std::string& name, const char* label, const std::vector<Thing>& things,
                      std::vector<Ref<Common::Item>>& items) {
    GameObject* go = CreateShapeObject(name, nullptr,
                                       {.position = {-2.6f, kHiddenY, 0}, .size = {3.0f, 2.2f},
                                        .color = Palette::kOrange, .label = label, .order = 1,
                                        .collider = ShapeCollider::Box})
                         ->gameObject();
    // Off until CartonBox::Show has finished its slide, so a tap on the way in pops nothing.
    go->AddComponent<FingerSelectable>()->SetEnabled(false);
    auto* shake = go->AddComponent<TweenAnimation>();
    shake->animationType = TweenAnimationType::PunchScale;
    shake->endValueV3 = {0.12f, 0.12f, 0};
    shake->duration = 0.3f;
    // Played by each tap through DORestart and not by itself; without autoKill the tween outlives
    // its first run and can be restarted.
    shake->autoPlay = false;
    shake->autoKill = false;
    auto* carton = go->AddComponent<CartonBox>();
    carton->_tweenAnimation = shake;
    carton->_popSfx = AudioSetup::PlaceholderClip("SFX_Carton_Pop", 0.12, 700.0f);
    carton->_showPos = {-2.6f, kBottomY, 0};
    carton->_hidePos = {-2.6f, kHiddenY, 0};
    carton->_duration = 0.6f;
    // The things hang under this one object, so Show can detach them all from the carton by moving
    // a single transform.
    Transform* inside = GameObject::Create("Inside", go->transform())->transform();
    carton->_container = inside;
    for (const Thing& t : things) {
        Common::Item* item = MakeThing(t, inside, {0, 0.3f, 0});
        // Each thing goes into two lists: the controller's, which stays whole for checking
        // placements, and the carton's, which loses an entry at each tap. The carton's order is
        // the order of popping.
        items.emplace_back(item);
        carton->_items.emplace_back(item->transform());
    }
    return carton;
}

// Builds the tray with its dishes as children, so that they ride in with it, and fills the
// controller's list of dishes. `washLayer` has to be the layer the sink is given too.
DishTray* MakeDishTray(std::vector<Ref<DishItem>>& dishes, int washLayer) {
    GameObject* go = CreateShapeObject("DishTray", nullptr,
                                       {.position = {2.6f, kHiddenY, 0}, .size = {4.4f, 1.8f},
                                        .color = Palette::kWood, .order = 1, .pixelsPerUnit = 30})
                         ->gameObject();
    auto* tray = go->AddComponent<DishTray>();
    tray->_showPos = {2.6f, kBottomY, 0};
    tray->_showDuration = 0.5f;
    // One dish: its x on the tray, its size, its shape and its colour. The name is also used as
    // the label.
    struct Row {
        const char* name;
        float x;
        Vector2 size;
        ShapeKind kind;
        Color color;
    };
    const Row rows[] = {{"Plate", -1.4f, {1.2f, 1.2f}, ShapeKind::Ellipse, Palette::kWhite},
                        {"Bowl", 0, {1.2f, 0.9f}, ShapeKind::Ellipse, Palette::kPink},
                        {"Cup", 1.4f, {0.9f, 1.0f}, ShapeKind::RoundedRectangle, Palette::kIndigo}};
    for (const Row& r : rows) {
        GameObject* dish = CreateShapeObject(r.name, go->transform(),
                                             {.position = {r.x, 0.1f, 0}, .kind = r.kind, .size = r.size,
                                              .color = r.color, .label = r.name,
                                              .collider = ShapeCollider::Box})
                               ->gameObject();
        // Its dirt and sparkle draw with it, whatever layer the dish is on.
        dish->AddComponent<SortingGroup>()->SetSortingLayerName("DeselectedItem");
        // Taken only once the tray has arrived.
        dish->AddComponent<FingerSelectable>()->SetEnabled(false);
        dish->AddComponent<Common::DragTranslate>()->SetEnabled(false);
        // The dirt is sized from its dish: on the plate, 1.2 by 1.2, it is 0.72 by 0.42 and sits
        // 0.336 below the middle.
        SpriteRenderer* dirt = CreateShapeObject("Dirt", dish->transform(),
                                                 {.position = {0, -r.size.y * 0.28f, 0}, .kind = ShapeKind::Ellipse,
                                                  .size = {r.size.x * 0.6f, r.size.y * 0.35f},
                                                  .color = Palette::kDirt, .order = 1,
                                                  .collider = ShapeCollider::Box});
        // Only the dirt is put on the wash layer, not the dish. DishItem turns the dirt's collider
        // off when the dish is clean, which also takes it off that layer's targets.
        dirt->gameObject()->SetLayer(washLayer);
        GameObject* sparkle = CreateShapeObject("Sparkle", dish->transform(),
                                                {.position = {0.35f, 0.35f, 0}, .angle = 45, .size = {0.3f, 0.3f},
                                                 .color = Palette::kYellow, .order = 2, .active = false})
                                  ->gameObject();
        auto* item = dish->AddComponent<DishItem>();
        item->_boxId = "Rack";
        // Any dish may go in any of the rack's three slots.
        item->_indexSlots = {0, 1, 2};
        item->_dirtRenderer = dirt;
        item->_dirtCollider = dirt->GetComponent<BoxCollider2D>();
        item->_cleaningVfx = sparkle;
        dishes.emplace_back(item);
    }
    return tray;
}

// Builds the basin, the tap and the stream as separate objects and hands the moving parts to the
// Sink component, which the tap toggles.
Sink* MakeSink(int washLayer) {
    GameObject* go = CreateShapeObject("Sink", nullptr,
                                       {.position = {2.6f, -2.9f, 0}, .size = {3.4f, 1.4f},
                                        .color = Palette::kGrey, .label = "Sink"})
                         ->gameObject();
    auto* sink = go->AddComponent<Sink>();
    sink->_clickSfx = AudioSetup::PlaceholderClip("SFX_Tap_Click", 0.08, 900.0f);
    // A mask with one bit for the layer, not the layer's number: layer 3 would give 8.
    sink->_washLayer = 1 << washLayer;
    sink->_washSize = 1.5f;
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(AudioSetup::PlaceholderClip("SFX_Sink_Water", 1.0, 200.0f));
    source->loop = true;

    GameObject* tap = CreateShapeObject("Tap", nullptr,
                                        {.position = {3.4f, -0.5f, 0}, .size = {1.6f, 0.6f},
                                         .color = Palette::kBlue, .label = "Tap", .order = 2,
                                         .collider = ShapeCollider::Box})
                          ->gameObject();
    tap->AddComponent<FingerSelectable>()->onSelected.AddPersistent(sink, &Sink::Toggle);
    // The stream hangs from the tap's mouth; the mask's height opens it.
    GameObject* mask = GameObject::Create("WaterMask");
    // At the tap's lower edge, -0.5 - 0.3 = -0.8.
    mask->transform()->SetPosition({2.9f, -0.8f, 0});
    // Zero height keeps the stream shut at the start, since the water is a child and takes on this
    // scale.
    mask->transform()->SetLocalScale({1, 0, 1});
    // The pivot is in the middle of the top edge, so the water reaches down from its position.
    // With the mask at full height it would run from y = -1.1 to about -2.4.
    SpriteRenderer* water = CreateShapeObject("Water", mask->transform(),
                                              {.position = {0, -0.3f, 0}, .size = {0.45f, 1.5f},
                                               .color = Palette::kWater, .order = 1, .pivot = {0.5f, 1.0f}});
    water->transform()->SetLocalScale(Vector3::one() * 0.85f);
    water->color.a = 0;
    GameObject* splash = CreateShapeObject("Splash", go->transform(),
                                           {.position = {0.3f, 0.2f, 0}, .kind = ShapeKind::Ellipse,
                                            .size = {1.4f, 0.5f}, .color = Palette::kFoam, .order = 1,
                                            .active = false})
                             ->gameObject();
    GameObject* washPoint = GameObject::Create("WashPoint");
    // On the stream's own x and within its full length, just above the basin's top edge at -2.2.
    washPoint->transform()->SetPosition({2.9f, -2.0f, 0});
    sink->_waterTf = water->transform();
    sink->_waterMask = mask->transform();
    sink->_waterEffect = splash;
    sink->_washPoint = washPoint->transform();
    return sink;
}

}  // namespace

void BuildKitchenCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Color(0.93f, 0.90f, 0.84f, 1);
    // Defined once and passed to both the tray and the sink, so the dirt's layer and the sink's
    // mask agree.
    const int washLayer = Layers::Define("Wash");

    BuildPlaces();
    // Created before the cartons and the tray, because their builders write straight into its item
    // lists.
    auto* level = GameObject::Create("KitchenCleaningController")->AddComponent<KitchenCleaningController>();
    // Four utensils for four hooks, with each allowed on any of them, so no order of hanging can
    // block the last one.
    const std::vector<int> anyHook = {0, 1, 2, 3};
    level->_hangerItemsBox = MakeCarton("UtensilCarton", "Utensils",
                                        {{"Ladle", "Ladle", "Hook", anyHook, {0.6f, 1.6f}, Palette::kOrange},
                                         {"Whisk", "Whisk", "Hook", anyHook, {0.6f, 1.6f}, Palette::kYellow},
                                         {"Tongs", "Tongs", "Hook", anyHook, {0.6f, 1.6f}, Palette::kTeal},
                                         {"Grater", "Grater", "Hook", anyHook, {0.7f, 1.4f}, Palette::kPurple}},
                                        level->_hangerItems);
    // Five slots for three spatulas leave two free, which gives room to slide them together after
    // a bad placement.
    const std::vector<int> anyDrawerSlot = {0, 1, 2, 3, 4};
    const char* drawer = KitchenCleaningController::kSpatulaBoxId;
    // The pot and the jar pop out before the spatulas. The spatulas' order here is also the order
    // CheckWin compares, so 2 has to end up between 1 and 3.
    level->_kitchenItemsBox = MakeCarton("KitchenCarton", "Kitchen",
                                         {{"Pot", "Pot", "Stove", {0}, {1.5f, 1.0f}, Palette::kRed},
                                          {"Jar", "Jar", "Shelf", {0}, {0.9f, 1.1f}, Palette::kBlue},
                                          {"Spatula1", "1", drawer, anyDrawerSlot, {0.5f, 1.2f}, Palette::kGreen},
                                          {"Spatula2", "2", drawer, anyDrawerSlot, {0.5f, 1.2f}, Palette::kGreen},
                                          {"Spatula3", "3", drawer, anyDrawerSlot, {0.5f, 1.2f}, Palette::kGreen}},
                                         level->_kitchenItems);
    level->_dishTray = MakeDishTray(level->_dishItems, washLayer);
    level->_sink = MakeSink(washLayer);
}

namespace {
// A static object whose construction registers the builder under this name, with no call needed
// from elsewhere.
LevelScenes::Registrar s_scene("KitchenCleaning", BuildKitchenCleaningScene);
}  // namespace

}  // namespace Games::KitchenCleaning
