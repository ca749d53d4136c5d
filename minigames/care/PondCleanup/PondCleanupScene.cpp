// A garden pond in the upper half of the screen: stone rim, sandy floor with moss (left) and mud (right)
// under dirty water, leaves floating on it, the drain valve at its lower right and the tap on its upper
// left rim. The pond's three things lie on the grass below, and the net, broom and hose come up from the
// bottom edge in their turn.
#include "minigames/care/PondCleanup/PondCleanupScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "core/AutoDespawnObject.h"
#include "core/EnableByStep.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Painter.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Sorting.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/care/PondCleanup/Leaves.h"
#include "minigames/care/PondCleanup/PondCleanupController.h"

using namespace engine;

namespace Games::PondCleanup {

namespace {

// Centre of the pond in the world. Whatever is parented to the pond is placed relative to it: a
// leaf at (-2.6, 0.4) lies at (-2.6, 1.6).
const Vector3 kPond{0, 1.2f, 0};
// Shared by the floor, both dirt textures and the dirty water so that they cover each other
// exactly; the fresh water's size is derived from it.
const Vector2 kFloor{9.0f, 6.8f};
constexpr float kTrayY = -7.6f;
constexpr float kHiddenY = -11.5f;
constexpr float kTexelsPerUnit = 20;
constexpr float kBackdropDetail = 30;  // the pond's big plain shapes need no finer texels
// Follows the hose's step 4 and precedes the tap's 6; it has to match the order in which the
// controller completes its steps.
constexpr int kThingsStep = 5;

// Draw order in and around the pond, back to front.
enum Order { kRim, kFloorOrder, kMoss, kMud, kDirtyWater, kFreshWater, kSpot, kLeaf, kDrain };
// A wiper's brush names one of these, which keeps the broom off the mud and the hose off the moss.
enum PaintGroup { kMossGroup = 1, kMudGroup = 2 };

// Scales the offset from the centre by the radii and tests it against the unit circle, edge
// included. Around (-2.4, 0.9) with radii 1.6 and 1.3, the point (-1.6, 0.9) gives 0.25 and is
// inside, while (0, 0.9) gives 2.25 and is not. The radii must not be zero.
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

struct Pond {
    Transform* root;
    ::PaintableTexture* moss;
    ::PaintableTexture* mud;
    SpriteRenderer* dirtyWater;
    SpriteRenderer* freshWater;
};

Pond BuildPond() {
    GameObject* rim = CreateShapeObject("Pond", nullptr,
                                        {.position = kPond,
                                         .kind = ShapeKind::Ellipse,
                                         .size = {9.8f, 7.6f},
                                         .color = Palette::kGrey,
                                         .order = kRim,
                                         .pixelsPerUnit = kBackdropDetail})
                          ->gameObject();
    Transform* pond = rim->transform();
    CreateShapeObject("Floor", pond,
                      {.kind = ShapeKind::Ellipse,
                       .size = kFloor,
                       .color = Color(0.87f, 0.78f, 0.58f, 1),
                       .order = kFloorOrder,
                       .pixelsPerUnit = kBackdropDetail});
    // 4.3 and 3.2: an ellipse 0.2 short of the floor's on each axis. Dirt is drawn only inside it,
    // so a blob moved outwards is cut off before the rim.
    const float rx = kFloor.x / 2 - 0.2f, ry = kFloor.y / 2 - 0.2f;
    // Two blobs per texture. The moss ends at x = -1.6 + 1.4 = -0.2 and the mud starts at 1.5 -
    // 1.5 = 0, so the two never share a spot. Each texture covers the whole floor at 180 by 136
    // texels, with x and y measured from its centre.
    auto mossArt = DrawnTexture(kFloor, kTexelsPerUnit, Palette::kMoss, [=](float x, float y) {
        return InEllipse(x, y, 0, 0, rx, ry) &&
               (InEllipse(x, y, -2.4f, 0.9f, 1.6f, 1.3f) || InEllipse(x, y, -1.6f, -1.6f, 1.4f, 1.0f));
    });
    auto mudArt = DrawnTexture(kFloor, kTexelsPerUnit, Palette::kMud, [=](float x, float y) {
        return InEllipse(x, y, 0, 0, rx, ry) &&
               (InEllipse(x, y, 2.2f, 1.0f, 1.5f, 1.2f) || InEllipse(x, y, 1.5f, -1.6f, 1.5f, 1.0f));
    });
    Pond p{pond, nullptr, nullptr, nullptr, nullptr};
    p.moss = CreatePaintLayer("Moss", pond, {.texture = mossArt, .group = kMossGroup, .order = kMoss})
                 ->gameObject()
                 ->AddComponent<::PaintableTexture>();
    p.mud = CreatePaintLayer("Mud", pond, {.texture = mudArt, .group = kMudGroup, .order = kMud})
                ->gameObject()
                ->AddComponent<::PaintableTexture>();
    p.dirtyWater = CreateShapeObject("DirtyWater", pond,
                                     {.kind = ShapeKind::Ellipse,
                                      .size = kFloor,
                                      .color = Color(0.40f, 0.47f, 0.28f, 0.9f),
                                      .order = kDirtyWater,
                                      .pixelsPerUnit = kBackdropDetail});
    // Starts small and clear; the tap fills it to the floor's size.
    p.freshWater = CreateShapeObject("FreshWater", pond,
                                     {.kind = ShapeKind::Ellipse,
                                      .size = {kFloor.x / 1.2f, kFloor.y / 1.2f},
                                      .color = Color(0.45f, 0.75f, 0.95f, 0.85f),
                                      .order = kFreshWater,
                                      .pixelsPerUnit = kBackdropDetail});
    // Clear until the tap runs. The controller then fades it to 1 and scales it by 1.2, which
    // takes 7.5 by about 5.67 units to the floor's 9 by 6.8; the divisor above and that scale have
    // to change together.
    p.freshWater->color.a = 0;
    return p;
}

struct LeafRow {
    Vector3 position;
    float angle;
};
// A row added here is built, named and counted for the net without further changes.
const LeafRow kLeaves[] = {
    {{-2.6f, 0.4f, 0}, 20}, {{-0.6f, 2.2f, 0}, -30}, {{1.2f, 2.7f, 0}, 60}, {{2.6f, 0.9f, 0}, -10}};

void BuildLeaves(Transform* pond, int leavesLayer) {
    int n = 0;
    for (const LeafRow& l : kLeaves) {
        SpriteRenderer* r = CreateShapeObject("Leaf" + std::to_string(++n), pond,
                                              {.position = l.position,
                                               .angle = l.angle,
                                               .kind = ShapeKind::Ellipse,
                                               .size = {1.0f, 0.6f},
                                               .color = Palette::kOrange,
                                               .label = "Leaf",
                                               .order = kLeaf,
                                               .collider = ShapeCollider::Circle});
        // The net's mask is made from the same layer index.
        r->gameObject()->SetLayer(leavesLayer);
        r->gameObject()->AddComponent<Leaves>()->_holdedSize = 0.6f;
    }
}

// A tool below the screen that slides up into the tray when its turn comes, held above the finger.
template <typename T>
T* TrayTool(const std::string& name, float x, const ShapeDef& look, std::vector<int> steps) {
    ShapeDef def = look;
    def.position = {x, kHiddenY, 0};
    def.layer = "Default";
    def.collider = ShapeCollider::Box;
    GameObject* go = CreateShapeObject(name, nullptr, def)->gameObject();
    go->AddComponent<SortingGroup>()->SetSortingLayerName("DeselectedItem");
    // Both are off at the start, so a tool waiting below the screen takes no touches before its
    // turn. The box set above is the collider found here; without it the lookup would have nothing
    // to return.
    go->GetComponent<Collider2D>()->SetEnabled(false);
    go->AddComponent<FingerSelectable>()->SetEnabled(false);
    // To hold a tool over a point at height 1.6, the finger goes to 0.8.
    go->AddComponent<Common::DragTranslate>()->_offset = {0, kToolLift};
    T* tool = go->AddComponent<T>();
    tool->_showPos = {x, kTrayY, 0};
    tool->_hidePos = {x, kHiddenY, 0};
    tool->_activeSteps = std::move(steps);
    return tool;
}

RacketTool* BuildNet(int leavesLayer) {
    auto* net = TrayTool<RacketTool>("Net", -3.2f,
                                     {.kind = ShapeKind::Ellipse,
                                      .size = {1.7f, 1.7f},
                                      .color = Color(0.95f, 0.95f, 0.85f, 0.9f),
                                      .label = "Net"},
                                     {1});
    // Leaves are gathered on the net itself, so they ride along when it goes back to its tray.
    net->_holder = net->transform();
    // A mask, not an index: layer 8, for example, becomes 256.
    net->_leavesLayer = 1 << leavesLayer;
    // Taken from the table, so the net is complete with as many leaves as were built.
    net->_leavesCount = static_cast<int>(std::size(kLeaves));
    // Measured from the net's middle, and less than its 0.85 radius: a leaf 0.7 away is under the
    // net but not yet caught.
    net->_holdRange = 0.6f;
    net->_checkStepFailed = false;
    net->_waterDropEffect = Template("PondSplash", [] {
        GameObject* splash = CreateShapeObject("PondSplash", nullptr,
                                               {.kind = ShapeKind::Ellipse,
                                                .size = {1.2f, 0.8f},
                                                .color = Palette::kFoam,
                                                .layer = "SelectedItem",
                                                .order = 50})
                                 ->gameObject();
        splash->AddComponent<AutoDespawnObject>()->_delay = 0.4f;
        return splash;
    });
    return net;
}

// The broom and the hose are the same tool with a different step, group and layer. Group and layer
// have to belong together: the brush erases the group, while progress is read from the layer's
// counter, so a mixed pair would wipe one and count the other.
Common::CleaningTool* BuildWiper(const std::string& name, float x, const std::string& label, Color color,
                                 int step, int group, ::PaintableTexture* layer) {
    auto* tool = TrayTool<Common::CleaningTool>(
        name, x, {.size = {1.5f, 1.5f}, .color = color, .label = label}, {step});
    tool->_isEreased = true;
    tool->_required = 10;
    tool->_checkStepFailed = false;
    tool->_painters = {
        engine::CreateBrush(tool, {.radius = 0.9f, .groups = {group}, .blend = BlendMode::Erase})};
    tool->_changeCounters = {layer->ChangeCounter()};
    return tool;
}

struct Thing {
    const char* name;
    const char* spot;
    Vector3 spotAt;  // in the pond
    Vector3 lying;   // on the grass
    Vector2 size;
    Color color;
};
const Thing kThings[] = {
    {"Frog", "FrogSpot", {-2.0f, 2.2f, 0}, {-3.2f, -4.4f, 0}, {1.3f, 1.1f}, Palette::kGreen},
    {"Lily", "LilySpot", {0.8f, 0.2f, 0}, {0, -4.7f, 0}, {1.3f, 1.3f}, Palette::kPink},
    {"Duck", "DuckSpot", {2.4f, 1.9f, 0}, {3.2f, -4.4f, 0}, {1.2f, 1.0f}, Palette::kYellow},
};

std::vector<Ref<Common::Item>> BuildThings(Transform* pond) {
    std::vector<Ref<Common::Item>> items;
    for (const Thing& t : kThings) {
        // The spot is 0.3 larger than its thing in both directions, which leaves a rim of 0.15
        // visible around it once it is filled: 1.6 by 1.4 for the frog's 1.3 by 1.1.
        GameObject* spot = CreateShapeObject(t.spot, pond,
                                             {.position = t.spotAt,
                                              .kind = ShapeKind::Ellipse,
                                              .size = t.size + Vector2{0.3f, 0.3f},
                                              .color = Color(1, 1, 1, 0.35f),
                                              .label = t.name,
                                              .labelColor = Color(0.2f, 0.2f, 0.2f, 0.6f),
                                              .order = kSpot,
                                              .collider = ShapeCollider::Box})
                               ->gameObject();
        auto* box = spot->AddComponent<Common::ItemBox>();
        box->id = t.spot;
        box->_slots.push_back(Common::SlotData{});
        GameObject* go = CreateShapeObject(t.name, nullptr,
                                           {.position = t.lying,
                                            .kind = ShapeKind::RoundedRectangle,
                                            .size = t.size,
                                            .color = t.color,
                                            .label = t.name,
                                            .layer = "DeselectedItem",
                                            .collider = ShapeCollider::Box})
                             ->gameObject();
        go->AddComponent<FingerSelectable>();
        go->AddComponent<Common::DragTranslate>();
        // Only in their own step: placed early, they could complete a later step.
        go->AddComponent<EnableByStep>()->_steps = {kThingsStep};
        auto* item = go->AddComponent<Common::Item>();
        item->_boxId = t.spot;
        item->_indexSlots = {0};
        items.emplace_back(item);
    }
    return items;
}

// The drain is a box with one slot and the plug starts in it, as its child at its centre. Pulling
// the plug out and letting go elsewhere is what the controller waits for.
Common::Item* BuildValve(Transform* pond) {
    GameObject* drain = CreateShapeObject("Drain", pond,
                                          {.position = {3.4f, -2.6f, 0},
                                           .kind = ShapeKind::Ellipse,
                                           .size = {1.4f, 1.4f},
                                           .color = Palette::kDark,
                                           .order = kDrain,
                                           .collider = ShapeCollider::Box})
                            ->gameObject();
    auto* box = drain->AddComponent<Common::ItemBox>();
    box->id = "Drain";
    box->_slots.push_back(Common::SlotData{});
    GameObject* go = CreateShapeObject("Valve", drain->transform(),
                                       {.size = {1.0f, 1.0f},
                                        .color = Palette::kRed,
                                        .label = "Plug",
                                        .layer = "Item",
                                        .collider = ShapeCollider::Box})
                         ->gameObject();
    // No EnableByStep, unlike the things and the tap: the plug can be moved in other steps too,
    // and the controller checks the step itself.
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* valve = go->AddComponent<Common::Item>();
    valve->_boxId = "Drain";
    valve->_indexSlots = {0};
    // The controller takes a false here on release as pulled, so the flag has to match the plug's
    // starting place in the drain.
    valve->_isHolded = true;
    return valve;
}

WaterTapTool* BuildTap() {
    GameObject* go = CreateShapeObject("Tap", nullptr,
                                       {.position = {-3.9f, 5.7f, 0},
                                        .size = {1.4f, 1.0f},
                                        .color = Palette::kBlue,
                                        .label = "Tap",
                                        .order = kDrain,
                                        .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<FingerSelectable>();
    // Uses the controller's own constant, so the tap opens for touches in the very step that it
    // finishes.
    go->AddComponent<EnableByStep>()->_steps = {PondCleanupController::kTapStep};
    GameObject* stream = CreateShapeObject("Stream", go->transform(),
                                           {.position = {0.3f, -1.1f, 0},
                                            .size = {0.4f, 1.4f},
                                            .color = Palette::kWater,
                                            .order = kDrain + 1,
                                            .active = false})
                             ->gameObject();
    auto* tap = go->AddComponent<WaterTapTool>();
    tap->_activeEffects = {stream};
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(AudioSetup::PlaceholderClip("SFX_Tap_Water", 1.0, 180.0f));
    // The water runs about three seconds, until the controller turns the tap off; looping keeps
    // the sound going that long.
    source->loop = true;
    tap->_audioSource = source;
    return tap;
}

// The water running into the drain, and the sparkle of the clean floor.
void BuildEffects(PondCleanupController* level, Transform* pond) {
    // Shown by the controller when the plug comes out and hidden again when the dirty water has
    // faded.
    level->_sewerEffect = CreateShapeObject("Sewer", pond,
                                            {.position = {3.9f, -3.4f, 0},
                                             .angle = -35,
                                             .size = {0.6f, 1.6f},
                                             .color = Color(0.35f, 0.40f, 0.25f, 1),
                                             .order = kDrain + 1,
                                             .active = false})
                              ->gameObject();
    // An empty parent for the three stars, so that one SetActive shows them together when the mud
    // has gone.
    GameObject* sparkle = GameObject::Create("Sparkle", pond);
    for (Vector3 p : {Vector3{-2.8f, 1.8f, 0}, Vector3{0.4f, -1.8f, 0}, Vector3{2.9f, 1.6f, 0}})
        CreateShapeObject(
            "Star", sparkle->transform(),
            {.position = p, .angle = 45, .size = {0.5f, 0.5f}, .color = Palette::kWhite, .order = kSpot});
    sparkle->SetActive(false);
    level->_cleaningVfx = sparkle;
}

}  // namespace

// Order matters where one piece needs another: the layer index goes to both the leaves and the
// net, and the pond's root and dirt layers must exist before the leaves, wipers, things, plug and
// effects that are built on them.
void BuildPondCleanupScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kGrass;
    const int leavesLayer = Layers::Define("Leaves");

    Pond pond = BuildPond();
    BuildLeaves(pond.root, leavesLayer);

    auto* level = GameObject::Create("PondCleanupController")->AddComponent<PondCleanupController>();
    level->_maxStep = PondCleanupController::kTapStep;
    level->_racketTool = BuildNet(leavesLayer);
    // Steps 3 and 4: the net has 1 and the plug 2. The numbers follow the order in which the
    // controller's handlers complete them.
    level->_broomTool = BuildWiper("Broom", 0, "Broom", Palette::kBrown, 3, kMossGroup, pond.moss);
    level->_waterPipeTool = BuildWiper("Hose", 3.2f, "Hose", Palette::kTeal, 4, kMudGroup, pond.mud);
    level->_waterTapTool = BuildTap();
    level->_mossTexture = pond.moss;
    level->_muddyTexture = pond.mud;
    level->_dirtyWater = pond.dirtyWater;
    level->_freshWater = pond.freshWater;
    level->_valve = BuildValve(pond.root);
    level->_items = BuildThings(pond.root);
    level->_flushSfx = AudioSetup::PlaceholderClip("SFX_Pond_Flush", 0.8, 140.0f);
    BuildEffects(level, pond.root);
}

namespace {
// Constructed during static initialisation, so the level can be found by name without a call into
// this code first.
LevelScenes::Registrar s_scene("PondCleanup", BuildPondCleanupScene);
}  // namespace

}  // namespace Games::PondCleanup
