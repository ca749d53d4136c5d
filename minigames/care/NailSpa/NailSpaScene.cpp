// A hand in the upper half, five fingers up, each nail dirty with an overgrown tip and a rough edge; the
// first tool set (pad, clipper, file, buff) along the bottom, the three trays of the second (hardener,
// colour, polish) waiting below the screen, and the dryer, hidden until the polish is on.
#include "minigames/care/NailSpa/NailSpaScene.h"

#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/NailSpa/Nail.h"
#include "minigames/care/NailSpa/NailSpaController.h"

using namespace engine;

namespace Games::NailSpa {

namespace {

// At this density a 0.8 by 1.0 plate gives a layer of 16 by 20 texels.
constexpr float kTexelsPerUnit = 20;
constexpr float kNailY = 3.0f;  // the nail plates' middle
const Vector2 kPlate{0.8f, 1.0f};
// Resting height of the first tool set, and the height the second set's trays and the dryer rise
// to from kHiddenY.
constexpr float kTrayY = -7.0f;
constexpr float kHiddenY = -12.5f;
const float kFingerX[] = {-2.8f, -1.4f, 0, 1.4f, 2.8f};

// Drawing order from the skin upwards, matching the order of the coats: a later coat has to lie
// above the earlier ones or it would be hidden. The rough edge uses kTipOrder + 1, above the tip.
enum Order {
    kHandOrder,
    kPlateOrder,
    kDirtOrder,
    kBuffOrder,
    kHardenerOrder,
    kPaintOrder,
    kPolishOrder,
    kTipOrder
};
// Ties a brush to the layers of its own kind. All the layers of a nail lie on the same spot, so
// position alone could not tell the buff from the polish.
enum Group { kDirt = 1, kBuffGroup, kHardenerGroup, kPaintGroup, kPolishGroup };

// Keeps layer numbers and bit masks apart: SetLayer takes the number, the physics queries take the
// mask. Layer number 3 would have the mask 8.
struct Masks {
    int handLayer, nailLayer;
    int hand, nail;  // their masks
};

// A layer over a nail plate. Its colour must be at least half opaque: counters measure only such texels.
::PaintableTexture* PlateLayer(const char* name, Transform* plate, Color color, int group, int order,
                               bool clear, bool spots = false) {
    // Without spots the whole plate is drawn. With them only two discs are, of radius about 0.22
    // around (-0.15, 0.2) and 0.2 around (0.18, -0.2). The point (0, 0) gives 0.0625 and 0.0724,
    // both over their limits, so it stays clean.
    auto art = DrawnTexture(kPlate, kTexelsPerUnit, color, [spots](float x, float y) {
        if (!spots) return true;
        return (x + 0.15f) * (x + 0.15f) + (y - 0.2f) * (y - 0.2f) < 0.05f ||
               (x - 0.18f) * (x - 0.18f) + (y + 0.2f) * (y + 0.2f) < 0.04f;
    });
    // A clear tint keeps a coat unseen until its tool is picked up, when the controller sets the
    // colour to white. Dirt starts white because it must show from the beginning.
    engine::PaintableTexture* layer = CreatePaintLayer(
        name, plate,
        {.texture = art, .tint = clear ? Color::clear() : Color::white(), .group = group, .order = order});
    // Two classes share this name: the engine's layer is created first, then the game's component
    // is added to the same object, and that one is returned.
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// One finger: the finger, its nail plate with the five paint layers, and the nail (rough edge and tip).
void BuildFinger(NailSpaController* level, float x, int nailLayer, Transform* hand) {
    // Spans y from -0.1 to 3.5, so its upper end meets the top of the plate, which runs from 2.5
    // to 3.5.
    CreateShapeObject("Finger", hand,
                      {.position = {x, 1.7f, 0},
                       .size = {1.15f, 3.6f},
                       .color = Palette::kSkin,
                       .order = kHandOrder,
                       .cornerRadius = 0.5f});
    // Parent of the five layers, which therefore sit exactly on it and on each other.
    Transform* plate =
        CreateShapeObject(
            "Plate", hand,
            {.position = {x, kNailY, 0}, .size = kPlate, .color = Palette::kPink, .order = kPlateOrder})
            ->transform();
    // Each finger adds one layer to every list, so the same index means the same finger in all
    // five. The coats' own alphas of 0.55 to 0.7 stay above the half that the counters need.
    level->_dirtTextures.push_back(PlateLayer("Dirt", plate, Palette::kDirt, kDirt, kDirtOrder, false, true));
    level->_dirtBuffTextures.push_back(
        PlateLayer("Buff", plate, Color(1, 1, 1, 0.6f), kBuffGroup, kBuffOrder, true));
    level->_hardenerTextures.push_back(PlateLayer("Hardener", plate, Color(0.95f, 0.95f, 0.75f, 0.7f),
                                                  kHardenerGroup, kHardenerOrder, true));
    level->_paintTextures.push_back(
        PlateLayer("Colour", plate, Palette::kRed, kPaintGroup, kPaintOrder, true));
    level->_polishTextures.push_back(
        PlateLayer("Polish", plate, Color(1.0f, 0.45f, 0.5f, 0.55f), kPolishGroup, kPolishOrder, true));

    // The nail is separate from the plate because it carries the collider that the clipper and the
    // file look for, on the Nail layer.
    GameObject* nail = GameObject::Create("Nail", hand);
    nail->transform()->SetLocalPosition({x, kNailY + 0.3f, 0});
    nail->SetLayer(nailLayer);
    auto* box = nail->AddComponent<BoxCollider2D>();
    // Centred at y 3.3, the box reaches from 2.5 to 4.1 and so takes in the plate and the
    // overgrown tip. At 0.9 wide and 1.4 apart, neighbouring boxes leave a gap of 0.5.
    box->SetSize({0.9f, 1.6f});
    CreateShapeObject(
        "Rough", nail->transform(),
        {.position = {0, 0.15f, 0}, .size = {0.8f, 0.16f}, .color = Palette::kGrey, .order = kTipOrder + 1});
    SpriteRenderer* tip = CreateShapeObject(
        "Tip", nail->transform(),
        {.position = {0, 0.5f, 0}, .size = {0.8f, 0.55f}, .color = Palette::kCream, .order = kTipOrder});
    // Added last, so it finds the edge first and the tip second.
    nail->AddComponent<Nail>()->cuttingPoint = tip->transform();
}

// A tool carried above the finger, at `at` under `parent`.
template <typename T>
T* MakeTool(const char* name, Transform* parent, Vector3 at, Color color, int step, int layerCheck,
            Vector2 size = {1.9f, 1.3f}) {
    // The tool's name doubles as its label, and its list of steps holds the single step it belongs
    // to.
    return Common::CreateTool<T>(name, parent,
                                 {.look = {.position = at, .size = size, .color = color, .label = name},
                                  .lift = kToolLift,
                                  .hidePos = {at.x, kHiddenY - at.y, 0},
                                  .steps = {step},
                                  .layerCheck = layerCheck});
}

GameObject* Brush(Transform* tool, int group, BlendMode blend) {
    GameObject* go = GameObject::Create("Brush", tool);
    // Inactive from the start, so the brush does not paint while the tool merely lies in its tray.
    go->SetActive(false);
    auto* p = go->AddComponent<Painter>();
    // The brush is 0.9 across, a little wider than a plate. Centred on one nail it reaches 0.45
    // sideways, while the next plate begins 1.0 away, so it stays on its own nail.
    p->radius = 0.45f;
    p->group = group;
    p->blend = blend;
    return go;
}

// A painting (or wiping) tool over the five nails' layers of one kind.
void Paints(Common::CleaningTool* tool, const std::vector<Ref<::PaintableTexture>>& layers, int group,
            bool erase) {
    tool->_painters = {Brush(tool->transform(), group, erase ? BlendMode::Erase : BlendMode::Paint)};
    // One counter per nail goes to the tool, so progress is measured over all five. The layers
    // must exist by now, or the tool would have nothing to count.
    for (const auto& l : layers) tool->_changeCounters.emplace_back(l->ChangeCounter());
    tool->_isEreased = erase;
    // Wiping asks for less than painting; in both cases the controller finishes the rest, by
    // fading the dirt or filling the coat.
    tool->_required = erase ? 25.0f : 70.0f;
}

void BuildFirstSet(NailSpaController* l, Masks m) {
    // Covers the palm and the nails, so a tool used out of its step is noticed on either.
    const int probe = m.hand | m.nail;
    // The four tools stand 2.6 apart, and the usual width of 1.9 leaves 0.7 between two of them.
    auto* pad = MakeTool<Common::CleaningTool>("Pad", nullptr, {-3.9f, kTrayY, 0}, Palette::kWhite, 1, probe);
    Paints(pad, l->_dirtTextures, kDirt, true);
    l->_cottonPad = pad;

    auto* clipper = MakeTool<NailClipper>("Clipper", nullptr, {-1.3f, kTrayY, 0}, Palette::kSteel, 2, probe);
    // The mask, not the layer number, because it goes straight into the overlap query.
    clipper->_nailLayer = m.nail;
    GameObject* tip = GameObject::Create("Jaws", clipper->transform());
    tip->transform()->SetLocalPosition({0, 0.6f, 0});
    // OnDrag tests this point and not the tool's middle, so a cut starts where the jaws are, 0.6
    // higher.
    clipper->_checkPoint = tip->transform();
    SpriteRenderer* jaw = CreateShapeObject(
        "Jaw", tip->transform(),
        {.size = {1.2f, 0.3f}, .color = Palette::kDark, .layer = "DeselectedItem", .order = 1});
    // The same open pose as kOpenJaw in NailTools.cpp, to which the jaw returns after each cut;
    // change the two together or the jaw will jump after the first one.
    jaw->transform()->SetLocalEulerAngles({15, 0, 0});
    clipper->_rotator = jaw->transform();
    clipper->_cutSfx = AudioSetup::PlaceholderClip("SFX_Nail_Clip", 0.1, 1200.0f);
    l->_nailClipper = clipper;

    // With a half width of 0.6, a file centred on a nail stops short of the next nail's box, which
    // begins 0.95 away. It can be up to 0.35 off centre and still meet just one; the default half
    // width of 0.95 would leave no margin.
    auto* file = MakeTool<NailFile>("File", nullptr, {1.3f, kTrayY, 0}, Palette::kGold, 3, m.nail | m.hand,
                                    {1.2f, 1.3f});  // narrow enough to meet one nail at a time
    // Its wrong-step probe is its filing test: the same box, upright, centred on the file.
    file->_checkType = Common::CheckType::Box;
    // The filing test passes an angle of 0 to OverlapBox, so a file carried at a slant would not
    // match the box being tested.
    file->_selectedRot = Vector3::zero();
    file->_nailLayer = m.nail;
    // Rotation and sliding are split over two objects: the blade moves along its parent's x axis,
    // so tilting the parent turns the direction of the strokes too.
    GameObject* tilt = GameObject::Create("Tilt", file->transform());
    tilt->transform()->SetLocalPosition({0, 0.75f, 0});
    file->_rotator = tilt->transform();
    file->_mover =
        CreateShapeObject(
            "Blade", tilt->transform(),
            {.size = {1.6f, 0.25f}, .color = Palette::kGrey, .layer = "DeselectedItem", .order = 1})
            ->transform();
    // Must be on the file's own object, where NailFile::Start looks it up.
    file->gameObject()->AddComponent<AudioSource>()->SetClip(
        AudioSetup::PlaceholderClip("SFX_Nail_File", 0.4, 240.0f));
    l->_nailFile = file;

    auto* buff = MakeTool<Common::CleaningTool>("Buff", nullptr, {3.9f, kTrayY, 0}, Palette::kPink, 4, probe);
    Paints(buff, l->_dirtBuffTextures, kBuffGroup, false);
    l->_buff = buff;
}

// The three trays of the second set, below the screen until the buff is done.
void BuildTrays(NailSpaController* l, Masks m) {
    const int probe = m.hand | m.nail;
    struct Row {
        const char* tray;
        const char* tool;
        float x;
        Color color;
        int step;
        std::vector<Ref<::PaintableTexture>>* layers;
        int group;
        // Pointers to members, so one loop can fill a different controller field for each row.
        Ref<Common::CleaningTool> NailSpaController::*field;
        Ref<Common::Toolbox> NailSpaController::*box;
    };
    // The steps continue from the first set's 4. Trays 3.2 wide at a spacing of 3.4 leave 0.2
    // between them.
    const Row rows[] = {
        {"HardenerTray", "Hardener", -3.4f, Palette::kCheese, 5, &l->_hardenerTextures, kHardenerGroup,
         &NailSpaController::_hardener, &NailSpaController::_hardenerToolbox},
        {"ColourTray", "Colour", 0, Palette::kRed, 6, &l->_paintTextures, kPaintGroup,
         &NailSpaController::_brush, &NailSpaController::_nailToolbox},
        {"PolishTray", "Polish", 3.4f, Palette::kTeal, 7, &l->_polishTextures, kPolishGroup,
         &NailSpaController::_polish, &NailSpaController::_polishToolbox},
    };
    for (const Row& r : rows) {
        SpriteRenderer* tray = CreateShapeObject(
            r.tray, nullptr,
            {.position = {r.x, kHiddenY, 0}, .size = {3.2f, 2.0f}, .color = Palette::kWood, .order = -1});
        auto* box = tray->gameObject()->AddComponent<Common::Toolbox>();
        box->_showPos = {r.x, kTrayY, 0};
        box->_hidePos = {r.x, kHiddenY, 0};
        // Placed relative to the tray, at its middle, so the tool rides along when the tray is
        // shown or hidden.
        auto* tool =
            MakeTool<Common::CleaningTool>(r.tool, tray->transform(), {0, 0, 0}, r.color, r.step, probe);
        Paints(tool, *r.layers, r.group, false);
        l->*r.field = tool;
        l->*r.box = box;
    }
}

// The dryer: shown after the polish, it dries over the nails under a light and a countdown.
void BuildDryer(NailSpaController* l, Masks m) {
    // Probes the hand alone, because the hand's zone is also the target on which the dryer must be
    // let go.
    auto* dryer = MakeTool<Dryer>("Dryer", nullptr, {0, kHiddenY, 0}, Palette::kIndigo, 8, m.hand);
    // Set by hand, since the dryer is created at its hidden place and not where it will be used.
    dryer->_showPos = {0, kTrayY, 0};
    dryer->_hidePos = {0, kHiddenY, 0};
    // From here the light, 2.0 lower, covers y 1.9 to 4.5 and x -3.2 to 3.2, which is just wide
    // enough for the outer plates at 2.8 plus 0.4.
    dryer->_dryPos = {0, 5.2f, 0};
    SpriteRenderer* light = CreateShapeObject("Light", dryer->transform(),
                                              {.position = {0, -2.0f, 0},
                                               .size = {6.4f, 2.6f},
                                               .color = Color(1, 0.95f, 0.5f, 0.5f),
                                               .layer = "DeselectedItem",
                                               .order = -1});
    // Unlit until Dryer::IEDry fades it in.
    light->color.a = 0;
    dryer->_light = light;
    SpriteRenderer* panel = CreateShapeObject("Timer", dryer->transform(),
                                              {.position = {1.5f, 0, 0},
                                               .size = {0.9f, 0.9f},
                                               .color = Palette::kDark,
                                               .layer = "DeselectedItem",
                                               .order = 1});
    panel->gameObject()->SetActive(false);
    // The panel takes index 0, so each digit added below lands at the index equal to its value;
    // ShowNumber relies on this order.
    dryer->_numbers.emplace_back(panel);
    for (int digit = 1; digit <= 4; ++digit) {
        SpriteRenderer* n = CreateShapeObject(std::to_string(digit), dryer->transform(),
                                              {.position = {1.5f, 0, 0},
                                               .size = {0.7f, 0.7f},
                                               .color = Palette::kYellow,
                                               .label = std::to_string(digit),
                                               .layer = "DeselectedItem",
                                               .order = 2});
        n->gameObject()->SetActive(false);
        dryer->_numbers.emplace_back(n);
    }
    dryer->gameObject()->AddComponent<AudioSource>()->SetClip(
        AudioSetup::PlaceholderClip("SFX_Dryer", 0.5, 150.0f));
    // Hidden until the controller calls OnShow after the polish.
    dryer->gameObject()->SetActive(false);
    l->_dryer = dryer;
}

}  // namespace

void BuildNailSpaScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    // The layers have to be defined first, as the masks are built from their numbers.
    const int handLayer = Layers::Define("Hand"), nailLayer = Layers::Define("Nail");
    const Masks masks{handLayer, nailLayer, 1 << handLayer, 1 << nailLayer};

    GameObject* controller = GameObject::Create("NailSpa");
    controller->SetActive(false);  // woken once every piece it is handed exists
    auto* level = controller->AddComponent<NailSpaController>();
    level->_maxStep = NailSpaController::kStepCount;

    // The hand's zone (the dryer's target, and where a tool out of its step must not go) covers the
    // palm and the fingers.
    GameObject* hand = GameObject::Create("Hand");
    hand->SetLayer(masks.handLayer);
    auto* zone = hand->AddComponent<BoxCollider2D>();
    // With its offset the zone covers x -3.7 to 3.7 and y -3.2 to 4.4, which stays clear of the
    // tools at rest in the tray at y -7.
    zone->SetSize({7.4f, 7.6f});
    zone->SetOffset({0, 0.6f});
    CreateShapeObject("Palm", hand->transform(),
                      {.position = {0, -1.2f, 0},
                       .size = {7.2f, 4.2f},
                       .color = Palette::kSkin,
                       .order = kHandOrder,
                       .cornerRadius = 1.2f});
    // The fingers come before the tools, because Paints reads the layer lists that BuildFinger
    // fills.
    for (float x : kFingerX) BuildFinger(level, x, masks.nailLayer, hand->transform());
    // Backing for the first set. Order -2 keeps it behind the second set's trays, which use -1 and
    // come to rest at the same height.
    CreateShapeObject("Tray", nullptr,
                      {.position = {0, kTrayY, 0},
                       .size = {10.6f, 2.4f},
                       .color = Palette::kSand,
                       .order = -2,
                       .pixelsPerUnit = 20});
    BuildFirstSet(level, masks);
    BuildTrays(level, masks);
    BuildDryer(level, masks);
    // Enabling subscribes to the tools, so this has to stay after the last Build call.
    controller->SetActive(true);
}

namespace {
// Registers the builder when this static object is initialised, so the scene can be found by its
// name.
LevelScenes::Registrar s_scene("NailSpa", BuildNailSpaScene);
}  // namespace

}  // namespace Games::NailSpa
