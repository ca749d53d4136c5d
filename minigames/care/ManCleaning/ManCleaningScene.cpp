// A man's head in the upper half: long hair over a messy cut, dirt on the hair and the face, a beard and
// acne on the cheeks; the layers the tools paint (water, shampoo, shaving foam, face foam, the mask cream,
// the dried and the combed hair) start clear. Ten tools lie in two rows along the bottom, in the order
// they are first used.
#include "minigames/care/ManCleaning/ManCleaningScene.h"

#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/ManCleaning/ManCleaningController.h"

using namespace engine;

namespace Games::ManCleaning {

namespace {

// Sprites and paint layers built in this file share this scale, so a 5.4 by 6.8 face layer is 108
// by 136 texels. The test's path helper divides texture sizes by a literal 20 and has to change
// along with it.
constexpr float kTexelsPerUnit = 20;
const Vector3 kFace{0, 0.8f, 0};
const Vector2 kFaceSize{5.4f, 6.8f};

// Draw order on the head, back to front.
enum Order {
    // Values count up from 0, so inserting an entry shifts all that follow. The pupils use
    // kFeatureOrder + 1, which equals kFaceDirtOrder.
    kFaceOrder,
    kFeatureOrder,
    kFaceDirtOrder,
    kBeardOrder,
    kAcneOrder,
    kBeardFoamOrder,
    kFaceFoamOrder,
    kFaceWaterOrder,
    kCreamOrder,
    kLongHairOrder,
    kSecondHairOrder,
    kThirdHairOrder,
    kFinalHairOrder,
    kHairDirtOrder,
    kHairFoamOrder,
    kHairWaterOrder,
};

// Painters paint only the layers of their own group.
enum Group {
    // Numbering starts at 1, which leaves 0 for a layer that no brush here works on.
    kWaterHair = 1,
    kFoamHair,
    kDirtHair,
    kLongHair,
    kFoamBeard,
    kBeard,
    kFoamFace,
    kDirtFace,
    kWaterFace,
    kCream,
    kThirdHair,
    kFinalHair,
};

// Scales the offset by the radii, so the edge lies at exactly 1 and counts as inside: with cx 0
// and rx 0.4, the point x = 0.4 on the axis is in. Both radii must be non-zero.
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// The shapes of the layers, in each texture's own units around its middle.
bool HairCap(float x, float y) {
    // The ellipse tops out at -0.5 + 2.3 = 1.8, exactly half the 3.6 height of the cap textures.
    // The cut at -1 gives a flat lower edge, which lies at 3.5 - 1 = 2.5 on the head, above the
    // eyes at 1.6.
    return InEllipse(x, y, 0, -0.5f, 3.0f, 2.3f) && y > -1.0f;
}
bool LongHair(float x, float y) {
    // Wider than the cap (3.7 against 3.0 to each side) and, placed at 2.8 on the head, reaching
    // down to 1.9 where the cap stops at 2.5, so long hair shows around the cut.
    return InEllipse(x, y, 0, -0.3f, 3.7f, 2.9f) && y > -0.9f;
}
bool Face(float x, float y) {
    // The 0.1 taken off each radius leaves a clear rim of two texels inside the texture's border.
    return InEllipse(x, y, 0, 0, kFaceSize.x / 2 - 0.1f, kFaceSize.y / 2 - 0.1f);
}
bool Beard(float x, float y) {
    // The beard's ellipse alone would reach down to -3.8, past the texture's edge at -3.4; the
    // test against Face trims it to the chin.
    return InEllipse(x, y, 0, -2.2f, 2.4f, 1.6f) && Face(x, y);
}
bool FaceDirt(float x, float y) {
    // The face layers sit at the head's origin, so these spots are also positions on the head.
    const Vector2 spots[] = {{-1.6f, -0.4f}, {1.5f, 1.8f}, {0.8f, -1.0f}, {-0.6f, 2.2f}, {1.9f, -0.6f}};
    for (const Vector2& s : spots)
        if (InEllipse(x, y, s.x, s.y, 0.4f, 0.35f)) return true;
    return false;
}
bool HairDirt(float x, float y) {
    // Each spot lies wholly inside HairCap, whose frame these coordinates share, so no dirt floats
    // beside the hair.
    const Vector2 spots[] = {{-1.8f, 0.2f}, {-0.4f, 0.9f}, {1.0f, 0.4f}, {2.0f, -0.3f}, {0.2f, -0.4f}};
    for (const Vector2& s : spots)
        if (InEllipse(x, y, s.x, s.y, 0.35f, 0.3f)) return true;
    return false;
}
bool Cheek(float x, float y) {
    return InEllipse(x, y, 0, 0, 0.9f, 0.7f);
}

// A paint layer on the head, full (or clear) at load, with the game's handle on it.
::PaintableTexture* Layer(const std::string& name, Transform* head, Vector3 at, Vector2 size, Color color,
                          bool (*inside)(float, float), int group, int order, bool clear) {
    // The art is drawn in full whether or not the layer starts clear; only the tint differs. That
    // is why a clear layer's base texture can still serve as the picture of its finished state.
    auto art = DrawnTexture(size, kTexelsPerUnit, color, inside);
    engine::PaintableTexture* layer = CreatePaintLayer(name, head,
                                                       {.position = at,
                                                        .texture = art,
                                                        .tint = clear ? Color::clear() : Color::white(),
                                                        .group = group,
                                                        .order = order});
    // Two classes share this name: the engine's layer made above, and the global one added here to
    // the same object, which the controller's fields and the tests hold.
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// Everything the builders make and the controller is handed at the end.
struct Pieces {
    // Filled in stages: the level before any builder runs, the head by BuildFace, the foam art by
    // BuildHairLayers. Later builders read these without checking, so their order in
    // BuildManCleaningScene matters.
    ManCleaningController* level = nullptr;
    Transform* head = nullptr;
    std::shared_ptr<Texture2D> hairFoamArt;
};

// The face with its eyes (shut, white, pupil per eye), nose and mouth, on the head layer a tool used out
// of its step must not touch.
void BuildFace(Pieces& p, int headLayer) {
    SpriteRenderer* face = CreateShapeObject("Face", nullptr,
                                             {.position = kFace,
                                              .kind = ShapeKind::Ellipse,
                                              .size = kFaceSize,
                                              .color = Palette::kSkin,
                                              .order = kFaceOrder});
    face->gameObject()->SetLayer(headLayer);
    // Covers the hair as well as the face: 8.6 high and shifted up by 1, it runs from -3.3 to 5.3
    // on the head, and 5.3 is also the top of the hair cap (3.5 + 1.8).
    face->gameObject()->AddComponent<BoxCollider2D>()->SetSize({5.4f, 8.6f});
    face->gameObject()->GetComponent<BoxCollider2D>()->SetOffset({0, 1.0f});
    p.head = face->transform();
    for (float x : {-1.2f, 1.2f}) {
        // The order within this array is a contract: each eye adds three renderers, shut lid
        // first, so indices 0 and 3 of the list are the shut lids. The tests tell lids from open
        // eyes by index modulo 3.
        const ShapeDef looks[] = {
            {.position = {x, 1.6f, 0},
             .kind = ShapeKind::Ellipse,
             .size = {1.1f, 0.25f},
             .color = Palette::kDark,
             .order = kFeatureOrder},
            {.position = {x, 1.6f, 0},
             .kind = ShapeKind::Ellipse,
             .size = {1.1f, 0.6f},
             .color = Palette::kWhite,
             .order = kFeatureOrder},
            {.position = {x, 1.6f, 0},
             .kind = ShapeKind::Ellipse,
             .size = {0.4f, 0.4f},
             .color = Palette::kDark,
             .order = kFeatureOrder + 1},
        };
        for (const ShapeDef& d : looks)
            p.level->_eyeRenderers.emplace_back(CreateShapeObject("Eye", p.head, d));
        // Counting back three from the end finds the lid just added, index 0 after the first eye
        // and 3 after the second. Switching it off makes the man start with open eyes.
        p.level->_eyeRenderers[p.level->_eyeRenderers.size() - 3]->SetEnabled(false);
    }
    CreateShapeObject("Nose", p.head,
                      {.position = {0, 0.5f, 0},
                       .kind = ShapeKind::Ellipse,
                       .size = {0.6f, 0.9f},
                       .color = Palette::kPink,
                       .order = kFeatureOrder});
    // Shares the acne's order, which puts the mouth over the beard but under the shaving foam.
    CreateShapeObject("Mouth", p.head,
                      {.position = {0, -1.1f, 0},
                       .kind = ShapeKind::Ellipse,
                       .size = {1.5f, 0.4f},
                       .color = Palette::kRed,
                       .order = kAcneOrder});
}

void BuildFaceLayers(Pieces& p) {
    ManCleaningController* l = p.level;
    Transform* h = p.head;
    // Layers placed at {} with the face's size coincide texel for texel, so one path over the face
    // suits them all. The beard and its foam also share a shape, so the foam covers just the
    // beard.
    l->_dirtFaceTexture =
        Layer("FaceDirt", h, {}, kFaceSize, Palette::kDirt, FaceDirt, kDirtFace, kFaceDirtOrder, false);
    l->_beardTexture =
        Layer("Beard", h, {}, kFaceSize, Palette::kShadowBrown, Beard, kBeard, kBeardOrder, false);
    l->_foamBeardTexture =
        Layer("BeardFoam", h, {}, kFaceSize, Palette::kFoam, Beard, kFoamBeard, kBeardFoamOrder, true);
    l->_foamFaceTexture =
        Layer("FaceFoam", h, {}, kFaceSize, Palette::kFoam, Face, kFoamFace, kFaceFoamOrder, true);
    l->_waterFaceTexture =
        Layer("FaceWater", h, {}, kFaceSize, Palette::kWater, Face, kWaterFace, kFaceWaterOrder, true);
    const Color cream{0.55f, 0.85f, 0.55f, 0.95f};
    // Two separate layers in one group: a single brush paints both cheeks, while each keeps its
    // own counter.
    l->_leftCreamTexture =
        Layer("CreamL", h, {-1.5f, -0.3f, 0}, {2.0f, 1.6f}, cream, Cheek, kCream, kCreamOrder, true);
    l->_rightCreamTexture =
        Layer("CreamR", h, {1.5f, -0.3f, 0}, {2.0f, 1.6f}, cream, Cheek, kCream, kCreamOrder, true);
    // The acne: red spots on both cheeks, faded away with the mask.
    auto acne = DrawnTexture({4.4f, 1.4f}, kTexelsPerUnit, Palette::kTomato, [](float x, float y) {
        const Vector2 spots[] = {{-1.8f, 0.2f}, {-1.3f, -0.3f}, {-1.0f, 0.3f},
                                 {1.1f, 0.2f},  {1.5f, -0.3f},  {1.9f, 0.3f}};
        for (const Vector2& s : spots)
            if (InEllipse(x, y, s.x, s.y, 0.17f, 0.17f)) return true;
        return false;
    });
    GameObject* acneGo = GameObject::Create("Acne", h);
    acneGo->transform()->SetLocalPosition({0, -0.3f, 0});
    auto* acneRenderer = acneGo->AddComponent<SpriteRenderer>();
    acneRenderer->sprite = Sprite::Create(
        acne, Rect(0, 0, static_cast<float>(acne->width()), static_cast<float>(acne->height())), {0.5f, 0.5f},
        kTexelsPerUnit);
    acneRenderer->sortingOrder = kAcneOrder;
    l->_acneRenderer = acneRenderer;
}

void BuildHairLayers(Pieces& p) {
    ManCleaningController* l = p.level;
    Transform* h = p.head;
    // Shared by all the hair layers but the long hair, so wet, foamed, dried and combed hair line
    // up exactly.
    const Vector3 cap{0, 3.5f, 0};
    const Vector2 capSize{6.2f, 3.6f};
    l->_dirHairTexture = Layer("LongHair", h, {0, 2.8f, 0}, {7.6f, 5.8f}, Palette::kShadowBrown, LongHair,
                               kLongHair, kLongHairOrder, false);
    // Group 0 matches none of the brushes, so no tool paints or erases the messy cut.
    l->_secondHairTexture =
        Layer("MessyHair", h, cap, capSize, Palette::kDirt, HairCap, 0, kSecondHairOrder, false);
    l->_thirdHairTexture =
        Layer("DriedHair", h, cap, capSize, Palette::kWood, HairCap, kThirdHair, kThirdHairOrder, true);
    l->_finalHairTexture =
        Layer("CombedHair", h, cap, capSize, Palette::kCharcoal, HairCap, kFinalHair, kFinalHairOrder, true);
    l->_dirtHairTexture =
        Layer("HairDirt", h, cap, capSize, Palette::kMoss, HairDirt, kDirtHair, kHairDirtOrder, false);
    l->_foamHairTexture =
        Layer("HairFoam", h, cap, capSize, Palette::kFoam, HairCap, kFoamHair, kHairFoamOrder, true);
    l->_waterHairTexture =
        Layer("HairWater", h, cap, capSize, Palette::kWater, HairCap, kWaterHair, kHairWaterOrder, true);
    // Kept for SetUpShower, which measures rinsing against the full foam, so this has to run
    // before BuildTools.
    p.hairFoamArt = l->_foamHairTexture->Paintable()->baseTexture;
}

// A tool in the tray, carried above the finger; its middle is its working point.
template <typename T>
T* TrayTool(const char* name, int slot, Color color, std::vector<int> steps, int headMask) {
    // Slots 0 to 4 fill the upper row and 5 to 9 the lower, two units apart: slot 7 gives x = -4 +
    // 2 * 2 = 0 and y = -8.3. A slot above 9 would land on top of a lower-row tool.
    const Vector3 at{-4.0f + 2.0f * static_cast<float>(slot % 5), slot < 5 ? -6.3f : -8.3f, 0};
    return Common::CreateTool<T>(name, nullptr,
                                 {.look = {.position = at, .size = {1.7f, 1.3f}, .color = color, .label = name},
                                  .lift = kToolLift,
                                  .hidePos = at - Vector3{0, 3, 0},
                                  .steps = std::move(steps),
                                  .layerCheck = headMask});
}

// A switched-off brush under `parent`.
GameObject* Brush(Transform* parent, float radius, int group, BlendMode blend, Color color = Color::white()) {
    GameObject* go = GameObject::Create("Brush", parent);
    // Switched off before the painter is added, so the painter gets its radius, group and blend
    // while still inactive.
    go->SetActive(false);
    auto* painter = go->AddComponent<Painter>();
    painter->radius = radius;
    painter->group = group;
    painter->blend = blend;
    painter->color = color;
    return go;
}

Ref<ChangeCounter> Counter(const Ref<::PaintableTexture>& layer) {
    return layer->ChangeCounter();
}

// The shower's painters and counters: water on the hair, the hair's foam and dirt rinsed off (measured
// as how much of the full foam is gone), water on the face.
void SetUpShower(Common::CleaningTool* shower, Pieces& p) {
    // The three painters and three counters line up with the shower's steps 1, 3 and 9; keep the
    // lists in the same order.
    ManCleaningController* l = p.level;
    // A painter serves one group, but rinsing must take off foam and dirt together. The two
    // brushes are switched on under a parent that is off, so the parent acts as a single switch
    // for both.
    GameObject* rinse = GameObject::Create("Rinse", shower->transform());
    rinse->SetActive(false);
    Brush(rinse->transform(), 0.8f, kFoamHair, BlendMode::Erase)->SetActive(true);
    Brush(rinse->transform(), 0.8f, kDirtHair, BlendMode::Erase)->SetActive(true);
    shower->_painters = {Brush(shower->transform(), 0.8f, kWaterHair, BlendMode::Paint), rinse,
                         Brush(shower->transform(), 0.8f, kWaterFace, BlendMode::Paint)};
    // A counter of its own, because the foam layer's built-in one is what the shampoo uses to
    // measure foam being laid. This one rises as foam goes, so the shower can keep one threshold
    // of 75 for all three uses.
    auto* rinsed = GameObject::Create("HairRinsed", p.head)->AddComponent<ChangeCounter>();
    rinsed->SetPaintable(l->_foamHairTexture->Paintable());
    rinsed->SetReferenceTexture(p.hairFoamArt);
    rinsed->SetMask(p.hairFoamArt);
    shower->_changeCounters = {Counter(l->_waterHairTexture), rinsed, Counter(l->_waterFaceTexture)};
    shower->_required = 75;
}

void BuildFaceTools(Pieces& p, int headMask) {
    ManCleaningController* l = p.level;
    auto* shaver = TrayTool<Common::CleaningTool>("Shaver", 5, Palette::kSlate, {7}, headMask);
    // One stroke takes off foam and beard together, again through a parent holding two live
    // brushes. Only the beard is counted, so leftover foam does not hold the step back.
    GameObject* blades = GameObject::Create("Blades", shaver->transform());
    blades->SetActive(false);
    Brush(blades->transform(), 0.6f, kFoamBeard, BlendMode::Erase)->SetActive(true);
    Brush(blades->transform(), 0.6f, kBeard, BlendMode::Erase)->SetActive(true);
    shaver->_painters = {blades};
    shaver->_changeCounters = {Counter(l->_beardTexture)};
    // The tools that count what is left on a layer pair this flag with 25; those whose counter
    // rises use 75 and leave the flag alone. Change the two together.
    shaver->_isEreased = true;
    shaver->_required = 25;
    l->_shaver = shaver;

    auto* cleanser = TrayTool<Common::CleaningTool>("Cleanser", 6, Palette::kTeal, {8}, headMask);
    cleanser->_painters = {Brush(cleanser->transform(), 0.8f, kFoamFace, BlendMode::Paint)};
    cleanser->_changeCounters = {Counter(l->_foamFaceTexture)};
    cleanser->_required = 75;
    l->_faceCleanser = cleanser;

    auto* mask = TrayTool<Common::CleaningTool>("Mask", 7, Palette::kLeaf, {11}, headMask);
    mask->_painters = {Brush(mask->transform(), 0.5f, kCream, BlendMode::Paint)};
    // Both cheeks are measured, though one brush does the painting.
    mask->_changeCounters = {Counter(l->_leftCreamTexture), Counter(l->_rightCreamTexture)};
    mask->_required = 75;
    l->_brushMask = mask;

    auto* dryer = TrayTool<Common::CleaningTool>("Dryer", 8, Palette::kOrange, {12}, headMask);
    // Paints the dried hair over the messy cut, which stays in place beneath it.
    dryer->_painters = {Brush(dryer->transform(), 0.9f, kThirdHair, BlendMode::Paint)};
    dryer->_changeCounters = {Counter(l->_thirdHairTexture)};
    dryer->_required = 75;
    l->_hairDryer = dryer;

    auto* comb = TrayTool<Common::CleaningTool>("Comb", 9, Palette::kPurple, {13}, headMask);
    comb->_painters = {Brush(comb->transform(), 0.8f, kFinalHair, BlendMode::Paint)};
    comb->_changeCounters = {Counter(l->_finalHairTexture)};
    comb->_required = 75;
    l->_hairComb = comb;
}

// The steps listed for the ten tools cover 1 to 13 with no gap or repeat; a step without a tool
// could not be played. The layers must exist already, since each tool takes its counters from
// them.
void BuildTools(Pieces& p, int headMask) {
    ManCleaningController* l = p.level;
    auto* shower = TrayTool<Common::CleaningTool>("Shower", 0, Palette::kTapWater, {1, 3, 9}, headMask);
    SetUpShower(shower, p);
    l->_shower = shower;

    auto* shampoo = TrayTool<Common::CleaningTool>("Shampoo", 1, Palette::kPink, {2}, headMask);
    shampoo->_painters = {Brush(shampoo->transform(), 0.8f, kFoamHair, BlendMode::Paint)};
    shampoo->_changeCounters = {Counter(l->_foamHairTexture)};
    shampoo->_required = 75;
    l->_shampoo = shampoo;

    auto* towel = TrayTool<Common::CleaningTool>("Towel", 2, Palette::kWhite, {4, 10}, headMask);
    // Painters and counters both run hair first, then face, matching steps 4 and 10.
    towel->_painters = {Brush(towel->transform(), 0.9f, kWaterHair, BlendMode::Erase),
                        Brush(towel->transform(), 0.9f, kWaterFace, BlendMode::Erase)};
    towel->_changeCounters = {Counter(l->_waterHairTexture), Counter(l->_waterFaceTexture)};
    towel->_isEreased = true;
    towel->_required = 25;
    l->_towel = towel;

    auto* scissors = TrayTool<Scissors>("Scissors", 3, Palette::kSteel, {5}, headMask);
    scissors->_painters = {Brush(scissors->transform(), 0.7f, kLongHair, BlendMode::Erase)};
    scissors->_changeCounters = {Counter(l->_dirHairTexture)};
    scissors->_isEreased = true;
    scissors->_required = 25;
    scissors->_updateVisual = true;
    // Scissors switches between looks 0 and 1 while held, so it needs both. The first repeats the
    // tray look.
    scissors->_sprites = {ShapeSprite({.size = {1.7f, 1.3f}, .color = Palette::kSteel, .label = "Scissors"}),
                          ShapeSprite({.size = {1.7f, 1.3f}, .color = Palette::kGrey, .label = "Snip"})};
    l->_scissors = scissors;

    auto* foam = TrayTool<Common::CleaningTool>("Foam", 4, Palette::kCream, {6}, headMask);
    foam->_painters = {Brush(foam->transform(), 0.6f, kFoamBeard, BlendMode::Paint)};
    foam->_changeCounters = {Counter(l->_foamBeardTexture)};
    foam->_required = 75;
    l->_shavingFoam = foam;

    BuildFaceTools(p, headMask);
}

}  // namespace

void BuildManCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    // Define returns a layer's index, while the tools take a bit mask, hence the shift where they
    // are built.
    const int headLayer = Layers::Define("Head");

    Pieces p;
    // Woken once every piece it is handed exists.
    GameObject* controller = GameObject::Create("ManCleaning");
    controller->SetActive(false);
    p.level = controller->AddComponent<ManCleaningController>();
    // Must equal the number of steps the level plays; the controller logs any other value and
    // corrects it.
    p.level->_maxStep = ManCleaningController::kStepCount;
    BuildFace(p, headLayer);
    BuildFaceLayers(p);
    BuildHairLayers(p);
    // Spans x from -5.3 to 5.3 and y from -9.3 to -5.3, enough for both tool rows. Order -1 keeps
    // it behind everything on the head.
    CreateShapeObject("Tray", nullptr,
                      {.position = {0, -7.3f, 0},
                       .size = {10.6f, 4.0f},
                       .color = Palette::kSand,
                       .order = -1,
                       .pixelsPerUnit = 20});
    BuildTools(p, 1 << headLayer);
    controller->SetActive(true);
}

namespace {
// Constructed during static initialisation, which is what makes the scene known by its name
// without any call to the builder from here.
LevelScenes::Registrar s_scene("ManCleaning", BuildManCleaningScene);
}  // namespace

}  // namespace Games::ManCleaning
