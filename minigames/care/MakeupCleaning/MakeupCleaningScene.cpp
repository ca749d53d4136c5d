// A face in the middle of the screen with make-up, eyeliner, pimples and three accessories on it, and a
// tray of seven tools along the bottom, in the order the tasks come.
#include "minigames/care/MakeupCleaning/MakeupCleaningScene.h"

#include <cmath>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/paint/Paint.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/MakeupCleaning/MakeupCleaningController.h"
#include "minigames/care/MakeupCleaning/MakeupTool.h"
#include "minigames/care/MakeupCleaning/PimpleHealer.h"
#include "minigames/care/MakeupCleaning/PimpleTool.h"

using namespace engine;

namespace Games::MakeupCleaning {

namespace {

// Resolution of the drawn layers: at 20 texels a unit, the 5 by 3 make-up art comes to 100 by 60.
constexpr float kTexelsPerUnit = 20;
const Vector3 kFace{0, 1.5f, 0};
constexpr float kTrayY = -7.4f;
constexpr float kToolSize = 1.25f;

// Draw order on the face, back to front.
enum Order {
    kFaceOrder,
    kFeatureOrder,
    // A pimple's three parts take this value and the two after it, 2 to 4, so the foam at 5 still
    // lies over them.
    kPimpleOrder,
    kMakeupOrder,
    kEyelinerOrder,
    kFoamOrder,
    kEyesShut,
    kAccessoryOrder
};

// Ties brushes to layers: a layer carries one group and a brush lists the groups it works on. That
// is how the pad can pass over the eyeliner without wiping it.
enum PaintGroup { kMakeupGroup = 1, kEyelinerGroup = 2, kFoamGroup = 3 };

// An oval part of the face or of a pimple.
struct Part {
    const char* name;
    Vector3 at;
    Vector2 size;
    Color color;
};

GameObject* OvalPart(const Part& p, Transform* parent, int order) {
    return CreateShapeObject(p.name, parent,
                             {.position = p.at,
                              .kind = ShapeKind::Ellipse,
                              .size = p.size,
                              .color = p.color,
                              .order = order})
        ->gameObject();
}

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    // Scales the offset by the radii, so the test becomes one against a unit circle, with the edge
    // counted as inside; the radii must not be zero. For the left cheek, centred at (-1.6, 0.6)
    // with radii 0.8 and 0.55, the point (-1.2, 0.6) gives 0.5 squared, 0.25, and is in; (-0.6,
    // 0.6) gives 1.25 squared, about 1.56, and is out.
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// A paint layer over part of the face with the game's handle on it.
::PaintableTexture* Layer(const std::string& name, Transform* face, const PaintLayerDef& def) {
    // The handle sits on the layer's own object; the controller fades and fills through it, and
    // the tools take their change counter from it.
    return CreatePaintLayer(name, face, def)->gameObject()->AddComponent<::PaintableTexture>();
}

// A tool in the tray, picked by the finger and carried above it; its tip is its pivot.
template <typename T>
T* TrayTool(const std::string& name, float x, Color color, const std::string& label, std::vector<int> steps,
            int faceMask) {
    // Made without a parent, so the positions are not relative to the face. The hidden place is 3
    // units under the tray, at -10.4. The steps passed in decide when the tool may work, and
    // faceMask names the layers it must not touch outside them.
    return Common::CreateTool<T>(name, nullptr,
                                 {.look = {.position = {x, kTrayY, 0}, .size = {kToolSize, kToolSize}, .color = color,
                                           .label = label},
                                  .lift = kToolLift,
                                  .hidePos = {x, kTrayY - 3, 0},
                                  .steps = std::move(steps),
                                  .layerCheck = faceMask});
}

// Worn when the level opens; they fly in from above the screen.
struct AccessoryRow {
    const char* name;
    // The object is created at `from`, while `rest` is handed to the item as its start position,
    // the place it flies to.
    Vector3 rest, from;
    Vector2 size;
    Color color;
    float delay;
};

MakeupItem* Accessory(const AccessoryRow& a, Transform* face) {
    GameObject* go = CreateShapeObject(a.name, face,
                                       {.position = a.from,
                                        .size = a.size,
                                        .color = a.color,
                                        .label = a.name,
                                        .order = kAccessoryOrder,
                                        .collider = ShapeCollider::Box})
                         ->gameObject();
    // The item is picked through this component, so it goes on first; the box collider asked for
    // above gives the finger something to hit.
    go->AddComponent<FingerSelectable>();
    auto* item = go->AddComponent<MakeupItem>();
    item->_startPos = a.rest;
    item->_startRot = {0, 0, 0};
    item->_startDelay = a.delay;
    item->_selectSfx = AudioSetup::PlaceholderClip("SFX_Accessory_Pick", 0.15, 660.0f);
    item->_dropSfx = AudioSetup::PlaceholderClip("SFX_Accessory_Drop", 0.25, 330.0f);
    return item;
}

Pimple* MakePimple(const std::string& name, Transform* face, Vector3 local, int layer) {
    GameObject* go = GameObject::Create(name, face);
    go->transform()->SetLocalPosition(local);
    // The pimple tools find a pimple by this layer and the collider below, both on the root
    // object; the ovals added later are only its looks.
    go->SetLayer(layer);
    go->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    auto* pimple = go->AddComponent<Pimple>();
    Transform* t = go->transform();
    // Its looks, back to front: the bump, its head, and the cream that heals it (hidden until used).
    const Part parts[] = {
        {"Bump", {}, {0.55f, 0.5f}, Color(0.85f, 0.35f, 0.35f, 1)},
        {"Head", {0, 0.02f, 0}, {0.22f, 0.22f}, Color(1.0f, 0.95f, 0.7f, 1)},
        {"Cream", {}, {0.75f, 0.7f}, Color(0.95f, 0.97f, 1.0f, 0.9f)},
    };
    // The index sets both the place in _steps and the draw order: bump 2, head 3, cream 4.
    for (size_t i = 0; i < std::size(parts); ++i)
        pimple->_steps.emplace_back(OvalPart(parts[i], t, kPimpleOrder + static_cast<int>(i)));
    // Relies on the cream being the last row of the table; a part added after it would be hidden
    // in its place.
    pimple->_steps.back()->SetActive(false);
    go->AddComponent<PimpleHealer>();
    return pimple;
}

// What the builders make and the controller is handed at the end.
struct Pieces {
    GameObject* closedEyes = nullptr;
    ::PaintableTexture *makeup = nullptr, *eyeliner = nullptr, *foam = nullptr;
    // Both lists are moved into the controller at the end of the build, so they must not be read
    // from here afterwards.
    std::vector<Ref<Pimple>> pimples;
    std::vector<Ref<MakeupItem>> items;
    Common::CleaningTool *pad = nullptr, *bud = nullptr;
    MakeupTool *cleanser = nullptr, *shower = nullptr;
    PimpleTool *pop = nullptr, *cream = nullptr;
    MaskTool* mask = nullptr;
};

// The face, its features and the shut lids; the face is the mask's box and the zone a tool used out of
// its step must not touch.
Transform* BuildFace(int faceLayer, GameObject*& closedEyes) {
    GameObject* faceGo = CreateShapeObject("Face", nullptr,
                                           {.position = kFace,
                                            .kind = ShapeKind::Ellipse,
                                            .size = {6.4f, 8.4f},
                                            .color = Color(0.99f, 0.84f, 0.72f, 1),
                                            .order = kFaceOrder})
                             ->gameObject();
    faceGo->SetLayer(faceLayer);
    // Narrower and shorter than the drawn oval, 5.2 by 7 against 6.4 by 8.4, so the outermost rim
    // at the sides, top and chin does not count as face. The box's corners do reach past the
    // curve: at (2.6, 3.5) the ellipse sum is about 0.66 + 0.69, more than 1.
    faceGo->AddComponent<BoxCollider2D>()->SetSize({5.2f, 7.0f});
    auto* maskBox = faceGo->AddComponent<Common::ItemBox>();
    // The same text as the mask sheet's _boxId; if the two differ, the sheet has no box to land
    // in.
    maskBox->id = "Mask";
    // The one slot, at index 0, which is the index the sheet lists in _indexSlots.
    maskBox->_slots.push_back(Common::SlotData{});
    Transform* face = faceGo->transform();

    const Color eyeColor(0.25f, 0.2f, 0.2f, 1);
    const Part features[] = {
        {"EyeL", {-1.3f, 1.2f, 0}, {1.1f, 0.55f}, eyeColor},
        {"EyeR", {1.3f, 1.2f, 0}, {1.1f, 0.55f}, eyeColor},
        {"Mouth", {0, -2.3f, 0}, {1.6f, 0.45f}, Color(0.8f, 0.45f, 0.45f, 1)},
    };
    for (const Part& f : features) OvalPart(f, face, kFeatureOrder);
    // An object without looks of its own that groups both lids, so the controller shows or hides
    // them with one SetActive.
    closedEyes = GameObject::Create("ClosedEyes", face);
    // Centred on the eyes and a little larger, 1.2 by 0.62 over 1.1 by 0.55, so a shut lid hides
    // the whole eye. Their order puts them over the foam as well.
    for (float x : {-1.3f, 1.3f})
        CreateShapeObject("Lid", closedEyes->transform(),
                          {.position = {x, 1.2f, 0},
                           .kind = ShapeKind::Ellipse,
                           .size = {1.2f, 0.62f},
                           .color = Color(0.93f, 0.74f, 0.62f, 1),
                           .order = kEyesShut})
            ->gameObject();
    closedEyes->SetActive(false);
    return face;
}

// The make-up, eyeliner and foam layers, with the pimples and the accessories on top.
void BuildFaceLayers(Pieces& level, Transform* face, int pimpleLayer) {
    // Blush on both cheeks and lipstick.
    auto makeupArt =
        DrawnTexture({5.0f, 3.0f}, kTexelsPerUnit, Color(0.93f, 0.35f, 0.55f, 0.85f), [](float x, float y) {
            // Coordinates run from the layer's centre, which lies 1.4 below the face's. The lips
            // at -0.9 therefore land at -2.3, right on the mouth, and the cheeks at 0.6 land at
            // -0.8. The cheeks reach 2.4 to each side, just inside the texture's half width of
            // 2.5; a wider shape would be cut off.
            return InEllipse(x, y, -1.6f, 0.6f, 0.8f, 0.55f) || InEllipse(x, y, 1.6f, 0.6f, 0.8f, 0.55f) ||
                   InEllipse(x, y, 0, -0.9f, 1.0f, 0.35f);
        });
    level.makeup = Layer(
        "Makeup", face,
        {.position = {0, -1.4f, 0}, .texture = makeupArt, .group = kMakeupGroup, .order = kMakeupOrder});
    // A line above each eye.
    auto linerArt =
        DrawnTexture({4.4f, 1.0f}, kTexelsPerUnit, Color(0.1f, 0.1f, 0.15f, 1), [](float x, float y) {
            // Two bars, each 1.5 long and 0.24 thick, centred on the eyes at -1.3 and 1.3. The
            // left one runs from -2.05 to -0.55, and both lie between 0.03 and 0.27 above the
            // layer's centre.
            return std::fabs(y - 0.15f) < 0.12f &&
                   (std::fabs(x + 1.3f) < 0.75f || std::fabs(x - 1.3f) < 0.75f);
        });
    level.eyeliner = Layer(
        "Eyeliner", face,
        {.position = {0, 1.2f, 0}, .texture = linerArt, .group = kEyelinerGroup, .order = kEyelinerOrder});
    // Starts clear; the cleanser paints it and, once done, it becomes the whole foam look.
    auto foamArt = DrawnTexture({6.0f, 8.0f}, kTexelsPerUnit, Color(1, 1, 1, 0.92f),
                                [](float x, float y) { return InEllipse(x, y, 0, 0, 2.9f, 3.9f); });
    // The art gives the shape and the clear tint the empty start. With no position given, the
    // layer is centred on the face, and its ellipse of radii 2.9 and 3.9 leaves a margin of 0.1
    // inside the 6 by 8 texture.
    level.foam = Layer(
        "Foam", face, {.texture = foamArt, .tint = Color::clear(), .group = kFoamGroup, .order = kFoamOrder});

    // Places are relative to the face's centre. The order is kept in the controller's list, and
    // the tests pick pimples by index.
    const std::pair<const char*, Vector3> pimples[] = {
        {"PimpleL", {-1.7f, -0.3f, 0}}, {"PimpleR", {1.8f, -0.6f, 0}}, {"PimpleTop", {0.4f, 2.9f, 0}}};
    for (const auto& [name, at] : pimples)
        level.pimples.emplace_back(MakePimple(name, face, at, pimpleLayer));

    // The delays are 0.15 apart, so the accessories come in one after another. The glasses stay
    // first because a test takes the front item for them.
    const AccessoryRow accessories[] = {
        {"Glasses", {0, 1.2f, 0}, {0, 12, 0}, {4.2f, 1.0f}, Color(0.3f, 0.55f, 0.85f, 1), 0.3f},
        {"Clip", {1.6f, 3.7f, 0}, {6, 12, 0}, {1.2f, 0.5f}, Color(0.95f, 0.75f, 0.2f, 1), 0.45f},
        {"Earring", {-3.3f, -0.5f, 0}, {-8, 8, 0}, {0.5f, 0.9f}, Color(0.7f, 0.4f, 0.9f, 1), 0.6f},
    };
    for (const AccessoryRow& a : accessories) level.items.emplace_back(Accessory(a, face));
}

// The cleaning tools: the pad, the bud, the cleanser and the shower, each with its brush on its layer.
void BuildCleaningTools(Pieces& level, int faceMask, float x0, float dx) {
    auto* pad = TrayTool<Common::CleaningTool>("CottonPad", x0, Color::white(), "Pad", {2}, faceMask);
    // The change counter tells how much is on the layer. The erasing tools therefore ask for a low
    // figure, 10, and the cleanser, which paints, for a high one, 90.
    pad->_isEreased = true;
    pad->_required = 10;
    pad->_painters = {
        engine::CreateBrush(pad, {.radius = 0.55f, .groups = {kMakeupGroup}, .blend = BlendMode::Erase})};
    // Has to be the counter of the layer whose group the brush lists; any other would measure
    // progress on a layer the strokes never change.
    pad->_changeCounters = {level.makeup->ChangeCounter()};
    level.pad = pad;

    auto* bud =
        TrayTool<Common::CleaningTool>("CottonBud", x0 + dx, Color(0.85f, 0.9f, 1, 1), "Bud", {3}, faceMask);
    bud->_isEreased = true;
    bud->_required = 10;
    // A radius of 0.25 makes the stroke 0.5 wide, enough to take the 0.24 thick line in one pass
    // along its middle.
    bud->_painters = {
        engine::CreateBrush(bud, {.radius = 0.25f, .groups = {kEyelinerGroup}, .blend = BlendMode::Erase})};
    bud->_changeCounters = {level.eyeliner->ChangeCounter()};
    level.bud = bud;

    auto* cleanser =
        TrayTool<MakeupTool>("Cleanser", x0 + 2 * dx, Color(0.55f, 0.85f, 0.8f, 1), "Soap", {4}, faceMask);
    cleanser->_required = 90;
    // Paints in the foam art's own colour, white at 0.92 alpha.
    cleanser->_painters = {engine::CreateBrush(
        cleanser,
        {.radius = 0.8f, .groups = {kFoamGroup}, .blend = BlendMode::Paint, .color = Color(1, 1, 1, 0.92f)})};
    cleanser->_changeCounters = {level.foam->ChangeCounter()};
    GameObject* lather = CreateShapeObject("Lather", cleanser->transform(),
                                           {.position = {0, 0.75f, 0},
                                            .kind = ShapeKind::Ellipse,
                                            .size = {0.9f, 0.5f},
                                            .color = Color::white(),
                                            .order = 1})
                             ->gameObject();
    // Starts hidden because the tool itself shows its _piece when picked up and shrinks it away
    // after the release.
    lather->SetActive(false);
    cleanser->_piece = lather->transform();
    level.cleanser = cleanser;

    auto* shower =
        TrayTool<MakeupTool>("Shower", x0 + 3 * dx, Color(0.45f, 0.65f, 0.95f, 1), "Water", {5}, faceMask);
    shower->_isEreased = true;
    shower->_required = 10;
    shower->_painters = {
        engine::CreateBrush(shower, {.radius = 0.8f, .groups = {kFoamGroup}, .blend = BlendMode::Erase})};
    // The same counter the cleanser fills, now read downwards. The layer starts clear, so the
    // shower has something to rinse only after the cleanser's work.
    shower->_changeCounters = {level.foam->ChangeCounter()};
    GameObject* spray = CreateShapeObject("Spray", shower->transform(),
                                          {.position = {0, 0.75f, 0},
                                           .kind = ShapeKind::Ellipse,
                                           .size = {0.8f, 0.6f},
                                           .color = Color(0.6f, 0.8f, 1, 0.7f),
                                           .order = 1})
                            ->gameObject();
    spray->SetActive(false);
    shower->_piece = spray->transform();
    level.shower = shower;
}

// The pimple tools and the mask sheet, carried to the face.
void BuildCareTools(Pieces& level, int faceMask, int pimpleMask, float x0, float dx) {
    auto* pop =
        TrayTool<PimpleTool>("PimplePop", x0 + 4 * dx, Color(0.8f, 0.8f, 0.85f, 1), "Pop", {6}, faceMask);
    // The tool's pivot is its tip, so the tool itself serves as the point that touches the
    // pimples.
    pop->_head = pop->transform();
    pop->_layerMask = pimpleMask;
    // The state a pimple must be in for the tool to act on it, not the one it is left in. The pop
    // takes untouched pimples, so a second pass over a popped one does nothing.
    pop->_targetState = PimpleState::None;
    pop->_peelSfx = AudioSetup::PlaceholderClip("SFX_Pimple_Pop", 0.12, 880.0f);
    level.pop = pop;

    auto* creamTube = TrayTool<PimpleTool>("PimpleCream", x0 + 5 * dx, Color(0.95f, 0.95f, 0.8f, 1), "Cream",
                                           {7}, faceMask);
    creamTube->_head = creamTube->transform();
    creamTube->_layerMask = pimpleMask;
    // Only a popped pimple takes cream; once applied, its state no longer matches, so passing
    // again does not restart it.
    creamTube->_targetState = PimpleState::Peeled;
    level.cream = creamTube;

    auto* mask = TrayTool<MaskTool>("Mask", x0 + 6 * dx, Color(0.6f, 0.85f, 0.6f, 1), "Mask", {8}, faceMask);
    mask->_selectedRot = {0, 0, 15};  // tilted while held
    // The sheet hangs on the tool, hidden until it is picked up. It is the sheet, not the tool,
    // that is laid in the face's box.
    GameObject* sheet = CreateShapeObject("FaceMask", mask->transform(),
                                          {.kind = ShapeKind::Ellipse,
                                           .size = {5.6f, 7.4f},
                                           .color = Color(0.75f, 0.92f, 0.8f, 0.95f),
                                           .layer = "Item"})
                            ->gameObject();
    auto* sheetItem = sheet->AddComponent<Common::Item>();
    sheetItem->_boxId = "Mask";
    // The box has a single slot, so 0 is the only index that fits.
    sheetItem->_indexSlots = {0};
    sheet->SetActive(false);
    mask->_item = sheetItem;
    level.mask = mask;
}

}  // namespace

void BuildMakeupCleaningScene() {
    LevelScene::Create();
    // Define gives a layer's index, which SetLayer takes, while the tools search by bit mask: an
    // index of 3, for example, becomes the mask 8.
    const int faceLayer = Layers::Define("Face");
    const int pimpleLayer = Layers::Define("Pimple");
    const int faceMask = 1 << faceLayer, pimpleMask = 1 << pimpleLayer;

    Pieces pieces;
    // The order matters: the paint layers, pimples and accessories are parented to the face, and
    // the cleaning tools need the layers' change counters.
    Transform* face = BuildFace(faceLayer, pieces.closedEyes);
    BuildFaceLayers(pieces, face, pimpleLayer);
    // The tray, left to right in the order of the tasks.
    CreateShapeObject(
        "Tray", nullptr,
        {.position = {0, kTrayY, 0}, .size = {10.6f, 1.8f}, .color = Color(0.9f, 0.75f, 0.6f, 1)});
    // Both calls must get the same start and spacing, as the second goes on at the fifth place.
    // The seven tools stand from -4.5 to 4.5, 1.5 apart; at 1.25 wide they leave gaps of 0.25 and
    // end at 5.125, inside the tray's half width of 5.3.
    BuildCleaningTools(pieces, faceMask, -4.5f, 1.5f);
    BuildCareTools(pieces, faceMask, pimpleMask, -4.5f, 1.5f);

    // The controller's Start subscribes through the fields filled below, so they have to be set
    // before it runs; a piece left out there is simply not listened to.
    auto* level = GameObject::Create("MakeupCleaning")->AddComponent<MakeupCleaningController>();
    level->_maxStep = 8;  // the mask is the last of the eight tasks
    level->_cottonPad = pieces.pad;
    level->_cottonBud = pieces.bud;
    level->_cleanser = pieces.cleanser;
    level->_shower = pieces.shower;
    level->_pimplePop = pieces.pop;
    level->_pimpleCream = pieces.cream;
    level->_mask = pieces.mask;
    level->_makeupTexture = pieces.makeup;
    level->_eyelinerTexture = pieces.eyeliner;
    level->_foamTexture = pieces.foam;
    level->_closedEyes = pieces.closedEyes;
    level->_makeupItems = std::move(pieces.items);
    level->_pimples = std::move(pieces.pimples);
}

namespace {
// Built during static initialisation, so the scene is registered under its name before main runs.
LevelScenes::Registrar s_scene("MakeupCleaning", BuildMakeupCleaningScene);
}

}  // namespace Games::MakeupCleaning
