// An open mouth in the upper half of the screen, two rows of yellowed teeth with tartar at the gums, a dish
// for the gel blobs, and a tray of seven tools along the bottom in the order the tasks come.
#include "minigames/care/TeethCleaning/TeethCleaningScene.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "core/EnableByStep.h"
#include "engine/audio/AudioSource.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Physics.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/TeethCleaning/BlueGel.h"
#include "minigames/care/TeethCleaning/Syringe.h"
#include "minigames/care/TeethCleaning/TartarDrop.h"
#include "minigames/care/TeethCleaning/TartarMachine.h"
#include "minigames/care/TeethCleaning/TeethCleaningController.h"

using namespace engine;

namespace Games::TeethCleaning {

namespace {

constexpr float kTexels = 20;
const Vector3 kMouth{0, 2.2f, 0};
const Vector3 kDish{4.0f, -4.6f, 0};
constexpr float kTrayY = -7.4f;
// Must hold both rows. Six teeth at a pitch of 1.15 are 6.9 wide, and the rows reach 0.95 + 0.75 =
// 1.70 from the middle, inside the 1.8 of half the height.
const Vector2 kTeethArea{7.0f, 3.6f};
constexpr float kRowY = 0.95f;  // each row's middle, above and below the mouth's
constexpr float kToothW = 1.05f, kToothGap = 0.1f, kToothH = 1.5f;
constexpr int kTeethPerRow = 6;

// Draw order in the mouth, back to front.
enum Order {
    kLips,
    kInside,
    kTongue,
    kTeeth,
    kYellow,
    kTartar,
    kPieces,
    kWater,
    kBlueGel,
    kBlobs,
    kWhiteGel,
    kGlow
};
// A brush names the groups it works on, and each layer belongs to one. This keeps the scaler off
// the water and lets one syringe paint both blue gel layers.
enum PaintGroup { kTartarGroup = 1, kWaterGroup = 2, kBlueGroup = 3, kWhiteGroup = 4 };

const Color kTartarColor(0.70f, 0.55f, 0.25f, 1);
const Color kBlueGelColor(0.30f, 0.50f, 0.95f, 0.85f);
const Color kWhiteGelColor(0.98f, 0.98f, 1.0f, 0.92f);

// Whether (x, y), around the middle of the teeth, lies on a tooth of the row whose middle is at `rowY`.
bool OnRow(float x, float y, float rowY) {
    if (std::fabs(y - rowY) > kToothH / 2) return false;
    const float pitch = kToothW + kToothGap;
    // Moves the origin to the row's left end, so u runs from 0 to 6.9 across the six teeth.
    float u = x + pitch * kTeethPerRow / 2;
    // The upper bound stops the pattern from repeating: x = 3.6 gives u = 7.05, whose remainder of
    // 0.15 would count as a seventh tooth.
    if (u < 0 || u >= pitch * kTeethPerRow) return false;
    // Each pitch of 1.15 starts and ends with half a gap, which leaves the tooth from 0.05 to
    // 1.10. For x = -2.9, u is 0.55, on the first tooth; for x = 0, u is 3.45, right between the
    // third and the fourth.
    return std::fmod(u, pitch) >= kToothGap / 2 && std::fmod(u, pitch) < kToothGap / 2 + kToothW;
}
bool OnTeeth(float x, float y) {
    return OnRow(x, y, kRowY) || OnRow(x, y, -kRowY);
}

// A paint layer over the teeth with the game's handle on it.
::PaintableTexture* Layer(const std::string& name, Transform* mouth, Vector3 at, Vector2 size, Color color,
                          const std::function<bool(float, float)>& inside, Color tint, int group, int order) {
    // Two classes are called PaintableTexture, one in engine and one in the global namespace. With
    // the using directive the bare name would be ambiguous, so both are written out in full.
    engine::PaintableTexture* layer = CreatePaintLayer(name, mouth,
                                                       {.position = at,
                                                        .texture = DrawnTexture(size, kTexels, color, inside),
                                                        .texelsPerUnit = kTexels,
                                                        .tint = tint,
                                                        .group = group,
                                                        .order = order});
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

SpriteRenderer* Drawn(const std::string& name, Transform* parent, Vector2 size, Color color, int order,
                      const std::function<bool(float, float)>& inside) {
    auto texture = DrawnTexture(size, kTexels, color, inside);
    GameObject* go = GameObject::Create(name, parent);
    auto* r = go->AddComponent<SpriteRenderer>();
    // The centred pivot puts the sprite's middle at the parent's origin, which matches `inside`,
    // whose coordinates are also measured from the middle.
    r->sprite = Sprite::Create(
        texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f}, kTexels);
    r->sortingOrder = order;
    return r;
}

// A tool in the tray, carried above the finger; its tip is its pivot.
template <typename T>
T* TrayTool(const std::string& name, int slot, Color color, const std::string& label, int step,
            int teethMask) {
    // Slots 0 to 6 lie at x = -4.5 to 4.5. A tool is 1.3 wide, so neighbours stand 0.2 apart and
    // the outer ones reach 5.15, just within the tray's half width of 5.3.
    const float x = -4.5f + 1.5f * static_cast<float>(slot);
    return Common::CreateTool<T>(name, nullptr,
                                 {.look = {.position = {x, kTrayY, 0}, .size = {1.3f, 1.3f}, .color = color,
                                           .label = label},
                                  .lift = kToolLift,
                                  .hidePos = {x, kTrayY - 3, 0},
                                  .steps = {step},
                                  .layerCheck = teethMask});
}

// Tartar pieces at the gums, hidden until knocked loose; they fall onto the tongue.
std::vector<TartarDrop*> Pieces(Transform* mouth, int tartarLayer) {
    // Comes to 0.95 + 0.75 - 0.25 = 1.45, the middle of the tartar band that BuildMouth draws from
    // 1.2 to 1.7, so scraping the band also brings the scaler's tip to the pieces.
    const float gum = kRowY + kToothH / 2 - 0.25f;
    // One piece for each of the six tooth columns, alternating between the upper and the lower
    // row. The suction's _requiredAmount has to match their number.
    const Vector2 spots[] = {{-2.9f, gum},  {-0.6f, gum}, {1.7f, gum},
                             {-1.7f, -gum}, {0.6f, -gum}, {2.9f, -gum}};
    std::vector<TartarDrop*> pieces;
    int i = 0;
    for (Vector2 s : spots) {
        SpriteRenderer* r = CreateShapeObject("Tartar" + std::to_string(++i), mouth,
                                              {.position = {s.x, s.y, 0},
                                               .kind = ShapeKind::Ellipse,
                                               .size = {0.5f, 0.38f},
                                               .color = kTartarColor,
                                               .order = kPieces,
                                               .collider = ShapeCollider::Circle});
        // Only the renderer is switched off. The object and its circle collider stay active,
        // because the scaler finds a piece by an overlap query while it is still hidden.
        r->SetEnabled(false);
        r->gameObject()->SetLayer(tartarLayer);
        auto* drop = r->gameObject()->AddComponent<TartarDrop>();
        // In the mouth's space, like the piece itself; x is kept, so the piece falls straight
        // down.
        drop->_dropPos = {s.x, -2.1f, 0};
        drop->_duration = 1.0f;
        pieces.push_back(drop);
    }
    return pieces;
}

// The blue gel's blobs, shown once the gel is on; picked, they go to the dish.
void Blobs(Transform* mouth, int gelLayer) {
    GameObject* group = GameObject::Create("Blobs", mouth);
    // The tweezers' _requiredAmount has to match the number of spots.
    const Vector2 spots[] = {{-2.3f, kRowY}, {0.6f, kRowY}, {2.9f, kRowY}, {-1.1f, -kRowY}, {1.7f, -kRowY}};
    // The blobs hang under the mouth and the dish does not, so the dish's place is converted to
    // the mouth's space: (4.0, -6.8).
    const Vector3 dish = kDish - kMouth;
    std::vector<GameObject*> blobs;
    int i = 0;
    for (Vector2 s : spots) {
        GameObject* go = CreateShapeObject("Blob" + std::to_string(i + 1), group->transform(),
                                           {.position = {s.x, s.y, 0},
                                            .kind = ShapeKind::Ellipse,
                                            .size = {0.5f, 0.5f},
                                            .color = Palette::kDark,
                                            .order = kBlobs})
                             ->gameObject();
        go->SetLayer(gelLayer);
        // The radius is half the blob's size of 0.5, so the collider fits its outline.
        go->AddComponent<SphereCollider>()->radius = 0.25f;
        auto* gel = go->AddComponent<BlueGel>();
        // Spreads the five blobs over the dish: x offsets run from -0.5 to 0.5 in steps of 0.25,
        // and each second blob sits 0.1 higher, so they do not land on one spot.
        gel->_hidePos =
            dish + Vector3{-0.5f + 0.25f * static_cast<float>(i), 0.1f * static_cast<float>(i % 2), 0};
        gel->_hideSpeed = 8.0f;
        gel->_dropSfx = AudioSetup::PlaceholderClip("SFX_Gel_Pick", 0.12, 720.0f);
        // The whole object goes inactive here, not just its renderer as with the tartar, so a blob
        // cannot be found before the gel is on.
        go->SetActive(false);
        blobs.push_back(go);
        ++i;
    }
    // This sits on the group, which stays active; on a blob it would be inactive along with it and
    // could not react to the step. Step 5 is the tweezers' step.
    auto* show = group->AddComponent<EnableByStep>();
    show->_steps = {5};
    show->_onEnabled.AddPersistent(
        [blobs] {
            // The list is captured by value because the local vector is gone by the time the step
            // comes.
            for (GameObject* b : blobs) b->SetActive(true);
        },
        group);
}

// The mouth, its teeth and every layer the tools work on.
struct Mouth {
    ::PaintableTexture *tartar, *water, *whiteGel;
    std::vector<Ref<::PaintableTexture>> blueGels;
    SpriteRenderer *glow, *yellow;
};

Mouth BuildMouth(int teethLayer, int tartarLayer, int gelLayer) {
    Mouth m{};
    Transform* mouth = CreateShapeObject("Mouth", nullptr,
                                         {.position = kMouth,
                                          .kind = ShapeKind::Ellipse,
                                          .size = {9.8f, 6.6f},
                                          .color = Palette::kRed,
                                          .order = kLips})
                           ->transform();
    CreateShapeObject("Inside", mouth,
                      {.kind = ShapeKind::Ellipse,
                       .size = {8.6f, 5.4f},
                       .color = Color(0.35f, 0.12f, 0.15f, 1),
                       .order = kInside});
    CreateShapeObject("Tongue", mouth,
                      {.position = {0, -2.0f, 0},
                       .kind = ShapeKind::Ellipse,
                       .size = {4.6f, 1.2f},
                       .color = Palette::kPink,
                       .order = kTongue});
    SpriteRenderer* teeth = Drawn("Teeth", mouth, kTeethArea, Palette::kWhite, kTeeth, OnTeeth);
    teeth->gameObject()->SetLayer(teethLayer);
    // One box covers the whole area, gaps between the teeth included. With the Teeth layer set
    // above, it is what the tools' layerCheck mask selects.
    teeth->gameObject()->AddComponent<BoxCollider2D>()->SetSize(kTeethArea);
    m.yellow = Drawn("Yellow", mouth, kTeethArea, Color(0.92f, 0.80f, 0.30f, 0.55f), kYellow, OnTeeth);

    // Here this is the teeth's outer edge at 1.70, not the 1.45 line of the same name in Pieces.
    // The mask below keeps |y| > 1.2, the outer third of each tooth.
    const float gum = kRowY + kToothH / 2;
    // The only layer built with a white tint. The water and the gels get a clear one and wait for
    // FillTexture or a brush.
    m.tartar = Layer(
        "TartarLayer", mouth, {}, kTeethArea, kTartarColor,
        [gum](float x, float y) { return OnTeeth(x, y) && std::fabs(y) > gum - 0.5f; }, Color::white(),
        kTartarGroup, kTartar);
    Pieces(mouth, tartarLayer);
    m.water = Layer(
        "WaterLayer", mouth, {}, kTeethArea, Palette::kWater,
        [](float x, float y) {
            // Lays round drops of radius 0.3 (0.09 is its square) in cells 0.8 wide. Adding 10
            // keeps fmod's argument positive over the whole area, since fmod keeps the sign and
            // would shift the cells left of the middle. At x = 0 the remainder of 10 is 0.4, so u
            // is 0, the centre of a drop.
            float u = std::fmod(x + 10.0f, 0.8f) - 0.4f, v = std::fmod(y + 10.0f, 0.8f) - 0.4f;
            return OnTeeth(x, y) && u * u + v * v < 0.09f;
        },
        Color::clear(), kWaterGroup, kWater);
    // Each row gets a layer centred on itself, so its mask tests against a row middle of 0 and not
    // kRowY. The upper row comes first in blueGels.
    for (float row : {kRowY, -kRowY})
        m.blueGels.emplace_back(Layer(
            row > 0 ? "BlueGelTop" : "BlueGelBottom", mouth, {0, row, 0}, {kTeethArea.x, kToothH + 0.1f},
            kBlueGelColor, [](float x, float y) { return OnRow(x, y, 0); }, Color::clear(), kBlueGroup,
            kBlueGel));
    Blobs(mouth, gelLayer);
    m.whiteGel = Layer("WhiteGelLayer", mouth, {}, kTeethArea, kWhiteGelColor, OnTeeth, Color::clear(),
                       kWhiteGroup, kWhiteGel);
    m.glow = CreateShapeObject("UVLight", mouth,
                               {.kind = ShapeKind::Ellipse,
                                .size = {8.2f, 4.8f},
                                .color = Color(0.60f, 0.40f, 1.0f, 0.55f),
                                .order = kGlow});
    // The controller fades the glow up from whatever alpha it has; left at 0.55 it would show from
    // the start.
    m.glow->color.a = 0;
    return m;
}

// The tray of seven tools, left to right in the order of the tasks, handed to the controller.
void BuildTray(TeethCleaningController* level, const Mouth& m, int teethMask, int tartarMask, int gelMask) {
    CreateShapeObject(
        "Tray", nullptr,
        {.position = {0, kTrayY, 0}, .size = {10.6f, 1.8f}, .color = Palette::kWood, .order = -1});
    // The scaler works in two ways at once: the overlap circle knocks pieces loose, and the brush
    // erases the layer whose counter measures the step.
    auto* scaler = TrayTool<TartarMachine>("Scaler", 0, Palette::kGrey, "Scaler", 1, teethMask);
    scaler->_tartarLayer = tartarMask;
    scaler->_brokenSize = 0.5f;
    // _isEreased, the blend mode and _required belong together: the two erasing tools set the flag
    // and ask for 10, while the two painting tools leave the flag alone and ask for 90. Change one
    // only with the others.
    scaler->_isEreased = true;
    scaler->_required = 10;
    scaler->_painters = {
        engine::CreateBrush(scaler, {.radius = 0.45f, .groups = {kTartarGroup}, .blend = BlendMode::Erase})};
    scaler->_changeCounters = {m.tartar->ChangeCounter()};

    auto* suction = TrayTool<TartarDropMachine>("Suction", 1, Palette::kTeal, "Suck", 2, teethMask);
    // The tool's pivot is its tip, so its own transform serves as the nozzle.
    suction->_suckPoint = suction->transform();
    suction->_tartarLayer = tartarMask;
    suction->_suckSize = 0.8f;
    // Equals the number of spots in Pieces; with fewer pieces than this the step could not be
    // finished.
    suction->_requiredAmount = 6;

    auto* blower = TrayTool<Common::CleaningTool>("WaterBlower", 2, Palette::kBlue, "Blow", 3, teethMask);
    blower->_isEreased = true;
    blower->_required = 10;
    blower->_painters = {
        engine::CreateBrush(blower, {.radius = 0.8f, .groups = {kWaterGroup}, .blend = BlendMode::Erase})};
    blower->_changeCounters = {m.water->ChangeCounter()};

    auto* blue = TrayTool<Common::CleaningTool>("BlueGelSyringe", 3, Palette::kIndigo, "Blue", 4, teethMask);
    blue->gameObject()->AddComponent<Syringe>();
    blue->_required = 90;
    blue->_painters = {engine::CreateBrush(
        blue, {.radius = 0.5f, .groups = {kBlueGroup}, .blend = BlendMode::Paint, .color = kBlueGelColor})};
    // Both rows are painted by the one brush, so both counters are handed over.
    for (const auto& gel : m.blueGels) blue->_changeCounters.emplace_back(gel->ChangeCounter());

    auto* tweezers = TrayTool<Tweezers>("Tweezers", 4, Palette::kOrange, "Tweez", 5, teethMask);
    tweezers->_targetLayer = gelMask;
    // Equals the number of spots in Blobs.
    tweezers->_requiredAmount = 5;

    auto* white =
        TrayTool<Common::CleaningTool>("WhiteGelSyringe", 5, Palette::kWhite, "White", 6, teethMask);
    white->gameObject()->AddComponent<Syringe>();
    white->_required = 90;
    white->_painters = {engine::CreateBrush(
        white,
        {.radius = 0.5f, .groups = {kWhiteGroup}, .blend = BlendMode::Paint, .color = kWhiteGelColor})};
    white->_changeCounters = {m.whiteGel->ChangeCounter()};

    auto* uv = TrayTool<UVMachine>("UVLamp", 6, Palette::kPurple, "UV", 7, teethMask);
    // The tool has no parent, so this is a world position: (0, 0.3), which is 0.2 below the lower
    // row's edge.
    uv->_lightPos = kMouth + Vector3{0, -kRowY - kToothH / 2 - 0.2f, 0};
    uv->_moveSpeed = 3.0f;
    uv->_adaptSfx = AudioSetup::PlaceholderClip("SFX_UV_Lock", 0.15, 520.0f);
    auto* hum = uv->gameObject()->AddComponent<AudioSource>();
    hum->SetClip(AudioSetup::PlaceholderClip("SFX_UV_Hum", 0.5, 180.0f));
    hum->loop = true;

    // All references have to be set before the controller's Start, which logs each missing tool
    // and subscribes to those it finds.
    level->_tartarMachine = scaler;
    level->_tartarDropMachine = suction;
    level->_waterBlower = blower;
    level->_blueGelSyringe = blue;
    level->_whiteGelSyringe = white;
    level->_tweezers = tweezers;
    level->_teethUVMachine = uv;
    level->_tartarTexture = m.tartar;
    level->_waterDropTexture = m.water;
    level->_blueGelTextures = m.blueGels;
    level->_whiteGelTexture = m.whiteGel;
    level->_uVLightSR = m.glow;
    level->_yellowTeethSR = m.yellow;
}

}  // namespace

void BuildTeethCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kBackground;
    // These are layer indices, as SetLayer takes them. The tools search by mask, so the indices
    // are turned into single bits when the tray is built.
    const int teethLayer = Layers::Define("Teeth"), tartarLayer = Layers::Define("Tartar"),
              gelLayer = Layers::Define("Gel");
    Mouth mouth = BuildMouth(teethLayer, tartarLayer, gelLayer);
    CreateShapeObject("Dish", nullptr,
                      {.position = kDish,
                       .kind = ShapeKind::Ellipse,
                       .size = {2.0f, 0.9f},
                       .color = Palette::kGrey,
                       .label = "Dish"});
    // The controller comes after the mouth and before the tray, because BuildTray connects all
    // three.
    auto* level = GameObject::Create("TeethCleaning")->AddComponent<TeethCleaningController>();
    level->_maxStep = 7;  // one step per tool; the lamp's is the last
    BuildTray(level, mouth, 1 << teethLayer, 1 << tartarLayer, 1 << gelLayer);
}

namespace {
// Its constructor runs during static initialisation, so the scene is known by name without anyone
// calling into this code.
LevelScenes::Registrar s_scene("TeethCleaning", BuildTeethCleaningScene);
}

}  // namespace Games::TeethCleaning
