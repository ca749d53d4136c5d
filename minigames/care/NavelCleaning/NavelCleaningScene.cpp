// The belly fills the upper half, the navel in its middle with the jewelry hanging from the piercing hole
// above it and the jewelry box in the corner; after the first step three trays (tissue, piercing tool,
// dropper) and a row of four tools slide up from the bottom.
#include "minigames/care/NavelCleaning/NavelCleaningScene.h"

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
#include "engine/ui/Graphic.h"
#include "kit/DragTranslate.h"
#include "kit/ShortEffect.h"
#include "minigames/care/NavelCleaning/NavelCleaningController.h"

using namespace engine;

namespace Games::NavelCleaning {

namespace {

// Shared by the three paint layers: a 4 by 4 unit texture comes to 80 by 80 texels.
constexpr float kTexelsPerUnit = 20;
// A shown tray, 1.9 high, ends at -6.25 and a shown tool, 1.3 high, begins at -7.25, which leaves
// one unit between the rows.
constexpr float kTrayY = -5.3f, kToolY = -7.9f, kAwayY = -12.0f;

// The steps of the six treatment tools, in the order they come.
enum Step { kSanitizerStep = 3, kCottonStep, kSwabStep, kTweezerStep, kPierceStep, kDropperStep };
// A brush works on the layers whose group it lists. The cotton lists cream and outside dirt and
// lifts both in one stroke; the inside dirt is left to the swab.
enum PaintGroup { kCreamGroup = 1, kOutsideGroup = 2, kInsideGroup = 3 };
// Draw order on the belly, back to front.
enum Order {
    // Counted up from 0, so an entry put in the middle raises all that follow and keeps their
    // relations: cream at 6 hides the outside dirt at 5, and the opening at 11 lies over the scab
    // at 10.
    kBellyOrder,
    kInjuryOrder,
    kCover2Order,
    kNavelOrder,
    kInsideOrder,
    kOutsideOrder,
    kCreamOrder,
    kBitOrder,
    kPusOrder,
    kPovidoneOrder,
    kScabOrder,
    kOpeningOrder
};

// These colours are shared by a substance and its traces, so the stain on the tissue matches what
// was soaked up.
const Color kPus(0.85f, 0.85f, 0.35f, 1);
const Color kPovidoneDrop(0.65f, 0.30f, 0.10f, 1);
const Color kCreamColor(1.0f, 0.97f, 0.85f, 1);

// Layer indices, as SetLayer takes them; the tools' hit masks are made from them by shifting 1
// left by the index.
struct Layers2D {
    int navel, soak, hole, bits;
};

SpriteRenderer* Shape(const std::string& name, Transform* parent, Vector3 at, ShapeKind kind, Vector2 size,
                      Color color, int order, const std::string& label = {}) {
    return CreateShapeObject(
        name, parent,
        {.position = at, .kind = kind, .size = size, .color = color, .label = label, .order = order});
}

::PaintableTexture* Paint(const std::string& name, std::shared_ptr<Texture2D> texture, Color tint, int group,
                          int order) {
    // Both paintable types have the same name, and with engine's names brought in an unqualified
    // PaintableTexture would be ambiguous: the engine's is the layer itself, the global one is the
    // game's component, added on the same object and returned.
    engine::PaintableTexture* layer = CreatePaintLayer(name, nullptr,
                                                       {.position = kNavel,
                                                        .texture = std::move(texture),
                                                        .texelsPerUnit = kTexelsPerUnit,
                                                        .tint = tint,
                                                        .group = group,
                                                        .order = order});
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// A look to swap onto a renderer (a tool turning dirty).
std::shared_ptr<Sprite> Look(ShapeKind kind, Vector2 size, Color color, const std::string& label = {}) {
    // Pass the size of the renderer it will go on, or the tool changes size when the look is
    // swapped.
    return MakeShapeSprite(ToShapeSpec({.kind = kind, .size = size, .color = color, .label = label}));
}

// Distance from the layer's middle, both edges included: (1.2, 0.9) lies at 1.5 and is inside a
// ring from 0.75 to 1.8, (0.3, 0.4) at 0.5 is not.
bool InRing(float x, float y, float inner, float outer) {
    float d = std::sqrt(x * x + y * y);
    return d >= inner && d <= outer;
}

// The belly, the navel and everything painted or shown on it.
void BuildBelly(NavelCleaningController* c, const Layers2D& layers) {
    Shape("Belly", nullptr, {0, 1.0f, 0}, ShapeKind::Ellipse, {9.6f, 8.6f}, Palette::kSkin, kBellyOrder);
    // Lies under the other navel art and shows from the start; the last soaking fades it out and
    // puts the smaller healed look in its place.
    c->_navelInjurySR =
        Shape("Wound", nullptr, kNavel, ShapeKind::Ellipse, {2.2f, 2.6f}, Palette::kRed, kInjuryOrder);
    SpriteRenderer* healed =
        Shape("Healed", nullptr, kNavel, ShapeKind::Ellipse, {1.6f, 1.9f}, Palette::kPink, kCover2Order);
    healed->gameObject()->SetActive(false);
    c->_navelCover2SR = healed;
    SpriteRenderer* navel =
        Shape("Navel", nullptr, kNavel, ShapeKind::Ellipse, {0.9f, 1.2f}, Palette::kBrown, kNavelOrder);
    navel->gameObject()->SetLayer(layers.navel);
    // The hit circle reaches past the drawn ellipse, whose half axes are 0.45 and 0.6, so a tool
    // need not be exactly over it.
    navel->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.8f);

    c->_navelDirtInsideTexture = Paint("DirtInside", DiscTexture(1.0f, 0.42f, kTexelsPerUnit, Palette::kDirt),
                                       Color::white(), kInsideGroup, kInsideOrder);
    c->_navelDirtOutsideTexture =
        Paint("DirtOutside",
              DrawnTexture({4, 4}, kTexelsPerUnit, Palette::kDirt,
                           [](float x, float y) {
                               // The waves break the ring into patches, the same on each load. At
                               // (1, 0) the sum is about -0.28 + 1 = 0.72, which is painted; at
                               // (0.785, 0.628) it is about -2, which stays bare.
                               return InRing(x, y, 0.75f, 1.8f) && std::sin(x * 6) + std::cos(y * 5) > -0.6f;
                           }),
              Color::white(), kOutsideGroup, kOutsideOrder);
    // The ring, 0.7 to 1.9, overlaps the dirt's 0.75 to 1.8 on both sides, so full cream covers
    // it. Zero tint alpha keeps the layer unseen until the sanitizer's brush paints on it, while
    // the dirt layers start visible and get erased.
    c->_sanitizerCreamTexture = Paint("SanitizerCream",
                                      DrawnTexture({4, 4}, kTexelsPerUnit, kCreamColor,
                                                   [](float x, float y) { return InRing(x, y, 0.7f, 1.9f); }),
                                      Color(1, 1, 1, 0), kCreamGroup, kCreamOrder);

    // Both bits lie about 1.5 units out, on the dirty ring and clear of the navel's hit circle:
    // 0.8 plus their own 0.3 makes 1.1.
    for (Vector3 offset : {Vector3{-1.4f, -0.6f, 0}, Vector3{1.3f, 0.9f, 0}}) {
        SpriteRenderer* bit = Shape("DirtBit", nullptr, kNavel + offset, ShapeKind::Ellipse, {0.45f, 0.35f},
                                    Palette::kDark, kBitOrder);
        bit->gameObject()->SetLayer(layers.bits);
        bit->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    }
    SpriteRenderer* pus =
        Shape("Pus", nullptr, kNavel, ShapeKind::Ellipse, {1.5f, 1.3f}, kPus, kPusOrder, "Pus");
    pus->gameObject()->SetLayer(layers.soak);
    pus->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.6f);
    pus->transform()->SetLocalScale(Vector3::zero());
    pus->gameObject()->SetActive(false);
    c->_pusSR = pus;
    // On the same layer as the pus, so the tissue finds either with one mask; the pus is switched
    // off by the time this one is shown.
    SpriteRenderer* povidone = Shape("PovidoneLiquid", nullptr, kNavel, ShapeKind::Ellipse, {1.9f, 1.9f},
                                     kPovidoneDrop, kPovidoneOrder);
    povidone->color.a = 0;  // shown by its fade-in
    povidone->gameObject()->SetLayer(layers.soak);
    povidone->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.7f);
    povidone->gameObject()->SetActive(false);
    c->_povidoneLiquidSR = povidone;

    // Covers the hole until the piercing is completed, when the controller switches it off.
    SpriteRenderer* scab =
        Shape("Scab", nullptr, kHole, ShapeKind::Ellipse, {0.55f, 0.4f}, Palette::kBrown, kScabOrder);
    c->_navelCoverSR = scab;
    // Has no renderer: it is only a target for the piercing tool's hit test.
    auto* hole = GameObject::Create("Hole");
    hole->transform()->SetPosition(kHole);
    hole->SetLayer(layers.hole);
    hole->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
}

// The jewelry hanging from the hole and the box it is put away in.
void BuildJewelry(NavelCleaningController* c) {
    SpriteRenderer* boxArt = CreateShapeObject("JewelryBox", nullptr,
                                               {.position = {-3.2f, 6.2f, 0},
                                                .size = {2.6f, 1.4f},
                                                .color = Palette::kPurple,
                                                .label = "Box  ",
                                                .labelColor = Palette::kWhite,
                                                .collider = ShapeCollider::Box});
    auto* box = boxArt->gameObject()->AddComponent<JewelryBox>();
    // The ring finds its place by this id and slot index 0; _boxId and _indexSlots below have to
    // name the same.
    box->id = "Jewelry";
    box->_slots.push_back(Common::SlotData({0.6f, 0, 0}, Vector3::zero(), Vector3::one(), 0));
    // The same place the box is built at, so Show() brings it back to where the player first saw
    // it; the way out goes straight left.
    box->_showPos = {-3.2f, 6.2f, 0};
    box->_hidePos = {-9.0f, 6.2f, 0};
    c->_jewelryBox = box;

    // Hung 0.35 below the hole, a ring of radius 0.4 still reaches 0.05 over its centre, so it
    // looks threaded through.
    SpriteRenderer* ring = CreateShapeObject("Jewelry", nullptr,
                                             {.position = kHole + Vector3{0, -0.35f, 0},
                                              .kind = ShapeKind::Ellipse,
                                              .size = {0.8f, 0.8f},
                                              .color = Palette::kYellow,
                                              .label = "Ring",
                                              .layer = "DeselectedItem",
                                              .collider = ShapeCollider::Box});
    ring->gameObject()->AddComponent<FingerSelectable>();
    ring->gameObject()->AddComponent<Common::DragTranslate>();
    auto* item = ring->gameObject()->AddComponent<Common::Item>();
    item->_boxId = "Jewelry";
    item->_indexSlots = {0};
}

// A tool the finger carries pinned to it; it probes the navel when used out of its steps.
template <typename T>
T* MakeTool(const std::string& name, Transform* parent, Vector3 at, Color color, const std::string& label,
            std::vector<int> steps, int navelMask, bool ownSprite = true) {
    // With ownSprite false the object gets only the matching 1.3 box collider, for a tool drawn by
    // several child shapes; color and label then go unused.
    GameObject* go;
    if (ownSprite) {
        go = CreateShapeObject(name, parent,
                               {.position = at,
                                .size = {1.3f, 1.3f},
                                .color = color,
                                .label = label,
                                .layer = "DeselectedItem",
                                .collider = ShapeCollider::Box})
                 ->gameObject();
    } else {
        go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(at);
        go->AddComponent<BoxCollider2D>()->SetSize({1.3f, 1.3f});
    }
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    T* tool = go->AddComponent<T>();
    tool->_activeSteps = std::move(steps);
    tool->_checkPoint = go->transform();
    tool->_layerCheck = navelMask;
    return tool;
}

// Built at its hidden place. Show and hide positions share x, so the tray moves straight up and
// down, and a tool parented to it travels along. Three trays 3.0 wide at steps of 3.5 leave gaps
// of 0.5.
Common::Toolbox* Tray(const std::string& name, float x) {
    SpriteRenderer* r = CreateShapeObject(name, nullptr,
                                          {.position = {x, kAwayY, 0},
                                           .size = {3.0f, 1.9f},
                                           .color = Palette::kWood,
                                           .layer = "DeselectedItem",
                                           .order = -5});
    auto* tray = r->gameObject()->AddComponent<Common::Toolbox>();
    tray->_showPos = {x, kTrayY, 0};
    tray->_hidePos = {x, kAwayY, 0};
    return tray;
}

// The tissue, the piercing tool and the dropper, each in its tray.
void BuildTrays(NavelCleaningController* c, const Layers2D& layers) {
    const int navelMask = 1 << layers.navel;
    c->_tissueBox = Tray("TissueTray", -3.5f);
    // Works in two steps. The controller tells them apart by its own constants, 2 and 9, so
    // Tissue's two must name the same steps or the soaking would complete nothing.
    auto* tissue = MakeTool<Tissue>("Tissue", c->_tissueBox->transform(), {}, Palette::kWhite, "Tissue",
                                    {Tissue::kPusStep, Tissue::kPovidoneStep}, navelMask);
    tissue->_targetLayer = 1 << layers.soak;
    // Parent of both stains, so they can show only while the unfolded tissue is active.
    SpriteRenderer* visual = Shape("Unfolded", tissue->transform(), {}, ShapeKind::RoundedRectangle,
                                   {2.0f, 2.0f}, Palette::kWhite, -2);
    visual->gameObject()->SetActive(false);
    tissue->_visual = visual->transform();
    auto soakedLook = [&](const char* lookName, Color color) {
        SpriteRenderer* look =
            Shape(lookName, visual->transform(), {}, ShapeKind::Ellipse, {1.5f, 1.5f}, color, -1);
        // Transparent as well as inactive: switching a stain on shows nothing until its alpha is
        // raised.
        look->color.a = 0;
        look->gameObject()->SetActive(false);
        return look;
    };
    tissue->_dirtyPusSR = soakedLook("SoakedPus", kPus);
    tissue->_dirtyNavel = soakedLook("SoakedPovidone", kPovidoneDrop);
    c->_tissue = tissue;

    c->_pierceBox = Tray("PierceTray", 0);
    auto* pierce =
        MakeTool<Pierce>("Pierce", c->_pierceBox->transform(), {}, {}, "", {kPierceStep}, navelMask, false);
    // The needle first: it is the renderer the tool hides while it lies in its tray.
    SpriteRenderer* needle = Shape("Needle", pierce->transform(), {-0.55f, -0.55f, 0}, ShapeKind::Rectangle,
                                   {0.12f, 0.9f}, Palette::kDark, 1);
    needle->transform()->SetLocalEulerAngles({0, 0, 45});
    SpriteRenderer* handle = Shape("Handle", pierce->transform(), {}, ShapeKind::RoundedRectangle,
                                   {1.3f, 1.3f}, Palette::kIndigo, 0, "Pierce");
    // Shape() leaves the sorting layer alone, while the other tools get theirs from MakeTool.
    for (SpriteRenderer* r : {needle, handle}) r->SetSortingLayerName("DeselectedItem");
    pierce->gameObject()->AddComponent<AudioSource>()->SetClip(
        AudioSetup::PlaceholderClip("SFX_Pierce", 1.0, 330.0f));
    SpriteRenderer* opening =
        Shape("Opening", nullptr, kHole, ShapeKind::Ellipse, {0.35f, 0.35f}, Palette::kDark, kOpeningOrder);
    opening->transform()->SetLocalScale(Vector3::zero());
    opening->gameObject()->SetActive(false);
    pierce->_mask = opening->transform();
    pierce->_holeLayer = 1 << layers.hole;
    // The push runs down the diagonal towards the hole: 0.6 on each axis, about 0.85 units, in one
    // second.
    pierce->_beginPos = kHole + Vector3{0.9f, 0.9f, 0};
    pierce->_endPos = kHole + Vector3{0.3f, 0.3f, 0};
    pierce->_duration = 1.0f;
    c->_pierce = pierce;

    c->_povidoneBox = Tray("PovidoneTray", 3.5f);
    auto* dropper = MakeTool<Povidone>("Povidone", c->_povidoneBox->transform(), {}, Palette::kOrange,
                                       "Drops", {kDropperStep}, navelMask);
    dropper->_navelLayer = navelMask;
    // The drop hangs 0.8 below the dropper, so from 1.8 above the navel it starts 1.0 above the
    // navel's middle.
    dropper->_targetPos = kNavel + Vector3{0, 1.8f, 0};
    SpriteRenderer* drop = Shape("Drop", dropper->transform(), {0, -0.8f, 0}, ShapeKind::Ellipse,
                                 {0.4f, 0.5f}, kPovidoneDrop, 2);
    drop->transform()->SetLocalScale(Vector3::zero());
    drop->gameObject()->SetActive(false);
    dropper->_waterDropSR = drop;
    dropper->_dropSfx = AudioSetup::PlaceholderClip("SFX_Drop", 0.2, 990.0f);
    c->_povidone = dropper;
}

// The four tools that slide up with the trays, each from below the screen to its place in the row.
void BuildTrayTools(NavelCleaningController* c, const Layers2D& layers) {
    const int navelMask = 1 << layers.navel;
    // The x given here has to be the one given to MakeTool, so that the tool starts at its hidden
    // place and rises straight. Steps of 2.6 leave 1.3 between tools 1.3 wide.
    auto place = [](Common::DraggableTool* tool, float x) {
        tool->_showPos = {x, kToolY, 0};
        tool->_hidePos = {x, kAwayY, 0};
    };
    auto* sanitizer = MakeTool<Common::CleaningTool>("Sanitizer", nullptr, {-3.9f, kAwayY, 0},
                                                     Palette::kGreen, "Cream", {kSanitizerStep}, navelMask);
    place(sanitizer, -3.9f);
    // Painting counts up, so nine tenths must be covered; the two cottons erase and count what is
    // left, so their 10 is the same nine tenths wiped away.
    sanitizer->_required = 90;
    sanitizer->_painters = {engine::CreateBrush(
        sanitizer,
        {.radius = 0.5f, .groups = {kCreamGroup}, .blend = BlendMode::Paint, .color = kCreamColor})};
    // Read from the layer at once, so BuildBelly() must have made it before this runs.
    sanitizer->_changeCounters = {c->_sanitizerCreamTexture->ChangeCounter()};
    c->_sanitizer = sanitizer;

    auto* cotton = MakeTool<TweezerCotton>("TweezerCotton", nullptr, {-1.3f, kAwayY, 0}, Palette::kGrey,
                                           "Cotton", {kCottonStep}, navelMask);
    place(cotton, -1.3f);
    cotton->_isEreased = true;
    cotton->_required = 10;
    cotton->_painters = {engine::CreateBrush(
        cotton, {.radius = 0.5f, .groups = {kCreamGroup, kOutsideGroup}, .blend = BlendMode::Erase})};
    // Fed by both layers the brush erases, the cream and the dirt under it.
    cotton->_changeCounters = {c->_sanitizerCreamTexture->ChangeCounter(),
                               c->_navelDirtOutsideTexture->ChangeCounter()};
    SpriteRenderer* tip = Shape("CottonTip", cotton->transform(), {0, 0.45f, 0}, ShapeKind::Ellipse,
                                {0.6f, 0.45f}, Palette::kWhite, 1);
    tip->SetSortingLayerName("DeselectedItem");
    cotton->_cottonSR = tip;
    // The order is fixed by TweezerCotton: 0 on a finished release, 1 once dirty. Both match the
    // tip's size.
    cotton->_cottonSprites = {Look(ShapeKind::Ellipse, {0.6f, 0.45f}, Palette::kWhite),
                              Look(ShapeKind::Ellipse, {0.6f, 0.45f}, Palette::kDirt)};
    c->_tweezerCotton = cotton;

    auto* swab = MakeTool<CottonSwab>("CottonSwab", nullptr, {1.3f, kAwayY, 0}, Palette::kBlue, "Swab",
                                      {kSwabStep}, navelMask);
    place(swab, 1.3f);
    swab->_isEreased = true;
    swab->_required = 10;
    swab->_painters = {
        engine::CreateBrush(swab, {.radius = 0.3f, .groups = {kInsideGroup}, .blend = BlendMode::Erase})};
    swab->_changeCounters = {c->_navelDirtInsideTexture->ChangeCounter()};
    swab->_sprites = {Look(ShapeKind::RoundedRectangle, {1.3f, 1.3f}, Palette::kBlue, "Swab"),
                      Look(ShapeKind::RoundedRectangle, {1.3f, 1.3f}, Palette::kDirt, "Swab")};
    // Starts from the very sprite that a finished release puts back.
    swab->GetComponent<SpriteRenderer>()->sprite = swab->_sprites[0];
    c->_cottonSwab = swab;

    auto* tweezer = MakeTool<Tweezer>("Tweezer", nullptr, {3.9f, kAwayY, 0}, Palette::kTeal, "Tweezer",
                                      {kTweezerStep}, navelMask);
    place(tweezer, 3.9f);
    // Uses no brush: it goes for the dirt bits by their colliders.
    tweezer->_dirtLayer = 1 << layers.bits;
    tweezer->_dropSfx = AudioSetup::PlaceholderClip("SFX_Bit_Drop", 0.2, 440.0f);
    c->_tweezer = tweezer;
}

// The intro over the scene: the girl's picture and a puff of smoke, which then fly off and fade.
void BuildIntro(NavelCleaningController* c) {
    RectTransform* root = CreateUIObject("Intro", nullptr);
    auto* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = -1;  // under the gameplay buttons; no raycaster, so it takes no touches
    canvas->Refresh();
    // On the root, so one fade takes backdrop, girl and smoke together.
    c->_canvasGroup = root->gameObject()->AddComponent<CanvasGroup>();
    c->_canvasGroup->blocksRaycasts = false;
    auto block = [](const std::string& name, Transform* parent, Vector2 size, Color color, ShapeKind kind) {
        RectTransform* rt = CreateUIObject(name, parent);
        rt->SetSizeDelta(size);
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->raycastTarget = false;
        if (kind == ShapeKind::Rectangle) {
            image->color = color;  // a plain block needs no texture
            return rt;
        }
        // Drawn coarse: a placeholder needs no sharp edges, and the load stays quick.
        ShapeSpec spec = ToShapeSpec({.kind = kind, .size = size / 100.0f, .color = color});
        // At 25 pixels per unit the girl's 560 by 820, 5.6 by 8.2 units, needs 140 by 205 pixels;
        // the Image stretches it to the full size.
        spec.pixelsPerUnit = 25;
        image->sprite = MakeShapeSprite(spec);
        return rt;
    };
    RectTransform* backdrop = block("Backdrop", root, {1080, 1920}, Palette::kPink, ShapeKind::Rectangle);
    (void)backdrop;
    RectTransform* girl = block("Girl", root, {560, 820}, Palette::kSkin, ShapeKind::RoundedRectangle);
    auto* label = CreateUIObject("Label", girl)->gameObject()->AddComponent<Text>();
    label->text = "Ouch!";
    label->fontSize = 96;
    label->color = Palette::kTitle;
    label->raycastTarget = false;
    label->rectTransform()->SetSizeDelta({500, 160});
    c->_girlRect = girl;
    RectTransform* smoke = block("Smoke", root, {700, 400}, Palette::kGrey, ShapeKind::Ellipse);
    // Spans 720 to 320 below the middle and so overlaps the lower 90 of the girl, who ends at 410.
    smoke->SetAnchoredPosition({0, -520});
    smoke->gameObject()->SetActive(false);
    c->_smokeVfx = smoke->gameObject();
    c->_intro = root->gameObject();
}

GameObject* Effect(const std::string& name, const std::string& label, Color color) {
    SpriteRenderer* r = CreateShapeObject(name, nullptr,
                                          {.position = {1.4f, 6.4f, 0},
                                           .size = {2.6f, 1.0f},
                                           .color = color,
                                           .label = label,
                                           .labelColor = Palette::kWhite,
                                           .layer = "SelectedItem",
                                           .order = 50});
    r->gameObject()->AddComponent<Common::ShortEffect>();
    r->gameObject()->SetActive(false);
    return r->gameObject();
}

}  // namespace

// The order matters: the controller has to exist before the builders fill it in, and the belly
// before the tray tools, whose change counters come from its paint layers.
void BuildNavelCleaningScene() {
    LevelScene::Create().camera->backgroundColor = Palette::kBackground;
    const Layers2D layers{Layers::Define("Navel"), Layers::Define("Soak"), Layers::Define("PiercingHole"),
                          Layers::Define("DirtBit")};
    auto* c = GameObject::Create("NavelCleaningController")->AddComponent<NavelCleaningController>();
    c->_stepCompleteFx = Effect("StepDone", "Good!", Palette::kGreen);
    c->_stepFailedFx = Effect("StepFailed", "Not now", Palette::kRed);
    BuildBelly(c, layers);
    BuildJewelry(c);
    BuildTrays(c, layers);
    BuildTrayTools(c, layers);
    BuildIntro(c);
}

namespace {
// Runs during static initialisation and only records the builder under its name; the scene is made
// when the builder is called.
LevelScenes::Registrar s_scene("NavelCleaning", BuildNavelCleaningScene);
}  // namespace

}  // namespace Games::NavelCleaning
