// A big ear in the middle of the screen, seen from outside (hair, dirt, a wound, two earrings on the
// lobe) and, once the magnifying glass zooms in, from inside (earwax in two layers, germs). The jewellery
// box waits beside the lobe; the six tools slide into the tray at the bottom.
#include "minigames/care/CleanEar/CleanEarScene.h"

#include <functional>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "core/PaintableTexture.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/CleanEar/CleanEarController.h"
#include "minigames/care/CleanEar/CottonBudClean.h"
#include "minigames/care/CleanEar/EarringBox.h"
#include "minigames/care/CleanEar/MagnifyingGlass.h"

namespace Games::CleanEar {

using engine::Color;
using engine::GameObject;
using engine::ShapeCollider;
using engine::ShapeKind;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Height of the row where the tools rest once shown; their hidden places lie 4 units below it.
constexpr float kTrayY = -7.4f;
// Where the box stands at the start; its hiding place is measured from here too.
const Vector3 kBoxPos{3.4f, -3.4f, 0};

// Paint groups: each tool's brush works only on its own layer.
enum Group { kHairGroup = 1, kDirtGroup, kWoundGroup, kEarwaxGroup, kEarwax2Group, kGermGroup };

// Scales the colour but not the alpha, so a factor below 1 darkens without making the shape
// see-through.
Color Shade(Color c, float f) {
    return Color(c.r * f, c.g * f, c.b * f, c.a);
}

// Takes a centre and radii, unlike the shapes' `size`, which is the full width and height. Radii
// of 0.6 and 0.45 make a spot 1.2 by 0.9. Points on the edge count as inside.
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// A layer of `size` under `parent`, drawn where `inside` holds; `clear` starts it empty (it is painted on).
::PaintableTexture* Layer(const std::string& name, Transform* parent, Vector3 at, Vector2 size, Color color,
                          int group, int order, const std::function<bool(float, float)>& inside,
                          bool clear = false) {
    // Drawn at 20 texels per unit, so the hair layer of 4.4 by 2.6 units becomes 88 by 52.
    // `inside` is asked in units measured from the layer's own centre, not from the ear's.
    auto texture = engine::DrawnTexture(size, 20, color, inside);
    engine::PaintableTexture* layer =
        engine::CreatePaintLayer(name, parent,
                                 {.position = at,
                                  .texture = texture,
                                  .tint = clear ? Color::clear() : Color::white(),
                                  .group = group,
                                  .order = order});
    // The engine's paint layer and the game's component share a name but are two types; the second
    // is added to the first one's object and is what the controller holds.
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// Everything belonging to the outer view hangs under one object, so the controller can switch it
// on and off as a whole. Positions given to the children are relative to the ear's centre.
void BuildOutside(CleanEarController* level, int earLayer) {
    GameObject* view = GameObject::Create("Outside");
    view->transform()->SetPosition(kEar);
    Transform* t = view->transform();
    engine::SpriteRenderer* ear = engine::CreateShapeObject("Ear", t,
                                                            {.kind = ShapeKind::Ellipse,
                                                             .size = {5.4f, 8.0f},
                                                             .color = Palette::kSkin,
                                                             .collider = ShapeCollider::Outline});
    // The tools are given a mask with this layer in `layerCheck`, so the ear's collider has to be
    // on it.
    ear->gameObject()->SetLayer(earLayer);
    // Only shading for the bowl of the ear: it has no collider and is not put on the ear's layer.
    engine::CreateShapeObject("Concha", t,
                              {.position = {0.4f, 0.2f, 0},
                               .kind = ShapeKind::Ellipse,
                               .size = {2.6f, 4.4f},
                               .color = Shade(Palette::kSkin, 0.88f),
                               .order = 1});
    // Matted hair over the top of the ear, dirt in the bowl, a graze on the rim.
    level->_hairTexture =
        Layer("Hair", t, {0, 2.5f, 0}, {4.4f, 2.6f}, Palette::kDark, kHairGroup, 2, [](float x, float y) {
            // Cuts the oval into diagonal stripes a quarter of a unit wide in x + y. At x + y = 0
            // the value is 40, even, so there is hair; at 0.3 it is 41.2, cut to 41, so there is a
            // gap. Adding 10 keeps the number positive: the cast cuts towards zero, and without it
            // the stripe around zero would be twice as wide.
            return InEllipse(x, y, 0, 0, 2.1f, 1.2f) && static_cast<int>((x + y + 10) * 4) % 2 == 0;
        });
    level->_dirtTexture =
        Layer("Dirt", t, {0.4f, 0.2f, 0}, {2.4f, 4.0f}, Palette::kDirt, kDirtGroup, 3, [](float x, float y) {
            // Three separate blobs, placed from the layer's centre. The first, at (-0.3, 1.0) in a
            // layer placed at (0.4, 0.2), ends up at (0.1, 1.2) in the view.
            return InEllipse(x, y, -0.3f, 1.0f, 0.6f, 0.5f) || InEllipse(x, y, 0.4f, -0.2f, 0.5f, 0.7f) ||
                   InEllipse(x, y, -0.2f, -1.3f, 0.7f, 0.4f);
        });
    // The wound is a plain sprite and not a paint layer, so no brush can touch it; the controller
    // fades it together with the ointment once the cream has done its work.
    level->_woundSR = engine::CreateShapeObject("Wound", t,
                                                {.position = {-1.8f, -0.6f, 0},
                                                 .kind = ShapeKind::Ellipse,
                                                 .size = {1.0f, 0.7f},
                                                 .color = Palette::kRed,
                                                 .order = 4});
    // Starts clear and is painted on by the cream. The spot of 1.2 by 0.9 is a little larger than
    // the wound of 1.0 by 0.7 and is drawn above it, so a full coat hides the wound.
    level->_woundTexture = Layer(
        "Ointment", t, {-1.8f, -0.6f, 0}, {1.4f, 1.1f}, Palette::kWhite, kWoundGroup, 5,
        [](float x, float y) { return InEllipse(x, y, 0, 0, 0.6f, 0.45f); }, true);
    level->_outside = view;
    level->_outsideEarSR = ear;
}

// Centred on the same point as the outer view, so one replaces the other in place during the
// cross-fade.
void BuildInside(CleanEarController* level, int earLayer) {
    GameObject* view = GameObject::Create("Inside");
    view->transform()->SetPosition(kEar);
    Transform* t = view->transform();
    engine::SpriteRenderer* canal = engine::CreateShapeObject("Canal", t,
                                                              {.kind = ShapeKind::Ellipse,
                                                               .size = {6.2f, 8.4f},
                                                               .color = Palette::kPink,
                                                               .collider = ShapeCollider::Outline});
    // Both views' ears are on the same layer, so one mask serves the tools outside and inside.
    canal->gameObject()->SetLayer(earLayer);
    canal->color.a = 0;  // fades in with the zoom
    // The first of the two waxes, removed by the scraper. The second is drawn above it but has its
    // own paint group, so scraping does not touch it even where they overlap.
    level->_earwaxTexture = Layer("Earwax", t, {0, 0.4f, 0}, {4.0f, 5.0f}, Palette::kOrange, kEarwaxGroup, 2,
                                  [](float x, float y) { return InEllipse(x, y, 0, 0.4f, 1.4f, 1.8f); });
    level->_earwax2Texture = Layer(
        "Earwax2", t, {0, -0.2f, 0}, {4.4f, 6.0f}, Palette::kYellow, kEarwax2Group, 3, [](float x, float y) {
            return InEllipse(x, y, -1.2f, 1.6f, 0.6f, 0.5f) || InEllipse(x, y, 1.2f, 0.8f, 0.6f, 0.6f) ||
                   InEllipse(x, y, -0.6f, -1.6f, 0.8f, 0.5f);
        });
    level->_earGermTexture =
        Layer("Germs", t, {0, 0, 0}, {5.0f, 7.0f}, Palette::kGreen, kGermGroup, 4, [](float x, float y) {
            // Splits the oval into half-unit cells and keeps one in three along each axis, so one
            // in nine. At x = 0 the value is 20, which leaves 2 and stays empty; from 0.5 up to 1
            // it is 21, which leaves 0 and may hold a germ. Adding 20 keeps the numbers positive
            // across the layer, so the cells stay equal in width.
            return InEllipse(x, y, 0, 0, 2.4f, 3.3f) && static_cast<int>(x * 2 + 20) % 3 == 0 &&
                   static_cast<int>(y * 2 + 20) % 3 == 0;
        });
    // Hidden through the material's alpha, while the drawn texture stays as it is; the
    // controller's FadeIn() brings the layers up with the zoom.
    for (const auto* layer : {&level->_earwaxTexture, &level->_earwax2Texture, &level->_earGermTexture})
        (*layer)->Paintable()->SetMaterialColor(Color(1, 1, 1, 0));
    // The stars hang under the view and start switched off. The controller turns them on when the
    // germs are gone, and they disappear with the view when it is switched off.
    GameObject* sparkle = GameObject::Create("Sparkle", t);
    for (Vector3 at :
         {Vector3{-1.5f, 2.0f, 0}, Vector3{1.4f, 1.2f, 0}, Vector3{-0.8f, -1.8f, 0}, Vector3{1.0f, -2.4f, 0}})
        engine::CreateShapeObject(
            "Star", sparkle->transform(),
            {.position = at, .angle = 45, .size = {0.5f, 0.5f}, .color = Palette::kWhite, .order = 6});
    sparkle->SetActive(false);
    level->_cleaningVfx = sparkle;
    level->_inside = view;
    level->_insideEarSR = canal;
    // Stays off until the glass has zoomed, when the controller switches it on and fades it in.
    view->SetActive(false);
}

// Builds the box and the two earrings that go with it; the earrings are handed back through the
// parameter.
EarringBox* BuildBox(std::vector<Common::Item*>& earrings) {
    GameObject* go = engine::CreateShapeObject("EarringBox", nullptr,
                                               {.position = kBoxPos,
                                                .size = {2.6f, 1.6f},
                                                .color = Palette::kBrown,
                                                .label = "Box",
                                                .labelColor = Palette::kWhite,
                                                .collider = ShapeCollider::Box})
                         ->gameObject();
    auto* box = go->AddComponent<EarringBox>();
    // The earrings name this id in `_boxId`, so both strings have to change together.
    box->id = "Earrings";
    // Two slots, 0.6 to either side of the box's centre, one for each earring.
    box->_slots = {Common::SlotData({-0.6f, 0, 0}, {}, Vector3::one(), 0),
                   Common::SlotData({0.6f, 0, 0}, {}, Vector3::one(), 0)};
    // Six units to the right of its place, so the box slides from x = 3.4 to 9.4.
    box->_hidePos = kBoxPos + Vector3{6, 0, 0};
    // The raised lid is visible from the start, as the box begins open; the closed cover is
    // created inactive.
    box->_openObj =
        engine::CreateShapeObject(
            "Lid", go->transform(),
            {.position = {0, 1.1f, 0}, .angle = 12, .size = {2.6f, 0.35f}, .color = Palette::kPink})
            ->gameObject();
    // Closed, the lid covers the earrings inside.
    box->_closeObj = engine::CreateShapeObject("Closed", go->transform(),
                                               {.size = {2.7f, 1.7f},
                                                .color = Palette::kPink,
                                                .label = "Box",
                                                .layer = "Item",
                                                .order = 10,
                                                .active = false})
                         ->gameObject();
    box->_openedSfx = AudioSetup::PlaceholderClip("SFX_Box_Open", 0.15, 520.0f);
    box->_closedSfx = AudioSetup::PlaceholderClip("SFX_Box_Close", 0.15, 260.0f);
    const struct {
        const char* name;
        // Measured from the ear's centre. The ear reaches 4 units below it, so -3.3 and -3.6 put
        // the earrings on the lobe.
        Vector3 at;
        Color color;
    } rows[] = {{"Earring1", kEar + Vector3{-1.6f, -3.3f, 0}, Palette::kYellow},
                {"Earring2", kEar + Vector3{-0.4f, -3.6f, 0}, Palette::kTeal}};
    for (const auto& row : rows) {
        // Created without a parent and not under the outer view: that view is switched off while
        // the level is inside the ear, and the earrings would go with it.
        GameObject* e = engine::CreateShapeObject(row.name, nullptr,
                                                  {.position = row.at,
                                                   .kind = ShapeKind::Ellipse,
                                                   .size = {0.8f, 0.8f},
                                                   .color = row.color,
                                                   .label = "Ring",
                                                   .layer = "DeselectedItem",
                                                   .collider = ShapeCollider::Circle})
                            ->gameObject();
        e->AddComponent<engine::FingerSelectable>();
        e->AddComponent<Common::DragTranslate>();
        auto* item = e->AddComponent<Common::Item>();
        item->_boxId = "Earrings";
        // Either earring may go into either slot.
        item->_indexSlots = {0, 1};
        item->_backToBeginState = true;  // taken out, it goes back on the lobe
        earrings.push_back(item);
    }
    return box;
}

// A tool that slides into the tray; its working point is its pivot, carried above the finger.
template <typename T>
T* TrayTool(const std::string& name, int slot, Color color, std::vector<int> steps, int earMask) {
    // Six slots, 0 to 5, spread evenly from -4.5 to 4.5. A tool 1.3 wide in the last one reaches
    // 5.15, still on the tray, whose edge is at 5.3.
    const float x = -4.5f + 1.8f * static_cast<float>(slot);
    // The tool is created at its hiding place, 4 units below the tray, and has the tray as its
    // shown position, so it is out of sight until the controller calls OnShow().
    return Common::CreateTool<T>(name, nullptr,
                                 {.look = {.position = {x, kTrayY - 4, 0}, .size = {1.3f, 1.3f}, .color = color,
                                           .label = name},
                                  .lift = kToolLift,
                                  .showPos = Vector3{x, kTrayY, 0},
                                  .hidePos = {x, kTrayY - 4, 0},
                                  .steps = std::move(steps),
                                  .layerCheck = earMask});
}

// An erasing tool, done when a tenth of its layer is left (the rest fades).
void Eraser(Common::CleaningTool* tool) {
    tool->_isEreased = true;
    tool->_required = 10;
}

// Runs after both views are built, because the tools take the change counters of their layers. A
// tool's brush group and its counter have to point at the same layer, or it would never see its
// own work.
void BuildTools(CleanEarController* level, int earMask) {
    using engine::BlendMode;
    auto* knife = TrayTool<Common::CleaningTool>("Knife", 0, Palette::kGrey, {2}, earMask);
    Eraser(knife);
    knife->_painters = {
        engine::CreateBrush(knife, {.radius = 0.45f, .groups = {kHairGroup}, .blend = BlendMode::Erase})};
    knife->_changeCounters = {level->_hairTexture->ChangeCounter()};

    // Works in two steps, on the outer dirt and later on the second earwax. The brushes and the
    // counters are listed in the same order as those steps, so keep the three lists matched.
    auto* bud = TrayTool<CottonBudClean>("Bud", 1, Palette::kWhite, {kOuterDirtStep, 7}, earMask);
    Eraser(bud);
    bud->_painters = {
        engine::CreateBrush(bud, {.radius = 0.35f, .groups = {kDirtGroup}, .blend = BlendMode::Erase}),
        engine::CreateBrush(bud, {.radius = 0.35f, .groups = {kEarwax2Group}, .blend = BlendMode::Erase})};
    bud->_changeCounters = {level->_dirtTexture->ChangeCounter(), level->_earwax2Texture->ChangeCounter()};
    // The tip clean, then brown from the dirt, then orange from the wax.
    for (Color tip : {Palette::kWhite, Palette::kDirt, Palette::kOrange})
        bud->_dirtSprites.push_back(engine::MakeShapeSprite(engine::ToShapeSpec(
            {.size = {1.3f, 1.3f}, .color = tip, .label = "Bud", .labelColor = Palette::kDark})));
    // Starts with the clean tip, replacing the look the tool was created with.
    bud->GetComponent<engine::SpriteRenderer>()->sprite = bud->_dirtSprites[0];

    // The one tool here that adds paint, so it skips Eraser() and keeps the class's own
    // `_required`; its counter watches the ointment being laid on.
    auto* medicine = TrayTool<Common::CleaningTool>("Cream", 2, Palette::kGreen, {4}, earMask);
    medicine->_painters = {engine::CreateBrush(
        medicine,
        {.radius = 0.35f, .groups = {kWoundGroup}, .blend = BlendMode::Paint, .color = Palette::kWhite})};
    medicine->_changeCounters = {level->_woundTexture->ChangeCounter()};

    // Has no brushes and no counters: the controller hears of its work through `onZoomed`.
    auto* glass = TrayTool<MagnifyingGlass>("Glass", 3, Palette::kIndigo, {5}, earMask);
    // The same offset from the ear's centre as the bowl and the dirt layer, so the zoom aims at
    // the middle of the bowl.
    glass->_zoomPos = kEar + Vector3{0.4f, 0.2f, 0};
    glass->_snapSfx = AudioSetup::PlaceholderClip("SFX_Glass_Snap", 0.1, 990.0f);

    auto* scraper = TrayTool<Common::CleaningTool>("Scrape", 4, Palette::kPurple, {6}, earMask);
    Eraser(scraper);
    scraper->_painters = {
        engine::CreateBrush(scraper, {.radius = 0.45f, .groups = {kEarwaxGroup}, .blend = BlendMode::Erase})};
    scraper->_changeCounters = {level->_earwaxTexture->ChangeCounter()};

    // Has the widest of the erasing brushes, with a radius of 0.5, for the layer that covers the
    // largest area.
    auto* cleaner = TrayTool<Common::CleaningTool>("Clean", 5, Palette::kTeal, {8}, earMask);
    Eraser(cleaner);
    cleaner->_painters = {
        engine::CreateBrush(cleaner, {.radius = 0.5f, .groups = {kGermGroup}, .blend = BlendMode::Erase})};
    cleaner->_changeCounters = {level->_earGermTexture->ChangeCounter()};

    level->_knifeTool = knife;
    level->_cottonBudClean = bud;
    level->_cottonBudMedicine = medicine;
    level->_magnifyingGlass = glass;
    level->_scrappleTool = scraper;
    level->_cottonCleaner = cleaner;
}

}  // namespace

// The layer comes first, as the views and the tools' mask both need it; then the views, the box
// and the tools, and the controller is switched on last.
void BuildCleanEarScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kBlue;
    const int earLayer = engine::Layers::Define("Ear");
    // Switched on once wired: it subscribes to its pieces as it is enabled.
    GameObject* controller = GameObject::Create("CleanEar");
    controller->SetActive(false);
    auto* level = controller->AddComponent<CleanEarController>();
    // Earrings in, knife, bud on the dirt, ointment, glass, scraper, bud on the earwax, cleaner, earrings
    // out.
    level->_maxStep = CleanEarController::kStepCount;
    BuildOutside(level, earLayer);
    BuildInside(level, earLayer);
    std::vector<Common::Item*> earrings;
    level->_earringBox = BuildBox(earrings);
    // Define() gives the layer's index, while the tools want a mask, so the index becomes a single
    // bit: index 3 would give 8.
    BuildTools(level, 1 << earLayer);
    // Drawn behind everything of order 0 and above, so the tools show on top of the tray.
    engine::CreateShapeObject(
        "Tray", nullptr,
        {.position = {0, kTrayY, 0}, .size = {10.6f, 1.9f}, .color = Palette::kPanel, .order = -1});
    // From here the controller listens; a piece assigned after this line would go unheard until it
    // is enabled again.
    controller->SetActive(true);
}

namespace {
// Registers the builder under the level's name during static initialisation. The builder itself
// stays outside the unnamed namespace, so other files can call it directly.
LevelScenes::Registrar s_scene("CleanEar", BuildCleanEarScene);
}

}  // namespace Games::CleanEar
