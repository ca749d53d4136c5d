// A bathtub and a sink, dirty, with a shelf beside the sink and three loose things on the floor; the
// detergent, the scrubber and the shower wait in the tray along the bottom.
#include <cmath>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/BathroomSorting/BathroomSortingController.h"

namespace Games::BathroomSorting {

namespace {

using namespace engine;
using Games::Common::CleaningTool;
using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

// Drawing density for the three paint layers: the tub's basin of 8.4 by 2.8 units comes to 168 by
// 56 texels.
constexpr float kTexelsPerUnit = 20;
constexpr float kTrayY = -7.6f;
constexpr float kToolLift = 0.8f;  // the tool is carried above the finger, so its tip shows
const Color kBleach{0.55f, 0.8f, 1.0f, 0.85f};

// A brush works on the groups it lists, so one brush serves the tub and the sink, whose layers
// share a group. The dirt layer is given no group, and no tool's brush here names it.
enum PaintGroup { kBleachGroup = 1, kFoamGroup = 2 };
// Draw order from back to front: dirt lies on the fitting, the bleach goes over the dirt and the
// foam over both.
enum Order { kFittingOrder, kDirtOrder, kBleachOrder, kFoamOrder };

// A fitting and the area of it that gets dirty, bleached and foamed.
struct Fitting {
    const char* name;
    Vector3 position;
    Vector2 size;
    Vector2 basin;  // the paint layers' area
};

// The leading `::` picks the game's own component; with `using namespace engine` the bare name
// would be ambiguous with engine::PaintableTexture.
struct Layers {
    ::PaintableTexture *dirt, *bleach, *foam;
};

::PaintableTexture* Layer(const std::string& name, Transform* parent, const PaintLayerDef& def) {
    // The game's component is added to the very object that carries the engine's paint layer, so
    // the returned pointer stands for both.
    return CreatePaintLayer(name, parent, def)->gameObject()->AddComponent<::PaintableTexture>();
}

// Takes full width and height, not radii, with x and y measured from the centre. For the tub's
// basin, 8.4 wide, x = 4.2 and y = 0 gives dx = 1: the rim itself counts as inside.
bool InOval(float x, float y, Vector2 size) {
    float dx = 2 * x / size.x, dy = 2 * y / size.y;
    return dx * dx + dy * dy <= 1;
}

Layers MakeFitting(const Fitting& f) {
    Transform* t = CreateShapeObject(f.name, nullptr,
                                     {.position = f.position,
                                      .size = f.size,
                                      .color = Palette::kSteel,
                                      .label = f.name,
                                      .labelColor = Palette::kSlate,
                                      .order = kFittingOrder,
                                      .cornerRadius = 0.6f})
                       ->transform();
    // The shape functions below capture this copy by value, so they do not depend on the fitting
    // they were made from.
    const Vector2 b = f.basin;
    // Blotches of dirt over the basin; the bleach and the foam start clear and cover the whole oval.
    auto dirtArt = DrawnTexture(b, kTexelsPerUnit, Palette::kDirt, [b](float x, float y) {
        // The two waves break the oval into patches. At the centre 0 + 1 = 1 is above 0.3, so
        // there is dirt; at (0, 1) the cosine is about -0.9, so that spot is bare.
        return InOval(x, y, b) && (std::sin(x * 3.1f) + std::cos(y * 2.7f) > 0.3f);
    });
    auto oval = [b](float x, float y) { return InOval(x, y, b); };
    Layers layers;
    layers.dirt = Layer("Dirt", t, {.texture = dirtArt, .order = kDirtOrder});
    layers.bleach = Layer("Bleach", t,
                          {.texture = DrawnTexture(b, kTexelsPerUnit, kBleach, oval),
                           .tint = Color::clear(),
                           .group = kBleachGroup,
                           .order = kBleachOrder});
    layers.foam = Layer("Foam", t,
                        {.texture = DrawnTexture(b, kTexelsPerUnit, Palette::kFoam, oval),
                         .tint = Color::clear(),
                         .group = kFoamGroup,
                         .order = kFoamOrder});
    return layers;
}

// What sets one tool apart from the next: where it waits, the step it belongs to, the paint group
// it touches, and whether it lays paint down or takes it off.
struct ToolRow {
    const char* name;
    const char* label;
    Color color;
    float x;
    int step;
    int group;
    BlendMode blend;
    Color paint;
    bool erases;
    float required;  // percent
};

// `counted` holds the layers that decide when the tool is done. They must belong to the row's
// paint group, or the brush would work on one thing and the counters watch another.
CleaningTool* MakeTool(const ToolRow& r, const std::vector<::PaintableTexture*>& counted) {
    auto* tool = Games::Common::CreateTool<CleaningTool>(
        r.name, nullptr,
        {.look = {.position = {r.x, kTrayY, 0}, .size = {1.5f, 1.5f}, .color = r.color, .label = r.label},
         .lift = kToolLift,
         .hidePos = {r.x, kTrayY - 3, 0},
         .steps = {r.step}});
    tool->_isEreased = r.erases;
    // For a painting tool this is the share to cover, 85; for an erasing one it is the share that
    // may be left, 15.
    tool->_required = r.required;
    tool->_painters = {
        engine::CreateBrush(tool, {.radius = 0.8f, .groups = {r.group}, .blend = r.blend, .color = r.paint})};
    // Both fittings' layers are counted together, so doing the sink alone does not complete the
    // step.
    for (::PaintableTexture* layer : counted) tool->_changeCounters.emplace_back(layer->ChangeCounter());
    return tool;
}

// The shelf and the things that go on it.
void MakeShelf(BathroomSortingController* controller) {
    GameObject* shelf = CreateShapeObject("Shelf", nullptr,
                                          {.position = {2.7f, -1.9f, 0},
                                           .size = {4.4f, 2.2f},
                                           .color = Palette::kWood,
                                           .collider = ShapeCollider::Box})
                            ->gameObject();
    auto* box = shelf->AddComponent<ItemBox>();
    // The things below name this id in `_boxId`; the two strings have to match for the shelf to be
    // theirs.
    box->id = "Shelf";
    // Slot positions are local to the shelf. With the shelf at x = 2.7 they come out at 1.3, 2.7
    // and 4.1 in the world.
    for (float x : {-1.4f, 0.0f, 1.4f})
        box->_slots.push_back(SlotData({x, 0.1f, 0}, Vector3::zero(), Vector3::one(), 0));
    struct Thing {
        const char* name;
        Color color;
        Vector3 at;
        float angle;
    } things[] = {{"Soap", Palette::kPink, {-3.2f, -4.9f, 0}, 20},
                  {"Cup", Palette::kYellow, {0.2f, -5.2f, 0}, -15},
                  {"Shampoo", Palette::kPurple, {3.4f, -4.8f, 0}, 70}};
    for (const Thing& t : things) {
        GameObject* go = CreateShapeObject(t.name, nullptr,
                                           {.position = t.at,
                                            .angle = t.angle,
                                            .size = {1.2f, 1.6f},
                                            .color = t.color,
                                            .label = t.name,
                                            .layer = "DeselectedItem",
                                            .collider = ShapeCollider::Box})
                             ->gameObject();
        go->AddComponent<FingerSelectable>();
        go->AddComponent<Games::Common::DragTranslate>();
        auto* item = go->AddComponent<Item>();
        item->_boxId = "Shelf";
        // Each thing may go in whichever of the three slots, so none has a place of its own.
        item->_indexSlots = {0, 1, 2};
        // The list keeps the order of `things`: soap, cup, shampoo. The test picks items by these
        // indices.
        controller->_items.emplace_back(item);
    }
}

// The fittings come before the tools, because each tool takes the change counters of layers that
// must already exist.
void BuildBathroomSortingScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Color(0.8f, 0.9f, 0.92f, 1);

    auto* controller =
        GameObject::Create("BathroomSortingController")->AddComponent<BathroomSortingController>();
    controller->_maxStep = 4;  // nothing closes step 4: the last thing put away, or the shower, wins

    const Fitting fittings[] = {{"Bathtub", {0, 3.0f, 0}, {9.6f, 3.8f}, {8.4f, 2.8f}},
                                {"Sink", {-2.6f, -1.9f, 0}, {4.4f, 2.6f}, {3.6f, 2.0f}}};
    // Gathered over both fittings for the tools' counters. The dirt is not collected here: no tool
    // counts it, only the controller holds it.
    std::vector<::PaintableTexture*> bleach, foam;
    for (const Fitting& f : fittings) {
        Layers l = MakeFitting(f);
        // The controller's three lists grow together, so one index means the same fitting in each:
        // 0 the tub, 1 the sink.
        controller->_dirtTextures.emplace_back(l.dirt);
        controller->_bleachTextures.emplace_back(l.bleach);
        controller->_foamTextures.emplace_back(l.foam);
        bleach.push_back(l.bleach);
        foam.push_back(l.foam);
    }

    CreateShapeObject("Tray", nullptr,
                      {.position = {0, kTrayY, 0}, .size = {10.6f, 2.0f}, .color = Palette::kSand});
    // The detergent paints bleach and the scrubber paints foam, while the shower has the
    // scrubber's group and erases the foam again.
    const ToolRow tools[] = {
        {"Detergent", "Bleach", Palette::kBlue, -3.0f, 1, kBleachGroup, BlendMode::Paint, kBleach, false, 85},
        {"Scrubber", "Brush", Palette::kYellow, 0.0f, 2, kFoamGroup, BlendMode::Paint, Palette::kFoam, false,
         85},
        {"Shower", "Shower", Palette::kTeal, 3.0f, 3, kFoamGroup, BlendMode::Erase, Color::white(), true, 15},
    };
    controller->_detergent = MakeTool(tools[0], bleach);
    controller->_scrubber = MakeTool(tools[1], foam);
    // It counts the same foam layers as the scrubber but the other way: the scrubber fills them to
    // 85 percent, the shower brings them down to 15.
    controller->_shower = MakeTool(tools[2], foam);
    MakeShelf(controller);
}

// Constructed during static initialisation, which registers the builder under the level's name
// without a call from elsewhere in this file.
LevelScenes::Registrar s_scene("BathroomSorting", BuildBathroomSortingScene);

}  // namespace

}  // namespace Games::BathroomSorting
