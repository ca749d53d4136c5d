// Placeholder art: the bowl, the dough and the cakes are coloured shapes; each of the five scenes is one
// object under which its pieces sit, and only the first is active when the level opens.
#include "minigames/cooking-and-puzzles/MoonCake/MoonCakeScene.h"

#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ToolBuilder.h"
#include "minigames/cooking-and-puzzles/MoonCake/Baking.h"
#include "minigames/cooking-and-puzzles/MoonCake/Boxing.h"
#include "minigames/cooking-and-puzzles/MoonCake/Dough.h"
#include "minigames/cooking-and-puzzles/MoonCake/Mixing.h"
#include "minigames/cooking-and-puzzles/MoonCake/MoonCakeController.h"

using namespace engine;

namespace Games::MoonCake {

namespace {

// Resolution of the glaze texture: a cake 1.3 units wide gets about 26 texels across.
constexpr float kTexelsPerUnit = 20;
// Shared by the glaze layers and the brush's painter; the two must carry the same group.
constexpr int kGlazeGroup = 1;
constexpr float kCakeSize = 1.3f;

// The clips are silent, but their length is still given: sounds that accompany an animation are
// made as long as its default duration.
std::shared_ptr<AudioClip> Sound(const std::string& name, double seconds = 0.3) {
    return AudioClip::Silence("MoonCake_" + name, seconds);
}

// A tool resting in the tray at the bottom, carried pinned to the finger; its probe point is its pivot.
template <typename T>
T* TrayTool(const std::string& name, Transform* scene, Vector3 rest, Vector2 size, Color color,
            std::vector<int> steps, int probeLayers) {
    // The hidden place lies 10 units to the right of the resting one, so a tool at x = 2 waits at
    // x = 12. Both are relative to the parent.
    return Common::CreateTool<T>(name, scene,
                                 {.look = {.position = rest, .size = size, .color = color, .label = name, .order = 10},
                                  .hidePos = rest + Vector3{10, 0, 0},
                                  .steps = std::move(steps),
                                  .layerCheck = probeLayers});
}

// A round piece the finger carries to a box; `def` gives its place and look, drawn among the items.
template <typename T = Common::Item>
T* Piece(const std::string& name, Transform* parent, ShapeDef def, const std::string& boxId,
         std::vector<int> slots) {
    // These four fields overwrite whatever the caller put in `def`, so only its place, size,
    // colour and label count.
    def.kind = ShapeKind::Ellipse;
    def.layer = "Item";
    def.order = 5;
    def.collider = ShapeCollider::Circle;
    GameObject* go = CreateShapeObject(name, parent, def)->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    T* item = go->AddComponent<T>();
    // Has to equal the `id` of the box meant for it; the slot list then narrows down where in that
    // box it may lie.
    item->_boxId = boxId;
    item->_indexSlots = std::move(slots);
    item->_backToBeginState = true;  // dropped outside a place, it goes back where it lay
    return item;
}

// A box of slots with its collider of `size`, drawn as `look` when it has one (the look's position is
// ignored: the box sits at `local`).
template <typename T = Common::ItemBox>
T* Box(const std::string& name, Transform* parent, Vector3 local, const std::string& id, Vector2 size,
       const std::vector<Vector3>& slots, int layer = 0, const ShapeDef* look = nullptr) {
    GameObject* go = nullptr;
    if (look) {
        ShapeDef def = *look;
        def.position = local;
        go = CreateShapeObject(name, parent, def)->gameObject();
    } else {
        go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(local);
    }
    // The tools look for pieces and boxes by layer mask, so a box that a tool must find needs its
    // own layer; the others stay on 0.
    go->SetLayer(layer);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    T* box = go->AddComponent<T>();
    box->id = id;
    // Slot positions are relative to the box, not to the scene.
    for (const Vector3& p : slots) box->_slots.push_back(Common::SlotData(p, {}, Vector3::one(), 0));
    return box;
}

// A glaze layer over a cake that starts clear and hidden; painting it shows the glaze, and its counter
// measures only the cake's disc.
GameObject* Glaze(Transform* cake) {
    // Drawn at order 6, just above the cake's 5, and parented to the cake so that it travels with
    // it into the oven.
    return CreatePaintLayer("Glaze", cake,
                            {.texture = DiscTexture(kCakeSize, kCakeSize / 2, kTexelsPerUnit,
                                                    Color(1.0f, 0.9f, 0.6f, 0.8f)),
                             .texelsPerUnit = kTexelsPerUnit,
                             .tint = Color(1, 1, 1, 0),
                             .group = kGlazeGroup,
                             .layer = "Item",
                             .order = 6,
                             .active = false})
        ->gameObject();
}

// Scenes are built inactive, so their pieces can be wired up in any order before any of them is
// enabled.
GameObject* SceneRoot(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return go;
}

template <typename T>
T* AddStep(GameObject* root, int index) {
    T* step = root->AddComponent<T>();
    // Must be the step's position in the controller's list, because HandleNextStep shows the entry
    // at this index plus one.
    step->_step = index;
    // The cast to the base makes the object match the class that Hide is taken from.
    step->_onHided.AddPersistent(static_cast<Common::BaseStep*>(step), &Common::BaseStep::Hide);
    return step;
}

// The bowl and the five looks of what is in it, from water to batter.
Bowl* BuildBowl(Transform* scene) {
    GameObject* bowlGo = CreateShapeObject("Bowl", scene,
                                           {.position = kBowlCenter,
                                            .kind = ShapeKind::Ellipse,
                                            .size = {5.0f, 3.4f},
                                            .color = Color(0.7f, 0.8f, 0.9f, 1)})
                             ->gameObject();
    // Cups and the spoon probe this layer with a point, so the circle below is the area in which
    // letting go of them counts.
    bowlGo->SetLayer(Layers::NameToLayer("Bowl"));
    bowlGo->AddComponent<CircleCollider2D>()->SetRadius(2.2f);
    auto* bowl = bowlGo->AddComponent<Bowl>();
    bowl->pourPoint = GameObject::Create("PourPoint", bowlGo->transform())->transform();
    // Above and to the right of the bowl's middle: a pouring cup moves here, and its stream hangs
    // down on the left.
    bowl->pourPoint->SetLocalPosition({1.6f, 2.8f, 0});
    const Color looks[5] = {Color(1, 1, 1, 0.9f), Color(0.95f, 0.95f, 0.8f, 1), Color(0.95f, 0.9f, 0.7f, 1),
                            Color(0.9f, 0.8f, 0.5f, 1), Palette::kBatter};
    for (int i = 0; i < 5; ++i) {
        // The order grows with the index, so each later look covers the earlier ones.
        SpriteRenderer* r = CreateShapeObject(
            "Water" + std::to_string(i), bowlGo->transform(),
            {.kind = ShapeKind::Ellipse, .size = {3.0f, 2.0f}, .color = looks[i], .order = 1 + i});
        // The third and fifth looks grow in from clear; the others start small.
        bool fades = i == 2 || i == 4;
        // The poured looks grow from 0.2 to the size OnPour gives them. The mixed ones are only
        // faded by OnMix, so they start at 1.5 already, the scale the second and third pours end
        // at, and the crossfade does not jump in size.
        r->transform()->SetLocalScale(fades ? Vector3{1.5f, 1.5f, 1} : Vector3{0.2f, 0.2f, 1});
        if (fades) r->color.a = 0;
        // OnPour and OnMix activate a look when its turn comes.
        r->gameObject()->SetActive(false);
        bowl->_waterRenderers[static_cast<size_t>(i)] = r;
    }
    return bowl;
}

Step1* BuildMixing(int bowlMask) {
    GameObject* root = SceneRoot("Mixing");
    Transform* scene = root->transform();
    Bowl* bowl = BuildBowl(scene);

    struct CupRow {
        const char* name;
        Color liquid;
        // The bowl step in which this cup may pour; the gaps, 3 and 5, are the spoon's.
        int step;
    };
    const CupRow cups[] = {
        {"Milk", Color(0.95f, 0.95f, 1, 1), 1},
        {"Oil", Color(0.95f, 0.85f, 0.3f, 1), 2},
        {"Syrup", Color(0.6f, 0.35f, 0.15f, 1), 4},
    };
    for (size_t i = 0; i < std::size(cups); ++i) {
        const CupRow& c = cups[i];
        // The cups stand at x = -3.6, -1.2 and 1.2, and the spoon at 3.6 continues the row with
        // the same gap of 2.4.
        auto* cup = TrayTool<Cup>(c.name, scene, {-3.6f + 2.4f * static_cast<float>(i), kTrayY, 0},
                                  {1.2f, 1.5f}, Color(0.85f, 0.85f, 0.85f, 1), {c.step}, bowlMask);
        Transform* t = cup->transform();
        // The cup scales this down to 0.1 while it pours, so the liquid seems to run out.
        cup->_mask = CreateShapeObject("Liquid", t,
                                       {.position = {0, -0.2f, 0},
                                        .kind = ShapeKind::Rectangle,
                                        .size = {1.0f, 1.0f},
                                        .color = c.liquid,
                                        .layer = "DeselectedItem",
                                        .order = 11})
                         ->transform();
        cup->_water = CreateShapeObject("Stream", t,
                                        {.position = {-0.8f, -1.2f, 0},
                                         .kind = ShapeKind::Rectangle,
                                         .size = {0.2f, 2.0f},
                                         .color = c.liquid,
                                         .order = 12})
                          ->gameObject();
        // Hidden until the cup has arrived over the bowl; the callback there activates it together
        // with the sound.
        cup->_pourEffect = CreateShapeObject("Splash", t,
                                             {.position = {-0.8f, -2.2f, 0},
                                              .kind = ShapeKind::Ellipse,
                                              .size = {0.8f, 0.4f},
                                              .color = c.liquid,
                                              .order = 12,
                                              .active = false})
                               ->gameObject();
        // As long as the default _pourDur; the cup stops the sound itself when the pour ends.
        cup->gameObject()->AddComponent<AudioSource>()->SetClip(Sound("Pour", 1.5));
    }
    auto* spoon = TrayTool<Spoon>("Spoon", scene, {3.6f, kTrayY, 0}, {0.6f, 2.0f},
                                  Color(0.8f, 0.8f, 0.85f, 1), {3, 5}, bowlMask);
    spoon->gameObject()->AddComponent<AudioSource>()->SetClip(Sound("Mix", 1.5));

    auto* step = AddStep<Step1>(root, 0);
    step->_bowl = bowl;
    step->_spoon = spoon;
    // Step1 advances this checker after each pour and mix, and reads it when the spoon is picked
    // up.
    step->_checker = root->AddComponent<FailedStepChecker>();
    return step;
}

// The mixed flour: a ball, the sheet it is rolled into, its four quarters and the line it is cut along.
MixedFlour* BuildFlour(Transform* scene) {
    GameObject* flourGo = GameObject::Create("MixedFlour", scene);
    flourGo->transform()->SetLocalPosition(kDoughCenter);
    flourGo->SetLayer(Layers::NameToLayer("Dough"));
    // The rolling pin and the cutter both probe for this box, which is larger than the 5 by 3
    // sheet, so a release slightly beside the dough still counts.
    flourGo->AddComponent<BoxCollider2D>()->SetSize({6.0f, 4.0f});
    auto* flour = flourGo->AddComponent<MixedFlour>();
    Transform* f = flourGo->transform();
    flour->_renderers[0] = CreateShapeObject(
        "Ball", f, {.kind = ShapeKind::Ellipse, .size = {3.0f, 2.4f}, .color = Palette::kBatter, .order = 1});
    SpriteRenderer* sheet =
        CreateShapeObject("Sheet", f, {.size = {5.0f, 3.0f}, .color = Palette::kBatter, .order = 2});
    // Starts clear as well as inactive, because OnRolled activates it and fades it in while the
    // ball fades out.
    sheet->color = Color(1, 1, 1, 0);
    sheet->gameObject()->SetActive(false);
    flour->_renderers[1] = sheet;
    // The quarters lie at x = -1.875, -0.625, 0.625 and 1.875. Their pitch of 1.25 fills the
    // sheet's width of 5, and at 1.15 wide they leave gaps of 0.1 that show the cuts.
    for (int i = 0; i < 4; ++i)
        flour->_renderers[static_cast<size_t>(2 + i)] =
            CreateShapeObject("Quarter" + std::to_string(i), f,
                              {.position = {-1.875f + 1.25f * static_cast<float>(i), 0, 0},
                               .size = {1.15f, 3.0f},
                               .color = Palette::kBatter,
                               .order = 3,
                               .active = false});
    SpriteRenderer* line = CreateShapeObject("CutLine", f,
                                             {.kind = ShapeKind::Rectangle,
                                              .size = {5.0f, 0.08f},
                                              .color = Color(0.5f, 0.4f, 0.2f, 1),
                                              .order = 4});
    // Only the renderer is off, not the object, because OnCutted switches the line through
    // SetEnabled.
    line->SetEnabled(false);
    flour->_renderers[6] = line;
    flour->left = GameObject::Create("Left", f)->transform();
    // Strokes run between -2.2 and 2.2, just inside the sheet's edges at 2.5 on either side.
    flour->left->SetLocalPosition({-2.2f, 0, 0});
    flour->right = GameObject::Create("Right", f)->transform();
    flour->right->SetLocalPosition({2.2f, 0, 0});
    for (size_t i = 0; i < 3; ++i) {
        flour->cuttingPoints[i] = GameObject::Create("Cut" + std::to_string(i), f)->transform();
        // Cuts at -1.25, 0 and 1.25, which are the borders between the four quarters.
        flour->cuttingPoints[i]->SetLocalPosition({-1.25f + 1.25f * static_cast<float>(i), 0, 0});
    }
    return flour;
}

// The four pieces, shown once the dough is cut and slid away; a piece is tapped to wrap it.
GameObject* BuildBatters(Transform* scene, std::vector<Ref<Batter>>& batters) {
    GameObject* pieces = GameObject::Create("Batters", scene);
    // The cutter's completion, hooked up in BuildDough, activates them all at once.
    pieces->SetActive(false);
    const ShapeDef look{
        .kind = ShapeKind::Ellipse, .size = {1.6f, 1.6f}, .color = Palette::kBatter, .order = 1};
    for (int i = 0; i < 4; ++i) {
        // The two slots share one place, since a piece holds a single filling; which of them is
        // taken only tells bean from matcha.
        auto* batter =
            Box<Batter>("Batter" + std::to_string(i), pieces->transform(), BatterPosition(i), "Batter",
                        {1.6f, 1.6f}, {Vector3{}, Vector3{}}, Layers::NameToLayer("Batter"), &look);
        auto* tap = batter->gameObject()->AddComponent<FingerSelectable>();
        // Batter::TryAddItem switches tapping on once a filling is in.
        tap->SetEnabled(false);
        tap->onSelected.AddPersistent(batter, &Batter::OnWrapped);
        // One look per call of OnWrapped, in order: first tap, second tap, the mould's press.
        batter->_sprites = {
            ShapeSprite(
                {.kind = ShapeKind::Ellipse, .size = {1.5f, 1.5f}, .color = Palette::kCake, .label = "1"}),
            ShapeSprite(
                {.kind = ShapeKind::Ellipse, .size = {1.4f, 1.4f}, .color = Palette::kCake, .label = "2"}),
            ShapeSprite({.size = {1.4f, 1.4f}, .color = Palette::kCake, .label = "Cake"})};
        // Replaces the first look above when the filling went into slot 1; the later looks are the
        // same for both kinds.
        batter->_matchaSprite = ShapeSprite({.kind = ShapeKind::Ellipse,
                                             .size = {1.5f, 1.5f},
                                             .color = Color(0.55f, 0.75f, 0.35f, 1),
                                             .label = "1"});
        batter->_wrapSfx = Sound("Wrap");
        batters.emplace_back(batter);
    }
    return pieces;
}

// The fillings: two of red bean (slot 0) and two of matcha (slot 1), on a tray that slides in, and the
// mold that presses them into the pieces.
void BuildFillings(Step2* step, Transform* scene, int batterMask) {
    // Waits to the left at x = -15. Step2 slides it to 0 after the cutting and back to -15 when
    // all four fillings are placed.
    GameObject* trayGo = CreateShapeObject("FillingBox", scene,
                                           {.position = {-15, kTrayY, 0},
                                            .size = {9.0f, 1.8f},
                                            .color = Color(0.85f, 0.7f, 0.55f, 1),
                                            .active = false})
                             ->gameObject();
    GameObject* tags = CreateShapeObject("Tags", scene,
                                         {.position = {-15, kTrayY + 1.4f, 0},
                                          .size = {6.0f, 0.6f},
                                          .color = Color::white(),
                                          .label = "Bean  Matcha",
                                          .active = false})
                           ->gameObject();
    for (int i = 0; i < 4; ++i) {
        // Pieces 0 and 1 are bean and 2 and 3 matcha. The last argument below sends them to slot 0
        // or 1, which decides the look of the wrapped piece.
        bool matcha = i >= 2;
        auto* filling =
            Piece(std::string(matcha ? "Matcha" : "Bean") + std::to_string(i), trayGo->transform(),
                  {.position = {-3.0f + 2.0f * static_cast<float>(i), 0, 0},
                   .size = {0.9f, 0.9f},
                   .color = matcha ? Color(0.45f, 0.7f, 0.3f, 1) : Color(0.5f, 0.2f, 0.15f, 1)},
                  "Batter", {matcha ? 1 : 0});
        filling->_deselectableWhenHolded = true;  // placed back, it would count as placed again
        step->_fillingItems.emplace_back(filling);
    }

    auto* mold = TrayTool<Mold>("Mold", scene, {0, kTrayY, 0}, {1.8f, 1.8f}, Color(0.6f, 0.4f, 0.25f, 1),
                                {11}, batterMask);
    // Mold::OnDrag probes at the mould's own position and needs no separate point.
    mold->_checkPoint = nullptr;
    // The height of 1.3 must agree with Mold::OnDrag, which presses the tail down to 1 and then
    // puts it back at 1.3.
    mold->_tail = CreateShapeObject("Tail", mold->transform(),
                                    {.position = {0, 1.3f, 0},
                                     .kind = ShapeKind::Rectangle,
                                     .size = {0.4f, 1.0f},
                                     .color = Color(0.5f, 0.3f, 0.2f, 1),
                                     .layer = "DeselectedItem",
                                     .order = 9})
                      ->transform();
    mold->_wrapSfx = Sound("Press");
    // Starts out of sight and inactive; Step2 shows it once all four pieces have had their second
    // tap.
    mold->transform()->SetLocalPosition(mold->_hidePos);
    mold->gameObject()->SetActive(false);
    step->_tagGroup = tags->transform();
    step->_fillingBox = trayGo->transform();
    step->_mold = mold;
}

Step2* BuildDough(int doughMask, int batterMask) {
    GameObject* root = SceneRoot("Dough");
    Transform* scene = root->transform();
    MixedFlour* flour = BuildFlour(scene);

    // Mixing counts six tasks, so rolling is the seventh and cutting the eighth. The fillings and
    // the taps are the ninth and tenth, which makes the mould's step 11.
    auto* pin = TrayTool<RollingPin>("RollingPin", scene, {-2.0f, kTrayY, 0}, {3.0f, 0.6f},
                                     Color(0.75f, 0.55f, 0.35f, 1), {7}, doughMask);
    // Six strokes of 0.5 seconds each.
    pin->gameObject()->AddComponent<AudioSource>()->SetClip(Sound("Roll", 3.0));
    const Color cutterColor(0.7f, 0.7f, 0.75f, 1);
    auto* cutter =
        TrayTool<Cutter>("Cutter", scene, {2.0f, kTrayY, 0}, {0.5f, 1.6f}, cutterColor, {8}, doughMask);
    cutter->_sprites = {ShapeSprite({.size = {0.5f, 1.6f}, .color = cutterColor, .label = "Cut"})};
    cutter->_cuttingSfx = Sound("Cut");
    // Parked like the mould: Step2 calls its OnShow half a second after the rolling.
    cutter->transform()->SetLocalPosition(cutter->_hidePos);
    cutter->gameObject()->SetActive(false);

    std::vector<Ref<Batter>> batters;
    GameObject* pieces = BuildBatters(scene, batters);
    // A second listener beside Step2's own: the cut dough slides away and the real pieces appear
    // in the same moment, before the filling tray comes in.
    cutter->onCompleted.Add(
        [flour, pieces] {
            flour->OnHide();
            pieces->SetActive(true);
        },
        flour);

    // Made before the fillings so that they can be handed to it; steps wake with the rest of the scene.
    auto* step = AddStep<Step2>(root, 1);
    BuildFillings(step, scene, batterMask);
    step->_rollingPin = pin;
    step->_cutter = cutter;
    step->_batters = std::move(batters);
    return step;
}

// The microwave waiting above the screen: its tray, doors, glow and lights.
Microwave* BuildMicrowave(Transform* scene) {
    GameObject* ovenGo =
        CreateShapeObject("Microwave", scene,
                          {.position = {0, 16, 0}, .size = {7.0f, 5.0f}, .color = Color(0.8f, 0.8f, 0.8f, 1)})
            ->gameObject();
    auto* oven = ovenGo->AddComponent<Microwave>();
    ovenGo->AddComponent<AudioSource>()->SetClip(Sound("Cooking", 2.0));
    oven->_showPos = {0, 3.5f, 0};
    // Equal to the position it is created at, so the oven begins in its hidden place, 12.5 units
    // above where it is shown.
    oven->_hidePos = {0, 16, 0};
    oven->_openSfx = Sound("Open");
    oven->_closeSfx = Sound("Close");
    Transform* o = ovenGo->transform();
    const ShapeDef trayLook{
        .kind = ShapeKind::Rectangle, .size = {6.0f, 0.4f}, .color = Color(0.4f, 0.4f, 0.45f, 1)};
    // Slots 1.4 apart leave 0.1 between cakes that are 1.3 wide.
    auto* tray = Box("Tray", o, {0, -1, 0}, "Tray", {6.0f, 1.8f},
                     {Vector3{-2.1f, 0, 0}, Vector3{-0.7f, 0, 0}, Vector3{0.7f, 0, 0}, Vector3{2.1f, 0, 0}},
                     0, &trayLook);
    // The tray starts with its collider off, so it cannot be hit until that is enabled.
    tray->GetComponent<Collider2D>()->SetEnabled(false);
    oven->_tray = tray->transform();
    // Index 0 is the closed door, visible at first, and index 1 the open one, which starts hidden.
    oven->_doors[0] =
        CreateShapeObject("DoorClosed", o,
                          {.size = {6.4f, 4.4f}, .color = Color(0.2f, 0.2f, 0.25f, 0.9f), .order = 8})
            ->gameObject();
    oven->_doors[1] = CreateShapeObject("DoorOpen", o,
                                        {.position = {0, -2.6f, 0},
                                         .kind = ShapeKind::Rectangle,
                                         .size = {6.4f, 0.6f},
                                         .color = Color(0.2f, 0.2f, 0.25f, 1),
                                         .order = 8,
                                         .active = false})
                          ->gameObject();
    SpriteRenderer* glow = CreateShapeObject(
        "Glow", o,
        {.kind = ShapeKind::Ellipse, .size = {6.0f, 4.0f}, .color = Color(1, 0.6f, 0.2f, 1), .order = 9});
    // Clear at first; the colour given above belongs to the shape, while this one sets the
    // transparency.
    glow->color = Color(1, 1, 1, 0);
    oven->_effect = glow;
    for (int i = 0; i < 3; ++i) {
        SpriteRenderer* light =
            CreateShapeObject("Light" + std::to_string(i), o,
                              {.position = {-1.0f + 1.0f * static_cast<float>(i), 2.2f, 0},
                               .kind = ShapeKind::Ellipse,
                               .size = {0.4f, 0.4f},
                               .color = Color(1, 0.3f, 0.2f, 1),
                               .order = 10});
        // The objects stay active and only the renderers are off, so a light is turned on through
        // its renderer.
        light->SetEnabled(false);
        oven->_lightRenderers.emplace_back(light);
    }
    return oven;
}

// The glazing brush on its tray, sliding in from the right.
Common::Toolbox* BuildBrushTray(Step3* step, Transform* scene, std::vector<Ref<ChangeCounter>> counters) {
    GameObject* toolbox = GameObject::Create("BrushTray", scene);
    // The same place as _hidePos below, so the tray begins hidden on the right.
    toolbox->transform()->SetLocalPosition({10, kTrayY, 0});
    auto* box = toolbox->AddComponent<Common::Toolbox>();
    box->_showPos = {0, kTrayY, 0};
    box->_hidePos = {10, kTrayY, 0};
    // Sits at the tray's origin and as its child, so it moves in and out with it. The mask is 0
    // because the brush works through its painter, not through a layer probe.
    auto* brush = TrayTool<Common::CleaningTool>("Brush", toolbox->transform(), {}, {0.8f, 1.6f},
                                                 Color(0.9f, 0.8f, 0.6f, 1), {13}, 0);
    brush->_checkStepFailed = false;
    brush->_required = 70;
    GameObject* bristles = GameObject::Create("Bristles", brush->transform());
    // The painter sits on its own inactive object, so nothing is painted while that object is off.
    bristles->SetActive(false);
    auto* painter = bristles->AddComponent<Painter>();
    painter->radius = 0.45f;
    painter->group = kGlazeGroup;
    brush->_painters = {bristles};
    // One counter per cake, each measuring the glaze of its own cake.
    brush->_changeCounters = std::move(counters);
    step->_brush = brush;
    return box;
}

Step3* BuildBaking() {
    GameObject* root = SceneRoot("Baking");
    Transform* scene = root->transform();
    Microwave* oven = BuildMicrowave(scene);

    std::vector<Ref<Cake>> cakes;
    std::vector<Ref<ChangeCounter>> counters;
    for (int i = 0; i < 4; ++i) {
        // Any cake may take any of the tray's four slots, unlike the cakes of the boxing scene,
        // which are bound to one.
        auto* cake = Piece<Cake>("Cake" + std::to_string(i), scene,
                                 {.position = {-3.6f + 2.4f * static_cast<float>(i), -6.0f, 0},
                                  .size = {kCakeSize, kCakeSize},
                                  .color = Palette::kCake},
                                 "Tray", {0, 1, 2, 3});
        cake->_deselectableWhenHolded = true;  // re-settled, it would count as placed again
        cake->_cookedSprite = ShapeSprite({.kind = ShapeKind::Ellipse,
                                           .size = {kCakeSize, kCakeSize},
                                           .color = Palette::kBaked,
                                           .label = "Baked"});
        GameObject* glaze = Glaze(cake->transform());
        cake->_painter = glaze;
        // Gathered in the same loop as the cakes, so both lists have the same order and length.
        counters.emplace_back(glaze->GetComponent<ChangeCounter>());
        cakes.emplace_back(cake);
    }

    // Made before the brush so that it can be handed to it; steps wake with the rest of the scene.
    auto* step = AddStep<Step3>(root, 2);
    step->_brushToolbox = BuildBrushTray(step, scene, std::move(counters));
    step->_microwave = oven;
    step->_cakes = std::move(cakes);
    // The oven leaves with the scene.
    step->_onHided.AddPersistent(oven, &Microwave::Hide);
    return step;
}

Step4* BuildBoxing(int boxMask) {
    GameObject* root = SceneRoot("Boxing");
    Transform* scene = root->transform();
    std::vector<Ref<CakeBox>> boxes;
    const ShapeDef look{.size = {3.8f, 2.4f}, .color = Color(0.85f, 0.2f, 0.2f, 1)};
    for (int b = 0; b < 2; ++b) {
        // The boxes stand at 2.4 to either side of the middle; CakeBoxSlot repeats these numbers
        // and has to change with them.
        float x = b == 0 ? -2.4f : 2.4f;
        auto* box =
            Box<CakeBox>("CakeBox" + std::to_string(b), scene, {x, 2.0f, 0}, "CakeBox", {3.8f, 2.4f},
                         {Vector3{-0.9f, 0, 0}, Vector3{0.9f, 0, 0}}, Layers::NameToLayer("CakeBox"), &look);
        // Keeps the box's own x, so a box leaves straight upwards, from y = 2 to y = 14.
        box->_hidePos = {x, 14, 0};
        box->_packagedSprite =
            ShapeSprite({.size = {1.4f, 1.4f}, .color = Color(0.95f, 0.8f, 0.2f, 1), .label = "Seal"});
        boxes.emplace_back(box);
    }
    // Each box takes one cake in its first slot and one in its second, in that order.
    for (int i = 0; i < 4; ++i)
        Piece("BoxCake" + std::to_string(i), scene,
              {.position = {-3.6f + 2.4f * static_cast<float>(i), -3.5f, 0},
               .size = {kCakeSize, kCakeSize},
               .color = Palette::kBaked},
              "CakeBox", {i % 2});

    const Color pinColor(0.9f, 0.75f, 0.2f, 1);
    // Probes only the CakeBox layer, so the loose cakes cannot be mistaken for a box.
    auto* pin = TrayTool<Pin>("Pin", scene, {0, kTrayY, 0}, {0.6f, 1.6f}, pinColor, {15}, boxMask);
    pin->_checkStepFailed = false;
    pin->_sprites = {ShapeSprite({.size = {0.6f, 1.6f}, .color = pinColor, .label = "Pin"}),
                     ShapeSprite({.size = {0.6f, 1.6f}, .color = Color(1, 0.5f, 0.2f, 1), .label = "Pin"})};
    pin->_packSfx = Sound("Pack");
    // Waits out of sight and inactive, like the cutter and the mould.
    pin->transform()->SetLocalPosition(pin->_hidePos);
    pin->gameObject()->SetActive(false);

    auto* step = AddStep<Step4>(root, 3);
    step->_pinTool = pin;
    step->_cakeBoxes = std::move(boxes);
    return step;
}

Step5* BuildPlate() {
    GameObject* root = SceneRoot("Plate");
    Transform* scene = root->transform();
    std::vector<Vector3> slots;
    // PlateSlot gives scene positions, while a box wants them relative to itself, hence the
    // subtraction: slot 0 becomes (-1.1, 1.1).
    for (int i = 0; i < 4; ++i) slots.push_back(PlateSlot(i) - kPlateCenter);
    const ShapeDef look{.kind = ShapeKind::Ellipse, .size = {5.6f, 5.6f}, .color = Color::white()};
    auto* plate = Box("Plate", scene, kPlateCenter, "Plate", {5.0f, 5.0f}, slots, 0, &look);
    // An undrawn box at the plate's middle with an id of its own, so that the cover cannot take a
    // cake's slot or a cake the cover's.
    Box("CoverBox", plate->transform(), {}, "Cover", {5.0f, 5.0f}, {Vector3{}});

    std::vector<Ref<Common::Item>> cakes;
    for (int i = 0; i < 4; ++i) {
        // The four cakes are alike, and each may go to whichever of the four slots is free.
        auto* cake = Piece("PlateCake" + std::to_string(i), scene,
                           {.position = {-3.6f + 2.4f * static_cast<float>(i), -5.5f, 0},
                            .size = {kCakeSize, kCakeSize},
                            .color = Palette::kBaked},
                           "Plate", {0, 1, 2, 3});
        cake->_deselectableWhenHolded = true;  // re-settled, it would count as placed again
        cakes.emplace_back(cake);
    }
    // Its collider is smaller than its drawing: the cover is dropped by its middle.
    auto* cover = Piece("Cover", scene,
                        {.position = {12, -4, 0},
                         .size = {5.4f, 5.4f},
                         .color = Color(0.8f, 0.9f, 1, 0.6f),
                         .label = "Cover"},
                        "Cover", {0});
    // The drawing is 5.4 wide, a radius of 2.7, so only a little over the inner half of it can be
    // touched.
    cover->GetComponent<CircleCollider2D>()->SetRadius(1.5f);
    cover->_deselectableWhenHolded = true;

    auto* step = AddStep<Step5>(root, 4);
    step->_cakes = std::move(cakes);
    step->_cover = cover;
    return step;
}

}  // namespace

Vector3 BatterPosition(int index) {
    // Gives x = -3.6, -1.2, 1.2 and 3.6 for indices 0 to 3. BuildBatters places the pieces with
    // it, so the two cannot drift apart.
    return {-3.6f + 2.4f * static_cast<float>(index), 1.5f, 0};
}

Vector3 OvenSlot(int index) {
    // The x values -2.1, -0.7, 0.7 and 2.1 repeat those of the tray's slots in BuildMicrowave, and
    // a change there has to be made here too.
    return {-2.1f + 1.4f * static_cast<float>(index), -0.5f, 0};
}

Vector3 CakeBoxSlot(int box, int slot) {
    // The box's centre plus the slot's offset: box 1, slot 0 gives 2.4 - 0.9 = 1.5. Any index
    // other than 0 counts as the second box or slot.
    return {(box == 0 ? -2.4f : 2.4f) + (slot == 0 ? -0.9f : 0.9f), 2.0f, 0};
}

Vector3 PlateSlot(int index) {
    // Ordered top left, top right, bottom left, bottom right. Neighbours are 2.2 apart, so cakes
    // 1.3 wide leave 0.9 between them.
    const Vector3 offsets[4] = {{-1.1f, 1.1f, 0}, {1.1f, 1.1f, 0}, {-1.1f, -1.1f, 0}, {1.1f, -1.1f, 0}};
    // Indices above 3 wrap round, so 5 gives slot 1; the index must not be negative.
    return kPlateCenter + offsets[index % 4];
}

void BuildScene() {
    LevelScene::Create();
    // The layers are defined before anything is built, because the builders look them up by name.
    // A mask is the bit at the layer's number, so layer 8 would give 256.
    const int bowlMask = 1 << Layers::Define("Bowl");
    const int doughMask = 1 << Layers::Define("Dough");
    const int batterMask = 1 << Layers::Define("Batter");
    const int boxMask = 1 << Layers::Define("CakeBox");

    GameObject* levelGo = GameObject::Create("MoonCake");
    // Kept inactive until _steps is filled: the controller subscribes to its steps in OnEnable,
    // and an empty list then would leave it deaf to all of them.
    levelGo->SetActive(false);
    auto* controller = levelGo->AddComponent<MoonCakeController>();
    controller->_maxStep = 17;  // the plate's cover is the seventeenth task

    Step1* mixing = BuildMixing(bowlMask);
    Step2* dough = BuildDough(doughMask, batterMask);
    Step3* baking = BuildBaking();
    Step4* boxing = BuildBoxing(boxMask);
    Step5* plate = BuildPlate();
    // The order must match the indices 0 to 4 that the builders passed to AddStep.
    controller->_steps = {mixing, dough, baking, boxing, plate};

    // The controller goes first, so it is already listening when the mixing scene wakes. The other
    // four roots stay inactive until HandleNextStep shows them.
    levelGo->SetActive(true);
    mixing->gameObject()->SetActive(true);
}

// Registers the level under its name during static initialisation, before main runs or this file's
// code is first used.
static LevelScenes::Registrar s_scene("MoonCake", BuildScene);

}  // namespace Games::MoonCake
