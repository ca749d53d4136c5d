// The girl with her right arm raised stands in the middle, the blindfold beside her; once it is on, the
// view zooms onto the armpit, which carries every paint layer of the level. Two tray rows along the
// bottom hold the tools in the order of their steps (the two hands appear in their places when their
// turn comes); the wax bowl sits on the right, and the tape is peeled in a view on the user interface.
#include "minigames/care/ArmpitHairCleaning/ArmpitHairCleaningScene.h"

#include <functional>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "kit/PeelView.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/ArmpitHairCleaning/ArmpitHairCleaningController.h"
#include "minigames/care/ArmpitHairCleaning/GelCream.h"
#include "minigames/care/ArmpitHairCleaning/Tape.h"
#include "minigames/care/ArmpitHairCleaning/WaxBrush.h"

using namespace engine;

namespace Games::ArmpitHairCleaning {

namespace {

constexpr float kTexelsPerUnit = 20;
// Before the zoom the armpit's centre is at x 2 - 3.94 = -1.94. The controller's default pose puts
// it at 6.5 - 1.65 * 3.94, about 0, and at y -7 + 1.65 * 4.55, about 0.5.
const Vector3 kGirlStart{2.0f, -3.0f, 0};
// In the girl's space: where the zoom's default pose brings the armpit to the middle of the screen.
const Vector3 kArmpit{-3.94f, 4.55f, 0};
// Every layer texture has this size, so a texel coordinate means the same spot on all of them.
const Vector2 kArmpitSize{3.2f, 3.2f};
// Both rows have to stay on the tray panel, which spans y -9.4 to -5.6; tools 1.2 high reach from
// -9.0 to -6.0.
constexpr float kRowY[] = {-6.6f, -8.4f};
constexpr Color32 kNone{0, 0, 0, 0};

// Draw order on the girl, back to front.
enum Order {
    kBodyOrder,
    // Skips 1, which the top and the head use as kBodyOrder + 1.
    kSkinOrder = 2,
    kDirtOrder,
    kHairOrder,
    kClippedOrder,
    kLongHairOrder,
    kAcneOrder,
    kWaterOrder,
    kAcneCreamOrder,
    kAcneCream2Order,
    kGelOrder,
    kWaxOrder,
    // Well above the wax at 12, so the layers on the girl can grow in number without reaching the
    // tray.
    kTrayOrder = 30
};

// The layers lie on top of each other, so a brush and the layer it works on are paired by a shared
// group number. The gel layer has no brush here and takes 0, which is why these start at 1.
enum Group { kWater = 1, kLongHair, kClipped, kHair, kAcneCream, kAcneCream2, kDirt };

const Color kHairColor{0.25f, 0.17f, 0.10f, 1};
const Color kWaxColor{0.95f, 0.70f, 0.25f, 0.9f};
const Color kAcneCreamColor{0.75f, 0.95f, 0.75f, 0.9f};
const Color kGelColor{0.55f, 0.90f, 0.85f, 0.8f};

// An armpit-sized texture drawn texel by texel.
std::shared_ptr<Texture2D> ArmpitTexture(const std::function<Color32(int, int)>& colour) {
    // 3.2 units at 20 texels per unit give 64 texels a side.
    const int w = static_cast<int>(kArmpitSize.x * kTexelsPerUnit);
    const int h = static_cast<int>(kArmpitSize.y * kTexelsPerUnit);
    auto texture = Texture2D::Create(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) texture->SetPixel32(i, j, colour(i, j));
    texture->Apply();
    return texture;
}

// Inside the armpit's oval (texel coordinates).
bool InOval(int i, int j, float scale = 1.0f) {
    // The half takes the texel's centre, which keeps the oval symmetric: of 64 texels, the first
    // maps to about -0.984 and the last to 0.984.
    float x = (i + 0.5f) / (kArmpitSize.x * kTexelsPerUnit) * 2 - 1;
    float y = (j + 0.5f) / (kArmpitSize.y * kTexelsPerUnit) * 2 - 1;
    // The scale applies to the radius, so 0.9 keeps about 81 percent of the oval's area and 0.45
    // about a fifth.
    return x * x + y * y <= scale * scale;
}

std::shared_ptr<Texture2D> Oval(Color color, float scale = 1.0f) {
    Color32 c = Color32::From(color);
    return ArmpitTexture([=](int i, int j) { return InOval(i, j, scale) ? c : kNone; });
}

// Draws upright strokes in every `spacing`-th column, `length` texels long with gaps of 2, each
// column shifted by 3 against the one before so the gaps do not line up. Spacing 5 and length 14
// repeat every 16 texels: column 0 has its gap at rows 14 and 15, column 5 at rows 11 and 12.
// `spacing` must not be 0, as it divides.
std::shared_ptr<Texture2D> Hairs(int spacing, int length, Color color) {
    Color32 c = Color32::From(color);
    return ArmpitTexture([=](int i, int j) {
        bool hair = i % spacing == 0 && (j + (i / spacing) * 3) % (length + 2) < length;
        return InOval(i, j, 0.9f) && hair ? c : kNone;
    });
}

::PaintableTexture* Layer(const std::string& name, Transform* armpit, std::shared_ptr<Texture2D> texture,
                          Color tint, int group, int order) {
    // Two types share the name PaintableTexture. The engine's holds the picture and the paint; the
    // global one is added to the same object and is what the controller fills and fades. A white
    // tint shows the picture from the start, a clear one keeps it unseen until it is painted.
    engine::PaintableTexture* layer = CreatePaintLayer(
        name, armpit, {.texture = std::move(texture), .texelsPerUnit = kTexelsPerUnit, .tint = tint,
                       .group = group, .order = order});
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// A tool in the tray, picked by the finger and carried above it; its tip is its pivot.
template <typename T>
T* TrayTool(const std::string& name, int column, int row, Color color, const std::string& label, int step,
            int skinMask) {
    // Columns run from 0 at x -4.5 to 6 at x 4.5, and tools 1.2 wide leave gaps of 0.3. `row`
    // indexes kRowY, so it is 0 or 1. No tray place is passed on, so the tool's start is its tray
    // place.
    const Vector3 at{-4.5f + 1.5f * column, kRowY[row], 0};
    return Common::CreateTool<T>(name, nullptr,
                                 {.look = {.position = at, .size = {1.2f, 1.2f}, .color = color, .label = label},
                                  .lift = kToolLift,
                                  .hidePos = at - Vector3{0, 3, 0},
                                  .steps = {step},
                                  .layerCheck = skinMask});
}

// A cleaning tool whose brush paints or erases one layer, judged by that layer's counter.
Common::CleaningTool* Brusher(const std::string& name, int column, int row, Color color, const std::string& label,
                              int step, int skinMask, ::PaintableTexture* layer, int group, BlendMode blend,
                              float required, Color paint = Color::white()) {
    auto* tool = TrayTool<Common::CleaningTool>(name, column, row, color, label, step, skinMask);
    // Has to agree with the painter's blend below, so both come from the one argument.
    tool->_isEreased = blend == BlendMode::Erase;
    tool->_required = required;
    GameObject* brush = GameObject::Create("Brush", tool->transform());
    // Starts switched off, so a tool lying in the tray leaves no paint.
    brush->SetActive(false);
    auto* p = brush->AddComponent<Painter>();
    p->radius = 0.7f;
    p->group = group;
    p->blend = blend;
    p->color = paint;
    tool->_painters = {brush};
    // The tool is judged by the counter of the very layer its brush works on, so that layer has to
    // exist before the tool is made.
    tool->_changeCounters = {layer->ChangeCounter()};
    return tool;
}

// Carries what was built on the girl to the code that wires the tools and the controller. The
// layer pointers have no initial value, so nothing may read them before MakeLayers has set them
// all.
struct Armpit {
    Transform* girl = nullptr;
    Transform* armpit = nullptr;
    ::PaintableTexture *water, *longHair, *clipped, *hair, *acneCream, *acneCream2, *gel, *dirt;
    GameObject* waxLayer = nullptr;
    SpriteRenderer* waxCream = nullptr;
    SpriteRenderer* acne[2] = {};
    Common::ItemBox* eyes = nullptr;
};

// Every look on the armpit, back to front.
void MakeLayers(Armpit& a) {
    Transform* t = a.armpit;
    // Blocks of 8 by 8 texels, one in four of them dirty and moved one block along per row: blocks
    // 0 and 4 in the lowest row, 1 and 5 in the next, which makes slanting patches.
    auto dirt = ArmpitTexture([](int i, int j) {
        bool patch = ((i / 8) * 5 + (j / 8) * 3) % 4 == 0;
        return InOval(i, j, 0.85f) && patch ? Color32::From(Color(0.50f, 0.42f, 0.30f, 0.55f)) : kNone;
    });
    a.dirt = Layer("Dirt", t, dirt, Color::white(), kDirt, kDirtOrder);
    // All three hair layers are there from the start, the longest on top. The scissors take the
    // long hair, the clipper the 6-texel strokes and the razor, after the wax and the acne, these
    // 2-texel ones.
    a.hair = Layer("Hair", t, Hairs(3, 2, kHairColor), Color::white(), kHair, kHairOrder);
    a.clipped = Layer("ClippedHair", t, Hairs(4, 6, kHairColor), Color::white(), kClipped, kClippedOrder);
    a.longHair = Layer("LongHair", t, Hairs(5, 14, Color(0.15f, 0.10f, 0.06f, 1)), Color::white(), kLongHair,
                       kLongHairOrder);
    const Color acneColors[] = {Color(0.90f, 0.40f, 0.40f, 0.8f), Color(0.85f, 0.15f, 0.20f, 0.9f)};
    const Vector2 acneSizes[] = {{0.9f, 0.7f}, {1.3f, 1.0f}};
    for (int k = 0; k < 2; ++k) {
        a.acne[k] = CreateShapeObject(k == 0 ? "Acne" : "AcneRed", t,
                                      {.position = {0.3f, -0.4f, 0}, .kind = ShapeKind::Ellipse,
                                       .size = acneSizes[k], .color = acneColors[k], .order = kAcneOrder});
        // Only the pale, smaller spot shows at first; the controller swaps in the red one at the
        // same place when the tape is pasted.
        a.acne[k]->gameObject()->SetActive(k == 0);
    }
    // Serves two tools: the water spray paints it and the towel later erases it.
    a.water = Layer("Water", t, Oval(Palette::kWater, 0.95f), Color::clear(), kWater, kWaterOrder);
    // The tube's cream goes on the acne; the hand spreads it thin over the whole armpit.
    a.acneCream = Layer("AcneCream", t, Oval(kAcneCreamColor, 0.45f), Color::clear(), kAcneCream,
                        kAcneCreamOrder);
    a.acneCream2 = Layer("AcneCreamSpread", t, Oval(Color(0.80f, 0.97f, 0.80f, 0.6f), 0.9f), Color::clear(),
                         kAcneCream2, kAcneCream2Order);
    // No brush is paired with the gel, so the controller brings up the whole layer at once and
    // fades it when the hand is done.
    a.gel = Layer("Gel", t, Oval(kGelColor, 0.9f), Color::clear(), 0, kGelOrder);
    a.waxLayer = GameObject::Create("WaxLayer", t);
    // Keeps the wax colour but starts at alpha 0, because the controller fades it in after the
    // brushing. Its parent is the object that gets hidden under the tape.
    a.waxCream = CreateShapeObject("WaxCream", a.waxLayer->transform(),
                                   {.kind = ShapeKind::Ellipse, .size = kArmpitSize * 0.85f,
                                    .color = Color(kWaxColor.r, kWaxColor.g, kWaxColor.b, 0), .label = "",
                                    .order = kWaxOrder});
}

// Everything on the girl hangs under her transform, so the zoom moves and scales the layers and
// the skin's collider along with the picture. She has no parent, so the world position set here is
// also the local one the zoom starts from.
Armpit MakeGirl(int skinLayer) {
    Armpit a;
    GameObject* girl = GameObject::Create("Girl");
    girl->transform()->SetPosition(kGirlStart);
    a.girl = girl->transform();
    CreateShapeObject("Body", a.girl, {.position = {-1.0f, 0.8f, 0}, .kind = ShapeKind::Ellipse,
                                       .size = {6.2f, 8.4f}, .color = Palette::kSkin, .order = kBodyOrder});
    CreateShapeObject("Arm", a.girl, {.position = {-4.4f, 7.3f, 0}, .angle = -8, .size = {2.0f, 5.4f},
                                      .color = Palette::kSkin, .order = kBodyOrder, .cornerRadius = 0.9f});
    CreateShapeObject("Top", a.girl, {.position = {-0.6f, -1.6f, 0}, .size = {5.6f, 3.6f},
                                      .color = Palette::kPink, .order = kBodyOrder + 1});
    auto* head = CreateShapeObject("Head", a.girl, {.position = {0.6f, 5.6f, 0}, .kind = ShapeKind::Ellipse,
                                                    .size = {3.0f, 3.4f}, .color = Palette::kSkin,
                                                    .order = kBodyOrder + 1});
    for (float x : {-0.6f, 0.6f})
        CreateShapeObject("Eye", head->transform(), {.position = {x, 0.3f, 0}, .kind = ShapeKind::Ellipse,
                                                     .size = {0.55f, 0.35f}, .color = Palette::kDark,
                                                     .order = kBodyOrder + 2});
    GameObject* eyes = GameObject::Create("EyesBox", head->transform());
    eyes->transform()->SetLocalPosition({0, 0.3f, 0});
    // Wider than the eyes, which together span x -0.875 to 0.875, so the blindfold need not be
    // placed exactly.
    eyes->AddComponent<BoxCollider2D>()->SetSize({2.8f, 1.4f});
    a.eyes = eyes->AddComponent<Common::ItemBox>();
    // The id and the single slot at index 0 pair this box with the blindfold, which names both in
    // MakeBlindfold; change them together.
    a.eyes->id = "Blindfold";
    a.eyes->_slots.push_back(Common::SlotData{});

    auto* skin = CreateShapeObject("Armpit", a.girl,
                                   {.position = kArmpit, .kind = ShapeKind::Ellipse, .size = kArmpitSize,
                                    .color = Color(0.96f, 0.76f, 0.64f, 1), .order = kSkinOrder});
    // This one shape is the skin that is seen, the parent of the paint layers and, through its
    // layer, what the tools' probes look for.
    skin->gameObject()->SetLayer(skinLayer);
    // A box 2.88 a side: its edges stay inside the drawn oval while its corners reach past it.
    skin->gameObject()->AddComponent<BoxCollider2D>()->SetSize(kArmpitSize * 0.9f);
    a.armpit = skin->transform();
    // Comes after a.armpit is set, since every layer is created as its child.
    MakeLayers(a);
    return a;
}

Common::Item* MakeBlindfold() {
    auto* r = CreateShapeObject("Blindfold", nullptr,
                                {.position = {-3.6f, -4.6f, 0}, .size = {2.6f, 0.9f}, .color = Palette::kIndigo,
                                 .label = "Blind", .labelColor = Palette::kWhite, .layer = "DeselectedItem",
                                 .collider = ShapeCollider::Box});
    // Wired by hand and not by CreateTool, because an Item goes into a box slot and has no steps
    // or put-away place.
    r->gameObject()->AddComponent<FingerSelectable>();
    r->gameObject()->AddComponent<Common::DragTranslate>();
    auto* item = r->gameObject()->AddComponent<Common::Item>();
    item->_boxId = "Blindfold";
    item->_indexSlots = {0};
    // Once on, it stays: a second settle would complete a step and zoom again.
    item->_deselectableWhenHolded = true;
    return item;
}

// The bowl of wax beside the armpit; its first child is the dollop the brush takes.
void MakeBowl(int bowlLayer) {
    auto* bowl = CreateShapeObject("WaxBowl", nullptr,
                                   {.position = {3.9f, -3.9f, 0}, .kind = ShapeKind::Ellipse, .size = {2.0f, 1.4f},
                                    .color = Palette::kBrown, .label = "Wax", .labelColor = Palette::kWhite,
                                    .order = kTrayOrder, .collider = ShapeCollider::Box});
    // A layer of its own lets the wax brush tell the bowl from the skin, as it is given one mask
    // for each.
    bowl->gameObject()->SetLayer(bowlLayer);
    CreateShapeObject("Dollop", bowl->transform(), {.position = {0, 0.35f, 0}, .kind = ShapeKind::Ellipse,
                                                    .size = {0.8f, 0.5f}, .color = kWaxColor, .order = kTrayOrder + 1});
}

// The peel view: the tape lying on the skin in the middle of the screen, peeled from its left end.
GameObject* MakeTapeView(UIController* ui, ArmpitHairCleaningController* level) {
    RectTransform* view = CreateUIObject("TapeCanvas", ui->transform());
    view->SetAsFirstSibling();  // under the buttons and the popups
    view->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    view->SetSizeDelta({900, 420});
    view->SetAnchoredPosition({0, 100});
    view->gameObject()->AddComponent<Image>()->color = Color(0.96f, 0.76f, 0.64f, 1);
    // The bed fixes the size of the tape, and the strip inside only fills it.
    RectTransform* bed = CreateUIObject("TapeBed", view);
    bed->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    bed->SetSizeDelta({760, 180});
    RectTransform* strip = CreateUIObject("Tape", bed);
    strip->SetAnchors({0, 0}, {1, 1});
    // With the anchors at opposite corners the size delta is added to the parent's size, so zero
    // makes the strip exactly as large as the bed, 760 by 180.
    strip->SetSizeDelta({0, 0});
    strip->gameObject()->AddComponent<Image>()->color = Color(0.95f, 0.92f, 0.75f, 1);
    RectTransform* label = CreateUIObject("Label", strip);
    label->SetAnchors({0, 0}, {1, 1});
    label->SetSizeDelta({0, 0});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->text = "Peel >>";
    text->fontSize = 64;
    // The label covers the whole strip and would otherwise catch the touches meant for peeling it.
    text->raycastTarget = false;
    auto* peel = view->gameObject()->AddComponent<Common::PeelView>();
    peel->_strip = strip;
    // The peel has no tray tool, so this event alone completes its step. It is bound here and is
    // not part of the controller's Subscribe list.
    peel->onPeeled.AddPersistent(level, &ArmpitHairCleaningController::OnTapePeeled);
    // Stays hidden until the controller shows it for the pasted tape.
    view->gameObject()->SetActive(false);
    return view->gameObject();
}

// The steps given here run from 2 to 15 without 1, the blindfold, and 7, the peel, which have no
// tray tool. A step that nothing completes would stop the level, so inserting a tool means
// renumbering those after it and raising _maxStep. The layers in `a` have to be built already.
void MakeTools(ArmpitHairCleaningController* level, const Armpit& a, int skinMask, int bowlMask) {
    using Common::CleaningTool;
    level->_waterSpray = Brusher("WaterSpray", 0, 0, Palette::kBlue, "Water", 2, skinMask, a.water, kWater,
                                 BlendMode::Paint, 85, Palette::kWater);
    level->_scrissor = Brusher("Scissors", 1, 0, Palette::kGrey, "Cut", 3, skinMask, a.longHair, kLongHair,
                               BlendMode::Erase, 10);
    level->_shaver = Brusher("Clipper", 2, 0, Palette::kTeal, "Clip", 4, skinMask, a.clipped, kClipped,
                             BlendMode::Erase, 10);
    auto* brush = TrayTool<WaxBrush>("WaxBrush", 3, 0, Palette::kOrange, "Brush", 5, skinMask);
    // The brush needs two places: the bowl where it takes the wax and the skin where it puts it.
    brush->_bowlLayer = bowlMask;
    brush->_targetLayer = skinMask;
    brush->_dipSfx = AudioSetup::PlaceholderClip("SFX_Wax_Dip", 0.12, 520.0f);
    brush->_fillSfx = AudioSetup::PlaceholderClip("SFX_Wax_Fill", 0.2, 390.0f);
    level->_waxBrush = brush;
    // Its probe zone is its target, so a tape brought to the skin out of its step is never pasted.
    auto* tape = TrayTool<Tape>("Tape", 4, 0, Palette::kYellow, "Tape", 6, skinMask);
    tape->_targetLayer = skinMask;
    tape->_dropSfx = AudioSetup::PlaceholderClip("SFX_Tape_Drop", 0.15, 300.0f);
    level->_tape = tape;
    level->_acneTube = Brusher("AcneTube", 5, 0, Palette::kGreen, "Acne", 8, skinMask, a.acneCream, kAcneCream,
                               BlendMode::Paint, 80, kAcneCreamColor);
    level->_acneHand = Brusher("AcneHand", 6, 0, Palette::kSkin, "Hand", 9, skinMask, a.acneCream2,
                               kAcneCream2, BlendMode::Paint, 85, Color(0.80f, 0.97f, 0.80f, 0.6f));
    // Hidden until the tube's step is done, when the controller switches it on.
    level->_acneHand->gameObject()->SetActive(false);

    // Has no brush or counter; the controller adds up the time it blows on the skin.
    auto* dryer = TrayTool<Dryer>("Dryer", 0, 1, Palette::kPurple, "Dry", 10, skinMask);
    dryer->_targetLayer = skinMask;
    level->_dryerTool = dryer;
    level->_razor = Brusher("Razor", 1, 1, Palette::kWhite, "Razor", 11, skinMask, a.hair, kHair,
                            BlendMode::Erase, 10);
    level->_towel = Brusher("Towel", 2, 1, Palette::kPink, "Towel", 12, skinMask, a.water, kWater,
                            BlendMode::Erase, 10);
    auto* gel = TrayTool<GelCream>("GelCream", 3, 1, Palette::kIndigo, "Gel", 13, skinMask);
    gel->_targetLayer = skinMask;
    gel->_dropSfx = AudioSetup::PlaceholderClip("SFX_Gel_Drop", 0.15, 350.0f);
    level->_gelCream = gel;
    // Spreading the gel lifts the dirt with it.
    level->_gelHand = Brusher("GelHand", 4, 1, Palette::kSkin, "Hand", 14, skinMask, a.dirt, kDirt,
                              BlendMode::Erase, 10);
    // Appears in the same way, once the gel is on the skin.
    level->_gelHand->gameObject()->SetActive(false);
    auto* perfume = TrayTool<Common::SprayTool>("Perfume", 5, 1, Palette::kRed, "Scent", 15, skinMask);
    perfume->_targetLayer = skinMask;
    perfume->_sprayPos = {2.0f, 3.0f, 0};
    perfume->_spraySfx = AudioSetup::PlaceholderClip("SFX_Perfume", 0.3, 700.0f);
    level->_perfume = perfume;
}

}  // namespace

void BuildArmpitHairCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Color(0.90f, 0.86f, 0.95f, 1);
    const int skinLayer = Layers::Define("Skin");
    const int bowlLayer = Layers::Define("Bowl");
    // A layer is an index while probes take a set of bits: index 8, for example, gives the mask
    // 256.
    const int skinMask = 1 << skinLayer, bowlMask = 1 << bowlLayer;

    // Woken once every piece is wired: it subscribes to them as it is enabled.
    GameObject* levelGo = GameObject::Create("ArmpitHairCleaning");
    levelGo->SetActive(false);
    auto* level = levelGo->AddComponent<ArmpitHairCleaningController>();
    level->_maxStep = 15;  // one per action

    // The girl comes before the tools, which take their counters from her layers.
    Armpit a = MakeGirl(skinLayer);
    MakeBowl(bowlLayer);
    // Spans x -5.3 to 5.3, just past the outermost tools, whose edges lie at 5.1 on either side.
    CreateShapeObject("Tray", nullptr, {.position = {0, -7.5f, 0}, .size = {10.6f, 3.8f}, .color = Palette::kWood,
                                        .order = kTrayOrder});
    MakeTools(level, a, skinMask, bowlMask);

    level->_blindfold = MakeBlindfold();
    level->_girl = a.girl;
    level->_waterTexture = a.water;
    level->_scrissorTexture = a.longHair;
    level->_clipperTexture = a.clipped;
    level->_acneCreamTexture = a.acneCream;
    level->_acneCream2Texture = a.acneCream2;
    level->_hairTexture = a.hair;
    level->_gelTexture = a.gel;
    level->_dirtTexture = a.dirt;
    level->_waxTexture = a.waxLayer;
    level->_waxCreamRenderer = a.waxCream;
    // The order counts: the controller hides the first and shows and dries the second.
    level->_acneRenderers = {a.acne[0], a.acne[1]};
    level->_tapeCanvas = MakeTapeView(managers.ui, level);
    // Enabling checks the references and subscribes to the tools, so a piece assigned below this
    // line would be reported missing and stay unheard.
    levelGo->SetActive(true);
}

namespace {
// Constructed while the program loads, this ties the builder to the scene's name; nothing is built
// at that point.
LevelScenes::Registrar s_scene("ArmpitHairCleaning", BuildArmpitHairCleaningScene);
}

}  // namespace Games::ArmpitHairCleaning
