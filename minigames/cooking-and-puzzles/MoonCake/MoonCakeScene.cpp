// Placeholder art: the bowl, the dough and the cakes are coloured shapes; each of the five scenes is one
// object under which its pieces sit, and only the first is active when the level opens.
#include "minigames/cooking-and-puzzles/MoonCake/MoonCakeScene.h"

#include <string>

#include "content/LevelScenes.h"
#include "content/LevelScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Shapes.h"
#include "kit/DragTranslate.h"
#include "minigames/cooking-and-puzzles/MoonCake/Baking.h"
#include "minigames/cooking-and-puzzles/MoonCake/Boxing.h"
#include "minigames/cooking-and-puzzles/MoonCake/Dough.h"
#include "minigames/cooking-and-puzzles/MoonCake/Mixing.h"
#include "minigames/cooking-and-puzzles/MoonCake/MoonCakeController.h"

using namespace engine;

namespace Games::MoonCake {

namespace {

constexpr int kTexelsPerUnit = 20;
constexpr int kGlazeGroup = 1;
constexpr float kCakeSize = 1.3f;

const Color kBatterColor(0.95f, 0.85f, 0.55f, 1);
const Color kCakeColor(0.9f, 0.7f, 0.35f, 1);
const Color kCookedColor(0.75f, 0.45f, 0.15f, 1);

std::shared_ptr<Sprite> ShapeSprite(ShapeKind kind, Vector2 size, Color color,
                                    const std::string& label = {}) {
    ShapeSpec spec;
    spec.kind = kind;
    spec.size = size;
    spec.color = color;
    spec.label = label;
    return MakeShapeSprite(spec);
}

GameObject* Shape(const std::string& name, Transform* parent, Vector3 local, std::shared_ptr<Sprite> sprite,
                  int order = 0, const std::string& layer = "Default") {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    if (layer != "Default") r->SetSortingLayerName(layer);
    return go;
}

std::shared_ptr<AudioClip> Sound(const std::string& name, double seconds = 0.3) {
    return AudioClip::Silence("MoonCake_" + name, seconds);
}

// A tool resting in the tray at the bottom, carried pinned to the finger; its probe point is its pivot.
template <typename T>
T* TrayTool(const std::string& name, Transform* scene, Vector3 rest, Vector2 size, Color color,
            std::vector<int> steps, int probeLayers) {
    GameObject* go = Shape(name, scene, rest, ShapeSprite(ShapeKind::RoundedRectangle, size, color, name), 10,
                           "DeselectedItem");
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    T* tool = go->AddComponent<T>();
    tool->_showPos = rest;
    tool->_hidePos = rest + Vector3{10, 0, 0};
    tool->_activeSteps = std::move(steps);
    tool->_checkPoint = go->transform();
    tool->_layerCheck = probeLayers;
    return tool;
}

template <typename T = Common::Item>
T* Piece(const std::string& name, Transform* parent, Vector3 local, std::shared_ptr<Sprite> sprite,
         const std::string& boxId, std::vector<int> slots, float radius) {
    GameObject* go = Shape(name, parent, local, std::move(sprite), 5, "Item");
    go->AddComponent<CircleCollider2D>()->SetRadius(radius);
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    T* item = go->AddComponent<T>();
    item->_boxId = boxId;
    item->_indexSlots = std::move(slots);
    item->_backToBeginState = true;  // dropped outside a place, it goes back where it lay
    return item;
}

template <typename T = Common::ItemBox>
T* Box(const std::string& name, Transform* parent, Vector3 local, const std::string& id, Vector2 size,
       const std::vector<Vector3>& slots, int layer = 0) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    go->SetLayer(layer);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    T* box = go->AddComponent<T>();
    box->id = id;
    for (const Vector3& p : slots) box->_slots.push_back(Common::SlotData(p, {}, Vector3::one(), 0));
    return box;
}

// A glaze layer over a cake that starts clear; painting it shows the glaze, and its counter measures only
// the cake's disc.
GameObject* Glaze(Transform* cake) {
    int size = static_cast<int>(kCakeSize * kTexelsPerUnit);
    auto disc = Texture2D::Create(size, size);
    Color32 c = Color32::From(Color(1.0f, 0.9f, 0.6f, 0.8f));
    float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            if (dx * dx + dy * dy <= r * r) disc->SetPixel32(x, y, c);
        }
    disc->Apply();
    GameObject* go = GameObject::Create("Glaze", cake);
    auto quad = Sprite::Create(Texture2D::Create(size, size),
                               Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), {0.5f, 0.5f},
                               static_cast<float>(kTexelsPerUnit));
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = quad;
    renderer->sortingOrder = 6;
    renderer->SetSortingLayerName("Item");
    auto* layer = go->AddComponent<PaintableTexture>();
    layer->sprite = quad;
    layer->baseTexture = disc;
    layer->baseColor = Color(1, 1, 1, 0);
    layer->group = kGlazeGroup;
    go->AddComponent<ChangeCounter>()->mask = disc;
    go->SetActive(false);
    return go;
}

GameObject* SceneRoot(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return go;
}

template <typename T>
T* AddStep(GameObject* root, int index) {
    T* step = root->AddComponent<T>();
    step->_step = index;
    step->_onHided.AddPersistent(static_cast<Common::BaseStep*>(step), &Common::BaseStep::Hide);
    return step;
}

Step1* BuildMixing(int bowlMask) {
    GameObject* root = SceneRoot("Mixing");
    Transform* scene = root->transform();
    GameObject* bowlGo = Shape("Bowl", scene, kBowlCenter,
                               ShapeSprite(ShapeKind::Ellipse, {5.0f, 3.4f}, Color(0.7f, 0.8f, 0.9f, 1)));
    bowlGo->SetLayer(Layers::NameToLayer("Bowl"));
    bowlGo->AddComponent<CircleCollider2D>()->SetRadius(2.2f);
    auto* bowl = bowlGo->AddComponent<Bowl>();
    bowl->pourPoint = GameObject::Create("PourPoint", bowlGo->transform())->transform();
    bowl->pourPoint->SetLocalPosition({1.6f, 2.8f, 0});
    const Color looks[5] = {Color(1, 1, 1, 0.9f), Color(0.95f, 0.95f, 0.8f, 1), Color(0.95f, 0.9f, 0.7f, 1),
                            Color(0.9f, 0.8f, 0.5f, 1), kBatterColor};
    for (int i = 0; i < 5; ++i) {
        GameObject* water = Shape("Water" + std::to_string(i), bowlGo->transform(), {0, 0, 0},
                                  ShapeSprite(ShapeKind::Ellipse, {3.0f, 2.0f}, looks[i]), 1 + i);
        auto* r = water->GetComponent<SpriteRenderer>();
        water->transform()->SetLocalScale({0.2f, 0.2f, 1});
        if (i == 2 || i == 4) {
            water->transform()->SetLocalScale({1.5f, 1.5f, 1});
            Color c = r->color;
            c.a = 0;
            r->color = c;
        }
        water->SetActive(false);
        bowl->_waterRenderers[static_cast<size_t>(i)] = r;
    }

    const char* names[3] = {"Milk", "Oil", "Syrup"};
    const Color cupColors[3] = {Color(0.95f, 0.95f, 1, 1), Color(0.95f, 0.85f, 0.3f, 1),
                                Color(0.6f, 0.35f, 0.15f, 1)};
    const int cupSteps[3] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        auto* cup = TrayTool<Cup>(names[i], scene, {-3.6f + 2.4f * static_cast<float>(i), kTrayY, 0},
                                  {1.2f, 1.5f}, Color(0.85f, 0.85f, 0.85f, 1), {cupSteps[i]}, bowlMask);
        GameObject* mask =
            Shape("Liquid", cup->transform(), {0, -0.2f, 0},
                  ShapeSprite(ShapeKind::Rectangle, {1.0f, 1.0f}, cupColors[i]), 11, "DeselectedItem");
        cup->_mask = mask->transform();
        cup->_water = Shape("Stream", cup->transform(), {-0.8f, -1.2f, 0},
                            ShapeSprite(ShapeKind::Rectangle, {0.2f, 2.0f}, cupColors[i]), 12);
        cup->_pourEffect = Shape("Splash", cup->transform(), {-0.8f, -2.2f, 0},
                                 ShapeSprite(ShapeKind::Ellipse, {0.8f, 0.4f}, cupColors[i]), 12);
        cup->_pourEffect->SetActive(false);
        cup->gameObject()->AddComponent<AudioSource>()->SetClip(Sound("Pour", 1.5));
    }
    auto* spoon = TrayTool<Spoon>("Spoon", scene, {3.6f, kTrayY, 0}, {0.6f, 2.0f},
                                  Color(0.8f, 0.8f, 0.85f, 1), {3, 5}, bowlMask);
    spoon->gameObject()->AddComponent<AudioSource>()->SetClip(Sound("Mix", 1.5));

    auto* step = AddStep<Step1>(root, 0);
    step->_bowl = bowl;
    step->_spoon = spoon;
    step->_checker = root->AddComponent<FailedStepChecker>();
    return step;
}

Step2* BuildDough(int doughMask, int batterMask) {
    GameObject* root = SceneRoot("Dough");
    Transform* scene = root->transform();
    GameObject* flourGo = GameObject::Create("MixedFlour", scene);
    flourGo->transform()->SetLocalPosition(kDoughCenter);
    flourGo->SetLayer(Layers::NameToLayer("Dough"));
    flourGo->AddComponent<BoxCollider2D>()->SetSize({6.0f, 4.0f});
    auto* flour = flourGo->AddComponent<MixedFlour>();
    Transform* f = flourGo->transform();
    flour->_renderers[0] =
        Shape("Ball", f, {}, ShapeSprite(ShapeKind::Ellipse, {3.0f, 2.4f}, kBatterColor), 1)
            ->GetComponent<SpriteRenderer>();
    GameObject* sheet =
        Shape("Sheet", f, {}, ShapeSprite(ShapeKind::RoundedRectangle, {5.0f, 3.0f}, kBatterColor), 2);
    sheet->GetComponent<SpriteRenderer>()->color = Color(1, 1, 1, 0);
    sheet->SetActive(false);
    flour->_renderers[1] = sheet->GetComponent<SpriteRenderer>();
    for (int i = 0; i < 4; ++i) {
        GameObject* quarter =
            Shape("Quarter" + std::to_string(i), f, {-1.875f + 1.25f * static_cast<float>(i), 0, 0},
                  ShapeSprite(ShapeKind::RoundedRectangle, {1.15f, 3.0f}, kBatterColor), 3);
        quarter->SetActive(false);
        flour->_renderers[static_cast<size_t>(2 + i)] = quarter->GetComponent<SpriteRenderer>();
    }
    GameObject* line = Shape("CutLine", f, {},
                             ShapeSprite(ShapeKind::Rectangle, {5.0f, 0.08f}, Color(0.5f, 0.4f, 0.2f, 1)), 4);
    line->GetComponent<SpriteRenderer>()->SetEnabled(false);
    flour->_renderers[6] = line->GetComponent<SpriteRenderer>();
    flour->left = GameObject::Create("Left", f)->transform();
    flour->left->SetLocalPosition({-2.2f, 0, 0});
    flour->right = GameObject::Create("Right", f)->transform();
    flour->right->SetLocalPosition({2.2f, 0, 0});
    for (int i = 0; i < 3; ++i) {
        flour->cuttingPoints[static_cast<size_t>(i)] =
            GameObject::Create("Cut" + std::to_string(i), f)->transform();
        flour->cuttingPoints[static_cast<size_t>(i)]->SetLocalPosition(
            {-1.25f + 1.25f * static_cast<float>(i), 0, 0});
    }

    auto* pin = TrayTool<RollingPin>("RollingPin", scene, {-2.0f, kTrayY, 0}, {3.0f, 0.6f},
                                     Color(0.75f, 0.55f, 0.35f, 1), {7}, doughMask);
    pin->gameObject()->AddComponent<AudioSource>()->SetClip(Sound("Roll", 3.0));
    auto* cutter = TrayTool<Cutter>("Cutter", scene, {2.0f, kTrayY, 0}, {0.5f, 1.6f},
                                    Color(0.7f, 0.7f, 0.75f, 1), {8}, doughMask);
    cutter->_sprites = {
        ShapeSprite(ShapeKind::RoundedRectangle, {0.5f, 1.6f}, Color(0.7f, 0.7f, 0.75f, 1), "Cut")};
    cutter->_cuttingSfx = Sound("Cut");
    cutter->transform()->SetLocalPosition(cutter->_hidePos);
    cutter->gameObject()->SetActive(false);

    // The four pieces, shown once the dough is cut and slid away; a piece is tapped to wrap it.
    GameObject* pieces = GameObject::Create("Batters", scene);
    pieces->SetActive(false);
    std::vector<Ref<Batter>> batters;
    for (int i = 0; i < 4; ++i) {
        auto* batter =
            Box<Batter>("Batter" + std::to_string(i), pieces->transform(), BatterPosition(i), "Batter",
                        {1.6f, 1.6f}, {Vector3{}, Vector3{}}, Layers::NameToLayer("Batter"));
        auto* r = batter->gameObject()->AddComponent<SpriteRenderer>();
        r->sprite = ShapeSprite(ShapeKind::Ellipse, {1.6f, 1.6f}, kBatterColor);
        r->sortingOrder = 1;
        auto* tap = batter->gameObject()->AddComponent<FingerSelectable>();
        tap->SetEnabled(false);
        tap->onSelected.AddPersistent(batter, &Batter::OnWrapped);
        batter->_sprites = {ShapeSprite(ShapeKind::Ellipse, {1.5f, 1.5f}, kCakeColor, "1"),
                            ShapeSprite(ShapeKind::Ellipse, {1.4f, 1.4f}, kCakeColor, "2"),
                            ShapeSprite(ShapeKind::RoundedRectangle, {1.4f, 1.4f}, kCakeColor, "Cake")};
        batter->_matchaSprite =
            ShapeSprite(ShapeKind::Ellipse, {1.5f, 1.5f}, Color(0.55f, 0.75f, 0.35f, 1), "1");
        batter->_wrapSfx = Sound("Wrap");
        batters.emplace_back(batter);
    }
    cutter->onCompleted.Add(
        [flour, pieces] {
            flour->OnHide();
            pieces->SetActive(true);
        },
        flour);

    // The fillings: two of red bean (slot 0) and two of matcha (slot 1), on a tray that slides in.
    GameObject* trayGo =
        Shape("FillingBox", scene, {-15, kTrayY, 0},
              ShapeSprite(ShapeKind::RoundedRectangle, {9.0f, 1.8f}, Color(0.85f, 0.7f, 0.55f, 1)));
    trayGo->SetActive(false);
    GameObject* tags =
        Shape("Tags", scene, {-15, kTrayY + 1.4f, 0},
              ShapeSprite(ShapeKind::RoundedRectangle, {6.0f, 0.6f}, Color::white(), "Bean  Matcha"));
    tags->SetActive(false);
    std::vector<Ref<Common::Item>> fillings;
    for (int i = 0; i < 4; ++i) {
        bool matcha = i >= 2;
        auto* filling = Piece(std::string(matcha ? "Matcha" : "Bean") + std::to_string(i),
                              trayGo->transform(), {-3.0f + 2.0f * static_cast<float>(i), 0, 0},
                              ShapeSprite(ShapeKind::Ellipse, {0.9f, 0.9f},
                                          matcha ? Color(0.45f, 0.7f, 0.3f, 1) : Color(0.5f, 0.2f, 0.15f, 1)),
                              "Batter", {matcha ? 1 : 0}, 0.45f);
        filling->_deselectableWhenHolded = true;  // placed back, it would count as placed again
        fillings.emplace_back(filling);
    }

    auto* mold = TrayTool<Mold>("Mold", scene, {0, kTrayY, 0}, {1.8f, 1.8f}, Color(0.6f, 0.4f, 0.25f, 1),
                                {11}, batterMask);
    mold->_checkPoint = nullptr;
    mold->_tail = Shape("Tail", mold->transform(), {0, 1.3f, 0},
                        ShapeSprite(ShapeKind::Rectangle, {0.4f, 1.0f}, Color(0.5f, 0.3f, 0.2f, 1)), 9,
                        "DeselectedItem")
                      ->transform();
    mold->_wrapSfx = Sound("Press");
    mold->transform()->SetLocalPosition(mold->_hidePos);
    mold->gameObject()->SetActive(false);

    auto* step = AddStep<Step2>(root, 1);
    step->_rollingPin = pin;
    step->_cutter = cutter;
    step->_tagGroup = tags->transform();
    step->_fillingBox = trayGo->transform();
    step->_fillingItems = std::move(fillings);
    step->_batters = std::move(batters);
    step->_mold = mold;
    return step;
}

Step3* BuildBaking() {
    GameObject* root = SceneRoot("Baking");
    Transform* scene = root->transform();
    GameObject* ovenGo =
        Shape("Microwave", scene, {0, 16, 0},
              ShapeSprite(ShapeKind::RoundedRectangle, {7.0f, 5.0f}, Color(0.8f, 0.8f, 0.8f, 1)));
    auto* oven = ovenGo->AddComponent<Microwave>();
    ovenGo->AddComponent<AudioSource>()->SetClip(Sound("Cooking", 2.0));
    oven->_showPos = {0, 3.5f, 0};
    oven->_hidePos = {0, 16, 0};
    oven->_openSfx = Sound("Open");
    oven->_closeSfx = Sound("Close");
    Transform* o = ovenGo->transform();
    auto* tray = Box("Tray", o, {0, -1, 0}, "Tray", {6.0f, 1.8f},
                     {Vector3{-2.1f, 0, 0}, Vector3{-0.7f, 0, 0}, Vector3{0.7f, 0, 0}, Vector3{2.1f, 0, 0}});
    auto* trayArt = tray->gameObject()->AddComponent<SpriteRenderer>();
    trayArt->sprite = ShapeSprite(ShapeKind::Rectangle, {6.0f, 0.4f}, Color(0.4f, 0.4f, 0.45f, 1));
    tray->GetComponent<Collider2D>()->SetEnabled(false);
    oven->_tray = tray->transform();
    oven->_doors[0] =
        Shape("DoorClosed", o, {0, 0, 0},
              ShapeSprite(ShapeKind::RoundedRectangle, {6.4f, 4.4f}, Color(0.2f, 0.2f, 0.25f, 0.9f)), 8);
    oven->_doors[1] = Shape("DoorOpen", o, {0, -2.6f, 0},
                            ShapeSprite(ShapeKind::Rectangle, {6.4f, 0.6f}, Color(0.2f, 0.2f, 0.25f, 1)), 8);
    oven->_doors[1]->SetActive(false);
    GameObject* glow =
        Shape("Glow", o, {}, ShapeSprite(ShapeKind::Ellipse, {6.0f, 4.0f}, Color(1, 0.6f, 0.2f, 1)), 9);
    glow->GetComponent<SpriteRenderer>()->color = Color(1, 1, 1, 0);
    oven->_effect = glow->GetComponent<SpriteRenderer>();
    for (int i = 0; i < 3; ++i) {
        GameObject* light =
            Shape("Light" + std::to_string(i), o, {-1.0f + 1.0f * static_cast<float>(i), 2.2f, 0},
                  ShapeSprite(ShapeKind::Ellipse, {0.4f, 0.4f}, Color(1, 0.3f, 0.2f, 1)), 10);
        light->GetComponent<SpriteRenderer>()->SetEnabled(false);
        oven->_lightRenderers.emplace_back(light->GetComponent<SpriteRenderer>());
    }

    std::vector<Ref<Cake>> cakes;
    std::vector<Ref<ChangeCounter>> counters;
    for (int i = 0; i < 4; ++i) {
        auto* cake =
            Piece<Cake>("Cake" + std::to_string(i), scene, {-3.6f + 2.4f * static_cast<float>(i), -6.0f, 0},
                        ShapeSprite(ShapeKind::Ellipse, {kCakeSize, kCakeSize}, kCakeColor), "Tray",
                        {0, 1, 2, 3}, kCakeSize / 2);
        cake->_deselectableWhenHolded = true;  // re-settled, it would count as placed again
        cake->_cookedSprite = ShapeSprite(ShapeKind::Ellipse, {kCakeSize, kCakeSize}, kCookedColor, "Baked");
        GameObject* glaze = Glaze(cake->transform());
        cake->_painter = glaze;
        counters.emplace_back(glaze->GetComponent<ChangeCounter>());
        cakes.emplace_back(cake);
    }

    GameObject* toolbox = GameObject::Create("BrushTray", scene);
    toolbox->transform()->SetLocalPosition({10, kTrayY, 0});
    auto* box = toolbox->AddComponent<Common::Toolbox>();
    box->_showPos = {0, kTrayY, 0};
    box->_hidePos = {10, kTrayY, 0};
    auto* brush = TrayTool<Common::CleaningTool>("Brush", toolbox->transform(), {}, {0.8f, 1.6f},
                                                 Color(0.9f, 0.8f, 0.6f, 1), {13}, 0);
    brush->_checkStepFailed = false;
    brush->_required = 70;
    GameObject* bristles = GameObject::Create("Bristles", brush->transform());
    bristles->SetActive(false);
    auto* painter = bristles->AddComponent<Painter>();
    painter->radius = 0.45f;
    painter->group = kGlazeGroup;
    brush->_painters = {bristles};
    brush->_changeCounters = std::move(counters);

    auto* step = AddStep<Step3>(root, 2);
    step->_microwave = oven;
    step->_brushToolbox = box;
    step->_cakes = std::move(cakes);
    step->_brush = brush;
    // The oven leaves with the scene.
    step->_onHided.AddPersistent(oven, &Microwave::Hide);
    return step;
}

Step4* BuildBoxing(int boxMask) {
    GameObject* root = SceneRoot("Boxing");
    Transform* scene = root->transform();
    std::vector<Ref<CakeBox>> boxes;
    for (int b = 0; b < 2; ++b) {
        float x = b == 0 ? -2.4f : 2.4f;
        auto* box = Box<CakeBox>("CakeBox" + std::to_string(b), scene, {x, 2.0f, 0}, "CakeBox", {3.8f, 2.4f},
                                 {Vector3{-0.9f, 0, 0}, Vector3{0.9f, 0, 0}}, Layers::NameToLayer("CakeBox"));
        auto* r = box->gameObject()->AddComponent<SpriteRenderer>();
        r->sprite = ShapeSprite(ShapeKind::RoundedRectangle, {3.8f, 2.4f}, Color(0.85f, 0.2f, 0.2f, 1));
        box->_hidePos = {x, 14, 0};
        box->_packagedSprite =
            ShapeSprite(ShapeKind::RoundedRectangle, {1.4f, 1.4f}, Color(0.95f, 0.8f, 0.2f, 1), "Seal");
        boxes.emplace_back(box);
    }
    // Each box takes one cake in its first slot and one in its second, in that order.
    for (int i = 0; i < 4; ++i)
        Piece("BoxCake" + std::to_string(i), scene, {-3.6f + 2.4f * static_cast<float>(i), -3.5f, 0},
              ShapeSprite(ShapeKind::Ellipse, {kCakeSize, kCakeSize}, kCookedColor), "CakeBox", {i % 2},
              kCakeSize / 2);

    auto* pin =
        TrayTool<Pin>("Pin", scene, {0, kTrayY, 0}, {0.6f, 1.6f}, Color(0.9f, 0.75f, 0.2f, 1), {15}, boxMask);
    pin->_checkStepFailed = false;
    pin->_sprites = {
        ShapeSprite(ShapeKind::RoundedRectangle, {0.6f, 1.6f}, Color(0.9f, 0.75f, 0.2f, 1), "Pin"),
        ShapeSprite(ShapeKind::RoundedRectangle, {0.6f, 1.6f}, Color(1, 0.5f, 0.2f, 1), "Pin")};
    pin->_packSfx = Sound("Pack");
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
    for (int i = 0; i < 4; ++i) slots.push_back(PlateSlot(i) - kPlateCenter);
    auto* plate = Box("Plate", scene, kPlateCenter, "Plate", {5.0f, 5.0f}, slots);
    auto* r = plate->gameObject()->AddComponent<SpriteRenderer>();
    r->sprite = ShapeSprite(ShapeKind::Ellipse, {5.6f, 5.6f}, Color::white());
    Box("CoverBox", plate->transform(), {}, "Cover", {5.0f, 5.0f}, {Vector3{}});

    std::vector<Ref<Common::Item>> cakes;
    for (int i = 0; i < 4; ++i) {
        auto* cake =
            Piece("PlateCake" + std::to_string(i), scene, {-3.6f + 2.4f * static_cast<float>(i), -5.5f, 0},
                  ShapeSprite(ShapeKind::Ellipse, {kCakeSize, kCakeSize}, kCookedColor), "Plate",
                  {0, 1, 2, 3}, kCakeSize / 2);
        cake->_deselectableWhenHolded = true;  // re-settled, it would count as placed again
        cakes.emplace_back(cake);
    }
    auto* cover = Piece("Cover", scene, {12, -4, 0},
                        ShapeSprite(ShapeKind::Ellipse, {5.4f, 5.4f}, Color(0.8f, 0.9f, 1, 0.6f), "Cover"),
                        "Cover", {0}, 1.5f);
    cover->_deselectableWhenHolded = true;

    auto* step = AddStep<Step5>(root, 4);
    step->_cakes = std::move(cakes);
    step->_cover = cover;
    return step;
}

}  // namespace

Vector3 BatterPosition(int index) {
    return {-3.6f + 2.4f * static_cast<float>(index), 1.5f, 0};
}

Vector3 OvenSlot(int index) {
    return {-2.1f + 1.4f * static_cast<float>(index), -0.5f, 0};
}

Vector3 CakeBoxSlot(int box, int slot) {
    return {(box == 0 ? -2.4f : 2.4f) + (slot == 0 ? -0.9f : 0.9f), 2.0f, 0};
}

Vector3 PlateSlot(int index) {
    const Vector3 offsets[4] = {{-1.1f, 1.1f, 0}, {1.1f, 1.1f, 0}, {-1.1f, -1.1f, 0}, {1.1f, -1.1f, 0}};
    return kPlateCenter + offsets[index % 4];
}

void BuildScene() {
    LevelScene::Create();
    const int bowlMask = 1 << Layers::Define("Bowl");
    const int doughMask = 1 << Layers::Define("Dough");
    const int batterMask = 1 << Layers::Define("Batter");
    const int boxMask = 1 << Layers::Define("CakeBox");

    GameObject* levelGo = GameObject::Create("MoonCake");
    levelGo->SetActive(false);
    auto* controller = levelGo->AddComponent<MoonCakeController>();
    controller->_maxStep = 17;  // the plate's cover is the seventeenth task

    Step1* mixing = BuildMixing(bowlMask);
    Step2* dough = BuildDough(doughMask, batterMask);
    Step3* baking = BuildBaking();
    Step4* boxing = BuildBoxing(boxMask);
    Step5* plate = BuildPlate();
    controller->_steps = {mixing, dough, baking, boxing, plate};

    levelGo->SetActive(true);
    mixing->gameObject()->SetActive(true);
}

static LevelScenes::Registrar s_scene("MoonCake", BuildScene);

}  // namespace Games::MoonCake
