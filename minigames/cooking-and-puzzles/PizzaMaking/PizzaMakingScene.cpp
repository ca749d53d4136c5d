// Placeholder art: the dough is an ellipse that rounds out as it is rolled, the layers are discs painted
// over the pizza, and the toppings are labelled circles.
#include "minigames/cooking-and-puzzles/PizzaMaking/PizzaMakingScene.h"

#include <cmath>
#include <string>

#include "content/LevelScenes.h"
#include "core/AutoDespawnObject.h"
#include "content/LevelScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/CheckableFailedStep.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/Dough.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/PizzaMakingController.h"

namespace Games::PizzaMaking {

using namespace engine;

namespace {

constexpr int kTexelsPerUnit = 20;
constexpr int kSauceGroup = 1;
constexpr int kCheeseGroup = 2;
constexpr float kToolY = -6.6f;
const char* kStarName = "PizzaMaking_StarVfx";

// Draw order on the table, back to front.
enum Order {
    kTableOrder,
    kDoughOrder,
    kSauceOrder,
    kCheeseOrder,
    kShadowOrder,
    kToolOrder = 10,
    kCutterOrder = 20
};

const Color kDoughColor(0.96f, 0.87f, 0.68f, 1);
const Color kSauceColor(0.85f, 0.2f, 0.12f, 1);
const Color kCheeseColor(1.0f, 0.9f, 0.45f, 1);

std::shared_ptr<Sprite> ShapeSprite(ShapeKind kind, Vector2 size, Color color, const std::string& label = {},
                                    Vector2 pivot = {0.5f, 0.5f}) {
    ShapeSpec shape;
    shape.kind = kind;
    shape.size = size;
    shape.color = color;
    shape.label = label;
    shape.pivot = pivot;
    return MakeShapeSprite(shape);
}

GameObject* Shape(const std::string& name, Transform* parent, Vector3 local, std::shared_ptr<Sprite> sprite,
                  int order) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return go;
}

Vector3 OnCircle(float degrees, float radius) {
    float a = degrees * Mathf::Deg2Rad;
    return {radius * std::cos(a), radius * std::sin(a), 0};
}

// Slot places on the pizza, in its local units: the two kinds alternate around one ring.
Vector3 SalamiLocal(int i) {
    return OnCircle(90.0f + 120.0f * static_cast<float>(i), 1.6f);
}
Vector3 MushroomLocal(int i) {
    return OnCircle(30.0f + 120.0f * static_cast<float>(i), 1.6f);
}

// The dough's looks: an oval that rounds out to the full pizza disc, its outline as its collider.
std::vector<std::shared_ptr<Sprite>> DoughSprites() {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i <= 10; ++i) {
        float height = 2 * kPizzaRadius * (0.6f + 0.04f * static_cast<float>(i));
        auto sprite = ShapeSprite(ShapeKind::Ellipse, {2 * kPizzaRadius, height}, kDoughColor);
        sprite->physicsShapes = {sprite->outline};
        sprites.push_back(sprite);
    }
    return sprites;
}

// A disc of `radius` in a square texture covering the pizza.
std::shared_ptr<Texture2D> Disc(float radius, Color color) {
    int size = static_cast<int>(2 * kPizzaRadius * kTexelsPerUnit);
    auto texture = Texture2D::Create(size, size);
    Color32 c = Color32::From(color);
    float center = static_cast<float>(size) / 2, r = radius * kTexelsPerUnit;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = static_cast<float>(x) + 0.5f - center, dy = static_cast<float>(y) + 0.5f - center;
            if (dx * dx + dy * dy <= r * r) texture->SetPixel32(x, y, c);
        }
    texture->Apply();
    return texture;
}

// A paint layer over the pizza that starts clear: painting it shows `texture`'s colour, and its counter
// measures only the texels the texture covers.
engine::PaintableTexture* Layer(const std::string& name, Transform* pizza, std::shared_ptr<Texture2D> texture,
                                int group, int order) {
    GameObject* go = GameObject::Create(name, pizza);
    int w = texture->width(), h = texture->height();
    auto quad =
        Sprite::Create(Texture2D::Create(w, h), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                       {0.5f, 0.5f}, static_cast<float>(kTexelsPerUnit));
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = quad;
    r->sortingOrder = order;
    auto* layer = go->AddComponent<engine::PaintableTexture>();
    layer->sprite = quad;
    layer->baseTexture = texture;
    layer->baseColor = Color(1, 1, 1, 0);
    layer->group = group;
    go->AddComponent<ChangeCounter>()->mask = texture;
    go->SetActive(false);
    return layer;
}

// A tool at rest along the bottom, carried pinned to the finger, with its brush at its pivot.
template <typename T>
T* SpreadingTool(const std::string& name, float x, Color color, const std::string& label, int group,
                 int ignoreStep, int wrongLayers) {
    GameObject* go = Shape(name, nullptr, {x, kToolY, 0},
                           ShapeSprite(ShapeKind::RoundedRectangle, {1.2f, 1.6f}, color, label), kToolOrder);
    go->GetComponent<SpriteRenderer>()->SetSortingLayerName("DeselectedItem");
    go->AddComponent<BoxCollider2D>()->SetSize({1.2f, 1.6f});
    auto* selectable = go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* checker = go->AddComponent<CheckableFailedStep>();
    checker->_checkLayer = wrongLayers;
    checker->_checkSize = 0.3f;
    checker->_ignoreStep = ignoreStep;
    T* tool = go->AddComponent<T>();
    selectable->onSelected.AddPersistent(static_cast<SpreadTool*>(tool), &SpreadTool::OnSelect);
    selectable->onDeselected.AddPersistent(static_cast<SpreadTool*>(tool), &SpreadTool::OnDeselect);

    GameObject* brush = GameObject::Create("Brush", go->transform());
    auto* painter = brush->AddComponent<Painter>();
    painter->radius = 0.7f;
    painter->group = group;
    painter->color = color;
    tool->_painter = brush;
    return tool;
}

Common::Item* Topping(const std::string& name, Transform* bowl, float x, Color color,
                      const std::string& label, const std::string& boxId) {
    GameObject* go =
        Shape(name, bowl, {x, 0.1f, 0}, ShapeSprite(ShapeKind::Ellipse, {0.8f, 0.8f}, color, label), 0);
    go->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* item = go->AddComponent<Common::Item>();
    item->_boxId = boxId;
    for (int i = 0; i < kToppingsPerKind; ++i) item->_indexSlots.push_back(i);
    // A placed topping stays put: picking it up again would bake the pizza a second time.
    item->_deselectableWhenHolded = true;
    item->_backToBeginState = true;
    return item;
}

// The box of one kind over the whole pizza (its collider off until the cheese is done), and the marks of
// its free places.
Common::ItemBox* ToppingBox(const std::string& id, Transform* pizza, Vector3 (*slot)(int),
                            GameObject*& shadowGroup, std::vector<Ref<GameObject>>& shadows) {
    GameObject* go = GameObject::Create(id + "Box", pizza);
    auto* collider = go->AddComponent<CircleCollider2D>();
    collider->SetRadius(kPizzaRadius);
    collider->SetEnabled(false);
    auto* box = go->AddComponent<Common::ItemBox>();
    box->id = id;
    shadowGroup = GameObject::Create(id + "Shadows", pizza);
    for (int i = 0; i < kToppingsPerKind; ++i) {
        box->_slots.push_back(Common::SlotData(slot(i), {}, Vector3::one(), 0));
        shadows.push_back(Shape(id + "Shadow" + std::to_string(i), shadowGroup->transform(), slot(i),
                                ShapeSprite(ShapeKind::Ellipse, {0.9f, 0.9f}, Color(0, 0, 0, 0.25f)),
                                kShadowOrder));
    }
    shadowGroup->SetActive(false);
    return box;
}

Bowl* MakeBowl(const std::string& name, float x, Color color) {
    GameObject* go =
        Shape(name, nullptr, {x, 12, 0}, ShapeSprite(ShapeKind::Ellipse, {3.0f, 1.4f}, color), kTableOrder);
    auto* bowl = go->AddComponent<Bowl>();
    bowl->_showPos = {x, 5.0f, 0};
    bowl->_hidePos = {x, 12, 0};
    bowl->_hideSfx = AudioClip::Silence("PizzaMaking_BowlHide", 0.3);
    return bowl;
}

Cutter* MakeCutter(int index, float targetAngle, Transform* cookedPizza) {
    Vector3 up = Quaternion::Euler(0, 0, targetAngle) * Vector3::up();
    Vector3 at = kPizzaCenter - up * kCutterDistance;
    GameObject* go =
        Shape("Cutter" + std::to_string(index), nullptr, at,
              ShapeSprite(ShapeKind::RoundedRectangle, {0.6f, 1.0f}, Color(0.6f, 0.65f, 0.7f, 1), "Cut"),
              kCutterOrder);
    GameObject* line =
        Shape("Line", go->transform(), {0, 0.5f, 0},
              ShapeSprite(ShapeKind::Rectangle, {0.08f, 8.0f}, Color::white(), {}, {0.5f, 0}), kCutterOrder);
    // Stretched to 8.5 times its height, the mark runs across the pizza.
    GameObject* slice =
        Shape("Slice", go->transform(), {0, kCutterDistance - 3.2f, 0},
              ShapeSprite(ShapeKind::Rectangle, {0.12f, 0.75f}, Color(0.45f, 0.25f, 0.1f, 1), {}, {0.5f, 0}),
              kCutterOrder - 1);
    slice->transform()->SetLocalScale({1, 0.01f, 1});
    auto* cutter = go->AddComponent<Cutter>();
    cutter->_lineSR = line->GetComponent<SpriteRenderer>();
    cutter->_cuttingSprite =
        ShapeSprite(ShapeKind::RoundedRectangle, {0.6f, 1.0f}, Color(0.9f, 0.4f, 0.3f, 1), "Cut");
    cutter->_pizza = cookedPizza;
    cutter->_slice = slice->transform();
    cutter->_targetAngle = targetAngle;
    cutter->_index = index;
    cutter->_cutSfx = AudioClip::Silence("PizzaMaking_Cut", 0.5);
    go->SetActive(false);
    return cutter;
}

// The failure mark: shown on a wrong move, it switches itself off once it has played.
class FailedEffect : public Component {
public:
    float _duration = 0.6f;
    void OnEnable() override {
        Component::OnEnable();
        Invoke([this] { gameObject()->SetActive(false); }, _duration);
    }
};

void RegisterStar() {
    Template::Register(Template(kStarName, [] {
        GameObject* go = GameObject::Create(kStarName);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = ShapeSprite(ShapeKind::Ellipse, {1.2f, 1.2f}, Color(1, 0.95f, 0.3f, 0.9f), "*");
        r->sortingOrder = 100;
        go->AddComponent<AutoDespawnObject>()->_delay = 1.0f;
        return go;
    }));
}

}  // namespace

Vector3 SalamiSlot(int index) {
    return kPizzaCenter + SalamiLocal(index);
}

Vector3 MushroomSlot(int index) {
    return kPizzaCenter + MushroomLocal(index);
}

void BuildScene() {
    LevelScene::Create();
    RegisterStar();
    const int doughLayer = Layers::Define("Dough");
    const int doughMask = 1 << doughLayer;

    auto* controller = GameObject::Create("PizzaMaking")->AddComponent<PizzaMakingController>();
    controller->_starVfxPrefab = Template::Find(kStarName);

    // The raw pizza: dough, the two layers, the topping boxes and their marks.
    // Under a table high enough that its lift to local height 10 takes it out of view.
    GameObject* table = GameObject::Create("Table");
    table->transform()->SetPosition({0, 3.5f, 0});
    GameObject* pizza = GameObject::Create("Pizza", table->transform());
    pizza->transform()->SetPosition(kPizzaCenter);
    controller->_pizza = pizza->transform();
    auto doughSprites = DoughSprites();
    GameObject* doughObject = Shape("Dough", pizza->transform(), {}, doughSprites[0], kDoughOrder);
    doughObject->SetLayer(doughLayer);
    doughObject->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    doughObject->AddComponent<PolygonCollider2D>();
    doughObject->AddComponent<Dough>()->_sprites = doughSprites;

    controller->_sauceTexture =
        Layer("Sauce", pizza->transform(), Disc(kPizzaRadius * 0.92f, kSauceColor), kSauceGroup, kSauceOrder);
    controller->_cheeseTexture = Layer("Cheese", pizza->transform(), Disc(kPizzaRadius * 0.85f, kCheeseColor),
                                       kCheeseGroup, kCheeseOrder);

    GameObject* salamiShadows = nullptr;
    GameObject* mushroomShadows = nullptr;
    auto* salamiBox =
        ToppingBox("Salami", pizza->transform(), SalamiLocal, salamiShadows, controller->_salamiShadows);
    auto* mushroomBox = ToppingBox("Mushroom", pizza->transform(), MushroomLocal, mushroomShadows,
                                   controller->_mushroomShadows);
    controller->_salamiShadowGroup = salamiShadows;
    controller->_mushroomShadowGroup = mushroomShadows;
    controller->_colliders = {salamiBox->GetComponent<Collider2D>(), mushroomBox->GetComponent<Collider2D>()};

    // The rolling pin, rolled over the dough while the finger drags it.
    GameObject* pin =
        Shape("RollingPin", nullptr, {0, kToolY, 0},
              ShapeSprite(ShapeKind::RoundedRectangle, {3.2f, 0.7f}, Color(0.75f, 0.55f, 0.35f, 1), "Pin"),
              kToolOrder);
    pin->AddComponent<BoxCollider2D>()->SetSize({3.2f, 0.7f});
    auto* pinSelectable = pin->AddComponent<FingerSelectable>();
    auto* pinDrag = pin->AddComponent<Common::DragTranslate>();
    auto* pinSound = pin->AddComponent<AudioSource>();
    pinSound->SetClip(AudioClip::Silence("PizzaMaking_Rolling", 1.0));
    pinSound->loop = true;
    auto* rollingPin = pin->AddComponent<RollingPin>();
    rollingPin->_checkLayer = doughMask;
    rollingPin->_checkSize = {3.0f, 0.7f};
    rollingPin->_hidePos = {8, kToolY, 0};
    rollingPin->_selectSfx = AudioClip::Silence("PizzaMaking_PinSelect", 0.2);
    rollingPin->_hideSfx = AudioClip::Silence("PizzaMaking_PinHide", 0.3);
    pinSelectable->onSelected.AddPersistent(rollingPin, &RollingPin::OnSelect);
    pinSelectable->onDeselected.AddPersistent(rollingPin, &RollingPin::OnDeselect);
    pinDrag->OnDrag().AddPersistent(rollingPin, &RollingPin::OnDrag);
    controller->_rollingPin = rollingPin;

    // Each spreading tool touching the dough outside its own stage is a wrong move.
    auto* spoon = SpreadingTool<Spoon>("Spoon", -3.9f, kSauceColor, "Sauce", kSauceGroup, 1, doughMask);
    spoon->_selectedAngle = 30.0f;
    spoon->_changeCounter = controller->_sauceTexture->GetComponent<ChangeCounter>();
    controller->_spoonSauce = spoon;
    auto* cheese = SpreadingTool<Cheese>("Cheese", 3.9f, kCheeseColor, "Cheese", kCheeseGroup, 2, doughMask);
    cheese->_changeCounter = controller->_cheeseTexture->GetComponent<ChangeCounter>();
    cheese->_painter->SetActive(false);
    controller->_cheese = cheese;

    Bowl* salamiBowl = MakeBowl("SalamiBowl", -2.3f, Color(0.55f, 0.75f, 0.9f, 1));
    Bowl* mushroomBowl = MakeBowl("MushroomBowl", 2.3f, Color(0.6f, 0.85f, 0.6f, 1));
    controller->_bowls = {salamiBowl, mushroomBowl};
    for (int i = 0; i < kToppingsPerKind; ++i) {
        float x = -0.9f + 0.9f * static_cast<float>(i);
        controller->_salamiItems.push_back(Topping("Salami" + std::to_string(i), salamiBowl->transform(), x,
                                                   Color(0.75f, 0.2f, 0.2f, 1), "S", "Salami"));
        controller->_mushroomItems.push_back(Topping("Mushroom" + std::to_string(i),
                                                     mushroomBowl->transform(), x,
                                                     Color(0.85f, 0.8f, 0.75f, 1), "M", "Mushroom"));
    }

    // The baked pizza waits above the screen.
    GameObject* cooked = Shape("CookedPizza", nullptr, {0, 13, 0},
                               ShapeSprite(ShapeKind::Ellipse, {2 * kPizzaRadius, 2 * kPizzaRadius},
                                           Color(0.9f, 0.6f, 0.3f, 1), "Pizza"),
                               kDoughOrder);
    controller->_cookedPizza = cooked->transform();
    const float angles[kCutterCount] = {0.0f, 60.0f, -60.0f};
    for (int i = 0; i < kCutterCount; ++i)
        controller->_cutters.push_back(MakeCutter(i, angles[i], cooked->transform()));

    GameObject* failed =
        Shape("FailedEffect", nullptr, {0, 0.8f, 0},
              ShapeSprite(ShapeKind::Ellipse, {1.6f, 1.6f}, Color(1, 0.2f, 0.2f, 0.6f), "X"), 100);
    failed->AddComponent<FailedEffect>();
    failed->SetActive(false);
    controller->_failedEffect = failed;
}

static LevelScenes::Registrar s_scene("PizzaMaking", BuildScene);

}  // namespace Games::PizzaMaking
