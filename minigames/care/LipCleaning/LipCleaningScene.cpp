// The lower half of a face in the middle of the screen: stubble over the lips, a pimple and a small wound
// beside it, flakes of dry skin on the lips. Six tools lie in the tray along the bottom, in the order of the
// tasks; the vaseline swab and the lip mask sit in two small trays above it.
#include "minigames/care/LipCleaning/LipCleaningScene.h"

#include <functional>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "minigames/care/LipCleaning/LipCleaningController.h"

using namespace engine;

namespace Games::LipCleaning {

namespace {

// Used both to draw the layers and to show them, so each spans its size in units: the lips' 5.0 by
// 2.2 make 100 by 44 texels. Changing it alters sharpness, not size.
constexpr float kTexels = 20;
const Vector3 kFace{0, 1.0f, 0};
const Vector3 kLips{0, 0, 0};  // in the face
const Vector2 kLipSize{5.0f, 2.2f};
const Vector3 kStubble{0, 1.9f, 0};
const Vector2 kStubbleSize{4.4f, 1.1f};
const Vector3 kPimple{3.0f, 2.3f, 0};
const Vector3 kWound{-3.0f, 2.3f, 0};
// Larger than the 1.0 by 0.5 wound drawn in BuildFace, so the ointment reaches past its edges.
const Vector2 kWoundSize{1.4f, 0.8f};
// The bottom tray is 1.8 high and reaches up to -6.5; the small trays are 1.9 high and reach down
// to -6.15, which leaves a gap of 0.35 between them.
constexpr float kTrayY = -7.4f, kBoxY = -5.2f;
constexpr float kToolSize = 1.3f;

// Draw order on the face, back to front.
enum Order {
    kSkin,
    kLipsOrder,
    kLipLook,
    // Leaves room for the two looks, which BuildFace puts at kLipLook and kLipLook + 1. A third
    // look would need this offset raised, or it would share the lipstick's order.
    kPinkOrder = kLipLook + 2,
    kMarks,
    kPimpleOrder,
    kCreamOrder,
    kFlakeMark,
    kFlake,
    kMaskOrder
};
// Each paint layer has a group of its own and each brush names one group. Three layers lie over
// the same lips, so this is what ties a tool to its own layer.
enum PaintGroup { kBeardGroup = 1, kGreenGroup = 2, kWhiteGroup = 3, kYellowGroup = 4, kPinkGroup = 5 };

const Color kLipColor(0.80f, 0.42f, 0.45f, 1);
const Color kStubbleColor(0.30f, 0.22f, 0.18f, 1);
const Color kOintmentColor(0.35f, 0.80f, 0.35f, 0.9f);
const Color kVaselineColor(0.98f, 0.88f, 0.35f, 0.8f);
const Color kLipstickColor(0.95f, 0.35f, 0.60f, 1);

// Takes the full width and height, centred on the origin, and counts the edge as inside: on the
// lips (2.5, 0) gives exactly 1 and passes, while (2.5, 0.1) does not. Neither side of the size
// may be zero.
bool InEllipse(float x, float y, Vector2 size) {
    float dx = x / (size.x / 2), dy = y / (size.y / 2);
    return dx * dx + dy * dy <= 1.0f;
}
bool OnLips(float x, float y) {
    return InEllipse(x, y, kLipSize);
}
bool OnStubble(float x, float y) {
    // Short dark hairs in a pattern over the upper lip.
    int u = static_cast<int>((x + 10) * 5), v = static_cast<int>((y + 10) * 5);
    // The cells are 0.2 units wide, or 4 texels, and alternate like a chessboard: (0, 0) gives 50
    // + 50, even, so a hair; (0.3, 0) gives 51 + 50, odd, so bare skin. Adding 10 keeps the values
    // positive across the layer, since the cast rounds toward zero and would make a double-width
    // cell around it.
    return InEllipse(x, y, kStubbleSize) && (u + v) % 2 == 0;
}

// A paint layer on the face with the game's handle on it; `tint` clear starts it empty.
::PaintableTexture* Layer(const std::string& name, Transform* face, Vector3 at, Vector2 size, Color color,
                          const std::function<bool(float, float)>& inside, Color tint, int group, int order) {
    // Two classes share the name PaintableTexture: the engine's layer made here and the game's
    // component added to it below. With the engine namespace opened, the game's one needs its
    // leading colons.
    engine::PaintableTexture* layer = CreatePaintLayer(name, face,
                                                       {.position = at,
                                                        .texture = DrawnTexture(size, kTexels, color, inside),
                                                        .texelsPerUnit = kTexels,
                                                        .tint = tint,
                                                        .group = group,
                                                        .order = order});
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// A tool, picked by the finger and carried above it; its tip is its pivot.
template <typename T>
T* MakeTool(const std::string& name, Transform* parent, Vector3 at, Color color, const std::string& label,
            std::vector<int> steps, int lipsMask) {
    // The position is measured from the parent: a slot on the screen for the tools without one,
    // the tray's centre for those inside a tray.
    GameObject* go = CreateShapeObject(name, parent,
                                       {.position = at,
                                        .size = {kToolSize, kToolSize},
                                        .color = color,
                                        .label = label,
                                        .layer = "DeselectedItem",
                                        .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>()->_offset = {0, kToolLift};
    T* tool = go->AddComponent<T>();
    // The hidden place is 3 units below the shown one, so a tool in the bottom row goes from -7.4
    // to -10.4.
    tool->_showPos = at;
    tool->_hidePos = at + Vector3{0, -3, 0};
    tool->_activeSteps = std::move(steps);
    // AcneCleaner::IEPeel probes at this point, so what counts is where the tool's centre is, not
    // the finger, from which DragTranslate offsets it.
    tool->_checkPoint = go->transform();
    tool->_layerCheck = lipsMask;
    return tool;
}

// A painting tool: a brush of its group at its tip, judged by one layer's coverage.
void Brush(Common::CleaningTool* tool, ::PaintableTexture* layer, int group, float radius, BlendMode blend,
           Color color, float required) {
    // Derived from the blend, so the tool's mode and its brush cannot disagree. Only the shaver
    // erases; the other brushes paint.
    tool->_isEreased = blend == BlendMode::Erase;
    tool->_required = required;
    tool->_painters = {
        engine::CreateBrush(tool, {.radius = radius, .groups = {group}, .blend = blend, .color = color})};
    // Takes the counter from the layer itself, so the layer has to exist before its tool is built.
    // A missing layer leaves the tool without a counter.
    if (layer) tool->_changeCounters = {layer->ChangeCounter()};
}

// Holds layer numbers, not masks: SetLayer takes them as they are, while the tools' queries need 1
// shifted by them.
struct Layers2D {
    int lips, acne, drySkin;
};

// The pimple: a bump with its pus in it; the pus is drawn upward out of it.
Acne* BuildPimple(Transform* face, int acneLayer) {
    SpriteRenderer* bump = CreateShapeObject("Pimple", face,
                                             {.position = kPimple,
                                              .kind = ShapeKind::Ellipse,
                                              .size = {1.5f, 1.5f},
                                              .color = Color(0.93f, 0.55f, 0.50f, 1),
                                              .label = "Pimple",
                                              .order = kPimpleOrder,
                                              .collider = ShapeCollider::Box});
    // The collider, this layer and the Acne component must all be on the bump itself: the
    // cleaner's query filters by the layer and then asks the object it hit for Acne, and
    // Acne::Start looks for a box collider on its own object.
    bump->gameObject()->SetLayer(acneLayer);
    // Being a child of the bump, the pus is among the renderers that Acne::Start collects and
    // fades out with it.
    SpriteRenderer* pus = CreateShapeObject("Pus", bump->transform(),
                                            {.position = {0, 0.4f, 0},
                                             .kind = ShapeKind::Ellipse,
                                             .size = {0.4f, 0.4f},
                                             .color = Palette::kYellow,
                                             .order = kPimpleOrder + 1});
    auto* acne = bump->gameObject()->AddComponent<Acne>();
    acne->_pus = pus->transform();
    // Local to the bump, like the pus's start at 0.4, so there are 0.9 units to draw. The bump
    // reaches only 0.75 above its centre, so the pus ends up outside it; peeling counts as done
    // once less than 0.1 remains.
    acne->_peeledPos = {0, 1.3f, 0};
    acne->_peelSpeed = 3.0f;
    return acne;
}

// Flakes of dry skin on the lips: the flake over the pale mark it leaves.
std::vector<Ref<DrySkin>> BuildFlakes(Transform* face, int drySkinLayer) {
    // The closest two spots are about 1.04 apart and each collider has a radius of 0.3, so no two
    // flakes overlap and a point can touch only one of them. Keep more than 0.6 between spots when
    // moving them.
    const Vector2 spots[] = {{-1.5f, 0.45f}, {0.3f, 0.6f}, {1.6f, 0.3f}, {-0.6f, -0.5f}, {1.0f, -0.55f}};
    std::vector<Ref<DrySkin>> flakes;
    int i = 0;
    for (Vector2 s : spots) {
        GameObject* go = GameObject::Create("DrySkin" + std::to_string(++i), face);
        go->transform()->SetLocalPosition(kLips + Vector3{s.x, s.y, 0});
        go->SetLayer(drySkinLayer);
        go->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        // Has to be created before the mark: DrySkin::OnDropped takes child 0 as the flake and
        // child 1 as the mark. Which one is drawn on top is set by the order values, not by this
        // sequence.
        CreateShapeObject(
            "Flake", go->transform(),
            {.kind = ShapeKind::Ellipse, .size = {0.5f, 0.34f}, .color = Palette::kLinen, .order = kFlake});
        CreateShapeObject("Mark", go->transform(),
                          {.kind = ShapeKind::Ellipse,
                           .size = {0.6f, 0.42f},
                           .color = Color(0.95f, 0.75f, 0.75f, 1),
                           .order = kFlakeMark});
        flakes.emplace_back(go->AddComponent<DrySkin>());
    }
    return flakes;
}

// The face, the lips and every layer the tools work on, handed to the controller.
void BuildFace(LipCleaningController* c, const Layers2D& layers) {
    Transform* face = CreateShapeObject("Face", nullptr,
                                        {.position = kFace,
                                         .kind = ShapeKind::Ellipse,
                                         .size = {10.4f, 9.0f},
                                         .color = Palette::kSkin,
                                         .order = kSkin,
                                         .pixelsPerUnit = 20})
                          ->transform();
    SpriteRenderer* lips = CreateShapeObject("Lips", face,
                                             {.position = kLips,
                                              .kind = ShapeKind::Ellipse,
                                              .size = kLipSize,
                                              .color = kLipColor,
                                              .order = kLipsOrder,
                                              .collider = ShapeCollider::Box});
    lips->gameObject()->SetLayer(layers.lips);
    // The lips' later looks, hidden until their task is done.
    const std::pair<const char*, Color> looks[] = {{"GlossyLips", Color(0.95f, 0.55f, 0.50f, 1)},
                                                   {"SoftLips", Color(0.98f, 0.62f, 0.62f, 1)}};
    // Counts up with the list, so the later look covers the earlier one, and each look's place in
    // _lipRenderers matches the index the controller passes to FadeLipLook.
    int order = kLipLook;
    for (const auto& [name, color] : looks) {
        SpriteRenderer* look = CreateShapeObject(name, face,
                                                 {.position = kLips,
                                                  .kind = ShapeKind::Ellipse,
                                                  .size = kLipSize,
                                                  .color = color,
                                                  .order = order++});
        // Only the alpha is cleared; FadeLipLook later raises it to 1 and the colour is already in
        // place.
        look->color.a = 0;
        c->_lipRenderers.emplace_back(look);
    }
    // The one layer that starts with a white tint, and so in view, because its tool takes paint
    // away. The ointment, the creams and the lipstick start clear.
    c->_beardTexture = Layer("Stubble", face, kStubble, kStubbleSize, kStubbleColor, OnStubble,
                             Color::white(), kBeardGroup, kMarks);
    c->_injureSR = CreateShapeObject("Wound", face,
                                     {.position = kWound,
                                      .kind = ShapeKind::Ellipse,
                                      .size = {1.0f, 0.5f},
                                      .color = Palette::kRed,
                                      .label = "Cut",
                                      .labelColor = Palette::kWhite,
                                      .order = kMarks});
    c->_greenCreamTexture = Layer(
        "Ointment", face, kWound, kWoundSize, kOintmentColor,
        [](float x, float y) { return InEllipse(x, y, kWoundSize); }, Color::clear(), kGreenGroup,
        kCreamOrder);
    c->_acne = BuildPimple(face, layers.acne);
    c->_pinkLipTexture = Layer("Lipstick", face, kLips, kLipSize, kLipstickColor, OnLips, Color::clear(),
                               kPinkGroup, kPinkOrder);
    c->_whiteCreamTexture = Layer("WhiteCream", face, kLips, kLipSize, Palette::kCream, OnLips,
                                  Color::clear(), kWhiteGroup, kCreamOrder);
    // The cream as it lies once spread: white with a few thicker streaks.
    c->_whiteCream = DrawnTexture(kLipSize, kTexels, Palette::kCream, [](float x, float y) {
        // Rows are 0.25 units high and each third one is left bare: y = 0 gives 40, remainder 1,
        // so cream; y = 0.5 gives 42, remainder 0, so a gap.
        return OnLips(x, y) && static_cast<int>((y + 10) * 4) % 3 != 0;
    });
    c->_yellowCreamTexture = Layer("Vaseline", face, kLips, kLipSize, kVaselineColor, OnLips, Color::clear(),
                                   kYellowGroup, kCreamOrder);
    c->_drySkins = BuildFlakes(face, layers.drySkin);
}

// The sign of x picks the side the tray leaves by: the one at -3 hides at -11, the one at 3 at 11.
Common::Toolbox* Tray(const std::string& name, float x) {
    SpriteRenderer* r = CreateShapeObject(name, nullptr,
                                          {.position = {x, kBoxY, 0},
                                           .size = {2.2f, 1.9f},
                                           .color = Palette::kWood,
                                           .layer = "DeselectedItem",
                                           .order = -5});
    auto* tray = r->gameObject()->AddComponent<Common::Toolbox>();
    // In view from the start: nothing slides them in.
    tray->_showPos = {x, kBoxY, 0};
    tray->_hidePos = {x + (x < 0 ? -8.0f : 8.0f), kBoxY, 0};
    return tray;
}

// The tray of six along the bottom and the two small trays, handed to the controller.
void BuildTools(LipCleaningController* c, const Layers2D& layers) {
    const int lipsMask = 1 << layers.lips;
    CreateShapeObject(
        "ToolTray", nullptr,
        {.position = {0, kTrayY, 0}, .size = {10.6f, 1.8f}, .color = Palette::kWood, .order = -1});
    // Spreads six slots evenly around the middle, from -4.5 for slot 0 to 4.5 for slot 5. Tools
    // 1.3 wide at steps of 1.8 leave gaps of 0.5, and the row fits inside the tray's 10.6.
    auto slot = [](int i) { return Vector3{-4.5f + 1.8f * static_cast<float>(i), kTrayY, 0}; };
    // The number in braces is the step in which the tool works, counted from 1. The bottom row
    // covers steps 1 to 5 and 8; steps 6 and 7 belong to the two small trays.
    auto* shaver =
        MakeTool<Common::CleaningTool>("Shaver", nullptr, slot(0), Palette::kGrey, "Shave", {1}, lipsMask);
    Brush(shaver, c->_beardTexture.get(), kBeardGroup, 0.5f, BlendMode::Erase, Color::white(), 10);
    auto* acne =
        MakeTool<AcneCleaner>("AcneCleaner", nullptr, slot(1), Palette::kTeal, "Pimple", {2}, lipsMask);
    acne->_acneLayer = 1 << layers.acne;
    acne->_peelSfx = AudioSetup::PlaceholderClip("SFX_Acne_Peel", 0.2, 600.0f);
    auto* ointment =
        MakeTool<Common::CleaningTool>("Ointment", nullptr, slot(2), Palette::kGreen, "Cream", {3}, lipsMask);
    Brush(ointment, c->_greenCreamTexture.get(), kGreenGroup, 0.45f, BlendMode::Paint, kOintmentColor, 90);
    auto* swab =
        MakeTool<CottonSwab>("CottonSwab", nullptr, slot(3), Palette::kWhite, "White", {4}, lipsMask);
    Brush(swab, c->_whiteCreamTexture.get(), kWhiteGroup, 0.6f, BlendMode::Paint, Palette::kCream, 90);
    // Uses the controller's constant because OnDrySkinDropped compares the current step with it;
    // with a different number here, plucked flakes would not complete the step.
    auto* tweezer = MakeTool<Tweezer>("Tweezer", nullptr, slot(4), Palette::kOrange, "Tweez",
                                      {LipCleaningController::kDrySkinStep}, lipsMask);
    tweezer->_drySkinLayer = 1 << layers.drySkin;
    tweezer->_peelSfx = AudioSetup::PlaceholderClip("SFX_DrySkin_Pluck", 0.12, 760.0f);
    // The tips wiggle when they catch a flake.
    tweezer->_rotator = CreateShapeObject("Tips", tweezer->transform(),
                                          {.position = {0, 0.45f, 0},
                                           .size = {0.25f, 0.6f},
                                           .color = Palette::kDark,
                                           .layer = "DeselectedItem",
                                           .order = 1})
                            ->transform();
    auto* lipstick =
        MakeTool<Common::CleaningTool>("Lipstick", nullptr, slot(5), kLipstickColor, "Lipstk", {8}, lipsMask);
    Brush(lipstick, c->_pinkLipTexture.get(), kPinkGroup, 0.6f, BlendMode::Paint, kLipstickColor, 90);

    // Made before its tool, which becomes its child and so leaves the screen with it when the
    // controller hides the toolbox at the end.
    c->_vaselineToolbox = Tray("VaselineTray", -3.0f);
    auto* vaseline = MakeTool<Common::CleaningTool>("Vaseline", c->_vaselineToolbox->transform(), {},
                                                    Palette::kYellow, "Vasel", {6}, lipsMask);
    Brush(vaseline, c->_yellowCreamTexture.get(), kYellowGroup, 0.6f, BlendMode::Paint, kVaselineColor, 90);
    c->_lipMaskToolbox = Tray("LipMaskTray", 3.0f);
    auto* mask = MakeTool<LipMask>("LipMask", c->_lipMaskToolbox->transform(), {}, Palette::kPurple, "Mask",
                                   {7}, lipsMask);
    mask->_holdSfx = AudioSetup::PlaceholderClip("SFX_LipMask_Lay", 0.2, 420.0f);
    // The mask the tool lays, and the spare it shows on later grabs.
    for (const char* name : {"Mask", "SpareMask"}) {
        // At 4.75 by 1.98 the mask stays just inside the 5.0 by 2.2 lips, and its order puts it
        // above everything else on the face.
        SpriteRenderer* item = CreateShapeObject(name, mask->transform(),
                                                 {.kind = ShapeKind::Ellipse,
                                                  .size = {kLipSize.x * 0.95f, kLipSize.y * 0.9f},
                                                  .color = Color(0.85f, 0.75f, 0.95f, 0.85f),
                                                  .order = kMaskOrder});
        // Both start inactive and are handed over in this order, so the list holds the mask first
        // and the spare second.
        item->gameObject()->SetActive(false);
        mask->_items.emplace_back(item->transform());
    }

    // These eight tools and the pimple from BuildFace are the nine references the controller
    // checks in its Start.
    c->_shaverTool = shaver;
    c->_acneCleaner = acne;
    c->_ointmentTool = ointment;
    c->_cottonSwab = swab;
    c->_tweezer = tweezer;
    c->_lipstick = lipstick;
    c->_vaselineCottonSwab = vaseline;
    c->_lipMaskTool = mask;
}

}  // namespace

void BuildLipCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kBackground;
    const Layers2D layers{Layers::Define("Lips"), Layers::Define("Acne"), Layers::Define("DrySkin")};
    auto* level = GameObject::Create("LipCleaning")->AddComponent<LipCleaningController>();
    level->_maxStep = LipCleaningController::kStepCount;  // the lipstick's step: its completion wins
    // The face comes first because BuildTools reads the paint layers back from the controller; the
    // other way round each brush tool would get a null layer and no counter.
    BuildFace(level, layers);
    BuildTools(level, layers);
}

namespace {
// A static object, so its constructor registers the builder under this name during start-up,
// without a call from elsewhere.
LevelScenes::Registrar s_scene("LipCleaning", BuildLipCleaningScene);
}

}  // namespace Games::LipCleaning
