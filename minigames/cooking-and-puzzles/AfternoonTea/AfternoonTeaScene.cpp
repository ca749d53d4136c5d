// A tea table seen from above, laid in four arrangements: a plate and the salad bowl with the sauce bottle;
// a plate of cakes; a plate of scones; the shelf, the teapot and cup, the tea leaves, the phone and the spot
// for the photo. The foods lie along the bottom until carried to their places.
#include "minigames/cooking-and-puzzles/AfternoonTea/AfternoonTeaScene.h"

#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Sorting.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/AfternoonTeaController.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/Bottle.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/HintItem.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/Tea.h"

using namespace engine;

namespace Games::AfternoonTea {

namespace {

using Common::Item;
using Common::ItemBox;
using Common::SlotData;

// The sauce layer and the nozzle's painter both carry this number; change it in one place, here,
// so the two stay matched.
constexpr int kSauceGroup = 1;
// One colour for both the picture drawn on the sauce layer and the painter's stroke, so a change
// here reaches both.
const Color kSauce(0.98f, 0.90f, 0.55f, 0.9f);

// Turns a coloured shape into a target for foods. Slot positions are in the box's own space and
// become world points through its transform: slot 0 of Plate0, at -0.8 from a plate centred on x
// -2.5, lies at x -3.3 with the stage at the origin. A slot's place in the list is the index that
// Food::slots refers to.
ItemBox* Box(const std::string& name, const std::string& id, Transform* stage, Vector3 at, ShapeKind kind,
             Vector2 size, Color color, const std::vector<Vector3>& slots) {
    SpriteRenderer* r = CreateShapeObject(name, stage, {.position = at, .kind = kind, .size = size, .color = color,
                                                        .order = 1, .collider = ShapeCollider::Box});
    auto* box = r->gameObject()->AddComponent<ItemBox>();
    box->id = id;
    for (const Vector3& p : slots) box->_slots.push_back(SlotData(p, Vector3::zero(), Vector3::one(), 0));
    return box;
}

// A row of the tables below. The boxId must equal the id given to Box, not the object's name, and
// slots holds indices into that box's list: {0, 1} lets a food take either of two places, {2} ties
// it to the third. The start position is relative to the stage.
struct Food {
    const char* name;
    const char* boxId;
    std::vector<int> slots;
    Vector3 start;
    Vector2 size;
    Color color;
    // Last and defaulted, so that the rows for rectangular foods can leave it out.
    ShapeKind kind = ShapeKind::RoundedRectangle;
};

// Makes a food that can be picked up and dragged, and returns its Item for the caller to record.
// Unlike Handled, it wires no select or deselect callbacks of its own. The name doubles as the
// object's name and its visible label.
Item* Loose(const Food& f, Transform* stage) {
    GameObject* go = CreateShapeObject(f.name, stage,
                                       {.position = f.start, .kind = f.kind, .size = f.size, .color = f.color,
                                        .label = f.name, .layer = "DeselectedItem", .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    item->_boxId = f.boxId;
    item->_indexSlots = f.slots;
    return item;
}

// A piece moved by the finger whose own handlers the selection and drag are wired to.
template <typename T>
T* Handled(GameObject* go, Vector2 lift = {}) {
    // T must offer OnSelected and OnDeselected without arguments. A piece that also needs to
    // follow the drag itself, as the teapot does, has to add that listener after this returns.
    auto* selectable = go->AddComponent<FingerSelectable>();
    auto* drag = go->AddComponent<Common::DragTranslate>();
    drag->_offset = lift;
    T* piece = go->AddComponent<T>();
    selectable->onSelected.AddPersistent(piece, &T::OnSelected);
    selectable->onDeselected.AddPersistent(piece, &T::OnDeselected);
    return piece;
}

// The object is switched off before anything is built beneath it, so the contents of a later stage
// are inactive in the hierarchy from the moment they are parented.
GameObject* Stage(const std::string& name, bool active) {
    GameObject* go = GameObject::Create(name);
    if (!active) go->SetActive(false);
    return go;
}

// Plate and salad bowl, the first foods, the sauce bottle and the salad's sauce layer.
void FirstStage(AfternoonTeaController* level, Transform* stage) {
    Box("Plate0", "plate_0", stage, {-2.5f, 3.0f, 0}, ShapeKind::Ellipse, {4.0f, 2.6f}, Palette::kWhite,
        {{-0.8f, 0, 0}, {0.8f, 0, 0}});
    ItemBox* bowl = Box("SaladBowl", "salad-plate_1", stage, {2.5f, 3.0f, 0}, ShapeKind::Ellipse, {4.0f, 2.8f},
                        Palette::kTeal, {{-0.7f, 0.2f, 0}, {0.7f, -0.2f, 0}});
    // Either food of a pair may take either place in its dish; the ids keep sandwich and cookie on
    // the plate, lettuce and tomato in the bowl.
    const Food foods[] = {
        {"Sandwich", "plate_0", {0, 1}, {-3.0f, -3.0f, 0}, {1.3f, 1.1f}, Palette::kYellow},
        {"Cookie", "plate_0", {0, 1}, {1.2f, -6.2f, 0}, {1.1f, 1.1f}, Palette::kBrown, ShapeKind::Ellipse},
        {"Lettuce", "salad-plate_1", {0, 1}, {-0.6f, -5.0f, 0}, {1.3f, 1.0f}, Palette::kGreen, ShapeKind::Ellipse},
        {"Tomato", "salad-plate_1", {0, 1}, {-3.2f, -6.6f, 0}, {1.0f, 1.0f}, Palette::kRed, ShapeKind::Ellipse},
    };
    for (const Food& f : foods) level->_items.push_back(Loose(f, stage));

    // The sauce lies over the foods in the bowl; the dressed salad replaces it once done.
    engine::PaintableTexture* sauce = CreatePaintLayer(
        "Sauce", bowl->transform(),
        {.texture = DrawnTexture({3.4f, 2.2f}, 20, kSauce,
                                 [](float x, float y) { return x * x / 2.56f + y * y / 0.9f <= 1; }),
         .tint = Color::clear(), .group = kSauceGroup, .layer = "Item", .order = 10});
    SpriteRenderer* salad = CreateShapeObject("DressedSalad", bowl->transform(),
                                              {.kind = ShapeKind::Ellipse, .size = {3.4f, 2.2f},
                                               .color = Color(0.55f, 0.80f, 0.35f, 1), .label = "Salad",
                                               .layer = "Item", .order = 11});
    // The salad stays active but fully transparent, so showing it is a matter of raising its
    // alpha.
    salad->color.a = 0;
    level->_saladSR = salad;

    GameObject* bottle = CreateShapeObject("SauceBottle", stage,
                                           {.position = {3.6f, -3.4f, 0}, .angle = 20, .size = {0.9f, 2.0f},
                                            .color = Palette::kOrange, .label = "Sauce", .layer = "DeselectedItem",
                                            .collider = ShapeCollider::Box})
                             ->gameObject();
    auto* tool = Handled<SauceTool>(bottle, {0, kSauceLift});
    GameObject* nozzle = GameObject::Create("Nozzle", bottle->transform());
    // Hangs 1.15 below the bottle's centre, which is 0.15 past the lower edge of its 2.0 tall
    // shape.
    nozzle->transform()->SetLocalPosition({0, -1.15f, 0});
    // The nozzle object and its painter both start switched off, so both must be turned on before
    // any sauce can be laid.
    nozzle->SetActive(false);
    auto* painter = nozzle->AddComponent<Painter>();
    painter->radius = 0.45f;
    painter->group = kSauceGroup;
    painter->color = kSauce;
    painter->SetEnabled(false);
    tool->_painter = painter;
    // The counter sits on the sauce layer, not on the bottle. The tool reads through it how much
    // of the layer has changed, and the tests read the same ratio.
    tool->_changeCounter = sauce->GetComponent<ChangeCounter>();
    tool->_selectSfx = AudioSetup::PlaceholderClip("SFX_Sauce_Pick", 0.12, 640.0f);
    auto* pour = bottle->AddComponent<AudioSource>();
    pour->SetClip(AudioSetup::PlaceholderClip("SFX_Sauce_Pour", 0.5, 220.0f));
    // A looping source that starts muted makes no sound until it is unmuted, even if it is already
    // playing.
    pour->loop = true;
    pour->mute = true;
    tool->_audioSource = pour;
    level->_sauceTool = tool;
}

// One plate and its three foods.
void PlateStage(AfternoonTeaController* level, Transform* stage, const std::string& id, const Food (&foods)[3]) {
    // The array parameter accepts exactly three foods, matching the three slots laid here; a table
    // of another length does not compile. Both stages that use this name their box "Plate", so the
    // id is what tells the two apart.
    Box("Plate", id, stage, {0, 2.8f, 0}, ShapeKind::Ellipse, {6.0f, 3.4f}, Palette::kWhite,
        {{-1.7f, 0, 0}, {0, 0.3f, 0}, {1.7f, 0, 0}});
    for (const Food& f : foods) level->_items.push_back(Loose(f, stage));
}

// A hidden marker the scene shows when a hint is raised.
GameObject* HintMark(const std::string& name, Transform* parent, Vector3 at, Vector2 size) {
    // Order -5 lies above the table at -10 and below the shelf at 1 and the teapot's group at 5. A
    // mark made larger than its target therefore shows as a rim around it.
    return CreateShapeObject(name, parent, {.position = at, .kind = ShapeKind::Ellipse, .size = size,
                                            .color = Color(1, 0.95f, 0.4f, 0.7f), .order = -5, .active = false})
        ->gameObject();
}

// Builds the cup and the teapot together because the pour ties them: the teapot's mask holds just
// the cup's layer. The cup is returned because the phone needs it as well.
Cup* TeaSet(Transform* stage, int teapotLayer, int cupLayer) {
    SpriteRenderer* cupR = CreateShapeObject("Cup", stage, {.position = {3.3f, -4.6f, 0}, .size = {1.5f, 1.2f},
                                                            .color = Palette::kWhite, .label = "Cup", .order = 2,
                                                            .collider = ShapeCollider::Box});
    cupR->gameObject()->SetLayer(cupLayer);
    // The pivot is at the bottom edge and the height scale starts at zero, so raising the scale to
    // 1 makes the tea rise from a fixed base. Full, it reaches from -0.5 to 0.4 within a cup whose
    // top is at 0.6.
    SpriteRenderer* level = CreateShapeObject("TeaLevel", cupR->transform(),
                                              {.position = {0, -0.5f, 0}, .size = {1.2f, 0.9f},
                                               .color = Color(0.70f, 0.40f, 0.20f, 1), .order = 3,
                                               .pivot = {0.5f, 0}});
    level->transform()->SetLocalScale({1, 0, 1});
    auto* cup = cupR->gameObject()->AddComponent<Cup>();
    cup->_mask = level->transform();

    GameObject* pot = CreateShapeObject("Teapot", stage, {.position = {3.0f, 1.2f, 0}, .size = {2.2f, 1.6f},
                                                          .color = Palette::kBlue, .label = "Pot",
                                                          .collider = ShapeCollider::Box})
                          ->gameObject();
    pot->SetLayer(teapotLayer);
    // Groups the pot with its spout, tea and stream so they sort as one. Bottle moves this group
    // to another sorting layer while the pot is held, which carries the children along.
    pot->AddComponent<SortingGroup>()->sortingOrder = 5;
    // Just beyond the left edge of the pot, whose half width is 1.1. This is the point tested
    // against the cup, so the spout has to reach it, not the middle of the pot.
    Transform* spout = CreateShapeObject("Spout", pot->transform(), {.position = {-1.15f, 0.3f, 0},
                                                                     .size = {0.5f, 0.3f}, .color = Palette::kBlue})
                           ->transform();
    // Hidden until Bottle::UpdateVisual marks the leaves as in.
    GameObject* tea = CreateShapeObject("TeaIn", pot->transform(), {.position = {0.3f, 0.45f, 0}, .kind = ShapeKind::Ellipse,
                                                                     .size = {0.8f, 0.4f}, .color = Color(0.70f, 0.40f, 0.20f, 1),
                                                                     .order = 1, .active = false})
                          ->gameObject();
    GameObject* water = CreateShapeObject("Stream", pot->transform(), {.position = {-1.2f, -0.5f, 0},
                                                                        .size = {0.2f, 1.4f}, .color = Color(0.70f, 0.40f, 0.20f, 0.9f),
                                                                        .active = false})
                            ->gameObject();
    auto* bounce = pot->AddComponent<TweenAnimation>();
    bounce->animationType = TweenAnimationType::PunchScale;
    bounce->endValueV3 = {0.2f, 0.2f, 0};
    bounce->duration = 0.4f;
    // The bounce is started by DORestart when the leaves go in, so it must not play by itself, and
    // with autoKill off it is kept after it finishes.
    bounce->autoPlay = false;
    bounce->autoKill = false;
    // Must sit on the pot's own object, since Bottle::Awake looks for the pouring sound there with
    // GetComponent.
    auto* hum = pot->AddComponent<AudioSource>();
    hum->SetClip(AudioSetup::PlaceholderClip("SFX_Tea_Pour", 0.8, 260.0f));
    auto* teapot = Handled<Bottle>(pot);
    // Handled connects just selection and release. The teapot also checks its spout on each drag,
    // so this extra listener is needed for the pour to begin; the drag's vector is ignored because
    // the spout's position is read directly.
    pot->GetComponent<Common::DragTranslate>()->OnDrag().AddPersistent([teapot](Vector2) { teapot->OnDrag(); }, teapot);
    teapot->_checkPoint = spout;
    // A mask has one bit per layer: were the cup on layer 3, this would be 8. Passing the plain
    // index would select other layers.
    teapot->_layerMask = 1 << cupLayer;
    teapot->_tea = tea;
    teapot->_water = water;
    teapot->_selectSfx = AudioSetup::PlaceholderClip("SFX_Teapot_Pick", 0.12, 500.0f);
    teapot->_bottleTween = bounce;
    return cup;
}

// The shelf and its things, the tea set, the leaves, the phone and the spot for the photo.
void LastStage(AfternoonTeaController* level, Transform* stage) {
    // Each drop target gets a layer to itself, so that the leaves, the teapot and the phone can
    // each look for their own target without hitting anything else on the table.
    const int teapotLayer = Layers::Define("Teapot"), cupLayer = Layers::Define("Cup"),
              photoLayer = Layers::Define("PhotoSpot");
    ItemBox* shelf = Box("Shelf", "shelf_0", stage, {0, 4.9f, 0}, ShapeKind::RoundedRectangle, {9.4f, 1.6f},
                         Palette::kBrown, {{-2.8f, 0, 0}, {0, 0, 0}, {2.8f, 0, 0}});
    // The jar and the clock may swap places, but the plant fits just slot 2, at the right end of
    // the shelf.
    const Food things[] = {
        {"Jar", "shelf_0", {0, 1}, {-0.8f, -2.6f, 0}, {1.1f, 1.3f}, Palette::kTeal},
        {"Clock", "shelf_0", {0, 1}, {1.0f, -6.6f, 0}, {1.3f, 1.3f}, Palette::kYellow, ShapeKind::Ellipse},
        {"Plant", "shelf_0", {2}, {-1.2f, -5.2f, 0}, {1.1f, 1.4f}, Palette::kGreen},
    };
    // Filled in the order of the table above, and the plant's hint below relies on it: 0 is the
    // jar, 1 the clock, 2 the plant. Reordering the table means changing those indices.
    std::vector<Ref<Item>> shelfItems;
    for (const Food& f : things) {
        Item* item = Loose(f, stage);
        shelfItems.emplace_back(item);
        level->_items.push_back(item);
    }
    // The plant has its own place: it is shown once the other two are up.
    auto* plantHint = shelfItems[2]->gameObject()->AddComponent<HintItem>();
    plantHint->_items = {shelfItems[0], shelfItems[1]};
    // Parented to the shelf at the same local point as slot 2, so it marks x 2.8, y 4.9 in the
    // world. Moving that slot means moving this mark too.
    GameObject* plantMark = HintMark("PlantHint", shelf->transform(), {2.8f, 0, 0}, {1.8f, 1.8f});
    plantHint->onHinted.AddPersistent([plantMark] { plantMark->SetActive(true); }, plantHint);

    SpriteRenderer* spot = CreateShapeObject("PhotoSpot", stage, {.position = {-0.8f, 1.2f, 0}, .size = {3.4f, 2.4f},
                                                                  .color = Palette::kGrey, .label = "Photo",
                                                                  .collider = ShapeCollider::Box});
    // The phone's mask below names this layer, which is how a dropped phone recognises the spot.
    spot->gameObject()->SetLayer(photoLayer);
    Cup* cup = TeaSet(stage, teapotLayer, cupLayer);

    GameObject* leavesGo = CreateShapeObject("Leaves", stage, {.position = {-3.4f, -2.0f, 0}, .size = {1.3f, 0.9f},
                                                               .color = Color(0.35f, 0.45f, 0.20f, 1), .label = "Tea",
                                                               .labelColor = Palette::kWhite, .layer = "DeselectedItem",
                                                               .collider = ShapeCollider::Box})
                               ->gameObject();
    auto* leaves = Handled<Tea>(leavesGo);
    // The leaves look for the teapot's collider, the teapot for the cup's, and the phone for the
    // photo spot's.
    leaves->_layerMask = 1 << teapotLayer;
    leaves->_items = shelfItems;
    leaves->_selectSfx = AudioSetup::PlaceholderClip("SFX_Leaves_Pick", 0.12, 700.0f);
    leaves->_holdSfx = AudioSetup::PlaceholderClip("SFX_Leaves_In", 0.2, 420.0f);
    // Centred where TeaSet puts the pot and larger than it by 0.4 on each side, so the two
    // positions must be kept equal.
    GameObject* potMark = HintMark("TeapotHint", stage, {3.0f, 1.2f, 0}, {3.0f, 2.4f});
    leaves->onHinted.AddPersistent([potMark] { potMark->SetActive(true); }, leaves);

    GameObject* phoneGo = CreateShapeObject("Phone", stage, {.position = {-3.6f, -6.0f, 0}, .size = {1.0f, 1.7f},
                                                             .color = Palette::kDark, .label = "Phone",
                                                             .labelColor = Palette::kWhite, .layer = "DeselectedItem",
                                                             .collider = ShapeCollider::Box})
                              ->gameObject();
    auto* phone = Handled<Phone>(phoneGo);
    // The phone holds the cup and all three shelf items because the photo has to wait for both the
    // poured tea and the laid shelf.
    phone->_cup = cup;
    phone->_layerMask = 1 << photoLayer;
    phone->_items = shelfItems;
    phone->_selectSfx = AudioSetup::PlaceholderClip("SFX_Phone_Pick", 0.12, 760.0f);
    phone->_captureSfx = AudioSetup::PlaceholderClip("SFX_Camera", 0.2, 1200.0f);
    // Shares the photo spot's centre; 4.2 by 3.2 around 3.4 by 2.4 leaves a rim of 0.4 on each
    // side.
    GameObject* spotMark = HintMark("PhotoHint", stage, {-0.8f, 1.2f, 0}, {4.2f, 3.2f});
    phone->onHinted.AddPersistent([spotMark] { spotMark->SetActive(true); }, phone);
    level->_phone = phone;
}

}  // namespace

// Builds all four stages at once and hands the controller its references. The managers come first
// because the camera and the UI root are used below, and the controller must exist before the
// stage builders add items to it.
void BuildAfternoonTeaScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kBackground;
    CreateShapeObject("Table", nullptr, {.position = {0, -0.9f, 0}, .size = {10.6f, 15.0f}, .color = Palette::kWood,
                                         .order = -10, .cornerRadius = 0.4f});

    auto* level = GameObject::Create("AfternoonTeaController")->AddComponent<AfternoonTeaController>();
    GameObject* stages[] = {Stage("Step1", true), Stage("Step2", false), Stage("Step3", false),
                            Stage("Step4", false)};
    // The order here is the order of play, and the steps count from 1: step 1 is element 0.
    for (GameObject* s : stages) level->_steps.emplace_back(s);
    FirstStage(level, stages[0]->transform());
    const Food cakes[] = {
        {"Cake", "plate_1", {0, 1, 2}, {-2.6f, -3.4f, 0}, {1.3f, 1.2f}, Palette::kPink},
        {"Tart", "plate_1", {0, 1, 2}, {0.4f, -6.2f, 0}, {1.2f, 1.2f}, Palette::kOrange, ShapeKind::Ellipse},
        {"Macaron", "plate_1", {0, 1, 2}, {2.8f, -3.6f, 0}, {1.1f, 1.1f}, Palette::kPurple, ShapeKind::Ellipse},
    };
    PlateStage(level, stages[1]->transform(), "plate_1", cakes);
    const Food scones[] = {
        {"Scone", "plate_2", {0, 1, 2}, {2.6f, -6.0f, 0}, {1.3f, 1.1f}, Palette::kYellow, ShapeKind::Ellipse},
        {"Jam", "plate_2", {0, 1, 2}, {-2.8f, -5.4f, 0}, {1.0f, 1.3f}, Palette::kRed},
        {"Berry", "plate_2", {0, 1, 2}, {0, -3.4f, 0}, {1.1f, 1.1f}, Palette::kIndigo, ShapeKind::Ellipse},
    };
    PlateStage(level, stages[2]->transform(), "plate_2", scones);
    LastStage(level, stages[3]->transform());

    // The photo, drawn over everything once taken.
    SpriteRenderer* capture = CreateShapeObject("Capture", nullptr,
                                                {.position = {0, 0.6f, 0}, .size = {8.0f, 6.0f},
                                                 .color = Palette::kWhite, .label = "Tea time!",
                                                 .layer = "SelectedItem", .order = 50});
    capture->color.a = 0;
    level->_captureSR = capture;

    // Behind the gameplay panel, so its buttons stay visible through the fade.
    RectTransform* fadeRect = CreateUIObject("Fade", managers.ui->transform());
    // Anchors at opposite corners with no extra size stretch the fade over the whole of its
    // parent, whatever the screen's shape.
    fadeRect->SetAnchors({0, 0}, {1, 1});
    fadeRect->SetSizeDelta({0, 0});
    fadeRect->SetAnchoredPosition({0, 0});
    fadeRect->SetAsFirstSibling();
    auto* fade = fadeRect->gameObject()->AddComponent<Image>();
    fade->color = Color(0, 0, 0, 0);
    // Keeps the full-screen image from taking touches meant for what lies beneath it.
    fade->raycastTarget = false;
    fade->SetEnabled(false);
    level->_fadeImage = fade;
}

namespace {
// Nothing refers to this object by name; constructing it is what registers the builder under
// "AfternoonTea".
LevelScenes::Registrar s_scene("AfternoonTea", BuildAfternoonTeaScene);
}

}  // namespace Games::AfternoonTea
