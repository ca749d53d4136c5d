// A barbecue grill: the grate with leftovers on it and its dirty front panel, a tray of seven tools in
// the order of the cleaning (brush, scraper, spray, scrubber, hose, spray, towel), and, once it is clean,
// plates of food to lay on the grate.
#include "minigames/care/GrillCleaning/GrillCleaningScene.h"

#include <cmath>
#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/EnableByStep.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Painter.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/GrillCleaning/GrillCleaningController.h"

using namespace engine;
using Games::Common::CleaningTool;
using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

namespace Games::GrillCleaning {

namespace {

// The grate's collider spans y 0.4 to 4.8 and the panel's -1.3 to 0.3, so the two do not overlap.
// Moving or resizing one means checking the other.
const Vector3 kGrate{0, 2.6f, 0};
const Vector2 kGrateSize{8.0f, 4.4f};
const Vector3 kFront{0, -0.5f, 0};
const Vector2 kFrontSize{8.4f, 1.6f};
constexpr float kTexels = 10;
constexpr float kTrayY = -7.4f;
constexpr float kToolSize = 1.25f;
constexpr float kBrushRadius = 0.7f;
// Relative to the grate's centre. The leftovers start in these places and the food later goes into
// the same ones; 2.6 apart leaves a gap of 0.9 between pieces 1.7 wide.
const Vector3 kGrillSlots[] = {{-2.6f, 0, 0}, {0, 0, 0}, {2.6f, 0, 0}};

enum Group {
    // No row in MakeTools names this group, so no tool's brush works on these layers; they go when
    // the controller fades them.
    kNoBrush = 9,
    kDirt1Group = 1,
    kDirt2Group,
    kFoam1Group,
    kFoamDirt1Group,
    kFoamDirt2Group,
    kFoam2Group
};
// Draw order on the grate, back to front.
enum Order {
    kGrateOrder,
    kBarsOrder,
    kGrimeOrder,
    kDirt2Order,
    // Above the crust because the brush takes the grease off in step 2, before the scraper gets to
    // the crust in step 3.
    kDirt1Order,
    kFoam1Order,
    kFoamDirtOrder,
    kFoam2Order
};

::PaintableTexture* Layer(const std::string& name, Vector3 at, std::shared_ptr<Texture2D> art, Color tint,
                          int group, int order) {
    // Two classes share the name PaintableTexture: the engine's, which CreatePaintLayer returns,
    // and the game's, added to the same object here. The controller's fields hold the game's one.
    engine::PaintableTexture* layer = CreatePaintLayer(name, nullptr,
                                                       {.position = at,
                                                        .texture = std::move(art),
                                                        .texelsPerUnit = kTexels,
                                                        .tint = tint,
                                                        .group = group,
                                                        .order = order});
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// Paints where the product of two sines exceeds `cut`. The product stays between -1 and 1, so a
// higher cut gives smaller spots; `scale` sets their spacing and `phase` shifts them so that
// layers do not line up. For the crust (phase 1.1, cut 0.35), x = 0, y = 0 gives 0.89 * 0.81 =
// 0.72, which is painted.
std::shared_ptr<Texture2D> Spots(Vector2 size, Color color, float scale, float phase, float cut) {
    return DrawnTexture(size, kTexels, color, [=](float x, float y) {
        return std::sin(x * scale + phase) * std::sin(y * scale * 1.3f + 2 * phase) > cut;
    });
}

std::shared_ptr<Texture2D> Whole(Vector2 size, Color color) {
    return DrawnTexture(size, kTexels, color, [](float, float) { return true; });
}

// Builds the grate, the panel, the fire and every paint layer, and stores the fire and the layers
// in the controller. It has to run before MakeTools, which takes the change counters from these
// layers.
void MakeGrill(GrillCleaningController* level, int grillLayer) {
    // The shape is 0.4 larger than the paint layers, which leaves a border of 0.2 on each side
    // that no dirt or foam covers.
    SpriteRenderer* grate = CreateShapeObject("Grate", nullptr,
                                              {.position = kGrate,
                                               .size = kGrateSize + Vector2{0.4f, 0.4f},
                                               .color = Palette::kCharcoal,
                                               .order = kGrateOrder});
    // The tools' layerCheck mask is made from this layer. The panel is put on it too, so both
    // parts count as the grill.
    grate->gameObject()->SetLayer(grillLayer);
    grate->gameObject()->AddComponent<BoxCollider2D>()->SetSize(kGrateSize);
    // Nine bars 0.9 apart run from x = -3.6 to 3.6, which keeps them centred on the grate.
    for (int i = 0; i < 9; ++i)
        CreateShapeObject("Bar", grate->transform(),
                          {.position = {-3.6f + 0.9f * static_cast<float>(i), 0, 0},
                           .size = {0.18f, kGrateSize.y},
                           .color = Palette::kSteel,
                           .order = kBarsOrder,
                           .cornerRadius = 0});
    SpriteRenderer* front = CreateShapeObject("Front", nullptr,
                                              {.position = kFront,
                                               .size = kFrontSize,
                                               .color = Palette::kRed,
                                               .label = "Grill",
                                               .labelColor = Palette::kWhite,
                                               .order = kGrateOrder});
    front->gameObject()->SetLayer(grillLayer);
    front->gameObject()->AddComponent<BoxCollider2D>()->SetSize(kFrontSize);
    level->_fireRenderer = CreateShapeObject("Fire", nullptr,
                                             {.position = kGrate + Vector3(0, -1.5f, 0),
                                              .kind = ShapeKind::Ellipse,
                                              .size = {7.4f, 1.2f},
                                              .color = Palette::kOrange,
                                              .order = kBarsOrder});
    // Present from the start but invisible; OnFoodHolded fades it in when the last piece of food
    // is down.
    level->_fireRenderer->color.a = 0;

    // Lies under the crust and the grease, so it still shows after the brush and the scraper,
    // until the first rinse fades it.
    level->_grillDirtPT = Layer("Grime", kGrate, Spots(kGrateSize, Palette::kDark, 2.6f, 0.3f, 0.1f),
                                Color(1, 1, 1, 0.7f), kNoBrush, kGrimeOrder);
    level->_dirt2PT = Layer("Crust", kGrate, Spots(kGrateSize, Palette::kBaked, 1.4f, 1.1f, 0.35f),
                            Color::white(), kDirt2Group, kDirt2Order);
    level->_dirt1PT = Layer("Grease", kGrate, Spots(kGrateSize, Palette::kMud, 1.9f, 0.0f, 0.3f),
                            Color::white(), kDirt1Group, kDirt1Order);
    // The foam layers are drawn whole, without gaps, but begin with a clear tint; the painting
    // tools bring them out.
    level->_foam1PT =
        Layer("Foam1", kGrate, Whole(kGrateSize, Palette::kFoam), Color::clear(), kFoam1Group, kFoam1Order);
    const Color dirtyFoam(0.8f, 0.75f, 0.65f, 0.95f);
    // One layer for each scrubbing. The first is rinsed off in step 6, before step 8 starts on the
    // second, so both can share a draw order.
    level->_foamDirt1PT = Layer("FoamDirt1", kGrate, Whole(kGrateSize, dirtyFoam), Color::clear(),
                                kFoamDirt1Group, kFoamDirtOrder);
    level->_foamDirt2PT = Layer("FoamDirt2", kGrate, Whole(kGrateSize, dirtyFoam), Color::clear(),
                                kFoamDirt2Group, kFoamDirtOrder);
    // Sprayed on in step 7 and left alone by the second rinse, because the towel needs it to wipe
    // off in step 10.
    level->_foam2PT = Layer("Foam2", kGrate, Whole(kGrateSize, Color(0.85f, 0.95f, 1.0f, 0.95f)),
                            Color::clear(), kFoam2Group, kFoam2Order);
    // The front panel's dirt comes off with the first rinse, the second and the towel.
    const Vector2 panel = kFrontSize - Vector2{0.2f, 0.2f};
    // The numbers 1 to 3 order the panel's own layers above its shape at 0. They go from the top
    // group of nothing on the grate, so the Order names are not used here.
    level->_frontDirt1PT =
        Layer("FrontMud", kFront, Spots(panel, Palette::kMud, 2.2f, 0.4f, 0.2f), Color::white(), kNoBrush, 1);
    level->_frontDirt2PT = Layer("FrontSoot", kFront, Spots(panel, Palette::kDark, 3.0f, 1.3f, 0.3f),
                                 Color::white(), kNoBrush, 2);
    level->_frontDirt3PT = Layer("FrontSmear", kFront, Spots(panel, Palette::kGrey, 4.1f, 2.2f, 0.4f),
                                 Color::white(), kNoBrush, 3);
}

// The leftovers lie in the grill's slots; they can be taken off only in the first step.
void MakeLeftovers(GrillCleaningController* level) {
    GameObject* go = GameObject::Create("GrillPlaces");
    go->transform()->SetPosition(kGrate);
    go->AddComponent<BoxCollider2D>()->SetSize(kGrateSize);
    auto* box = go->AddComponent<ItemBox>();
    // The leftovers and the food both name this id in _boxId, so all three strings must stay the
    // same.
    box->id = "Grill";
    for (const Vector3& s : kGrillSlots)
        box->_slots.push_back(SlotData(s, Vector3::zero(), Vector3::one(), 0));
    const std::pair<const char*, Color> leftovers[] = {
        {"Bone", Palette::kCream}, {"Crust", Palette::kBaked}, {"Skewer", Palette::kWood}};
    for (size_t i = 0; i < std::size(leftovers); ++i) {
        // The position is relative to GrillPlaces, which stands at the grate's centre, so each
        // leftover lies exactly in the slot of its own index.
        SpriteRenderer* r = CreateShapeObject(leftovers[i].first, go->transform(),
                                              {.position = kGrillSlots[i],
                                               .size = {1.6f, 0.9f},
                                               .color = leftovers[i].second,
                                               .label = leftovers[i].first,
                                               .layer = "Item",
                                               .collider = ShapeCollider::Box});
        r->gameObject()->AddComponent<FingerSelectable>();
        r->gameObject()->AddComponent<Games::Common::DragTranslate>();
        auto* item = r->gameObject()->AddComponent<Item>();
        item->_boxId = "Grill";
        item->_indexSlots = {0, 1, 2};
        // They begin as held because OnLeftoverSelected ends the step when none is. Without this,
        // letting go of the first one could end step 1 with the other two still on the grate.
        item->_isHolded = true;
        // Taken off later they would complete a tool's step; left selectable in the towel's step they
        // would end it without the towel.
        auto* byStep = r->gameObject()->AddComponent<EnableByStep>();
        byStep->_type = EnableByStep::EnableType::Selectable;
        byStep->_steps = {1};
        level->_leftoverItems.push_back(item);
    }
    // Just a picture, with no ItemBox: a leftover counts as off when no slot holds it, wherever it
    // was dropped.
    CreateShapeObject("Bin", nullptr,
                      {.position = {-3.6f, 6.3f, 0},
                       .size = {2.6f, 1.6f},
                       .color = Palette::kGreen,
                       .label = "Leftovers",
                       .labelColor = Palette::kWhite,
                       .order = -1});
}

// One tool of the tray. `steps` and `groups` run in parallel: the scrubber's {5, 8} goes with the
// first and the second dirty foam, so both lists need the same length and order.
struct ToolRow {
    const char* name;
    const char* label;
    Color color;
    std::vector<int> steps;
    // True for a tool that takes its layer away, false for one that paints it on. It sets the
    // brush's blend and the amount of work required.
    bool erase;
    std::vector<int> groups;  // the layer each step works on
};

// Builds a tool from its row and ties it to the layers it works on. Those layers must already
// exist, since their counters are used without a null check.
CleaningTool* MakeTool(const ToolRow& t, float x, int grillMask, GrillCleaningController* level) {
    // Used on the grill in another step: a wrong move.
    auto* tool = Games::Common::CreateTool<CleaningTool>(
        t.name, nullptr,
        {.look = {.position = {x, kTrayY, 0}, .size = {kToolSize, kToolSize}, .color = t.color, .label = t.label},
         .hidePos = {x, kTrayY - 3, 0},
         .steps = t.steps,
         .layerCheck = grillMask});
    tool->_isEreased = t.erase;
    // The limits face opposite ways: an erasing tool brings its layer down, a painting one builds
    // it up. Neither has to reach the very end, as the controller fades or fills the rest when the
    // tool is let go.
    tool->_required = t.erase ? 10 : 85;
    auto layerOf = [level](int group) -> ::PaintableTexture* {
        switch (group) {
            case kDirt1Group:
                return level->_dirt1PT.get();
            case kDirt2Group:
                return level->_dirt2PT.get();
            case kFoam1Group:
                return level->_foam1PT.get();
            case kFoamDirt1Group:
                return level->_foamDirt1PT.get();
            case kFoamDirt2Group:
                return level->_foamDirt2PT.get();
            // Stands for kFoam2Group, used by the second spray and the towel. A new group needs
            // its own case, or its tool would measure this foam instead.
            default:
                return level->_foam2PT.get();
        }
    };
    // Adds a brush and a counter together for each group, so the same index in both lists means
    // the same layer.
    for (int group : t.groups) {
        // The brush is limited to one group because the layers lie on top of each other; a stroke
        // over the grate must not touch the others.
        tool->_painters.push_back(
            engine::CreateBrush(tool, {.radius = kBrushRadius,
                                       .groups = {group},
                                       .blend = t.erase ? BlendMode::Erase : BlendMode::Paint,
                                       .color = t.color}));
        tool->_changeCounters.push_back(layerOf(group)->ChangeCounter());
    }
    return tool;
}

void MakeTools(GrillCleaningController* level, int grillMask) {
    CreateShapeObject("Tray", nullptr,
                      {.position = {0, kTrayY, 0},
                       .size = {10.6f, 1.8f},
                       .color = Color(0.9f, 0.75f, 0.6f, 1),
                       .order = -2});
    // What one tool paints, a later one erases: the scrubber's foam of steps 5 and 8 goes to the
    // hose in 6 and 9, and the second spray's of step 7 to the towel in 10. The controller tests
    // for steps 5 and 6 by number, so changing the steps here means changing them there.
    const ToolRow rows[] = {
        {"Brush", "Brush", Palette::kYellow, {2}, true, {kDirt1Group}},
        {"Scraper", "Scrape", Palette::kSteel, {3}, true, {kDirt2Group}},
        {"Spray1", "Soap", Palette::kWhite, {4}, false, {kFoam1Group}},
        {"Scrubber", "Scrub", Palette::kOrange, {5, 8}, false, {kFoamDirt1Group, kFoamDirt2Group}},
        {"WaterPipe", "Hose", Palette::kBlue, {6, 9}, true, {kFoamDirt1Group, kFoamDirt2Group}},
        {"Spray2", "Soap 2", Palette::kTeal, {7}, false, {kFoam2Group}},
        {"Towel", "Towel", Palette::kPink, {10}, true, {kFoam2Group}},
    };
    CleaningTool* tools[std::size(rows)];
    // Seven tools 1.5 apart run from x = -4.5 to 4.5. At 1.25 wide they leave gaps of 0.25 and end
    // at 5.125, inside the tray's edge at 5.3.
    for (size_t i = 0; i < std::size(rows); ++i)
        tools[i] = MakeTool(rows[i], -4.5f + 1.5f * static_cast<float>(i), grillMask, level);
    // Matched by position in `rows`, which is also the order from left to right. Moving a row
    // means changing the indices here, or a tool gets another one's handler.
    level->_brushTool = tools[0];
    level->_scraperTool = tools[1];
    level->_spray1Tool = tools[2];
    level->_scrubberTool = tools[3];
    level->_waterPipe = tools[4];
    level->_spray2Tool = tools[5];
    level->_towelTool = tools[6];
}

// Plates of food below the grill, shown once it is clean; each piece goes on the grate and browns.
void MakeFood(GrillCleaningController* level) {
    GameObject* plates = GameObject::Create("Plates");
    GameObject* food = GameObject::Create("Food");
    const std::pair<const char*, Color> rows[] = {
        {"Sausage", Palette::kTomato}, {"Corn", Palette::kCheese}, {"Pepper", Palette::kLeaf}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        // The plates stand at x = -3.2, 0 and 3.2, and each piece of food starts at the centre of
        // its plate.
        const Vector3 at{-3.2f + 3.2f * static_cast<float>(i), -4.0f, 0};
        CreateShapeObject("Plate", plates->transform(),
                          {.position = at,
                           .kind = ShapeKind::Ellipse,
                           .size = {2.6f, 1.6f},
                           .color = Palette::kWhite,
                           .order = 0});
        SpriteRenderer* r = CreateShapeObject(rows[i].first, food->transform(),
                                              {.position = at,
                                               .size = {1.7f, 0.9f},
                                               .color = rows[i].second,
                                               .label = rows[i].first,
                                               .layer = "DeselectedItem",
                                               .collider = ShapeCollider::Box});
        r->gameObject()->AddComponent<FingerSelectable>();
        r->gameObject()->AddComponent<Games::Common::DragTranslate>();
        auto* item = r->gameObject()->AddComponent<Item>();
        // The same box the leftovers came from. All three slots are listed, so a piece is not tied
        // to one place.
        item->_boxId = "Grill";
        item->_indexSlots = {0, 1, 2};
        item->_deselectableWhenHolded = true;  // on the grate it stays to grill
        // OnFoodHolded waits for every piece in this list, so one added here must also have a free
        // slot on the grate.
        level->_foodItems.push_back(item);
        // The browned look is a child of the food, so it moves with it. It has the same size, lies
        // just above and starts transparent; the grilling fades it in.
        SpriteRenderer* grilled = CreateShapeObject("Grilled", r->transform(),
                                                    {.size = {1.7f, 0.9f},
                                                     .color = Palette::kBaked,
                                                     .label = rows[i].first,
                                                     .labelColor = Palette::kWhite,
                                                     .layer = "DeselectedItem",
                                                     .order = 1});
        grilled->color.a = 0;
        level->_grilledRenderers.push_back(grilled);
    }
    // Both stay hidden through the cleaning; the controller switches them on half a second after
    // the towel's step is done.
    plates->SetActive(false);
    food->SetActive(false);
    level->_plateContainer = plates;
    level->_itemContainer = food;
    level->_cleanedEffect = CreateShapeObject("Clean", nullptr,
                                              {.position = {0.6f, 6.3f, 0},
                                               .kind = ShapeKind::Star,
                                               .size = {1.6f, 1.6f},
                                               .color = Palette::kStar,
                                               .layer = "SelectedItem",
                                               .active = false})
                                ->gameObject();
}

}  // namespace

// Puts the level together. The controller comes first because each part fills in its fields, and
// the grill comes before the tools, which need its layers.
void BuildGrillCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kGrass;
    const int grillLayer = Layers::Define("Grill");
    auto* level = GameObject::Create("GrillCleaningController")->AddComponent<GrillCleaningController>();
    level->_maxStep = GrillCleaningController::kTowelStep + 1;  // the grilling, not the towel, ends the level
    level->_grillDuration = 3.0f;
    MakeGrill(level, grillLayer);
    MakeLeftovers(level);
    // Turns the layer's index into a mask with that one bit set, so the tools check against the
    // grill's layer alone.
    MakeTools(level, 1 << grillLayer);
    MakeFood(level);
}

namespace {
// Registers the builder under the level's name while static objects are being initialized, so
// nothing in this code has to call it directly.
LevelScenes::Registrar s_scene("GrillCleaning", BuildGrillCleaningScene);
}

}  // namespace Games::GrillCleaning
