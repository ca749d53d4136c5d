// A bathroom: the toilet against the tiled wall, the dirty floor in front of it, and a tray of five tools
// along the bottom in the order of the cleaning (floor liquid, floor brush, shower, toilet liquid, toilet
// brush; the shower comes back after the toilet brush).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "minigames/care/ToiletCleaning/ToiletCleaning.h"

using namespace engine;
using Games::Common::CleaningTool;

namespace Games::ToiletCleaning {

namespace {

// Centre and size of the two paint areas, also used for their colliders. They stay apart: the
// floor spans y from -5.2 to -0.8, the bowl from 1.0 to 3.8.
const Vector3 kBowl{0, 2.4f, 0};
const Vector2 kBowlLayer{3.6f, 2.8f};
const Vector3 kFloor{0, -3.0f, 0};
const Vector2 kFloorLayer{9.6f, 4.4f};
// Texels per world unit for the drawn art and its layer alike, so the two must share it. The
// floor's 9.6 by 4.4 units come to 96 by 44 texels.
constexpr float kTexels = 10;
constexpr float kTrayY = -7.4f;
constexpr float kToolSize = 1.4f;
constexpr float kBrushRadius = 0.8f;

// A brush works on the layers whose group it lists. The liquids and foams count on from 1 to 4;
// the dirt gets 9, which no tool below lists, so brushing leaves it alone and it goes only when
// the controller fades it.
enum Group { kNoBrush = 9, kFloorSoapGroup = 1, kFloorFoamGroup, kToiletSoapGroup, kToiletFoamGroup };
// Drawing order from back to front, 0 to 3: the toilet itself, then dirt, liquid and foam, so each
// stage of the cleaning covers the one before.
enum Order { kBaseOrder, kDirtOrder, kSoapOrder, kFoamOrder };

// Draws a pixel where the product of two sine waves exceeds the cut, which gives separate rounded
// spots; a higher cut shrinks them and a higher scale packs them closer. With scale 1.7 and cut
// 0.25, the point (0, 0) gives about 0.64 * 0.20 = 0.13 and stays empty, while (0.5, 0.6) gives
// nearly 1 and is drawn.
std::shared_ptr<Texture2D> Spots(Vector2 size, Color color, float scale, float cut) {
    return DrawnTexture(size, kTexels, color, [=](float x, float y) {
        return std::sin(x * scale + 0.7f) * std::sin(y * scale * 1.3f + 0.2f) > cut;
    });
}

// The predicate accepts every point, so the art is one solid colour; the shape the player sees
// comes from where the brush has painted.
std::shared_ptr<Texture2D> Whole(Vector2 size, Color color) {
    return DrawnTexture(size, kTexels, color, [](float, float) { return true; });
}

::PaintableTexture* Layer(const std::string& name, Vector3 at, std::shared_ptr<Texture2D> art, bool clear, int group,
                          int order) {
    // Two components of the same name share the object: the engine's holds the art and the paint
    // state, and the global one added below is what the controller fills and fades. The clear flag
    // starts the layer transparent although its art is complete.
    engine::PaintableTexture* layer = CreatePaintLayer(
        name, nullptr, {.position = at, .texture = std::move(art), .texelsPerUnit = kTexels,
                        .tint = clear ? Color::clear() : Color::white(), .group = group, .order = order});
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// The floor's and the toilet's three layers each: the dirt drawn at load, the liquid and the foam clear
// until their tools paint them.
void MakeLayers(ToiletCleaning* level) {
    const Color floorLiquid(0.30f, 0.75f, 0.55f, 0.75f), toiletLiquid(0.45f, 0.35f, 0.85f, 0.75f);
    level->_floorDirtTexture = Layer("FloorDirt", kFloor, Spots(kFloorLayer, Palette::kMud, 1.7f, 0.25f), false,
                                     kNoBrush, kDirtOrder);
    level->_floorSoapTexture = Layer("FloorLiquid", kFloor, Whole(kFloorLayer, floorLiquid), true, kFloorSoapGroup,
                                     kSoapOrder);
    level->_floorFoamTexture = Layer("FloorFoam", kFloor, Whole(kFloorLayer, Palette::kFoam), true, kFloorFoamGroup,
                                     kFoamOrder);
    level->_toiletDirtTexture = Layer("ToiletDirt", kBowl, Spots(kBowlLayer, Palette::kDirt, 2.4f, 0.2f), false,
                                      kNoBrush, kDirtOrder);
    level->_toiletSoapTexture = Layer("ToiletLiquid", kBowl, Whole(kBowlLayer, toiletLiquid), true, kToiletSoapGroup,
                                      kSoapOrder);
    level->_toiletFoamTexture = Layer("ToiletFoam", kBowl, Whole(kBowlLayer, Palette::kFoam), true, kToiletFoamGroup,
                                      kFoamOrder);
}

// The room: the wall, the floor and the toilet; the floor and the bowl are where a tool out of its step
// must not go.
void MakeRoom(int roomLayer) {
    // The backdrop uses negative orders, wall -3, floor -2 and later the tray -1, to stay behind
    // the toilet and all paint layers, which start at 0.
    CreateShapeObject("Wall", nullptr, {.position = {0, 3.2f, 0}, .size = {10.8f, 8.6f}, .color = Palette::kCream,
                                        .order = -3, .cornerRadius = 0, .pixelsPerUnit = 8});
    SpriteRenderer* floor = CreateShapeObject("Floor", nullptr, {.position = kFloor, .size = {10.8f, 5.4f},
                                                                 .color = Palette::kSand, .order = -2,
                                                                 .cornerRadius = 0, .pixelsPerUnit = 8});
    floor->gameObject()->SetLayer(roomLayer);
    // The collider takes the size of the paint layer, 9.6 by 4.4, not that of the drawn floor,
    // 10.8 by 5.4, so the outer rim does not count as floor.
    floor->gameObject()->AddComponent<BoxCollider2D>()->SetSize(kFloorLayer);
    CreateShapeObject("Tank", nullptr, {.position = {0, 5.7f, 0}, .size = {3.4f, 1.8f}, .color = Palette::kWhite,
                                        .label = "Toilet", .order = kBaseOrder});
    SpriteRenderer* bowl = CreateShapeObject("Bowl", nullptr, {.position = kBowl, .kind = ShapeKind::Ellipse,
                                                               .size = {4.6f, 4.0f}, .color = Palette::kSteel,
                                                               .order = kBaseOrder});
    bowl->gameObject()->SetLayer(roomLayer);
    bowl->gameObject()->AddComponent<BoxCollider2D>()->SetSize(kBowlLayer);
}

// One tool of the tray as data. The entries of steps and groups pair up by index: the shower's {3,
// 6} goes with floor foam, then toilet foam, so both lists must keep the same length and order.
struct ToolRow {
    const char* name;
    const char* label;
    Color color;
    std::vector<int> steps;
    bool erase;
    float required;           // percent of its layer
    std::vector<int> groups;  // the layer each of its steps works on
};

// Builds a draggable tool at its place in the tray. The paint layers must already be set on the
// level, because their change counters are read here.
CleaningTool* MakeTool(const ToolRow& t, float x, int roomMask, const ToiletCleaning* level) {
    SpriteRenderer* r = CreateShapeObject(t.name, nullptr, {.position = {x, kTrayY, 0}, .size = {kToolSize, kToolSize},
                                                            .color = t.color, .label = t.label, .layer = "DeselectedItem",
                                                            .collider = ShapeCollider::Box});
    r->gameObject()->AddComponent<FingerSelectable>();
    r->gameObject()->AddComponent<Games::Common::DragTranslate>();
    auto* tool = r->gameObject()->AddComponent<CleaningTool>();
    tool->_showPos = {x, kTrayY, 0};
    // Three units below the tray place, at y -10.4.
    tool->_hidePos = {x, kTrayY - 3, 0};
    tool->_activeSteps = t.steps;
    tool->_checkPoint = tool->transform();
    tool->_layerCheck = roomMask;  // over the floor or the bowl in another step: a wrong move
    tool->_isEreased = t.erase;
    tool->_required = t.required;
    // Brushes and counters are pushed together, one of each per group, so the same index in both
    // lists means the same layer. The last branch takes any group not named before it, so a new
    // group needs a case of its own or it would be measured on the toilet's foam.
    for (int group : t.groups) {
        ::PaintableTexture* layer = group == kFloorSoapGroup    ? level->_floorSoapTexture.get()
                                    : group == kFloorFoamGroup  ? level->_floorFoamTexture.get()
                                    : group == kToiletSoapGroup ? level->_toiletSoapTexture.get()
                                                                : level->_toiletFoamTexture.get();
        tool->_painters.push_back(CreateBrush(
            tool, {.radius = kBrushRadius, .groups = {group}, .blend = t.erase ? BlendMode::Erase : BlendMode::Paint}));
        tool->_changeCounters.push_back(layer->ChangeCounter());
    }
    return tool;
}

void MakeTools(ToiletCleaning* level, int roomMask) {
    CreateShapeObject("Tray", nullptr, {.position = {0, kTrayY, 0}, .size = {10.6f, 2.0f},
                                        .color = Color(0.75f, 0.85f, 0.9f, 1), .order = -1});
    // Listed in tray order, which the index assignments below rely on. The shower erases foam
    // alone and needs 10 percent where the others need 80; the liquid and the dirt under the foam
    // go with the controller's fade once the step is done.
    const ToolRow rows[] = {
        {"FloorCleaner", "Soap", Color(0.30f, 0.75f, 0.55f, 1), {1}, false, 80, {kFloorSoapGroup}},
        {"FloorBrush", "Mop", Palette::kOrange, {2}, false, 80, {kFloorFoamGroup}},
        {"Shower", "Shower", Palette::kBlue, {3, 6}, true, 10, {kFloorFoamGroup, kToiletFoamGroup}},
        {"ToiletCleaner", "Bleach", Color(0.45f, 0.35f, 0.85f, 1), {4}, false, 80, {kToiletSoapGroup}},
        {"ToiletBrush", "Brush", Palette::kPink, {5}, false, 80, {kToiletFoamGroup}},
    };
    CleaningTool* tools[std::size(rows)];
    // Places the tools at x = -4.2, -2.1, 0, 2.1 and 4.2; at 1.4 units wide, neighbours keep a gap
    // of 0.7.
    for (size_t i = 0; i < std::size(rows); ++i)
        tools[i] = MakeTool(rows[i], -4.2f + 2.1f * static_cast<float>(i), roomMask, level);
    level->_floorCleaner = tools[0];
    level->_floorBrush = tools[1];
    level->_shower = tools[2];
    level->_toiletCleaner = tools[3];
    level->_toiletBrush = tools[4];
}

// Puts the level together. MakeLayers has to come before MakeTools, which dereferences the layers
// while wiring brushes and counters.
void BuildToiletCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    const int roomLayer = Layers::Define("Bathroom");
    auto* level = GameObject::Create("ToiletCleaning")->AddComponent<ToiletCleaning>();
    level->_maxStep = ToiletCleaning::kSteps;
    MakeRoom(roomLayer);
    MakeLayers(level);
    // Tools take a layer mask, not a layer number, hence the shift: layer 5 would become 32.
    MakeTools(level, 1 << roomLayer);
    // Created inactive; the controller switches it on when the floor is rinsed.
    level->_cleaningVfx = CreateShapeObject("Sparkle", nullptr,
                                            {.position = {3.6f, -1.4f, 0}, .kind = ShapeKind::Star, .size = {1.4f, 1.4f},
                                             .color = Palette::kStar, .layer = "SelectedItem", .active = false})
                              ->gameObject();
}

LevelScenes::Registrar s_scene("ToiletCleaning", BuildToiletCleaningScene);

}  // namespace

}  // namespace Games::ToiletCleaning
