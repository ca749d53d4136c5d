/*
 * Builds the bathroom level in code: a cabinet behind a dirty mirror door, a sink with running
 * water, a tissue that erases dirt and four toiletries to put away. Each builder makes its
 * objects, hangs the behaviours on them and stores the references the controller needs. Play is
 * then driven by events wired here: the handle toggles the mirror, the tap toggles the sink, and
 * the tissue's release has the controller check both surfaces. The dirt layers and the tissue's
 * painter are tied only by a shared group number.
 */
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/Painter.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/care/BathroomCleaning/BathroomCleaningController.h"
#include "minigames/care/BathroomCleaning/Surfaces.h"
#include "minigames/care/BathroomCleaning/Tissue.h"

namespace Games::BathroomCleaning {

namespace {

using namespace engine;
using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

// Shared by the dirt layers and the tissue's Painter; the two have to agree for the tissue to
// erase the dirt.
constexpr int kDirtGroup = 1;
// The mirror spans y 1.8 to 6.0 and the sink y -3.0 to -0.2; the tap at y 0.8 sits in the gap
// between them.
constexpr Vector3 kMirrorPos{0, 3.9f, 0};
constexpr Vector2 kMirrorSize{5.6f, 4.2f};
constexpr Vector3 kSinkPos{0, -1.6f, 0};
constexpr Vector2 kSinkSize{6.4f, 2.8f};

// A dirt layer in smudges over a surface, measured against itself at the start: the share wiped away.
ChangeCounter* MakeDirt(const std::string& name, Transform* parent, Vector2 size, int order) {
    // A point is dirty if it falls in one of three overlapping ellipses. Dividing by the size
    // makes them stretch with the surface: the largest has a radius of sqrt(0.2), about 0.447, in
    // u and v, which on the mirror's 5.2 by 3.8 layer is about 2.3 by 1.7 units.
    auto texture = DrawnTexture(size, 20, Palette::kDirt, [size](float x, float y) {
        float u = x / size.x, v = y / size.y;
        return (u * u + v * v) < 0.2f || ((u - 0.25f) * (u - 0.25f) + (v + 0.2f) * (v + 0.2f)) < 0.04f ||
               ((u + 0.3f) * (u + 0.3f) + (v - 0.25f) * (v - 0.25f)) < 0.03f;
    });
    PaintableTexture* layer =
        CreatePaintLayer(name, parent, {.texture = texture, .group = kDirtGroup, .order = order});
    auto* counter = layer->GetComponent<ChangeCounter>();
    counter->referencePaintable = layer;
    return counter;
}

Mirror* BuildMirror(BathroomCleaningController* level) {
    // The cabinet's shelf lies behind the door and takes items only while the door is open.
    GameObject* inside = CreateShapeObject("Cabinet", nullptr,
                                           {.position = kMirrorPos, .size = kMirrorSize, .color = Palette::kWood,
                                            .order = 0, .collider = ShapeCollider::Box})
                             ->gameObject();
    auto* shelf = inside->AddComponent<ItemBox>();
    shelf->id = "Cabinet";
    // With the cabinet centred at (0, 3.9) the slots lie at x -1.8, 0 and 1.8 in the world, one
    // each for brush, cup and comb.
    for (float x : {-1.8f, 0.0f, 1.8f}) shelf->_slots.push_back(SlotData({x, 0, 0}, Vector3::zero(), Vector3::one(), 0));
    // Matches Mirror's closed start: Mirror has no Start that would raise onOpened, so the shelf
    // has to begin disabled here.
    shelf->SetEnabled(false);
    SpriteRenderer* door = CreateShapeObject("Mirror", nullptr,
                                             {.position = kMirrorPos, .size = kMirrorSize,
                                              .color = Palette::kWater, .label = "Mirror", .order = 3});
    ChangeCounter* dirt = MakeDirt("MirrorDirt", door->transform(), kMirrorSize - Vector2{0.4f, 0.4f}, 4);
    auto* mirror = door->gameObject()->AddComponent<Mirror>();
    mirror->_changeCounter = dirt;
    mirror->_mirrorSR = door;
    mirror->_selectSfx = AudioSetup::PlaceholderClip("SFX_Cabinet_Open", 0.2, 330.0f);
    GameObject* shine = CreateShapeObject("Shine", door->transform(),
                                          {.position = {2.2f, 1.6f, 0}, .kind = ShapeKind::Star, .size = {0.8f, 0.8f},
                                           .color = Palette::kStar, .order = 5})
                            ->gameObject();
    shine->SetActive(false);
    mirror->_cleaningVfx = shine;
    Ref<ChangeCounter> dirtRef(dirt);
    Ref<SpriteRenderer> shineRef(shine->GetComponent<SpriteRenderer>());
    mirror->onOpened.AddPersistent([shelf, dirtRef, shineRef](bool open) {
        // The dirt and the shine are separate objects under the door, and switching off the door's
        // renderer does not hide them, so they follow it here.
        shelf->SetEnabled(open);
        // Only the renderers are switched. Whether the objects are active belongs to ReadCleaned;
        // toggling that here would bring wiped dirt back each time the door closed.
        if (ChangeCounter* d = dirtRef.get())
            if (auto* r = d->GetComponent<SpriteRenderer>()) r->SetEnabled(!open);
        if (SpriteRenderer* s = shineRef.get()) s->SetEnabled(!open);
    }, shelf);
    // The handle stands clear of the door: it starts at x 2.95 and the door ends at 2.8. The door
    // is given no collider, so the tap is taken by the handle.
    SpriteRenderer* handle = CreateShapeObject("Handle", nullptr,
                                               {.position = kMirrorPos + Vector3{3.4f, 0, 0}, .size = {0.9f, 1.6f},
                                                .color = Palette::kSteel, .label = "Open", .order = 4,
                                                .collider = ShapeCollider::Box});
    handle->gameObject()->AddComponent<FingerSelectable>()->onSelected.AddPersistent(mirror, &Mirror::ToggleOnOff);
    level->_mirror = mirror;
    return mirror;
}

void BuildSink(BathroomCleaningController* level) {
    SpriteRenderer* basin = CreateShapeObject("Sink", nullptr,
                                              {.position = kSinkPos, .kind = ShapeKind::Ellipse, .size = kSinkSize,
                                               .color = Palette::kWhite, .order = 1});
    auto* sink = basin->gameObject()->AddComponent<Sink>();
    // The water: a mask scaled from the bottom, the surface fading in over it.
    GameObject* maskGo = GameObject::Create("WaterMask", basin->transform());
    // The water's centre is 0.6 above this pivot and its height 1.2, so its lower edge stays at
    // the pivot at any scale. At scale 0.5 the centre is at -0.6, the height 0.6 and the lower
    // edge still -0.9.
    maskGo->transform()->SetLocalPosition({0, -0.9f, 0});
    // Empty at first; Sink::Start turns the water on and the level rises from here.
    maskGo->transform()->SetLocalScale({1, 0, 1});
    CreateShapeObject("Water", maskGo->transform(),
                      {.position = {0, 0.6f, 0}, .kind = ShapeKind::Ellipse, .size = {4.6f, 1.2f},
                       .color = Palette::kTapWater, .order = 2});
    SpriteRenderer* surface = CreateShapeObject("Surface", basin->transform(),
                                                {.position = {0, -0.2f, 0}, .kind = ShapeKind::Ellipse,
                                                 .size = {2.6f, 0.5f}, .color = Palette::kFoam, .order = 3});
    surface->color.a = 0;
    GameObject* stream = CreateShapeObject("Stream", basin->transform(),
                                           {.position = {0, 1.2f, 0}, .size = {0.3f, 1.4f},
                                            .color = Palette::kTapWater, .order = 4})
                             ->gameObject();
    GameObject* bubbles = CreateShapeObject("Bubbles", basin->transform(),
                                            {.position = {1.2f, 0.1f, 0}, .kind = ShapeKind::Ellipse,
                                             .size = {0.5f, 0.5f}, .color = Palette::kFoam, .order = 6})
                              ->gameObject();
    bubbles->SetActive(false);
    GameObject* shine = CreateShapeObject("Shine", basin->transform(),
                                          {.position = {2.6f, 1.0f, 0}, .kind = ShapeKind::Star,
                                           .size = {0.8f, 0.8f}, .color = Palette::kStar, .order = 7})
                            ->gameObject();
    shine->SetActive(false);
    sink->_changeCounter = MakeDirt("SinkDirt", basin->transform(), kSinkSize - Vector2{0.6f, 0.6f}, 5);
    sink->_waterMask = maskGo->transform();
    sink->_waterSR = surface;
    sink->_waterEffect = stream;
    sink->_bubbleVfx = bubbles;
    sink->_cleanedVfx = shine;
    sink->_selectSfx = AudioSetup::PlaceholderClip("SFX_Tap_Turn", 0.2, 392.0f);
    SpriteRenderer* tap = CreateShapeObject("Tap", nullptr,
                                            {.position = kSinkPos + Vector3{0, 2.4f, 0}, .size = {1.6f, 0.8f},
                                             .color = Palette::kSteel, .label = "Tap", .order = 4,
                                             .collider = ShapeCollider::Box});
    // The water already runs when play starts, so the first tap drains it.
    tap->gameObject()->AddComponent<FingerSelectable>()->onSelected.AddPersistent(sink, &Sink::ToggleOnOff);
    level->_sink = sink;
}

void BuildTissue(BathroomCleaningController* level) {
    SpriteRenderer* r = CreateShapeObject("Tissue", nullptr,
                                          {.position = {-3.6f, -5.2f, 0}, .size = {1.6f, 1.2f},
                                           .color = Palette::kPink, .label = "Tissue", .layer = "DeselectedItem",
                                           .order = 10, .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    auto* selectable = go->AddComponent<FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* rustle = go->AddComponent<AudioSource>();
    rustle->SetClip(AudioSetup::PlaceholderClip("SFX_Tissue_Wipe", 1.0, 200.0f));
    // Looped, because Tissue starts the sound on pick-up and stops it on release, however long the
    // wipe lasts.
    rustle->loop = true;
    auto* tissue = go->AddComponent<Tissue>();
    tissue->_selectSfx = AudioSetup::PlaceholderClip("SFX_Tissue_Pick", 0.15, 600.0f);
    SpriteRenderer* paper = CreateShapeObject("Paper", go->transform(),
                                              {.size = {2.4f, 2.4f}, .color = Palette::kWhite,
                                               .layer = "DeselectedItem", .order = 11});
    // The painter sits on the paper and not on the tissue, so it moves with the paper and goes
    // active and inactive with it.
    auto* painter = paper->gameObject()->AddComponent<Painter>();
    painter->radius = 0.6f;
    painter->group = kDirtGroup;
    painter->blend = BlendMode::Erase;
    // Folded and inactive at first: Tissue unfolds the paper to a scale of 0.5 when picked up, so
    // its 2.4 units show as 1.2.
    paper->transform()->SetLocalScale(Vector3::zero());
    paper->gameObject()->SetActive(false);
    tissue->_paper = paper->transform();
    // Each wipe ends with a look at both surfaces.
    selectable->onDeselected.AddPersistent(level, &BathroomCleaningController::CheckCleaned);
}

void BuildToiletries(BathroomCleaningController* level) {
    GameObject* dish = CreateShapeObject("SoapDish", nullptr,
                                         {.position = {3.6f, -5.2f, 0}, .kind = ShapeKind::Ellipse,
                                          .size = {2.2f, 1.2f}, .color = Palette::kTeal, .label = "Dish",
                                          .order = 1, .collider = ShapeCollider::Box})
                         ->gameObject();
    auto* dishBox = dish->AddComponent<ItemBox>();
    // Items name their box by this id, so it must match boxId in the rows below.
    dishBox->id = "SoapDish";
    dishBox->_slots.push_back(SlotData({0, 0.1f, 0}, Vector3::zero(), Vector3::one(), 0));
    // The slots number becomes the list of indices the item may take: 3 gives 0, 1 and 2, so
    // brush, cup and comb fit the cabinet in any order, while the soap gets only 0. It must not
    // exceed the number of slots in the named box.
    struct Row {
        const char* name;
        const char* boxId;
        int slots;
        Vector3 position;
        Vector2 size;
        Color color;
    } rows[] = {{"Brush", "Cabinet", 3, {-2.6f, -7.8f, 0}, {0.5f, 2.0f}, Palette::kBlue},
                {"Cup", "Cabinet", 3, {-0.6f, -7.8f, 0}, {1.1f, 1.4f}, Palette::kOrange},
                {"Comb", "Cabinet", 3, {1.4f, -7.8f, 0}, {0.6f, 1.8f}, Palette::kPurple},
                {"Soap", "SoapDish", 1, {3.4f, -7.8f, 0}, {1.4f, 0.9f}, Palette::kYellow}};
    for (const Row& row : rows) {
        GameObject* go = CreateShapeObject(row.name, nullptr,
                                           {.position = row.position, .size = row.size, .color = row.color,
                                            .label = row.name, .layer = "DeselectedItem", .order = 8,
                                            .collider = ShapeCollider::Box})
                             ->gameObject();
        go->AddComponent<FingerSelectable>();
        go->AddComponent<Games::Common::DragTranslate>();
        auto* item = go->AddComponent<Item>();
        item->_boxId = row.boxId;
        for (int i = 0; i < row.slots; ++i) item->_indexSlots.push_back(i);
        // An item let go where no slot takes it goes back to its start, as a cup dropped on the
        // closed cabinet does.
        item->_backToBeginState = true;
        level->_items.push_back(item);
    }
}

void BuildBathroomCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    CreateShapeObject("Wall", nullptr,
                      {.position = {0, -0.8f, 0}, .size = {10.4f, 16.4f}, .color = Palette::kSand, .order = -1,
                       .pixelsPerUnit = 20});
    // Made before the rest, since each builder writes its references into it.
    auto* level = GameObject::Create("BathroomCleaningController")->AddComponent<BathroomCleaningController>();
    BuildMirror(level);
    BuildSink(level);
    BuildTissue(level);
    BuildToiletries(level);
}

// A static object, so its constructor hands over the scene's name and its builder during static
// initialisation.
LevelScenes::Registrar s_scene("BathroomCleaning", BuildBathroomCleaningScene);

}  // namespace

}  // namespace Games::BathroomCleaning
