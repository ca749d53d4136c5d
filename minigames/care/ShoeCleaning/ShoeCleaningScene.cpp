// A torn sneaker in the upper half of the screen (clear of the buttons), its dirt, foam and glue painted
// on it; the shoe box below it and the five tools in the tray along the bottom, in the order of the tasks.
// The mended shoe waits, invisible, over the torn one.
#include "minigames/care/ShoeCleaning/ShoeCleaningScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/care/ShoeCleaning/ShoeCleaningController.h"

using namespace engine;

namespace Games::ShoeCleaning {

namespace {

using Games::Common::CleaningTool;

// Given to DrawnTexture with a size in scene units for every dirt, foam and glue picture, so the
// layers share one texel density.
constexpr float kTexelsPerUnit = 20;
const Vector3 kShoePos{0, 1.8f, 0};
const Vector2 kShoeSize{7.6f, 4.4f};
// Measured from the shoe's middle. The tear, the glue layer and the seam use it as a local
// position, while the dryer needs the scene position and adds kShoePos: (0, 1.8) + (2.0, -1.25) =
// (2.0, 0.55).
const Vector3 kTear{2.0f, -1.25f, 0};  // on the shoe, where the upper has come off the sole
constexpr float kTrayY = -7.4f;
constexpr float kToolSize = 1.4f;

// Draw order on the torn shoe, back to front: the dirt lies over the sole, the foam covers the
// dirt and the glue comes last.
enum Order { kShoeOrder, kSoleOrder, kTearOrder, kDirtOrder, kFoamOrder, kGlueOrder };
// Ties a brush to the layer it may change: a Painter and a paint layer with the same group belong
// together. No brush built here has kNoPainter, so the dirt layers have no tool that paints on
// them.
enum PaintGroup { kBigFoamGroup = 1, kSmallFoamGroup = 2, kGlueGroup = 3, kNoPainter = 9 };

::PaintableTexture* Layer(const std::string& name, Transform* shoe, const PaintLayerDef& def) {
    // The PaintableTexture sits on the layer's own object; the tools later take their
    // ChangeCounter from it.
    return CreatePaintLayer(name, shoe, def)->gameObject()->AddComponent<::PaintableTexture>();
}

// Compares squared lengths, so no root is needed, and the rim counts as inside. For the first dirt
// spot, a point 0.5 from the middle gives 0.25 <= 0.3025 and is dirty.
bool InDisc(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// A tool in the tray; the finger carries it by its middle.
template <typename T>
T* TrayTool(const std::string& name, float x, Color color, const std::string& label, std::vector<int> steps,
            int pressMask) {
    // T must have the fields set below, which are written directly. The tool has no parent, so its
    // local position is also its scene position and can be compared with _showPos.
    GameObject* go = CreateShapeObject(name, nullptr,
                                       {.position = {x, kTrayY, 0},
                                        .size = {kToolSize, kToolSize},
                                        .color = color,
                                        .label = label,
                                        .layer = "DeselectedItem",
                                        .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    T* tool = go->AddComponent<T>();
    // The tool already stands where _showPos puts it; _hidePos is 3 units straight below, at y
    // -10.4.
    tool->_showPos = {x, kTrayY, 0};
    tool->_hidePos = {x, kTrayY - 3, 0};
    tool->_activeSteps = std::move(steps);
    tool->_checkPoint = go->transform();
    // A bit mask (1 << layer), not the layer's index.
    tool->_layerCheck = pressMask;
    return tool;
}

// Makes a painter as a child of the tool, so it travels with it. It is switched off before the
// Painter is added and stays off here, so a tool lying in the tray paints nothing. The erasers
// leave the colour at its white default.
GameObject* Brush(Component* tool, float radius, int group, BlendMode blend, Color color = Color::white()) {
    GameObject* go = GameObject::Create("Brush", tool->transform());
    go->SetActive(false);
    auto* p = go->AddComponent<Painter>();
    p->radius = radius;
    p->group = group;
    p->blend = blend;
    p->color = color;
    return go;
}

// The torn shoe with its sole, its tear and the dirt, foam and glue layers on it.
void BuildTornShoe(ShoeCleaningController* level, int pressLayer) {
    SpriteRenderer* torn = CreateShapeObject("TornShoe", nullptr,
                                             {.position = kShoePos,
                                              .size = kShoeSize,
                                              .color = Palette::kBlue,
                                              .order = kShoeOrder,
                                              .cornerRadius = 1.2f,
                                              .collider = ShapeCollider::Box});
    // The tools' _layerCheck and the controller's _layerMask hold only this layer's bit, so the
    // torn shoe has to be on it to be found by them.
    torn->gameObject()->SetLayer(pressLayer);
    level->_tornShoeSR = torn;
    Transform* shoe = torn->transform();
    // Spans y -2.2 to -1.3 on the shoe, so its lower edge meets the shoe's own at 4.4 / 2 = 2.2.
    CreateShapeObject("Sole", shoe,
                      {.position = {0, -1.75f, 0},
                       .size = {7.6f, 0.9f},
                       .color = Palette::kWhite,
                       .order = kSoleOrder,
                       .cornerRadius = 0.4f});
    CreateShapeObject("Tear", shoe,
                      {.position = kTear,
                       .angle = -6,
                       .size = {1.7f, 0.35f},
                       .color = Palette::kCharcoal,
                       .order = kTearOrder,
                       .cornerRadius = 0.1f});

    // Sizes of the two areas to wash. Centred at y 0.35 the upper covers -0.95 to 1.65, and
    // centred at -1.75 the sole covers -2.15 to -1.35, so the areas do not overlap.
    const Vector2 upper{6.4f, 2.6f}, sole{7.2f, 0.8f};
    // Each row is x, y and radius, measured from the middle of the upper's layer. A spot should
    // stay within 3.2 sideways and 1.3 up or down, or the picture's edge cuts it off.
    const float spots[][3] = {
        {-2.2f, 0.4f, 0.55f}, {-0.6f, -0.5f, 0.45f}, {0.9f, 0.6f, 0.6f}, {2.4f, -0.2f, 0.4f}};
    auto bigDirt = DrawnTexture(upper, kTexelsPerUnit, Palette::kDirt, [&](float x, float y) {
        for (const auto& s : spots)
            if (InDisc(x, y, s[0], s[1], s[2])) return true;
        return false;
    });
    // Repeats a mud patch every 1.4 units, mirrored about the middle by fabs. Patches lie where
    // |x| is below 0.4, from 1.2 to 1.8 and from 2.6 to 3.2; at x = 1.5 the remainder is 1.7 - 1.4
    // = 0.3, which is mud, and at x = 1.0 it is 1.2, which is bare.
    auto smallDirt = DrawnTexture(sole, kTexelsPerUnit, Palette::kMud, [](float x, float y) {
        return std::fmod(std::fabs(x) + 0.2f, 1.4f) < 0.6f && std::fabs(y) < 0.3f;
    });
    auto everywhere = [](float, float) { return true; };
    level->_bigDirtTexture =
        Layer("BigDirt", shoe,
              {.position = {0, 0.35f, 0}, .texture = bigDirt, .group = kNoPainter, .order = kDirtOrder});
    // The foam picture is full from the start; the clear tint keeps it unseen until the brush
    // works on it. It shares the place and size of the dirt it has to cover.
    level->_bigFoamTexture =
        Layer("BigFoam", shoe,
              {.position = {0, 0.35f, 0},
               .texture = DrawnTexture(upper, kTexelsPerUnit, Palette::kFoam, everywhere),
               .tint = Color::clear(),
               .group = kBigFoamGroup,
               .order = kFoamOrder});
    level->_smallDirtTexture =
        Layer("SmallDirt", shoe,
              {.position = {0, -1.75f, 0}, .texture = smallDirt, .group = kNoPainter, .order = kDirtOrder});
    level->_smallFoamTexture =
        Layer("SmallFoam", shoe,
              {.position = {0, -1.75f, 0},
               .texture = DrawnTexture(sole, kTexelsPerUnit, Palette::kFoam, everywhere),
               .tint = Color::clear(),
               .group = kSmallFoamGroup,
               .order = kFoamOrder});
    // The layer is not tilted like the tear, so it is made a little larger: turned by 6 degrees
    // the tear takes up about 1.73 by 0.53, which fits into 1.9 by 0.6.
    level->_glueTexture =
        Layer("Glue", shoe,
              {.position = kTear,
               .texture = DrawnTexture({1.9f, 0.6f}, kTexelsPerUnit, Palette::kCheese, everywhere),
               .tint = Color::clear(),
               .group = kGlueGroup,
               .order = kGlueOrder});
}

// The mended shoe over the torn one, invisible and out of reach until it is pressed together and dried.
void BuildMendedShoe(ShoeCleaningController* level, int glueLayer) {
    SpriteRenderer* r = CreateShapeObject("Shoe", nullptr,
                                          {.position = kShoePos,
                                           .size = kShoeSize,
                                           .color = Palette::kIndigo,
                                           .label = "Shoe",
                                           .layer = "DeselectedItem",
                                           .cornerRadius = 1.2f,
                                           .collider = ShapeCollider::Box});
    // Zero alpha only hides the shoe. The collider has to be switched off as well, or the finger
    // could pick up a shoe that cannot be seen.
    r->color.a = 0;
    GameObject* go = r->gameObject();
    go->GetComponent<Collider2D>()->SetEnabled(false);
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    SpriteRenderer* seam = CreateShapeObject("GlueSeam", go->transform(),
                                             {.position = kTear,
                                              .size = {1.9f, 0.5f},
                                              .color = Palette::kCheese,
                                              .layer = "DeselectedItem",
                                              .order = 1,
                                              .collider = ShapeCollider::Box});
    seam->color.a = 0;
    // The seam has a layer of its own, the one in the dryer's _lightLayer, so the light is matched
    // against the seam and not the whole shoe.
    seam->gameObject()->SetLayer(glueLayer);
    seam->GetComponent<Collider2D>()->SetEnabled(false);
    auto* shoe = go->AddComponent<Shoe>();
    shoe->_glueRenerer = seam;
    // Must equal the id given to the ItemBox below, and the 0 in _indexSlots must match that box's
    // only slot.
    shoe->_boxId = "ShoeBox";
    shoe->_indexSlots = {0};
    shoe->_scaleFactor = 0.5f;  // small enough to carry to its box
    level->_shoeItem = shoe;

    // Stands between the shoe and the tray: it reaches from y -5.2 to -2.8, while the shoe ends at
    // -0.4 and the tray begins at -6.45.
    SpriteRenderer* box = CreateShapeObject("ShoeBox", nullptr,
                                            {.position = {-2.6f, -4.0f, 0},
                                             .size = {4.0f, 2.4f},
                                             .color = Palette::kWood,
                                             .label = "Shoe box",
                                             .labelColor = Palette::kCream,
                                             .order = 1,
                                             .collider = ShapeCollider::Box});
    auto* shoeBox = box->gameObject()->AddComponent<Common::ItemBox>();
    shoeBox->id = "ShoeBox";
    // At scale 0.45 the 7.6 by 4.4 shoe measures 3.42 by 1.98 and fits inside the 4.0 by 2.4 box.
    shoeBox->_slots.push_back(Common::SlotData(Vector3::zero(), Vector3::zero(), Vector3::one() * 0.45f, 0));
}

// Needs the level's foam and glue textures, so BuildTornShoe has to run first: the tools call
// ChangeCounter on them right here. Steps 6 and 8, the press and the putting away, have no tool.
void BuildTools(ShoeCleaningController* level, int pressMask, int glueMask) {
    // The tools stand 2 units apart from x -4 to 4. With a width of 1.4 the outer ones end at 4.7,
    // inside the tray's half width of 5.3.
    CreateShapeObject("Tray", nullptr,
                      {.position = {0, kTrayY, 0}, .size = {10.6f, 1.9f}, .color = Palette::kSand});
    auto* brush = TrayTool<CleaningTool>("Brush", -4.0f, Palette::kOrange, "Brush", {1}, pressMask);
    brush->_required = 90;
    brush->_painters = {Brush(brush, 0.8f, kBigFoamGroup, BlendMode::Paint, Palette::kFoam)};
    brush->_changeCounters = {level->_bigFoamTexture->ChangeCounter()};
    level->_brushTool = brush;
    auto* shower = TrayTool<CleaningTool>("Shower", -2.0f, Palette::kTapWater, "Water", {2, 4}, pressMask);
    // _isEreased, the low _required and the Erase brushes belong together; the painting tools have
    // 90 and Paint brushes instead.
    shower->_isEreased = true;
    shower->_required = 10;
    // The shower serves two steps, so it has a brush and a counter for each foam. Both lists keep
    // the order of its steps: the upper for 2, the sole for 4.
    shower->_painters = {Brush(shower, 0.9f, kBigFoamGroup, BlendMode::Erase),
                         Brush(shower, 0.9f, kSmallFoamGroup, BlendMode::Erase)};
    shower->_changeCounters = {level->_bigFoamTexture->ChangeCounter(),
                               level->_smallFoamTexture->ChangeCounter()};
    level->_showerTool = shower;
    auto* toothbrush = TrayTool<CleaningTool>("Toothbrush", 0, Palette::kPink, "Tooth", {3}, pressMask);
    toothbrush->_required = 90;
    toothbrush->_painters = {Brush(toothbrush, 0.5f, kSmallFoamGroup, BlendMode::Paint, Palette::kFoam)};
    toothbrush->_changeCounters = {level->_smallFoamTexture->ChangeCounter()};
    level->_toothbrush = toothbrush;
    auto* glue = TrayTool<CleaningTool>("GlueTube", 2.0f, Palette::kCheese, "Glue", {5}, pressMask);
    glue->_required = 90;
    // The brush is 0.7 across and the glue layer 0.6 high, so a stroke along the middle spans its
    // height.
    glue->_painters = {Brush(glue, 0.35f, kGlueGroup, BlendMode::Paint, Palette::kCheese)};
    glue->_changeCounters = {level->_glueTexture->ChangeCounter()};
    level->_shoeGlue = glue;

    auto* dryer = TrayTool<Dryer>("Dryer", 4.0f, Palette::kSteel, "Dryer", {7}, pressMask);
    // A child of the dryer, hanging 1.3 below its middle, and unseen at first through its zero
    // alpha.
    SpriteRenderer* light = CreateShapeObject("Light", dryer->transform(),
                                              {.position = {0, -1.3f, 0},
                                               .kind = ShapeKind::Ellipse,
                                               .size = {1.6f, 1.0f},
                                               .color = Palette::kStar,
                                               .order = 1});
    light->color.a = 0;
    dryer->_lightSR = light;
    dryer->_lightLayer = glueMask;
    // The dryer has to hang as far above the seam as the light hangs below the dryer: (2.0, 0.55)
    // plus 1.3 gives (2.0, 1.85). Change this 1.3 together with the light's position.
    dryer->_lightPos = kShoePos + kTear + Vector3{0, 1.3f, 0};  // the light right on the seam
    dryer->_moveSpeed = 3.0f;
    dryer->_adaptSfx = AudioSetup::PlaceholderClip("SFX_Dryer_Fit", 0.15, 440.0f);
    auto* hum = dryer->gameObject()->AddComponent<AudioSource>();
    hum->SetClip(AudioSetup::PlaceholderClip("SFX_Dryer_Hum", 1.0, 110.0f));
    // Only set up to loop; nothing here starts the sound.
    hum->loop = true;
    level->_dryerTool = dryer;
}

}  // namespace

// Builds the whole level in code. The controller comes first because each builder writes its
// objects into the controller's fields, and the tools come last because they read the textures
// stored there.
void BuildShoeCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    // The builders of the shoes take the layer's index for SetLayer, while BuildTools and
    // _layerMask take the bit 1 << index; the two are both plain ints, so the compiler will not
    // notice a mix-up.
    const int pressLayer = Layers::Define("ShoePress");
    const int glueLayer = Layers::Define("GlueSeam");
    auto* level = GameObject::Create("ShoeCleaningController")->AddComponent<ShoeCleaningController>();
    level->_maxStep = ShoeCleaningController::kStepCount;
    level->_layerMask = 1 << pressLayer;
    level->_pressSfx = AudioSetup::PlaceholderClip("SFX_Shoe_Press", 0.2, 260.0f);
    BuildTornShoe(level, pressLayer);
    BuildMendedShoe(level, glueLayer);
    BuildTools(level, 1 << pressLayer, 1 << glueLayer);
}

namespace {
// A static object, so its constructor enters the builder under this name while the program starts,
// before any level is asked for.
LevelScenes::Registrar s_scene("ShoeCleaning", BuildShoeCleaningScene);
}  // namespace

}  // namespace Games::ShoeCleaning
