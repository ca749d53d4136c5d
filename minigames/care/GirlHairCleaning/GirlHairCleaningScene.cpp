/*
 * Draws and assembles the hair-washing level: a stack of hair textures with one common outline,
 * the girl, the ornaments with their basket, and a tray of seven tools. The looks are computed
 * from small pattern functions and serve both as layer textures and as references for counters. A
 * tool's brushes reach a layer by paint group while its counters measure that same layer, so
 * group, brush and counter have to agree. The hair must be built before the tools, whose counters
 * take the layers from the controller's refs.
 */
#include "minigames/care/GirlHairCleaning/GirlHairCleaningScene.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/GirlHairCleaning/GirlHairCleaningController.h"

namespace Games::GirlHairCleaning {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeCollider;
using engine::ShapeKind;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Common::CleaningTool;

// Shared by the textures, the paint layers and the Hair1 sprite; a different value in one of them
// would draw it at another size than the rest.
constexpr float kTexels = 10;
constexpr float kTrayY = -7.7f;
// Paint groups: each layer a tool paints or wipes has its own.
constexpr int kHair2Group = 1, kFoamGroup = 2, kOilGroup = 3, kHair5Group = 4, kHair7Group = 5, kWetGroup = 6,
              kUnpainted = 9;

// The hair, in the layers' local units: a round top and long sides, with the face cut out.
bool InHair(float x, float y) {
    // The top is an ellipse around (0, 1) that reaches y = 4.6, and the sides run from y = 1 down
    // to -4.6. The face hole is an ellipse around (0, -0.6). So (0, 3) is hair, with 0.31 in the
    // top test and 3.08 in the hole test, while (0, 0) gives 0.09 in the hole test and is cut out.
    float tx = x / 3.8f, ty = (y - 1.0f) / 3.6f;
    bool top = tx * tx + ty * ty <= 1;
    bool sides = std::abs(x) <= 3.8f && y >= -4.6f && y <= 1.0f;
    float fx = x / 1.75f, fy = (y + 0.6f) / 2.05f;
    return (top || sides) && fx * fx + fy * fy > 1;
}

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

// A hair look: `base` with `mark` wherever `marked` holds.
std::shared_ptr<engine::Texture2D> Look(Color base, Color mark, const std::function<bool(float, float)>& marked) {
    return engine::PatternTexture(kHairSize, kTexels, [=](float x, float y) {
        // Every look is clear outside the same outline, so layers can be swapped or uncovered
        // without the shape of the hair changing.
        if (!InHair(x, y)) return Color::clear();
        return marked(x, y) ? mark : base;
    });
}

float Wrap(float v, float period) {
    // Folds v into the range from 0 up to `period`, mirrored about zero: with period 0.6 both 0.65
    // and -0.65 give about 0.05. The added 100 periods are whole turns and leave the result alone.
    // Because of the mirroring, a stripe that starts at zero comes out twice as wide in the middle
    // of the head.
    return std::fmod(std::abs(v) + 100 * period, period);
}

struct Looks {
    std::shared_ptr<engine::Texture2D> tangled, messy, combed, wet, cream, foam, oil, clean, towelled, dried;
};

Looks MakeLooks() {
    Looks l;
    // The factor 1.5 repeats the strands every 0.67 units, each 0.2 wide, and the sine bends them
    // along y.
    l.tangled = Look(Palette::kBrown, Palette::kDark, [](float x, float y) { return Wrap(x * 1.5f + std::sin(y * 3), 1.0f) < 0.3f; });
    l.messy = Look(Palette::kBrown, Palette::kShadowBrown, [](float x, float y) { return Wrap(x + std::sin(y * 2) * 0.8f, 1.2f) < 0.25f; });
    // Straight strands 0.1 wide, a single texel, every 0.6 units: x = 0.65 wraps to 0.05 and is
    // marked, x = 0.3 is not.
    l.combed = Look(Palette::kWood, Palette::kBrown, [](float x, float) { return Wrap(x, 0.6f) < 0.1f; });
    l.wet = Look(Palette::kMud, Palette::kDark, [](float x, float) { return Wrap(x, 0.8f) < 0.12f; });
    // Both axes must pass, which gives squares of 0.4 instead of stripes.
    l.cream = Look(Palette::kCream, Palette::kPink, [](float x, float y) { return Wrap(x, 1.0f) < 0.4f && Wrap(y, 1.0f) < 0.4f; });
    l.foam = Look(Palette::kFoam, Palette::kTapWater, [](float x, float y) { return Wrap(x + y, 0.9f) < 0.2f; });
    // Partly transparent in base and mark, so the hair below shows through the oil. The oil brush
    // uses the same yellow and alpha.
    l.oil = Look(WithAlpha(Palette::kYellow, 0.7f), WithAlpha(Palette::kCheese, 0.7f), [](float x, float) { return Wrap(x, 0.7f) < 0.2f; });
    l.clean = Look(Palette::kBrown, Palette::kOrange, [](float x, float y) { return Wrap(x - y * 0.5f, 1.1f) < 0.15f; });
    l.towelled = Look(Palette::kBrown, Palette::kSand, [](float x, float y) { return Wrap(x, 0.5f) < 0.2f && Wrap(y, 0.5f) < 0.2f; });
    l.dried = Look(Palette::kWood, Palette::kYellow, [](float x, float y) { return Wrap(x - y * 0.3f, 0.9f) < 0.15f; });
    return l;
}

// A hair layer: clear at first (`clear`) or shown, and hidden behind alpha 0 when it fades in later.
::PaintableTexture* HairLayer(const char* name, std::shared_ptr<engine::Texture2D> texture, int group, int order,
                              bool clear, bool fadesIn = false) {
    // A `clear` layer starts with nothing on it and is painted or filled later. A layer that
    // `fadesIn` keeps its full texture and is only made transparent through the material colour,
    // so fading in needs no fill.
    engine::PaintableTexture* layer = engine::CreatePaintLayer(
        name, nullptr,
        {.position = kHairCentre, .texture = std::move(texture), .texelsPerUnit = kTexels,
         .tint = clear ? Color::clear() : Color::white(), .group = group, .order = order});
    if (fadesIn) layer->SetMaterialColor(Color(1, 1, 1, 0));
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// The layer's own counter, with no reference look given here. Hair2 is measured both ways: by this
// one for the shower, and by ChangedFrom for the comb.
engine::ChangeCounter* OwnCounter(::PaintableTexture* layer) { return layer->ChangeCounter(); }

// A counter of the share of `layer` that no longer looks like `look`.
engine::ChangeCounter* ChangedFrom(const char* name, ::PaintableTexture* layer, std::shared_ptr<engine::Texture2D> look) {
    auto* counter = GameObject::Create(name)->AddComponent<engine::ChangeCounter>();
    counter->paintable = layer->Paintable();
    // Copied here and moved only in the next line; the other way round the reference would be left
    // null. As the mask, the look brings along its clear texels outside the hair.
    counter->referenceTexture = look;
    counter->mask = std::move(look);
    return counter;
}

void BuildHair(GirlHairCleaningController* level, const Looks& l) {
    // The orders run from 2 to 9, bottom to top, and the steps depend on them: wiping Hair2
    // uncovers Wet, rinsing the foam uncovers what lies under it, and Hair1 covers the whole stack
    // until the ornaments are off.
    level->_hair4WetPT = HairLayer("Wet", l.wet, kWetGroup, 2, true);
    level->_hair2PT = HairLayer("Hair2", l.messy, kHair2Group, 3, false, true);
    level->_hair5PT = HairLayer("Hair5", l.clean, kHair5Group, 4, false, true);
    // No brush works on the cream, so it takes the group that no painter uses.
    level->_hair4CreamPT = HairLayer("Cream", l.cream, kUnpainted, 5, false, true);
    level->_hair4FoamPT = HairLayer("Foam", l.foam, kFoamGroup, 6, true);
    level->_hair4OilPT = HairLayer("Oil", l.oil, kOilGroup, 7, true);
    level->_hair7PT = HairLayer("Hair7", l.dried, kHair7Group, 8, true);
    // The combed and towelled looks have no layer of their own; the controller fills them into
    // Hair2 and Hair5 when the comb and the towel are done.
    level->_hair3Texture = l.combed;
    level->_hair6Texture = l.towelled;
    auto* hair1 = GameObject::Create("Hair1")->AddComponent<engine::SpriteRenderer>();
    hair1->transform()->SetPosition(kHairCentre);
    // Whole texture, centred pivot and the common texel density, so the sprite lies exactly over
    // the paint layers. It is only ever faded, never painted, so a plain renderer is enough.
    hair1->sprite = engine::Sprite::Create(l.tangled, engine::Rect(0, 0, static_cast<float>(l.tangled->width()),
                                                                   static_cast<float>(l.tangled->height())),
                                           {0.5f, 0.5f}, kTexels);
    hair1->sortingOrder = 9;
    level->_hair1Renderer = hair1;
}

void BuildGirl(int hairLayer) {
    engine::CreateShapeObject("Shoulders", nullptr,
                              {.position = {0, -5.0f, 0}, .size = {7.4f, 2.6f}, .color = Palette::kPink, .order = -1});
    // Drawn above all the hair layers. With radii of 1.8 and 2.1 it is 0.05 larger than the hole
    // in the hair each way.
    auto* face = engine::CreateShapeObject("Face", nullptr,
                                           {.position = {0, 0.3f, 0}, .kind = ShapeKind::Ellipse, .size = {3.6f, 4.2f},
                                            .color = Palette::kSkin, .order = 20});
    for (float x : {-0.65f, 0.65f})
        engine::CreateShapeObject("Eye", face->transform(),
                                  {.position = {x, 0.4f, 0}, .kind = ShapeKind::Ellipse, .size = {0.4f, 0.5f},
                                   .color = Palette::kDark, .order = 21});
    engine::CreateShapeObject("Mouth", face->transform(),
                              {.position = {0, -0.9f, 0}, .kind = ShapeKind::Ellipse, .size = {0.9f, 0.35f},
                               .color = Palette::kRed, .order = 21});
    // What the shampoo sprays at and what a tool out of its step must not touch.
    GameObject* zone = GameObject::Create("HairZone");
    zone->transform()->SetPosition(kHairCentre);
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->SetSize(kHairSize);
    // Takes the layer's index, whereas the tools are given the mask built from it.
    zone->SetLayer(hairLayer);
}

// The ornaments in the hair and the basket they go into; the basket's filling takes them off, once.
void BuildOrnaments(GirlHairCleaningController* level) {
    auto* basket = engine::CreateShapeObject("Basket", nullptr,
                                             {.position = {3.9f, -5.3f, 0}, .size = {2.6f, 1.5f},
                                              .color = Palette::kWood, .label = "Basket", .order = 2,
                                              .collider = ShapeCollider::Box});
    auto* box = basket->gameObject()->AddComponent<Common::ItemBox>();
    box->id = "Basket";
    for (float x : {-0.8f, 0.0f, 0.8f})
        box->_slots.push_back(Common::SlotData({x, 0.1f, 0}, Vector3::zero(), {0.6f, 0.6f, 1}, 1));
    struct Ornament {
        const char* name;
        Vector3 position;
        Color color;
    };
    const Ornament ornaments[] = {{"Bow", {-2.3f, 4.0f, 0}, Palette::kRed},
                                  {"Clip", {2.3f, 4.0f, 0}, Palette::kYellow},
                                  {"Band", {0, 4.9f, 0}, Palette::kTeal}};
    for (const Ornament& o : ornaments) {
        GameObject* go = engine::CreateShapeObject(o.name, nullptr,
                                                   {.position = o.position, .size = {1.3f, 0.8f}, .color = o.color,
                                                    .label = o.name, .layer = "DeselectedItem",
                                                    .collider = ShapeCollider::Box})
                             ->gameObject();
        go->AddComponent<engine::FingerSelectable>();
        go->AddComponent<Common::DragTranslate>();
        auto* item = go->AddComponent<Common::Item>();
        item->_boxId = "Basket";
        // Each ornament accepts all three slots, so they can go into the basket in any order.
        item->_indexSlots = {0, 1, 2};
    }
    // Taken out and put back, the basket fills again: the ornaments count as off only the first time.
    auto called = std::make_shared<bool>(false);
    // This is what ends step 1. The flag lives behind a shared_ptr so that copies of the handler
    // share it; a bool captured by value would be separate in each copy.
    box->onFillFull.AddPersistent(
        [level, called] {
            if (*called) return;
            *called = true;
            level->OnItemsHided();
        },
        level);
}

GameObject* Brush(engine::Component* tool, const char* name, float radius, engine::BlendMode blend, int group,
                  Color color = Color::white()) {
    // Parented to the tool, so the brush follows the drag. It is created switched off and paints
    // nothing until it is activated.
    GameObject* go = GameObject::Create(name, tool->transform());
    auto* p = go->AddComponent<engine::Painter>();
    p->radius = radius;
    p->group = group;
    p->blend = blend;
    p->color = color;
    go->SetActive(false);
    return go;
}

template <typename T>
T* TrayTool(const char* name, int slot, Color color, std::vector<int> steps, int hairMask) {
    // Slot 0 sits at -4.6 and slot 6 at about 4.6. A pitch of 1.533 leaves 0.23 between tools 1.3
    // wide, and the outer ones still fit on the tray, which ends at 5.3.
    const float x = -4.6f + 1.533f * static_cast<float>(slot);
    return Common::CreateTool<T>(name, nullptr,
                                 {.look = {.position = {x, kTrayY, 0}, .size = {1.3f, 1.3f}, .color = color,
                                           .label = name},
                                  .hidePos = {x, kTrayY - 4, 0},
                                  .steps = std::move(steps),
                                  .layerCheck = hairMask});
}

// A tool that paints its layer until nine tenths of it are covered.
CleaningTool* Painting(CleaningTool* tool, GameObject* brush, engine::ChangeCounter* counter) {
    // Only nine tenths are asked for, so no hunt for the last texels is needed; the controller's
    // fill covers what is left.
    tool->_required = 90;
    tool->_painters = {brush};
    tool->_changeCounters = {counter};
    return tool;
}

void BuildTools(GirlHairCleaningController* level, const Looks& l, int hairMask) {
    using engine::BlendMode;
    // The teeth paint kWood, the base colour of the combed look, so the later fill mostly adds the
    // pattern. The counter compares with the messy look, since Hair2 is already full of hair and
    // only a change from it shows progress.
    auto* comb = TrayTool<CleaningTool>("Comb", 0, Palette::kPurple, {2}, hairMask);
    level->_combTool = Painting(comb, Brush(comb, "Teeth", 0.6f, BlendMode::Paint, kHair2Group, Palette::kWood),
                                ChangedFrom("CombCounter", level->_hair2PT.get(), l.messy));

    // The shower wipes away, in its three steps, the dry hair (wetting it), the foam and the oil.
    auto* shower = TrayTool<CleaningTool>("Shower", 1, Palette::kBlue, {3, 6, 8}, hairMask);
    // Wiping runs the other way from painting: less is left on the layer as the work goes on, so
    // the threshold is 10 where the painting tools have 90.
    shower->_isEreased = true;
    shower->_required = 10;
    GameObject* wetting = Brush(shower, "Wetting", 0.6f, BlendMode::Erase, kHair2Group);
    // Paints the wet layer in the same stroke, and with the same radius, that erases Hair2 above
    // it.
    auto* water = Brush(shower, "Water", 0.6f, BlendMode::Paint, kWetGroup, Palette::kMud);
    water->transform()->SetParent(wetting->transform(), false);
    // Needed because Brush returns it switched off: an object shows as active only if its own
    // switch and those of its parents are on.
    water->SetActive(true);  // switched with the wetting brush it sits under
    // Brushes and counters line up by index with steps 3, 6 and 8: Hair2, foam, oil. The water
    // brush is left out of the list, as a fourth entry would break that match.
    shower->_painters = {wetting, Brush(shower, "Rinse", 0.6f, BlendMode::Erase, kFoamGroup),
                         Brush(shower, "RinseOil", 0.6f, BlendMode::Erase, kOilGroup)};
    shower->_changeCounters = {OwnCounter(level->_hair2PT.get()), OwnCounter(level->_hair4FoamPT.get()),
                               OwnCounter(level->_hair4OilPT.get())};
    level->_showerTool = shower;

    auto* shampoo = TrayTool<Common::SprayTool>("Shampoo", 2, Palette::kPink, {4}, hairMask);
    // The shampoo has neither brush nor counter. It sprays at the hair zone's layer, and the
    // controller hears of its end through onCompleted.
    shampoo->_targetLayer = hairMask;
    shampoo->_sprayPos = {2.4f, 5.0f, 0};
    shampoo->_spraySfx = AudioSetup::PlaceholderClip("SFX_Shampoo_Spray", 0.3, 700.0f);
    level->_shampooTool = shampoo;

    // The foam layer starts clear, so its own counter can measure the lather directly; the oil and
    // the dryer work the same way.
    auto* sponge = TrayTool<CleaningTool>("Sponge", 3, Palette::kYellow, {5}, hairMask);
    level->_hairWasher = Painting(sponge, Brush(sponge, "Lather", 0.6f, BlendMode::Paint, kFoamGroup, Palette::kFoam),
                                  OwnCounter(level->_hair4FoamPT.get()));
    auto* oil = TrayTool<CleaningTool>("Oil", 4, Palette::kOrange, {7}, hairMask);
    level->_oilBottle = Painting(oil, Brush(oil, "Drops", 0.6f, BlendMode::Paint, kOilGroup, WithAlpha(Palette::kYellow, 0.7f)),
                                 OwnCounter(level->_hair4OilPT.get()));
    // Rubs in kSand, the mark colour of the towelled look. Its base, kBrown, is also the base of
    // the clean look, so painting with that would hardly register as a change.
    auto* towel = TrayTool<CleaningTool>("Towel", 5, Palette::kSand, {9}, hairMask);
    level->_towelTool = Painting(towel, Brush(towel, "Rub", 0.6f, BlendMode::Paint, kHair5Group, Palette::kSand),
                                 ChangedFrom("TowelCounter", level->_hair5PT.get(), l.clean));
    // Paints a layer of its own above the others, so the towelled hair stays underneath until the
    // dried look covers it.
    auto* dryer = TrayTool<CleaningTool>("Dryer", 6, Palette::kRed, {10}, hairMask);
    level->_hairDryer = Painting(dryer, Brush(dryer, "Air", 0.6f, BlendMode::Paint, kHair7Group, Palette::kWood),
                                 OwnCounter(level->_hair7PT.get()));
    engine::CreateShapeObject("Tray", nullptr,
                              {.position = {0, kTrayY, 0}, .size = {10.6f, 1.7f}, .color = Palette::kPanel, .order = -1});
}

}  // namespace

void BuildGirlHairCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    // Defined first, because both the hair zone and the tools' mask depend on the index.
    const int hairLayer = engine::Layers::Define("Hair");
    auto* level = GameObject::Create("GirlHairCleaningController")->AddComponent<GirlHairCleaningController>();
    // Kept here and passed to both builders, so the comb and towel counters compare with the same
    // textures the layers were made from.
    const Looks looks = MakeLooks();
    BuildGirl(hairLayer);
    BuildHair(level, looks);
    BuildOrnaments(level);
    // Turns the layer index into a one-bit mask: index 8, for example, gives 256.
    BuildTools(level, looks, 1 << hairLayer);
}

namespace {
// Its constructor does the registering, so the object only has to exist; the name is the key under
// which the level's scene is known.
LevelScenes::Registrar s_scene("GirlHairCleaning", BuildGirlHairCleaningScene);
}  // namespace

}  // namespace Games::GirlHairCleaning
