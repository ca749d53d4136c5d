// An electric fan in three scenes: the whole fan with its four parts to pull off; the band and the blades
// on trays, then the two grilles, with the spray, the sponge and the brush; the bare body with its cobwebs
// and dirt, the duster and the towel, and at last the control trays with the on switch.
#include "minigames/care/FanCleaning/FanCleaningScene.h"

#include <cmath>
#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/EnableByStep.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Painter.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/placeholder/PlaceholderUI.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/care/FanCleaning/FanCleaningController.h"
#include "minigames/care/FanCleaning/FanSwitch.h"

using namespace engine;
using Games::Common::CleaningTool;
using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;
using Games::Common::Toolbox;

namespace Games::FanCleaning {

namespace {

// Texels per world unit, used both for drawing the art and for its paint layer, so the two must
// agree for the art to keep its size. A part of 4.2 units gets 42 texels a side.
constexpr float kTexels = 10;
constexpr float kPartSize = 4.2f;  // the band, blades and grilles on their trays
constexpr float kToolY = -7.0f;
constexpr float kToolSize = 1.4f;
const Vector3 kHead{0, 3.0f, 0};
const Vector3 kBodyHead{0, 3.2f, 0};
const Vector2 kBodyDirtSize{4.8f, 3.4f};
const Vector3 kBodyDirtAt{0, -1.1f, 0};

// Paint groups: each tool paints only its own layers.
enum Group {
    kBandDirt = 1,
    // Each foam group has to come right after its dirt group, because PartOnTray works it out as
    // dirtGroup + 1: kBandDirt is 1, so the band's foam is 2.
    kBandFoam,
    kWingDirt,
    kWingFoam,
    kFrontDirt,
    kFrontFoam,
    kBackDirt,
    kBackFoam,
    kWeb,
    kBodyDirt
};

::PaintableTexture* Layer(const std::string& name, Transform* parent, Vector3 at, std::shared_ptr<Texture2D> art,
                          Color tint, int group, int order) {
    engine::PaintableTexture* layer = CreatePaintLayer(
        name, parent,
        {.position = at, .texture = std::move(art), .texelsPerUnit = kTexels, .tint = tint, .group = group,
         .order = order});
    // Two types share this name. The engine's layer holds the picture, and the game's own
    // ::PaintableTexture is added to the same object and returned, since that is the one the
    // controller fills, tints and fades.
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// Blotches inside a disc of the part's size.
std::shared_ptr<Texture2D> DiscSpots(float size, Color color, float scale, float phase) {
    // The margin of 0.1 is one texel at kTexels, which keeps the blotches off the texture's edge.
    // For a part of 4.2 the radius is 2.0.
    const float r = size / 2 - 0.1f;
    return DrawnTexture({size, size}, kTexels, color, [=](float x, float y) {
        // The product of the two sines is positive in alternating cells, which gives separate
        // blotches; scale sets their size and phase shifts them, so each part gets its own
        // pattern.
        return x * x + y * y < r * r && std::sin(x * scale + phase) * std::sin(y * scale * 1.3f + phase) > 0.05f;
    });
}

std::shared_ptr<Texture2D> Disc(float size, Color color) {
    // The same radius as in DiscSpots, so a full foam disc covers all the dirt of a part of that
    // size.
    return DiscTexture(size, size / 2 - 0.1f, kTexels, color);
}

Toolbox* Tray(const std::string& name, Transform* parent, Vector3 show, Vector3 hide, Vector2 size) {
    // Starts at its hidden place and waits for the controller to show it. Whatever is parented to
    // the tray travels with it, so the contents use positions local to the tray.
    SpriteRenderer* r = CreateShapeObject(name, parent,
                                          {.position = hide, .size = size, .color = Palette::kWood, .order = -2});
    auto* box = r->gameObject()->AddComponent<Toolbox>();
    box->_showPos = show;
    box->_hidePos = hide;
    return box;
}

struct PartRow {
    const char* name;
    ShapeKind kind;
    Color color;
};

// A part lying on its tray, dirty, with an empty foam layer over the dirt.
void PartOnTray(const PartRow& p, Toolbox* tray, int dirtGroup, float phase, Ref<::PaintableTexture>& dirt,
                Ref<::PaintableTexture>& foam) {
    // Within a tray the order values stack the part at 0, the dirt at 1, the foam at 2 and the
    // name tag at 3.
    CreateShapeObject(p.name, tray->transform(),
                      {.kind = p.kind, .size = {kPartSize, kPartSize}, .color = p.color, .order = 0});
    // The name on the tray's edge, where the dirt and foam do not cover it.
    CreateShapeObject("Tag", tray->transform(),
                      {.position = {0, -2.45f, 0}, .size = {1.8f, 0.55f}, .color = Palette::kWhite, .label = p.name,
                       .order = 3});
    dirt = Layer(std::string(p.name) + "Dirt", tray->transform(), {}, DiscSpots(kPartSize, Palette::kDirt, 2.4f, phase),
                 Color::white(), dirtGroup, 1);
    // The art is a full disc, but its clear tint keeps it unseen until the controller turns it
    // white when the spray or the brush is picked up.
    foam = Layer(std::string(p.name) + "Foam", tray->transform(), {}, Disc(kPartSize, Palette::kFoam), Color::clear(),
                 dirtGroup + 1, 2);
}

// The row order matters twice: MakeFan uses the index as the part's slot number, and MakeWashScene
// picks the rows by index for the trays. A row moved here would put a part on the wrong tray.
const PartRow kParts[] = {
    {"Front", ShapeKind::Ellipse, Palette::kSteel},
    {"Back", ShapeKind::Ellipse, Palette::kGrey},
    {"Band", ShapeKind::Ellipse, Palette::kBlue},
    {"Blades", ShapeKind::Star, Palette::kTeal},
};

// Shared by the first and the last scene, which differ only in the height of the head. The neck
// ends at y 1.9 and the motor's lower edge lies at 0.3 or 0.5, so they overlap in both. Order -1
// leaves room for parts and dirt in front.
void Body(Transform* parent, Vector3 head) {
    CreateShapeObject("Base", parent,
                      {.position = {0, -2.3f, 0}, .kind = ShapeKind::Ellipse, .size = {4.6f, 1.2f},
                       .color = Palette::kWhite, .order = -1});
    CreateShapeObject("Neck", parent,
                      {.position = {0, -0.2f, 0}, .size = {0.9f, 4.2f}, .color = Palette::kWhite, .order = -1});
    CreateShapeObject("Motor", parent,
                      {.position = head, .kind = ShapeKind::Ellipse, .size = {5.4f, 5.4f}, .color = Palette::kSlate,
                       .order = -1});
}

// The whole fan: its four parts held on the head, to be pulled off onto the floor.
void MakeFan(FanCleaningController* level, Transform* scene) {
    Body(scene, kHead);
    CreateShapeObject("Floor", scene,
                      {.position = {0, -6.2f, 0}, .size = {10.0f, 2.6f}, .color = Palette::kSand,
                       .label = "Parts here", .order = -2});
    GameObject* head = GameObject::Create("FanParts");
    head->transform()->SetParent(scene, false);
    head->transform()->SetLocalPosition(kHead);
    // As large as the motor. The parts sit 1.3 from the centre and are 2.4 wide, so they reach 2.5
    // and stay inside its half width of 2.7.
    head->AddComponent<BoxCollider2D>()->SetSize({5.4f, 5.4f});
    auto* box = head->AddComponent<ItemBox>();
    box->id = "Fan";
    const Vector3 slots[] = {{-1.3f, 1.3f, 0}, {1.3f, 1.3f, 0}, {-1.3f, -1.3f, 0}, {1.3f, -1.3f, 0}};
    for (size_t i = 0; i < std::size(kParts); ++i) {
        // The same position serves the slot and the part created below, so each part starts
        // exactly in its slot.
        box->_slots.push_back(SlotData(slots[i], Vector3::zero(), Vector3::one(), 0));
        SpriteRenderer* r = CreateShapeObject(kParts[i].name, head->transform(),
                                              {.position = slots[i], .kind = kParts[i].kind, .size = {2.4f, 2.4f},
                                               .color = kParts[i].color, .label = kParts[i].name,
                                               .labelColor = Palette::kWhite, .layer = "Item",
                                               .collider = ShapeCollider::Box});
        GameObject* go = r->gameObject();
        go->AddComponent<FingerSelectable>();
        go->AddComponent<Games::Common::DragTranslate>();
        auto* item = go->AddComponent<Item>();
        // Must equal the box's id above, and the index must be the slot pushed in this same round;
        // together they let a part return only to its own place.
        item->_boxId = "Fan";
        item->_indexSlots = {static_cast<int>(i)};
        // The parts start out in their slots, so they have to count as held. Otherwise the first
        // part pulled off would leave none held, and the controller would end the step with three
        // still on the fan.
        item->_isHolded = true;
        // Pulled off again in a later step, a part would rerun the first step's completion and scene change.
        auto* byStep = go->AddComponent<EnableByStep>();
        byStep->_type = EnableByStep::EnableType::Selectable;
        byStep->_steps = {1};
        // Put away while the screen is dark (0.5 s wait, 1 s fade), so they do not litter the next scenes.
        Ref<GameObject> part(go);
        // The delayed call runs later, when the part may already be destroyed, so it holds a Ref
        // and checks it instead of keeping a raw pointer.
        byStep->_onDisabled.AddPersistent(
            [part] {
                DelayedCall(1.5f, [part] {
                    if (GameObject* p = part.get()) p->SetActive(false);
                }, false).SetTarget(part.get());
            },
            go);
        // The controller's list for the first step: a part missing from it would neither report
        // its release nor keep the step open.
        level->_firstItems.push_back(item);
    }
}

struct ToolRow {
    const char* name;
    Color color;
    float x;
    // Runs parallel to painterGroups: the sponge has steps 3 and 5 and two group lists, the first
    // for the band and blades, the second for the grilles. A step added here needs a list there,
    // in the same position.
    std::vector<int> steps;
    bool erase;
    std::vector<std::vector<int>> painterGroups;  // one painter per step
};

CleaningTool* MakeTool(const ToolRow& t, Transform* scene, std::vector<Ref<engine::ChangeCounter>> counters) {
    // The tools rest at the height of the tool shelf and hide 3.5 units below it. They are created
    // at the hidden place, so showing one brings it up from there.
    const Vector3 show{t.x, kToolY, 0};
    const Vector3 hide{t.x, kToolY - 3.5f, 0};
    SpriteRenderer* r = CreateShapeObject(t.name, scene,
                                          {.position = hide, .size = {kToolSize, kToolSize}, .color = t.color,
                                           .label = t.name, .layer = "DeselectedItem",
                                           .collider = ShapeCollider::Box});
    r->gameObject()->AddComponent<FingerSelectable>();
    r->gameObject()->AddComponent<Games::Common::DragTranslate>();
    auto* tool = r->gameObject()->AddComponent<CleaningTool>();
    tool->_showPos = show;
    tool->_hidePos = hide;
    tool->_activeSteps = t.steps;
    tool->_isEreased = t.erase;
    tool->_required = t.erase ? 10 : 85;
    // An erasing tool takes paint away, so its brush is plain white; a painting tool lays down
    // foam in the same colour as the foam discs.
    for (const auto& groups : t.painterGroups)
        tool->_painters.push_back(engine::CreateBrush(
            tool, {.radius = 0.8f, .groups = groups, .blend = t.erase ? BlendMode::Erase : BlendMode::Paint,
                   .color = t.erase ? Color::white() : Palette::kFoam}));
    tool->_changeCounters = std::move(counters);
    r->gameObject()->SetActive(false);  // shown with its scene's trays
    return tool;
}

void MakeWashScene(FanCleaningController* level, Transform* scene) {
    // The trays form two rows. At 5.0 a side the upper ones span y 0.8 to 5.8 and the lower ones
    // -4.8 to 0.2, so the rows never overlap, and 0.2 is left between left and right. Each hides
    // on its own side, at x -9 or 9.
    level->_bandToolbox = Tray("BandTray", scene, {-2.6f, 3.3f, 0}, {-9, 3.3f, 0}, {5.0f, 5.0f});
    level->_wingToolbox = Tray("WingTray", scene, {2.6f, 3.3f, 0}, {9, 3.3f, 0}, {5.0f, 5.0f});
    level->_frontToolbox = Tray("FrontTray", scene, {-2.6f, -2.3f, 0}, {-9, -2.3f, 0}, {5.0f, 5.0f});
    level->_backToolbox = Tray("BackTray", scene, {2.6f, -2.3f, 0}, {9, -2.3f, 0}, {5.0f, 5.0f});
    // The trays must exist by now, as the parts are parented to them. These calls also set the
    // layer references that the tools below read.
    PartOnTray(kParts[2], level->_bandToolbox.get(), kBandDirt, 0.2f, level->_bandDirtTexture, level->_bandFoamTexture);
    PartOnTray(kParts[3], level->_wingToolbox.get(), kWingDirt, 1.1f, level->_wingDirtTexture, level->_wingFoamTexture);
    PartOnTray(kParts[0], level->_frontToolbox.get(), kFrontDirt, 0.7f, level->_frontDirtTexture,
               level->_frontFoamTexture);
    PartOnTray(kParts[1], level->_backToolbox.get(), kBackDirt, 1.6f, level->_backDirtTexture, level->_backFoamTexture);
    CreateShapeObject("ToolShelf", scene,
                      {.position = {0, kToolY, 0}, .size = {10.4f, 1.9f}, .color = Palette::kLinen, .order = -3});
    // Goes straight through the layer reference, so the PartOnTray calls have to come before the
    // tools are made.
    auto counter = [](const Ref<::PaintableTexture>& l) { return Ref<engine::ChangeCounter>(l->ChangeCounter()); };
    level->_sprayTool = MakeTool({"Spray", Palette::kTeal, -3, {2}, false, {{kBandFoam, kWingFoam}}}, scene,
                                 {counter(level->_bandFoamTexture), counter(level->_wingFoamTexture)});
    // The sponge erases dirt and foam in the same strokes but is measured by the four foam layers
    // alone. What is left of the dirt goes when the controller fades both at the end of the step.
    level->_spongeTool =
        MakeTool({"Sponge", Palette::kYellow, 0, {3, 5}, true,
                  {{kBandDirt, kBandFoam, kWingDirt, kWingFoam}, {kFrontDirt, kFrontFoam, kBackDirt, kBackFoam}}},
                 scene,
                 {counter(level->_bandFoamTexture), counter(level->_wingFoamTexture),
                  counter(level->_frontFoamTexture), counter(level->_backFoamTexture)});
    level->_brushTool = MakeTool({"Brush", Palette::kOrange, 3, {4}, false, {{kFrontFoam, kBackFoam}}}, scene,
                                 {counter(level->_frontFoamTexture), counter(level->_backFoamTexture)});
}

// Cobwebs: thin rings and spokes over the motor.
std::shared_ptr<Texture2D> Web(float size) {
    const float r = size / 2 - 0.1f;
    return DrawnTexture({size, size}, kTexels, Palette::kLinen, [=](float x, float y) {
        // The point's distance from the centre gives the rings and its angle gives the spokes.
        float d = std::sqrt(x * x + y * y);
        if (d > r) return false;
        // Turns the angle into eighths of a circle, so whole numbers fall on the eight spokes: 90
        // degrees gives 2, and 100 degrees about 2.2, which is off a spoke.
        float a = std::atan2(y, x) * 4 / 3.14159265f;
        // Adding 10 shifts the rings to multiples of 0.8: at distance 0.8, 10.8 modulo 0.8 is 0.4,
        // the middle of a line. With a size of 5.4 that makes rings at 0.8, 1.6 and 2.4, each 0.16
        // wide. The spokes are cut by angle, so they widen outwards.
        return std::fabs(std::fmod(d + 10, 0.8f) - 0.4f) < 0.08f || std::fabs(a - std::round(a)) < 0.05f;
    });
}

void MakeBodyScene(FanCleaningController* level, Transform* scene) {
    Body(scene, kBodyHead);
    // The blades stand in front of the motor at order 0, under the cobwebs at 2. The switch gets
    // their transform further down.
    SpriteRenderer* blades = CreateShapeObject("CleanBlades", scene,
                                               {.position = kBodyHead, .kind = ShapeKind::Star, .size = {4.0f, 4.0f},
                                                .color = Palette::kTeal, .order = 0});
    level->_spiderWebTexture = Layer("Cobwebs", scene, kBodyHead, Web(5.4f), Color::white(), kWeb, 2);
    level->_bodyDirtTexture =
        Layer("BodyDirt", scene, kBodyDirtAt,
              DrawnTexture(kBodyDirtSize, kTexels, Palette::kMud,
                           [](float x, float y) {
                               // Follows the shapes from Body in the layer's own coordinates. The
                               // layer sits at y -1.1, so -1.2 here is -2.3 in the scene, the
                               // middle of the base; 5.3 and 0.36 are the squares of its half
                               // sizes 2.3 and 0.6. The strip of 0.5 to each side covers the neck,
                               // 0.9 wide. If Body changes, these numbers must follow.
                               bool body = std::fabs(x) < 0.5f || (y < -0.6f && (x * x) / 5.3f + (y + 1.2f) * (y + 1.2f) / 0.36f < 1);
                               // The product lies between -1 and 1, so a limit of -0.4 leaves only
                               // small gaps, while DiscSpots with 0.05 leaves wide ones.
                               return body && std::sin(x * 3.1f) * std::sin(y * 2.7f + 0.5f) > -0.4f;
                           }),
              Color::white(), kBodyDirt, 2);
    CreateShapeObject("ToolShelf", scene,
                      {.position = {0, kToolY, 0}, .size = {10.4f, 1.9f}, .color = Palette::kLinen, .order = -3});
    auto counter = [](const Ref<::PaintableTexture>& l) { return Ref<engine::ChangeCounter>(l->ChangeCounter()); };
    // The duster and the towel come in together, but each has its own step and paint group, so
    // wiping the body cannot take away cobwebs and dusting cannot remove dirt.
    level->_featherDusterTool = MakeTool({"Duster", Palette::kPink, -1.5f, {6}, true, {{kWeb}}}, scene,
                                         {counter(level->_spiderWebTexture)});
    level->_towelTool = MakeTool({"Towel", Palette::kBlue, 1.5f, {7}, true, {{kBodyDirt}}}, scene,
                                 {counter(level->_bodyDirtTexture)});

    // The control trays come in once the body is clean; the switch on the right one turns the fan on.
    level->_leftToolbox = Tray("LeftTray", scene, {-2.7f, -5.0f, 0}, {-9, -5.0f, 0}, {4.4f, 2.0f});
    CreateShapeObject("Speed", level->_leftToolbox->transform(),
                      {.kind = ShapeKind::Ellipse, .size = {1.5f, 1.5f}, .color = Palette::kGrey, .label = "Speed",
                       .labelColor = Palette::kWhite, .order = 0});
    // At y -5.0 and 2.0 high, the control trays fit between the fan's base, which ends at -2.9,
    // and the tool shelf, which begins at -6.05.
    level->_rightToolbox = Tray("RightTray", scene, {2.7f, -5.0f, 0}, {9, -5.0f, 0}, {4.4f, 2.0f});
    // Unlike the Speed knob on the other tray, which is only a picture, the switch has a collider
    // and can be touched.
    SpriteRenderer* sw = CreateShapeObject("Switch", level->_rightToolbox->transform(),
                                           {.size = {2.2f, 1.4f}, .color = Palette::kRed, .label = "On",
                                            .labelColor = Palette::kWhite, .layer = "DeselectedItem",
                                            .collider = ShapeCollider::Box});
    // Covers the red look exactly, one order higher, and starts inactive. As a child of the switch
    // it comes in with the tray.
    SpriteRenderer* on = CreateShapeObject("SwitchOn", sw->transform(),
                                           {.size = {2.2f, 1.4f}, .color = Palette::kGreen, .label = "On!",
                                            .labelColor = Palette::kWhite, .layer = "DeselectedItem", .order = 1,
                                            .active = false});
    sw->gameObject()->AddComponent<FingerSelectable>();
    auto* control = sw->gameObject()->AddComponent<FanSwitch>();
    // The switch needs the controller to report to, because the level's last completion comes
    // through OnSwitchTurnOn.
    control->_controller = level;
    control->_onLook = on;
    control->_blades = blades->transform();
    // Only once the trays are in, in the last step.
    auto* byStep = sw->gameObject()->AddComponent<EnableByStep>();
    byStep->_type = EnableByStep::EnableType::Selectable;
    // Uses the constant so the switch stays tied to the last step, 8, which follows the towel's
    // step 7.
    byStep->_steps = {FanCleaningController::kSteps};
}

Image* MakeFade(Transform* canvas) {
    RectTransform* rect = PlaceholderUI::CreateStretched("Fade", canvas);
    rect->SetAsFirstSibling();  // behind the gameplay buttons
    // Starts transparent and disabled: IETransition enables it, fades its alpha to 1 and back to
    // 0, and disables it again, so it covers nothing in between.
    Image* image = PlaceholderUI::AddImage(rect, Color(0, 0, 0, 0), false);
    image->SetEnabled(false);
    return image;
}

GameObject* SceneRoot(const char* name, bool active) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(active);
    return go;
}

}  // namespace

// Builds all three scenes at once; later only their roots are switched on and off. The controller
// is created first because the Make functions store their trays, tools and layers in it.
void BuildFanCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kWindow;
    auto* level = GameObject::Create("FanCleaningController")->AddComponent<FanCleaningController>();
    level->_maxStep = FanCleaningController::kSteps;
    level->_fadeImage = MakeFade(managers.ui->transform());
    // Only the first root is active, matching the controller's _step of 0. Objects in the other
    // two are still created and wired while their root is off.
    GameObject* scenes[] = {SceneRoot("TakeApart", true), SceneRoot("Wash", false), SceneRoot("Body", false)};
    // IETransition steps through this list by index, so it has to keep the order of play.
    for (GameObject* s : scenes) level->_steps.push_back(s);
    MakeFan(level, scenes[0]->transform());
    MakeWashScene(level, scenes[1]->transform());
    MakeBodyScene(level, scenes[2]->transform());
}

namespace {
// Registers the builder under its level name during static initialisation, so no other code has to
// call it by hand. The controller passes the same name to UseStepCount.
LevelScenes::Registrar s_scene("FanCleaning", BuildFanCleaningScene);
}

}  // namespace Games::FanCleaning
