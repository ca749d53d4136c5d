// A gas stove on the kitchen counter, its burner stand and two pans on it. Each piece to clean slides in
// from the right on a stage of its own, in the middle of the screen; the spray, the brush and the sponge
// come up in a row at the bottom in turn. At the end the clean stove slides in from the left with the clean
// things beside it, to be put back: the stand first, then the big pan, then the small one.
#include <cmath>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AutoDespawnObject.h"
#include "core/EnableByStep.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "minigames/care/StoveCleaning/StoveBox.h"
#include "minigames/care/StoveCleaning/StoveCleaningController.h"

using namespace engine;

namespace Games::StoveCleaning {

namespace {

// Layer uses this density both to draw a texture and to lay it as a paint layer, so the two agree.
// The small pan, 4.4 units wide, comes to about 70 texels across.
constexpr float kTexelsPerUnit = 16;
// Tools are 1.8 units high, so one waiting at kAwayY has its top edge at -11.6, well below the row
// at kToolY.
constexpr float kToolY = -7.0f, kAwayY = -12.5f;
// The distance has to clear the widest piece. The stove is 9.8 wide, so at 12 its near edge still
// lies 7.1 units from the middle.
const Vector3 kAwayRight{12, 0, 0}, kAwayLeft{-12, 0, 0};
const Color kGrime(0.42f, 0.32f, 0.16f, 1);

// Paint groups: each piece's foam and dirt, so a painter only ever touches its own piece's layer.
enum Group { kSmallFoam = 1, kSmallDirt, kBigFoam, kBigDirt, kStandFoam, kStandDirt, kStoveFoam, kStoveDirt };

// One piece to clean: its stage, its look and its two layers.
struct Piece {
    const char* name;
    const char* label;
    ShapeKind kind;
    Vector3 at;  // on its stage
    Vector2 size;
    Color color;
    int foamGroup, dirtGroup;
};

const Piece kSmallPanPiece{"SmallPan", "Small pan", ShapeKind::Ellipse, {0, 2.5f, 0}, {4.4f, 4.4f},
                           Palette::kBlue, kSmallFoam, kSmallDirt};
const Piece kBigPanPiece{"BigPan", "Big pan", ShapeKind::Ellipse, {0, 3.0f, 0}, {6.2f, 6.2f}, Palette::kSlate,
                         kBigFoam, kBigDirt};
const Piece kStandPiece{"Pedestal", "Stand", ShapeKind::RoundedRectangle, {0, 1.0f, 0}, {8.4f, 4.2f},
                        Palette::kCharcoal, kStandFoam, kStandDirt};
// The stove boxes and the clean stove are built from this piece too. Moving it shifts the picture
// and the colliders but not the burners or the slots, which are written in stage coordinates.
const Piece kStovePiece{"Stove", "Stove", ShapeKind::RoundedRectangle, {0, 1.0f, 0}, {9.8f, 6.0f},
                        Palette::kSteel, kStoveFoam, kStoveDirt};

// Averages each channel with the grime colour and makes the result opaque. A red of 1.0 becomes (1
// + 0.42) / 2 = 0.71.
Color Grimy(Color c) {
    return Color((c.r + kGrime.r) / 2, (c.g + kGrime.g) / 2, (c.b + kGrime.b) / 2, 1);
}

// Takes x and y from the centre of the shape. Every kind but the ellipse counts as a plain
// rectangle, corners included. For an ellipse 4.4 across, the point (1.8, 1.8) gives about 0.67 +
// 0.67 = 1.34 and is outside, though the same square would hold it.
bool InShape(ShapeKind kind, Vector2 size, float x, float y) {
    if (kind != ShapeKind::Ellipse) return std::abs(x) <= size.x / 2 && std::abs(y) <= size.y / 2;
    float nx = x / (size.x / 2), ny = y / (size.y / 2);
    return nx * nx + ny * ny <= 1;
}

::PaintableTexture* Layer(const std::string& name, Transform* stage, const Piece& p, bool foam) {
    // Foam and dirt stop a little short of the edge, so a clean rim of the piece shows. On the
    // small pan they reach 4.05 of its 4.4 units, about 0.18 less on each side.
    const Vector2 inner = p.size * 0.92f;
    std::shared_ptr<Texture2D> texture =
        foam ? DrawnTexture(p.size, kTexelsPerUnit, Palette::kFoam,
                            [&](float x, float y) { return InShape(p.kind, inner, x, y); })
             : DrawnTexture(p.size, kTexelsPerUnit, kGrime, [&](float x, float y) {
                   // The two waves break the dirt into patches, the same ones on every run. At the
                   // centre the sum is 0 + 1 = 1, which is dirty; at (0, 1.5) it is about -0.96,
                   // which is under the limit and stays bare.
                   return InShape(p.kind, inner, x, y) && std::sin(x * 2.3f) + std::cos(y * 1.9f + x) > -0.2f;
               });
    // Foam is drawn at order 6 over dirt at 5, and both lie over the burners, knobs and bars at 2,
    // so the parts on a piece are covered along with it.
    engine::PaintableTexture* layer = CreatePaintLayer(
        name, stage, {.position = p.at, .texture = std::move(texture), .texelsPerUnit = kTexelsPerUnit,
                      // The foam starts clear: the spray or the brush lays it.
                      .tint = foam ? Color(1, 1, 1, 0) : Color::white(),
                      .group = foam ? p.foamGroup : p.dirtGroup, .order = foam ? 6 : 5});
    // Two classes share this name. The engine's layer is made first, and the global component is
    // then added to the same object; that one is returned, since the tools take their change
    // counters from it.
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// What MakeStage hands back, so that the builders can store the box and both layers in the
// controller's fields for that piece.
struct Stage {
    Common::Toolbox* box;
    ::PaintableTexture *foam, *dirt;
};

// A stage sliding in and out sideways, the piece on it with its dirt and its foam.
Stage MakeStage(const Piece& p, bool shown) {
    GameObject* go = GameObject::Create(std::string(p.name) + "Stage");
    // A stage starts exactly on one of the two positions its Toolbox slides between. A piece that
    // is not shown therefore waits at _hidePos already and has no first move to make.
    go->transform()->SetPosition(shown ? Vector3::zero() : kAwayRight);
    auto* box = go->AddComponent<Common::Toolbox>();
    box->_showPos = Vector3::zero();
    box->_hidePos = kAwayRight;
    CreateShapeObject(p.name, go->transform(),
                      {.position = p.at, .kind = p.kind, .size = p.size, .color = p.color, .order = 1});
    CreateShapeObject(std::string(p.name) + "Sign", go->transform(),
                      {.position = {0, 6.9f, 0}, .size = {3.2f, 0.9f}, .color = Palette::kCream,
                       .label = p.label, .order = 1});
    return {box, Layer(std::string(p.name) + "Foam", go->transform(), p, true),
            Layer(std::string(p.name) + "Dirt", go->transform(), p, false)};
}

// Used for the dirty stove and the clean one, so the two look alike. The parent must be a stage,
// because the positions are in stage coordinates.
void AddBurners(Transform* stove) {
    // These x values are also those of the pans' slots in kThings. Change them together, or the
    // pans will no longer sit on the burners.
    for (float x : {-2.3f, 2.3f})
        CreateShapeObject("Burner", stove, {.position = {x, 1.6f, 0}, .kind = ShapeKind::Ellipse,
                                            .size = {2.6f, 2.6f}, .color = Palette::kDark, .order = 2});
    for (float x : {-3.6f, -2.6f, 2.6f, 3.6f})
        CreateShapeObject("Knob", stove, {.position = {x, -1.2f, 0}, .kind = ShapeKind::Ellipse,
                                          .size = {0.6f, 0.6f}, .color = Palette::kCharcoal, .order = 2});
}

// A thing that sits on the stove: the stand across both burners, a pan on each.
struct Thing {
    const char* name;
    const char* label;
    ShapeKind kind;
    Vector2 size;
    Color color;
    Vector3 slot;     // on the stove
    Vector3 outside;  // on the counter, for the clean ones
};

// The place in this table is the slot number, the draw order and the index in the controller's
// item lists. The stove fills its slots in order, so swapping rows changes the order in which the
// player has to put things back.
const Thing kThings[] = {
    {"Stand", "Stand", ShapeKind::RoundedRectangle, {8.0f, 1.0f}, Palette::kCharcoal, {0, 1.6f, 0}, {-2.6f, -5.0f, 0}},
    {"BigPanThing", "Big pan", ShapeKind::Ellipse, {3.0f, 3.0f}, Palette::kSlate, {-2.3f, 1.8f, 0}, {0.8f, -4.6f, 0}},
    {"SmallPanThing", "Small pan", ShapeKind::Ellipse, {2.4f, 2.4f}, Palette::kBlue, {2.3f, 1.8f, 0}, {3.6f, -4.6f, 0}},
};

// Builds the drop area over the whole stove, with one slot for each row of kThings. An item
// belongs to the box whose id equals its _boxId, so the two strings must match.
StoveBox* MakeStoveBox(const char* id, Transform* stove) {
    auto* go = GameObject::Create(std::string(id) + "Box", stove);
    go->transform()->SetLocalPosition(kStovePiece.at);
    auto* collider = go->AddComponent<BoxCollider2D>();
    collider->SetSize(kStovePiece.size);
    collider->SetIsTrigger(true);
    auto* box = go->AddComponent<StoveBox>();
    box->id = id;
    int order = 0;
    // The box sits at the stove's centre, so stage coordinates have to be made local to it. The
    // big pan's slot (-2.3, 1.8) becomes (-2.3, 0.8). The counter gives the stand 0 and the pans 1
    // and 2, which puts the pans over the stand.
    for (const Thing& t : kThings)
        box->_slots.push_back(Common::SlotData(t.slot - kStovePiece.at, Vector3::zero(),
                                               Vector3::one(), order++));
    return box;
}

// The position is local to the parent, so what the caller passes depends on whether that is the
// box or the stage. The dirty flag picks the grimy colour and the sorting layer.
Common::Item* MakeThing(const Thing& t, int index, Transform* parent, Vector3 at, bool dirty) {
    GameObject* go = CreateShapeObject(t.name, parent,
                                       {.position = at, .kind = t.kind, .size = t.size,
                                        .color = dirty ? Grimy(t.color) : t.color,
                                        .label = t.label, .labelColor = Palette::kWhite,
                                        .layer = dirty ? "Item" : "DeselectedItem", .order = index,
                                        .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* item = go->AddComponent<Common::Item>();
    // The item's own slot is the only one it may take. With an empty list the box would refuse it
    // and log that it has no allowed slot.
    item->_indexSlots = {index};
    item->_useSlotSortingOrder = true;
    return item;
}

void BuildStove(StoveCleaningController* c) {
    // This is the one stage shown from the start, because the level opens with the things still
    // lying on the stove.
    Stage stove = MakeStage(kStovePiece, true);
    AddBurners(stove.box->transform());
    c->_stove = stove.box;
    c->_stoveFoamTexture = stove.foam;
    c->_stoveDirtTexture = stove.dirt;
    // The dirty things sit in their slots, in slot order; taken off onto the counter, they are put away as
    // soon as the cleaning starts.
    StoveBox* box = MakeStoveBox("DirtyStove", stove.box->transform());
    int index = 0;
    for (const Thing& t : kThings) {
        // The parent is the box here, so the same subtraction as for the slots puts each thing
        // exactly on its own slot.
        Common::Item* item = MakeThing(t, index, box->transform(), t.slot - kStovePiece.at, true);
        // The id differs from that of the clean stove's box, which keeps the dirty things and the
        // clean ones apart.
        item->_boxId = "DirtyStove";
        // The thing has to count as held from the start, since step 1 ends only once nothing is
        // left on the stove.
        item->_isHolded = true;
        auto* onlyFirst = item->gameObject()->AddComponent<EnableByStep>();
        onlyFirst->_type = EnableByStep::EnableType::Selectable;
        onlyFirst->_steps = {1};
        GameObject* go = item->gameObject();
        // Leaving step 1 hides the thing altogether. If it could still be dragged on the counter,
        // each later release could complete another step.
        onlyFirst->_onDisabled.AddPersistent([go] { go->SetActive(false); }, go);
        c->_firstItems.push_back(item);
        ++index;
    }
}

// Builds the three stages that wait off to the right and fills the controller's fields for them.
// BuildTools reads the layers from those fields, so this has to run first.
void BuildPieces(StoveCleaningController* c) {
    Stage small = MakeStage(kSmallPanPiece, false);
    CreateShapeObject("Handle", small.box->transform(),
                      {.position = {3.6f, 2.5f, 0}, .size = {2.6f, 0.6f}, .color = Palette::kDark, .order = 0});
    c->_smallPan = small.box;
    c->_smallPanFoamTexture = small.foam;
    c->_smallPanDirtTexture = small.dirt;
    Stage big = MakeStage(kBigPanPiece, false);
    // Each grip reaches from 2.9 to 4.1 while the pan's edge is at 3.1, so the inner end is tucked
    // under the pan, which is drawn one order higher.
    for (float x : {-3.5f, 3.5f})
        CreateShapeObject("Grip", big.box->transform(),
                          {.position = {x, 3.0f, 0}, .size = {1.2f, 0.6f}, .color = Palette::kDark, .order = 0});
    c->_bigPan = big.box;
    c->_bigPanFoamTexture = big.foam;
    c->_bigPanDirtTexture = big.dirt;
    Stage stand = MakeStage(kStandPiece, false);
    for (float x : {-2.4f, 0.0f, 2.4f})
        CreateShapeObject("Bar", stand.box->transform(),
                          {.position = {x, 1.0f, 0}, .size = {0.3f, 4.0f}, .color = Palette::kGrey, .order = 2});
    c->_pedestal = stand.box;
    c->_pedestalFoamTexture = stand.foam;
    c->_pedestalDirtTexture = stand.dirt;
}

// Makes a child of the tool that carries the painters for one piece. It starts inactive, so it
// leaves no mark until it is switched on.
GameObject* Brush(Component* tool, float radius, std::initializer_list<int> groups, BlendMode blend) {
    GameObject* go = GameObject::Create("Brush", tool->transform());
    // A painter works on a single group, so wiping foam and dirt in the same stroke takes two
    // painters on one object.
    for (int group : groups) {
        auto* p = go->AddComponent<Painter>();
        p->radius = radius;
        p->group = group;
        p->blend = blend;
        p->color = Palette::kFoam;
    }
    go->SetActive(false);
    return go;
}

// A tool below the screen that comes up to its place in the row when its turn comes.
Common::CleaningTool* MakeTool(const char* name, float x, Color color, std::vector<int> steps) {
    // With no parent, the starting position equals _hidePos, so the tool waits exactly where it
    // later returns to.
    GameObject* go = CreateShapeObject(name, nullptr,
                                       {.position = {x, kAwayY, 0}, .size = {1.8f, 1.8f}, .color = color,
                                        .label = name, .layer = "DeselectedItem", .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* tool = go->AddComponent<Common::CleaningTool>();
    tool->_activeSteps = std::move(steps);
    tool->_showPos = {x, kToolY, 0};
    tool->_hidePos = {x, kAwayY, 0};
    return tool;
}

Template Sparkle(const char* name, Vector2 size) {
    // The lambda can run long after this function has returned, so it captures by value. Of the
    // name it copies only the pointer, so pass a string literal or something that lives as long.
    return Template(name, [name, size] {
        GameObject* go = CreateShapeObject(name, nullptr, {.kind = ShapeKind::Star, .size = size,
                                                           .color = Palette::kStar, .layer = "SelectedItem"})
                             ->gameObject();
        go->AddComponent<AutoDespawnObject>()->_delay = 1.0f;
        return go;
    });
}

// Needs the layers of all four pieces in the controller, so it runs after BuildStove and
// BuildPieces. The foam tools take the even steps from 2 to 8 and the sponge the odd ones from 3
// to 9, so each piece is foamed and then wiped.
void BuildTools(StoveCleaningController* c) {
    Common::CleaningTool* spray = MakeTool("Spray", -3.4f, Palette::kTeal, {2, 4});
    spray->_required = 85;
    // Painters and counters follow the order of the steps: the first of each is for the small pan
    // in step 2, the second for the big pan in step 4. A new step needs an entry in all three
    // lists.
    spray->_painters = {Brush(spray, 0.9f, {kSmallFoam}, BlendMode::Paint),
                        Brush(spray, 0.9f, {kBigFoam}, BlendMode::Paint)};
    spray->_changeCounters = {c->_smallPanFoamTexture->ChangeCounter(), c->_bigPanFoamTexture->ChangeCounter()};
    c->_cleaningSpray = spray;

    // The stand comes in step 6 and the stove in step 8, and the lists below keep that order.
    Common::CleaningTool* brush = MakeTool("Brush", 3.4f, Palette::kOrange, {6, 8});
    brush->_required = 85;
    brush->_painters = {Brush(brush, 0.9f, {kStandFoam}, BlendMode::Paint),
                        Brush(brush, 0.9f, {kStoveFoam}, BlendMode::Paint)};
    brush->_changeCounters = {c->_pedestalFoamTexture->ChangeCounter(), c->_stoveFoamTexture->ChangeCounter()};
    c->_cleaningBrush = brush;

    // The sponge takes foam and dirt off together; each of its steps reads its piece's two layers.
    Common::CleaningTool* sponge = MakeTool("Sponge", 0, Palette::kYellow, {3, 5, 7, 9});
    sponge->_isEreased = true;
    sponge->_required = 10;
    sponge->_painters = {Brush(sponge, 0.9f, {kSmallFoam, kSmallDirt}, BlendMode::Erase),
                         Brush(sponge, 0.9f, {kBigFoam, kBigDirt}, BlendMode::Erase),
                         Brush(sponge, 0.9f, {kStandFoam, kStandDirt}, BlendMode::Erase),
                         Brush(sponge, 0.9f, {kStoveFoam, kStoveDirt}, BlendMode::Erase)};
    // The sponge has two counters for each step, foam before dirt, in the order of its painters.
    // Step 7 is its third step, so its counters are numbers 4 and 5, counted from 0, which are the
    // stand's.
    for (::PaintableTexture* layer :
         {c->_smallPanFoamTexture.get(), c->_smallPanDirtTexture.get(), c->_bigPanFoamTexture.get(),
          c->_bigPanDirtTexture.get(), c->_pedestalFoamTexture.get(), c->_pedestalDirtTexture.get(),
          c->_stoveFoamTexture.get(), c->_stoveDirtTexture.get()})
        sponge->_changeCounters.push_back(layer->ChangeCounter());
    c->_sponge = sponge;

    c->_cleaningEffects = {Sparkle("PanSparkle", {1.6f, 1.6f}), Sparkle("StoveSparkle", {2.4f, 2.4f})};
}

// The clean stove and the clean things on the counter, waiting off to the left.
void BuildFinalStep(StoveCleaningController* c) {
    // This stage has no Toolbox, unlike the others. The controller gets its transform as
    // _finalStep, and everything that has to slide in together must be a child of it.
    GameObject* stage = GameObject::Create("FinalStage");
    stage->transform()->SetPosition(kAwayLeft);
    // Takes position and size from the dirty stove's piece, so the box made below, which uses the
    // same values, covers this stove exactly.
    CreateShapeObject("CleanStove", stage->transform(),
                      {.position = kStovePiece.at, .size = kStovePiece.size, .color = Palette::kSteel,
                       .order = 1});
    AddBurners(stage->transform());
    CreateShapeObject("CleanSign", stage->transform(),
                      {.position = {0, 6.9f, 0}, .size = {5.4f, 0.9f}, .color = Palette::kCream,
                       .label = "Stand, then pans", .order = 1});
    MakeStoveBox("Stove", stage->transform());
    int index = 0;
    for (const Thing& t : kThings) {
        // The parent is the stage and not the box, so the counter position goes in as it stands.
        // These things are not marked as held, because they start outside their slots.
        Common::Item* item = MakeThing(t, index++, stage->transform(), t.outside, false);
        item->_boxId = "Stove";
        item->_backToBeginState = true;  // refused or let go, it goes back to the counter
        c->_finalItems.push_back(item);
    }
    c->_finalStep = stage->transform();
}

void BuildStoveCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    // The counter spans y from -9.6 to -3.6, so the tool row and the clean things lie on it. Order
    // -1 keeps it behind everything else built here.
    CreateShapeObject("Counter", nullptr, {.position = {0, -6.6f, 0}, .size = {11.0f, 6.0f},
                                           .color = Palette::kWood, .order = -1, .pixelsPerUnit = 20});
    // The controller comes first because every builder writes into its fields. BuildTools also
    // reads them, so it must stay behind the two calls that set the layers.
    auto* c = GameObject::Create("StoveCleaningController")->AddComponent<StoveCleaningController>();
    BuildStove(c);
    BuildPieces(c);
    BuildTools(c);
    BuildFinalStep(c);
}

// Constructing this static object registers the builder under the level's scene name; the scene
// itself is built only when that function is called.
LevelScenes::Registrar s_scene("StoveCleaning", BuildStoveCleaningScene);

}  // namespace

}  // namespace Games::StoveCleaning
