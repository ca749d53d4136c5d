/*
 * Builds the whole level in code: fixed objects, vegetables with their hidden pieces and scraps,
 * and the two tools. Parts find each other through shared values rather than direct links: box ids
 * and slot indices decide where an item fits, paint groups decide what the peeler erases, and a
 * layer mask tells the knife what to check for. The table of vegetables drives the rest, its order
 * also giving the plate slots. The registrar at the end makes the builder available under the
 * level's name.
 */
#include "minigames/cooking-and-puzzles/VegetablesCleaning/VegetablesCleaningScene.h"

#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Sorting.h"
#include "kit/DragTranslate.h"
#include "kit/ToolBuilder.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/CuttingBoard.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Knife.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Peeler.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Vegetable.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/VegetablesCleaningController.h"

namespace Games::VegetablesCleaning {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeCollider;
using engine::ShapeKind;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// World positions. The tap, stream and drain are placed relative to the basin, and the cut pieces
// and scraps relative to the board, so moving either centre carries them along.
constexpr Vector3 kBasin{-2.4f, 4.6f, 0};
constexpr Vector2 kBasinSize{4.6f, 3.2f};
constexpr Vector3 kBoard{2.7f, 4.6f, 0};
constexpr Vector3 kPlate{-2.5f, 0.4f, 0};
constexpr float kTrayY = -7.7f;
// The blade paints in group 5 and a peel starts in group 99, so peeling has no effect until the
// vegetable switches its peel to its _coverGroup. The two values must stay different.
constexpr int kPeelGroup = 5, kUnpaintable = 99;
const char* const kVegetableBox = "Vegetable";  // the sink and the board both take vegetables

// When peel is false, peelColor is not used: no peel layer is made and the scraps are leaf
// coloured instead.
struct VegetableDef {
    const char* name;
    Vector3 position;
    Vector2 size;
    Color color;
    bool peel;
    Color peelColor;
    int scraps;
};

// Position in this table is also the plate slot for the cut pieces, Carrot 0 to Onion 5. The
// length must agree with the controller's kVegetables and with the six slots built in the sink and
// on the plate.
const VegetableDef kVegetables[] = {
    {"Carrot", {-3.6f, -2.6f, 0}, {1.8f, 0.7f}, Palette::kOrange, true, Palette::kBrown, 2},
    {"Potato", {-1.2f, -2.6f, 0}, {1.4f, 1.1f}, Palette::kCheese, true, Palette::kMud, 2},
    {"Cucumber", {1.2f, -2.6f, 0}, {1.9f, 0.7f}, Palette::kLeaf, true, Palette::kMoss, 1},
    {"Tomato", {3.6f, -2.6f, 0}, {1.2f, 1.2f}, Palette::kTomato, false, {}, 1},
    {"Pepper", {-2.4f, -4.8f, 0}, {1.1f, 1.4f}, Palette::kGreen, false, {}, 1},
    {"Onion", {0.2f, -4.8f, 0}, {1.3f, 1.3f}, Palette::kPink, true, Palette::kPurple, 2},
};

// Wires tap, drain and plug to one Sink component. The plug's object is handed back through the
// reference, the sink as the result.
Sink* BuildSink(GameObject*& plug) {
    auto* basin = engine::CreateShapeObject("Sink", nullptr,
                                            {.position = kBasin, .size = kBasinSize, .color = Palette::kSteel,
                                             .label = "Sink", .order = 1, .collider = ShapeCollider::Box});
    GameObject* go = basin->gameObject();
    auto* box = go->AddComponent<SinkBox>();
    box->id = kVegetableBox;
    // Slots run row by row in the basin's local space: x is -1.4, 0 or 1.4 and y is 0.7 or -0.6.
    // Slot 4 is row 1, column 1, at (0, -0.6).
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            box->_slots.push_back(Common::SlotData({-1.4f + 1.4f * static_cast<float>(col), 0.7f - 1.3f * static_cast<float>(row), 0},
                                                   Vector3::zero(), Vector3::one(), 0));
    go->AddComponent<engine::AudioSource>()->SetClip(AudioSetup::PlaceholderClip("SFX_Sink_Drain", 0.6, 180.0f));
    auto* sink = go->AddComponent<Sink>();
    sink->_sinkBox = box;
    sink->_selectSfx = AudioSetup::PlaceholderClip("SFX_Tap", 0.1, 600.0f);
    // Smaller than the basin by 0.15 on each side, 4.3 by 2.9, so a steel rim stays visible around
    // the water.
    auto* water = engine::CreateShapeObject("Water", basin->transform(),
                                            {.size = kBasinSize - Vector2{0.3f, 0.3f}, .color = Palette::kWater,
                                             .order = 2});
    auto* filter = engine::CreateShapeObject("Filter", basin->transform(),
                                             {.position = {0, 1.2f, 0}, .size = {4.3f, 0.3f},
                                              .color = Palette::kTapWater, .order = 3});
    // Both are active but fully transparent, so the basin looks empty at the start.
    water->color.a = filter->color.a = 0;
    sink->_water = water;
    sink->_filter = filter;

    // The tap above the basin; its stream runs while it is open.
    auto* tap = engine::CreateShapeObject("Tap", nullptr,
                                          {.position = kBasin + Vector3{0, 2.3f, 0}, .size = {1.6f, 0.7f},
                                           .color = Palette::kGrey, .label = "Tap", .order = 4,
                                           .collider = ShapeCollider::Box});
    tap->gameObject()->AddComponent<engine::FingerSelectable>()->onSelected.AddPersistent(sink, &Sink::ToggleOpen);
    // Starts inactive because the tap starts closed. It has no parent, so its position is in world
    // space, unlike the water and filter above.
    sink->_effect = engine::CreateShapeObject("Stream", nullptr,
                                              {.position = kBasin + Vector3{0, 1.4f, 0}, .size = {0.4f, 1.4f},
                                               .color = Palette::kTapWater, .order = 5, .active = false})
                        ->gameObject();

    // The drain beside the basin, its plug in it: pulled out, the basin drains.
    auto* drain = engine::CreateShapeObject("Drain", nullptr,
                                            {.position = kBasin + Vector3{2.9f, -1.2f, 0}, .kind = ShapeKind::Ellipse,
                                             .size = {1.0f, 1.0f}, .color = Palette::kDark, .order = 1,
                                             .collider = ShapeCollider::Circle});
    auto* drainBox = drain->gameObject()->AddComponent<Common::ItemBox>();
    drainBox->id = "Drain";
    // A single slot in the centre of the drain, exactly where the plug sits as its child at local
    // zero.
    drainBox->_slots.push_back(Common::SlotData(Vector3::zero(), Vector3::zero(), Vector3::one(), 0));
    plug = engine::CreateShapeObject("Plug", drain->transform(),
                                     {.kind = ShapeKind::Ellipse, .size = {0.8f, 0.8f}, .color = Palette::kRed,
                                      .label = "Plug", .labelColor = Palette::kWhite, .layer = "DeselectedItem",
                                      .collider = ShapeCollider::Circle})
               ->gameObject();
    auto* plugSelect = plug->AddComponent<engine::FingerSelectable>();
    // Bound to selection, not to a finished drag, so touching the plug is enough to call OpenLid.
    plugSelect->onSelected.AddPersistent(sink, &Sink::OpenLid);
    plug->AddComponent<Common::DragTranslate>();
    auto* lid = plug->AddComponent<Common::Item>();
    lid->_boxId = "Drain";
    lid->_indexSlots = {0};
    // The plug begins in place without having been dropped there, so its held state is set by hand
    // to match box "Drain", slot 0.
    lid->_isHolded = true;
    sink->_lid = lid;
    return sink;
}

// The layer is passed in because the knife's check mask is built from the same number; the
// sharpener must be on that layer for the mask to include it.
void BuildBoardAndPlate(int sharpenerLayer) {
    auto* board = engine::CreateShapeObject("Board", nullptr,
                                            {.position = kBoard, .size = {3.8f, 2.6f}, .color = Palette::kWood,
                                             .label = "Board", .order = 1, .collider = ShapeCollider::Box});
    auto* boardBox = board->gameObject()->AddComponent<CuttingBoard>();
    boardBox->id = kVegetableBox;
    // With one slot, the board has room for one vegetable at a time. Its index 0 is among the
    // indices a vegetable accepts.
    boardBox->_slots.push_back(Common::SlotData(Vector3::zero(), Vector3::zero(), Vector3::one(), 0));

    auto* sharpener = engine::CreateShapeObject("Sharpener", nullptr,
                                                {.position = {2.7f, 1.9f, 0}, .size = {2.6f, 0.7f},
                                                 .color = Palette::kCharcoal, .label = "Sharpener",
                                                 .labelColor = Palette::kWhite, .order = 1,
                                                 .collider = ShapeCollider::Box});
    sharpener->gameObject()->SetTag("Player");
    sharpener->gameObject()->SetLayer(sharpenerLayer);
    // Two empty child points, left then right, half a unit above the sharpener's centre. They draw
    // nothing and only carry positions.
    for (float x : {-0.9f, 0.9f})
        GameObject::Create("Stroke", sharpener->transform())->transform()->SetLocalPosition({x, 0.5f, 0});

    auto* plate = engine::CreateShapeObject("Plate", nullptr,
                                            {.position = kPlate, .size = {4.6f, 2.4f}, .color = Palette::kWhite,
                                             .label = "Plate", .order = 1, .collider = ShapeCollider::Box});
    auto* plateBox = plate->gameObject()->AddComponent<Common::ItemBox>();
    plateBox->id = "Plate";
    // Slot number is row * 3 + col, with y at 0.55 or -0.55. The Onion's pieces, index 5, belong
    // in row 1, column 2, at (1.4, -0.55).
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            plateBox->_slots.push_back(Common::SlotData({-1.4f + 1.4f * static_cast<float>(col), 0.55f - 1.1f * static_cast<float>(row), 0},
                                                        Vector3::zero(), Vector3::one(), 0));
}

// Draws a filled ellipse that fits the given size, matching the vegetable's body. For the Carrot,
// 1.8 by 0.7, the point (0.9, 0) gives exactly 1 and is kept, while the corner (0.9, 0.35) gives 2
// and is left out.
std::shared_ptr<engine::Texture2D> PeelTexture(Vector2 size, Color color) {
    return engine::DrawnTexture(size, 20, color, [size](float x, float y) {
        float dx = x / (size.x / 2), dy = y / (size.y / 2);
        return dx * dx + dy * dy <= 1;
    });
}

// Makes the vegetable and, beside it as separate root objects, its pieces and scraps. They are not
// children because the vegetable's own object goes inactive once cut, which would hide them with
// it.
Vegetable* MakeVegetable(const VegetableDef& v, int index) {
    GameObject* go = engine::CreateShapeObject(v.name, nullptr,
                                               {.position = v.position, .kind = ShapeKind::Ellipse, .size = v.size,
                                                .color = v.color, .collider = ShapeCollider::Box})
                         ->gameObject();
    // The name over the peel and the dirt.
    engine::CreateShapeObject("Name", go->transform(),
                              {.size = v.size, .color = Color::clear(), .label = v.name, .order = 4});
    // Groups the vegetable's layers so they sort together: body, peel 1, dirt 2, sparkle 3 and
    // name 4, from back to front.
    go->AddComponent<engine::SortingGroup>()->SetSortingLayerName("DeselectedItem");
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* vegetable = go->AddComponent<Vegetable>();
    vegetable->_boxId = kVegetableBox;
    // Any of the sink's six places will do, and 0 also covers the board's only slot.
    vegetable->_indexSlots = {0, 1, 2, 3, 4, 5};
    vegetable->_cuttingSfx = AudioSetup::PlaceholderClip("SFX_Chop", 0.08, 300.0f);
    // Without a peel, _cover stays null, which is how a vegetable that needs no peeling is told
    // apart.
    if (v.peel) {
        engine::PaintableTexture* peel = engine::CreatePaintLayer(
            "Peel", go->transform(), {.texture = PeelTexture(v.size, v.peelColor), .group = kUnpaintable, .order = 1});
        // Measured against the peel as it is at first: the share peeled away.
        peel->GetComponent<engine::ChangeCounter>()->referencePaintable = peel;
        // Two types share this name: the engine's holds the paint layer, while the global one is a
        // separate component added to the same object, and it is the one _cover refers to.
        vegetable->_cover = peel->gameObject()->AddComponent<::PaintableTexture>();
        vegetable->_coverGroup = kPeelGroup;
    }
    // Covers 0.6 of the body in each direction and sits slightly off centre; on the Potato, 1.4 by
    // 1.1, it is 0.84 by 0.66.
    auto* dirt = engine::CreateShapeObject("Dirt", go->transform(),
                                           {.position = {0.15f, -0.1f, 0}, .kind = ShapeKind::Ellipse,
                                            .size = v.size * 0.6f, .color = Palette::kDirt, .order = 2});
    vegetable->_dirt = dirt;
    vegetable->_cleaningEffect = engine::CreateShapeObject("Sparkle", go->transform(),
                                                           {.position = {v.size.x / 2, v.size.y / 2, 0},
                                                            .kind = ShapeKind::Star, .size = {0.5f, 0.5f},
                                                            .color = Palette::kStar, .order = 3, .active = false})
                                     ->gameObject();

    // The pieces and scraps wait, hidden, on the board.
    GameObject* pieces = engine::CreateShapeObject(std::string(v.name) + "Cut", nullptr,
                                                   {.position = kBoard + Vector3{-0.5f, 0, 0}, .size = {1.2f, 0.9f},
                                                    .color = v.color, .label = "Cut", .layer = "DeselectedItem",
                                                    .collider = ShapeCollider::Box, .active = false})
                             ->gameObject();
    pieces->AddComponent<engine::FingerSelectable>();
    pieces->AddComponent<Common::DragTranslate>();
    auto* item = pieces->AddComponent<Common::Item>();
    item->_boxId = "Plate";
    // One accepted slot per vegetable, unlike the free choice in the sink, so no two sets of
    // pieces compete for the same place on the plate.
    item->_indexSlots = {index};
    vegetable->_item = item;
    // Scraps stack downwards at 0.6 and -0.4 from the board's centre, to the right of the pieces,
    // so nothing overlaps. A third would land at -1.4, past the board's edge at -1.3.
    for (int s = 0; s < v.scraps; ++s) {
        auto* r = engine::CreateShapeObject(std::string(v.name) + "Scrap", nullptr,
                                            {.position = kBoard + Vector3{0.8f, 0.6f - 1.0f * static_cast<float>(s), 0},
                                             .kind = ShapeKind::Ellipse, .size = {0.8f, 0.5f},
                                             .color = v.peel ? v.peelColor : Palette::kLeaf, .label = "Scrap",
                                             .labelColor = Palette::kWhite, .layer = "DeselectedItem",
                                             .collider = ShapeCollider::Box, .active = false});
        // Selectable but without DragTranslate, unlike the pieces: a scrap reacts to a touch and
        // is not dragged.
        r->gameObject()->AddComponent<engine::FingerSelectable>();
        auto* scrap = r->gameObject()->AddComponent<Garbage>();
        scrap->_renderer = r;
        scrap->_dropSfx = AudioSetup::PlaceholderClip("SFX_Scrap_Drop", 0.15, 250.0f);
        vegetable->_garbages.push_back(scrap);
    }
    return vegetable;
}

// Shared setup for both tools: the name doubles as the label, and the hiding place is 4 units
// straight below the resting one, at y -11.7.
template <typename T>
T* TrayTool(const char* name, float x, Vector2 size, Color color, int checkMask) {
    T* tool = Common::CreateTool<T>(name, nullptr,
                                    {.look = {.position = {x, kTrayY, 0}, .size = size, .color = color, .label = name,
                                              .labelColor = Palette::kWhite},
                                     .hidePos = {x, kTrayY - 4, 0},
                                     .layerCheck = checkMask});
    tool->_checkStepFailed = false;
    return tool;
}

void BuildTools(int checkMask) {
    auto* knife = TrayTool<Knife>("Knife", 2.8f, {2.2f, 0.6f}, Palette::kSlate, checkMask);
    // Same size, colour and label as the look given to TrayTool above; keep them in step, or the
    // knife will change appearance when its sprites are swapped in.
    const engine::ShapeDef held{.size = {2.2f, 0.6f}, .color = Palette::kSlate, .label = "Knife",
                                .labelColor = Palette::kWhite};
    // Copied from the dull look so that only colour and label differ and the knife keeps its size
    // when sharpened.
    engine::ShapeDef sharp = held;
    sharp.color = Palette::kDeepBlue;
    sharp.label = "Sharp";
    knife->_updateVisual = true;
    // Both entries get the same dull look, so switching between them shows no change.
    knife->_sprites = {engine::ShapeSprite(held), engine::ShapeSprite(held)};
    knife->_sharpedSprite = engine::ShapeSprite(sharp);
    knife->_sharpSfx = AudioSetup::PlaceholderClip("SFX_Sharpen", 0.1, 900.0f);
    knife->_sharpedSfx = AudioSetup::PlaceholderClip("SFX_Sharpened", 0.3, 1200.0f);
    knife->_sharpedEffect = engine::CreateShapeObject("Shine", knife->transform(),
                                                      {.position = {0.9f, 0.3f, 0}, .kind = ShapeKind::Star,
                                                       .size = {0.5f, 0.5f}, .color = Palette::kStar,
                                                       .layer = "DeselectedItem", .order = 2, .active = false})
                                ->gameObject();

    // The mask is 0, so the peeler checks for no layer; its work is done by the painter on its
    // blade.
    auto* peeler = TrayTool<Peeler>("Peeler", -0.2f, {1.6f, 0.7f}, Palette::kPurple, 0);
    peeler->gameObject()->AddComponent<engine::AudioSource>()->SetClip(
        AudioSetup::PlaceholderClip("SFX_Peel", 0.4, 400.0f));
    // The blade erases within a radius of 0.35, and only in the peel group. It starts inactive and
    // is listed in _activeEffects, so a peeler lying in the tray does not erase.
    GameObject* blade = GameObject::Create("Blade", peeler->transform());
    auto* painter = blade->AddComponent<engine::Painter>();
    painter->radius = 0.35f;
    painter->group = kPeelGroup;
    painter->blend = engine::BlendMode::Erase;
    blade->SetActive(false);
    peeler->_activeEffects = {blade};
    // Order -1 puts the tray behind the tools, yet in front of the counter at -2.
    engine::CreateShapeObject("Tray", nullptr,
                              {.position = {0, kTrayY, 0}, .size = {10.6f, 1.6f}, .color = Palette::kPanel, .order = -1});
}

}  // namespace

// The managers come first, since the camera is taken from them, and the layers are defined before
// the board and the knife that use their numbers.
void BuildVegetablesCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    const int sharpenerLayer = engine::Layers::Define("Sharpener");
    const int collectable = engine::Layers::Define("Collectable");
    // Sized through its scale: it spans y from -5.8 to -1.4, which takes in both rows of
    // vegetables, at -2.6 and -4.8.
    engine::CreateShapeObject("Counter", nullptr,
                              {.position = {0, -3.6f, 0}, .kind = ShapeKind::Rectangle, .color = Palette::kSand,
                               .order = -2})
        ->transform()
        ->SetLocalScale({10.8f, 4.4f, 1});
    auto* controller = GameObject::Create("VegetablesCleaningController")->AddComponent<VegetablesCleaningController>();
    GameObject* plug = nullptr;
    controller->_sink = BuildSink(plug);
    BuildBoardAndPlate(sharpenerLayer);
    int index = 0;
    // The running index becomes the plate slot for that vegetable's pieces.
    for (const VegetableDef& v : kVegetables) MakeVegetable(v, index++);
    // Layer numbers become bits of one mask: layers 8 and 9, say, would give 256 + 512 = 768.
    BuildTools((1 << sharpenerLayer) | (1 << collectable));
}

namespace {
// Constructed during static initialisation, so the level is registered before it can be asked for
// by name, without an explicit call.
LevelScenes::Registrar s_scene("VegetablesCleaning", BuildVegetablesCleaningScene);
}  // namespace

}  // namespace Games::VegetablesCleaning
