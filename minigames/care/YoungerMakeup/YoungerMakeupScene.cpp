// An old face in the middle of the screen with a mole, two forehead wrinkles and dark rings under the eyes,
// a tray of three treatment tools, and the seven make-up tools that fade into the tray after the massage,
// with the powder and blush pots beside it.
#include "minigames/care/YoungerMakeup/YoungerMakeupScene.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "core/HandleHitable.h"
#include "engine/paint/Paint.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/YoungerMakeup/PinkCheek.h"
#include "minigames/care/YoungerMakeup/Wrinkle.h"
#include "minigames/care/YoungerMakeup/YoungerMakeupController.h"

using namespace engine;

namespace Games::YoungerMakeup {

namespace {

// Passed both to the drawing of a layer's texture and to the layer's own scale, so texels and
// world units agree. At 20 a unit, the 0.8 wide mole layer is 16 texels across.
constexpr float kTexels = 20;
// Centre of the face. The features are placed relative to it, so the mole at (1.4, -0.6) ends up
// at (1.4, 1.0) in the world; the back hair and the perfume's spray point add it by hand.
const Vector3 kFace{0, 1.6f, 0};
constexpr float kTrayY = -7.4f;

// Draw order on the face, back to front.
enum Order {
    // The old face lies between the skin and the features, so fading it uncovers young skin while
    // the eyes and mouth stay in view.
    kHairBack,
    kFaceOrder,
    kOldFace,
    kFeatures,
    kDarkSkin,
    kMole,
    kWrinkles,
    kCheeks,
    kCheekGlow,
    kLips,
    kLiner,
    kBrows,
    kHair
};
// Each paint layer carries one of these and each brush lists the ones it works on. Layers can
// therefore overlap: the mole lies partly under the right cheek's layer, yet the laser's brush
// names the mole group alone.
enum PaintGroup { kMoleGroup = 1, kDarkGroup, kCheekGroup, kLipsGroup, kLinerGroup, kBrowGroup, kHairGroup };

// Tests a point against an ellipse centred on the origin, edge included. rx and ry are half axes
// and must not be zero. With the lips' 0.9 and 0.3, (0.9, 0) gives exactly 1 and is inside, while
// (0.9, 0.1) gives about 1.11 and is outside.
bool InEllipse(float x, float y, float rx, float ry) {
    return (x * x) / (rx * rx) + (y * y) / (ry * ry) <= 1;
}

// A paint layer on the face with the game's handle on it; `tint` clear starts it empty.
::PaintableTexture* Layer(const std::string& name, Transform* face, Vector3 at, Vector2 size, Color color,
                          const std::function<bool(float, float)>& inside, Color tint, int group, int order) {
    // Two classes share this name: the engine's, which holds the layer, and the game's global one,
    // which is added to the same object and returned. The qualifiers keep them apart.
    engine::PaintableTexture* layer = CreatePaintLayer(name, face,
                                                       {.position = at,
                                                        .texture = DrawnTexture(size, kTexels, color, inside),
                                                        .texelsPerUnit = kTexels,
                                                        .tint = tint,
                                                        .group = group,
                                                        .order = order});
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// A tool in the tray, carried above the finger; its tip is its pivot. Hidden ones start clear and locked.
template <typename T>
T* TrayTool(const std::string& name, int slot, Color color, const std::string& label, int step, int faceMask,
            bool hidden) {
    // Slot 0 is at -4.5 and slot 6 at 4.5, which with tools 1.3 wide just fits the 10.6 wide tray.
    // The treatments use slots 2 to 4, the same places as the lipstick, mascara and eyebrow
    // pencil.
    const float x = -4.5f + 1.5f * static_cast<float>(slot);
    T* tool = Common::CreateTool<T>(name, nullptr,
                                    {.look = {.position = {x, kTrayY, 0}, .size = {1.3f, 1.3f}, .color = color,
                                              .label = label},
                                     .lift = kToolLift,
                                     .hidePos = {x, kTrayY - 3, 0},
                                     .steps = {step},
                                     .layerCheck = faceMask});
    if (hidden) {
        // Clearing the colour alone would leave an unseen tool that still takes touches over the
        // treatment tool in the same slot, so the collider and the selection are switched off too.
        // Whatever shows the tool later has to undo all three.
        tool->template GetComponent<SpriteRenderer>()->color.a = 0;
        tool->template GetComponent<BoxCollider2D>()->SetEnabled(false);
        tool->template GetComponent<FingerSelectable>()->SetEnabled(false);
    }
    return tool;
}

// A make-up tool painting (or wiping) the given layers in its step.
Common::CleaningTool* MakeupTool(const std::string& name, int slot, Color color, const std::string& label,
                                 int step, int faceMask, float radius, int group, Color paint,
                                 const std::vector<Ref<::PaintableTexture>>& layers, bool wipe = false) {
    auto* tool = TrayTool<Common::CleaningTool>(name, slot, color, label, step, faceMask, true);
    // The flag, the threshold and the brush's blend mode belong together: a wiping tool gets 10
    // with Erase, a painting one 90 with Paint. The laser sets the same wiping combination by
    // itself.
    tool->_isEreased = wipe;
    tool->_required = wipe ? 10.0f : 90.0f;
    tool->_painters = {engine::CreateBrush(tool, {.radius = radius,
                                                  .groups = {group},
                                                  .blend = wipe ? BlendMode::Erase : BlendMode::Paint,
                                                  .color = paint})};
    // One counter for each layer, so a tool that works on both sides of the face, such as the
    // blush brush, follows left and right separately.
    for (const auto& l : layers) tool->_changeCounters.emplace_back(l->ChangeCounter());
    return tool;
}

// Both cheeks' blush layers; each one's glow comes up at the brush's first stroke on it.
std::vector<Ref<::PaintableTexture>> Cheeks(Transform* face) {
    std::vector<Ref<::PaintableTexture>> cheeks;
    // Left comes first, so index 0 of the returned list is the left cheek.
    for (float x : {-1.9f, 1.9f}) {
        // The 0.3 is a squared radius: the blush disc reaches about 0.55 from the centre, just
        // inside the layer's half width of 0.6.
        auto* cheek = Layer(
            x < 0 ? "CheekL" : "CheekR", face, {x, -0.5f, 0}, {1.2f, 1.2f}, Color(0.95f, 0.45f, 0.55f, 0.7f),
            [](float u, float v) { return u * u + v * v <= 0.3f; }, Color::clear(), kCheekGroup, kCheeks);
        cheeks.emplace_back(cheek);
        SpriteRenderer* glow = CreateShapeObject("Glow", cheek->transform(),
                                                 {.kind = ShapeKind::Ellipse,
                                                  .size = {0.5f, 0.3f},
                                                  .color = Color(1, 0.85f, 0.9f, 1),
                                                  .order = kCheekGlow,
                                                  .collider = ShapeCollider::Box});
        glow->transform()->SetLocalPosition({0.15f, 0.2f, 0});
        // Only the alpha is cleared; the object stays active with its collider, ready for
        // PinkCheek to bring it up.
        glow->color.a = 0;
        auto* pink = glow->gameObject()->AddComponent<PinkCheek>();
        // The brush's hit is taken on the cheek but handled by the glow's component, so each cheek
        // lights its own glow and not the other's.
        cheek->gameObject()->AddComponent<HandleHitable>()->onHited.AddPersistent(pink,
                                                                                  &PinkCheek::OnBrushed);
    }
    return cheeks;
}

// Carries what Face makes to the tools and the controller. The raw pointers are used just while
// the scene is being built; the controller then keeps its own references.
struct FaceParts {
    Transform* face;
    SpriteRenderer* oldFace;
    ::PaintableTexture *mole, *dark, *lips, *hair;
    std::vector<Ref<::PaintableTexture>> cheeks, liners, brows;
};

// The face, its features, the old look over it and every layer the tools work on.
FaceParts Face(int faceLayer, int wrinkleLayer) {
    // The braces set every pointer to null until its part is made.
    FaceParts f{};
    // Has no parent, unlike the other parts of the head, so its position is a world one built from
    // kFace.
    CreateShapeObject("HairBack", nullptr,
                      {.position = kFace + Vector3{0, 3.5f, 0},
                       .kind = ShapeKind::Ellipse,
                       .size = {7.2f, 3.6f},
                       .color = Palette::kGrey,
                       .order = kHairBack});
    SpriteRenderer* skin = CreateShapeObject("Face", nullptr,
                                             {.position = kFace,
                                              .kind = ShapeKind::Ellipse,
                                              .size = {6.2f, 7.8f},
                                              .color = Palette::kSkin,
                                              .order = kFaceOrder});
    skin->gameObject()->SetLayer(faceLayer);
    // The area that counts as touching the face, smaller than the drawn oval in both directions.
    // In the world it runs from y -1.7 to 4.9, so a tool tip at y -3 is off the face.
    skin->gameObject()->AddComponent<BoxCollider2D>()->SetSize({5.0f, 6.6f});
    f.face = skin->transform();
    // Exactly the skin's size and, with no offset, at its centre, so none of the young skin shows
    // until this fades.
    f.oldFace = CreateShapeObject("OldFace", f.face,
                                  {.kind = ShapeKind::Ellipse,
                                   .size = {6.2f, 7.8f},
                                   .color = Color(0.80f, 0.70f, 0.64f, 1),
                                   .order = kOldFace});
    for (float x : {-1.3f, 1.3f}) {
        CreateShapeObject("Eye", f.face,
                          {.position = {x, 1.0f, 0},
                           .kind = ShapeKind::Ellipse,
                           .size = {1.1f, 0.5f},
                           .color = Palette::kWhite,
                           .order = kFeatures});
        // The pupil's order equals kDarkSkin, which does no harm as the two never overlap: pupils
        // span y 0.825 to 1.175 and the rings 0.25 to 0.65.
        CreateShapeObject("Pupil", f.face,
                          {.position = {x, 1.0f, 0},
                           .kind = ShapeKind::Ellipse,
                           .size = {0.35f, 0.35f},
                           .color = Palette::kDark,
                           .order = kFeatures + 1});
    }
    CreateShapeObject("Mouth", f.face,
                      {.position = {0, -2.0f, 0},
                       .kind = ShapeKind::Ellipse,
                       .size = {1.8f, 0.6f},
                       .color = Color(0.80f, 0.55f, 0.52f, 1),
                       .order = kFeatures});

    // Starts with a white tint, so the whole mole shows and the laser has something to erase. The
    // disc is 0.5 across in a 0.8 layer, leaving a clear margin around it.
    f.mole = Layer(
        "Mole", f.face, {1.4f, -0.6f, 0}, {0.8f, 0.8f}, Palette::kBrown,
        [](float x, float y) { return x * x + y * y <= 0.25f * 0.25f; }, Color::white(), kMoleGroup, kMole);
    // One layer holds both rings: taking the absolute x folds the left half onto the right. At x
    // -1.3 the folded offset is 0 and the point is inside; at x 0 it is -1.3, far outside the 0.6
    // half width.
    f.dark = Layer(
        "DarkSkin", f.face, {0, 0.45f, 0}, {4.0f, 0.8f}, Color(0.50f, 0.36f, 0.38f, 0.75f),
        [](float x, float y) { return InEllipse(std::fabs(x) - 1.3f, y, 0.6f, 0.2f); }, Color::white(),
        kDarkGroup, kDarkSkin);
    int i = 0;
    for (float y : {2.8f, 3.3f}) {
        SpriteRenderer* line = CreateShapeObject("Wrinkle" + std::to_string(++i), f.face,
                                                 {.position = {0, y, 0},
                                                  .size = {2.4f, 0.1f},
                                                  .color = Color(0.45f, 0.32f, 0.28f, 1),
                                                  .order = kWrinkles,
                                                  .cornerRadius = 0.04f});
        // A layer of their own lets the syringe look for wrinkles with a separate mask, without
        // finding the face behind them.
        line->gameObject()->SetLayer(wrinkleLayer);
        // Four times as tall as the drawn line, to be easier to reach with the needle. The two
        // areas cover y 2.6 to 3.0 and 3.1 to 3.5, so a gap of 0.1 still separates them.
        line->gameObject()->AddComponent<BoxCollider2D>()->SetSize({2.4f, 0.4f});
        line->gameObject()->AddComponent<Wrinkle>();
    }
    f.cheeks = Cheeks(f.face);
    // The same half axes and centre as the mouth drawn below, so a full coat covers it exactly.
    f.lips = Layer(
        "Lips", f.face, {0, -2.0f, 0}, {2.0f, 0.8f}, Color(0.85f, 0.15f, 0.30f, 1),
        [](float x, float y) { return InEllipse(x, y, 0.9f, 0.3f); }, Color::clear(), kLipsGroup, kLips);
    for (float x : {-1.3f, 1.3f}) {
        // A plain strip across the whole width, 0.2 tall, that overlaps the top edge of the eye;
        // the horizontal coordinate is not needed.
        f.liners.emplace_back(Layer(
            "Lash", f.face, {x, 1.3f, 0}, {1.3f, 0.3f}, Palette::kDark,
            [](float, float v) { return std::fabs(v) < 0.1f; }, Color::clear(), kLinerGroup, kLiner));
        f.brows.emplace_back(Layer(
            "Brow", f.face, {x, 2.0f, 0}, {1.4f, 0.4f}, Palette::kBrown,
            [](float u, float v) { return InEllipse(u, v, 0.7f, 0.15f); }, Color::clear(), kBrowGroup,
            kBrows));
    }
    // The upper half of an ellipse whose centre is 0.6 below the layer's. Its top, -0.6 + 1.9 =
    // 1.3, meets the layer's upper edge, and the cut at -0.6 keeps the hair from running down over
    // the face.
    f.hair = Layer(
        "Hair", f.face, {0, 3.9f, 0}, {7.0f, 2.6f}, Color(0.95f, 0.75f, 0.30f, 1),
        [](float x, float y) { return y > -0.6f && InEllipse(x, y + 0.6f, 3.5f, 1.9f); }, Color::clear(),
        kHairGroup, kHair);
    return f;
}

// The tray's tools: the three treatments, and the seven make-up tools hidden until the massage is done.
void Tools(YoungerMakeupController* level, const FaceParts& f, int faceMask, int wrinkleMask) {
    // The treatments take steps 1 to 3 in slots 2 to 4. The make-up tools follow with a step of
    // slot + 4, from the pad at 4 to the perfume at 10, which has to stay equal to the
    // controller's _maxStep.
    auto* laser = TrayTool<Common::CleaningTool>("Laser", 2, Palette::kRed, "Laser", 1, faceMask, false);
    laser->_isEreased = true;
    laser->_required = 10;
    laser->_painters = {
        engine::CreateBrush(laser, {.radius = 0.3f, .groups = {kMoleGroup}, .blend = BlendMode::Erase})};
    laser->_changeCounters = {f.mole->ChangeCounter()};

    auto* syringe = TrayTool<Syringe>("Syringe", 3, Palette::kTeal, "Filler", 2, faceMask, false);
    // A child of the syringe, so it travels with the tool, and it is handed over as a transform
    // because the syringe moves it.
    syringe->_tail = CreateShapeObject("Plunger", syringe->transform(),
                                       {.position = {-0.3f, -0.52f, 0},
                                        .size = {0.7f, 0.18f},
                                        .color = Palette::kWhite,
                                        .layer = "DeselectedItem",
                                        .order = 1})
                         ->transform();
    syringe->_wrinkleMask = wrinkleMask;
    // Seconds for one injection. The tests hold the syringe for 2.2 seconds to outlast it, so a
    // longer time needs a longer hold there.
    syringe->_duration = 2.0f;
    syringe->_injectSfx = AudioSetup::PlaceholderClip("SFX_Inject", 0.2, 600.0f);

    auto* massage = TrayTool<Massage>("Massage", 4, Palette::kGreen, "Roll", 3, faceMask, false);

    const Color white = Color::white();
    // The one make-up tool that wipes: it takes the dark rings away instead of laying on colour.
    auto* powder = MakeupTool("PowderPad", 0, Palette::kSkin, "Pad", 4, faceMask, 0.6f, kDarkGroup, white,
                              {f.dark}, true);
    // Repeats the colour that Cheeks draws its textures with; change the two together. The
    // lipstick and the dryer repeat their layers' colours in the same way.
    auto* blush = MakeupTool("BlushBrush", 1, Palette::kPink, "Blush", 5, faceMask, 0.5f, kCheekGroup,
                             Color(0.95f, 0.45f, 0.55f, 0.7f), f.cheeks);
    auto* lipstick = MakeupTool("Lipstick", 2, Palette::kRed, "Lips", 6, faceMask, 0.3f, kLipsGroup,
                                Color(0.85f, 0.15f, 0.30f, 1), {f.lips});
    auto* mascara = MakeupTool("Mascara", 3, Palette::kIndigo, "Lash", 7, faceMask, 0.25f, kLinerGroup,
                               Palette::kDark, f.liners);
    auto* brow = MakeupTool("EyebrowPencil", 4, Palette::kBrown, "Brow", 8, faceMask, 0.25f, kBrowGroup,
                            Palette::kBrown, f.brows);
    auto* dryer = MakeupTool("HairDryer", 5, Palette::kBlue, "Dryer", 9, faceMask, 0.8f, kHairGroup,
                             Color(0.95f, 0.75f, 0.30f, 1), {f.hair});
    // Made without MakeupTool since it has no layer to paint and no counter to fill; touching the
    // face is what sets it off.
    auto* perfume = TrayTool<Common::SprayTool>("Perfume", 6, Palette::kPurple, "Scent", 10, faceMask, true);
    perfume->_targetLayer = faceMask;
    perfume->_sprayPos = kFace + Vector3{2.6f, 1.0f, 0};
    perfume->_spraySfx = AudioSetup::PlaceholderClip("SFX_Perfume", 0.3, 900.0f);

    level->_laser = laser;
    level->_syringe = syringe;
    level->_massage = massage;
    level->_powderPad = powder;
    level->_blushBrush = blush;
    level->_lipstick = lipstick;
    level->_masscara = mascara;
    level->_eyebrowPencil = brow;
    level->_hairDryer = dryer;
    level->_perfume = perfume;
}

}  // namespace

void BuildYoungerMakeupScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kBackground;
    const int faceLayer = Layers::Define("Face"), wrinkleLayer = Layers::Define("Wrinkle");
    // Has to come before Tools, which takes the change counters from the finished layers.
    FaceParts f = Face(faceLayer, wrinkleLayer);

    CreateShapeObject(
        "Tray", nullptr,
        {.position = {0, kTrayY, 0}, .size = {10.6f, 1.8f}, .color = Palette::kWood, .order = -1});
    SpriteRenderer* powderPot = CreateShapeObject("PowderPot", nullptr,
                                                  {.position = {-3.6f, -5.0f, 0},
                                                   .kind = ShapeKind::Ellipse,
                                                   .size = {1.8f, 0.9f},
                                                   .color = Palette::kSkin,
                                                   .label = "Powder"});
    SpriteRenderer* blushPot = CreateShapeObject("BlushPot", nullptr,
                                                 {.position = {3.6f, -5.0f, 0},
                                                  .kind = ShapeKind::Ellipse,
                                                  .size = {1.8f, 0.9f},
                                                  .color = Palette::kPink,
                                                  .label = "Blush"});
    // The pots stay clear during the treatments and are shown along with the make-up tools.
    powderPot->color.a = 0;
    blushPot->color.a = 0;

    // The fields below are filled after the component has been added, so nothing it does while
    // being added can rely on them.
    auto* level = GameObject::Create("YoungerMakeup")->AddComponent<YoungerMakeupController>();
    level->_maxStep = 10;  // three treatments, then seven make-up tools; the perfume's is the last
    // The layers are indices, while the tools compare masks, hence the shifts.
    Tools(level, f, 1 << faceLayer, 1 << wrinkleLayer);
    level->_moleTexture = f.mole;
    level->_darkSkinTexture = f.dark;
    level->_lipsTexture = f.lips;
    level->_hairTexture = f.hair;
    level->_pinkCheekTextures = f.cheeks;
    level->_eyelinerTextures = f.liners;
    level->_eyebrowTextures = f.brows;
    level->_oldFaceSR = f.oldFace;
    level->_powderSR = powderPot;
    level->_blushSR = blushPot;
}

namespace {
// Registers the builder while static objects are being set up, before main runs. Nothing here
// calls the builder directly, so this object file has to be linked in for the level to be found.
LevelScenes::Registrar s_scene("YoungerMakeup", BuildYoungerMakeupScene);
}

}  // namespace Games::YoungerMakeup
