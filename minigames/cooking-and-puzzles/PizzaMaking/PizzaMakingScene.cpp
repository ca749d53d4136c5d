// Placeholder art: the dough is an ellipse that rounds out as it is rolled, the layers are discs painted
// over the pizza, and the toppings are labelled circles.
#include "minigames/cooking-and-puzzles/PizzaMaking/PizzaMakingScene.h"

#include <cmath>
#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AutoDespawnObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/CheckableFailedStep.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/Dough.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/PizzaMakingController.h"

namespace Games::PizzaMaking {

using namespace engine;

namespace {

// Used both to draw the disc texture and to size the layer showing it, so the two stay in scale:
// at 20, a brush radius of 0.7 units spans 14 texels.
constexpr float kTexelsPerUnit = 20;
// A tool's painter and the layer it paints carry the same group number; sauce and cheese need
// different ones to stay apart.
constexpr int kSauceGroup = 1;
constexpr int kCheeseGroup = 2;
// Rest height shared by the spoon, the cheese and the rolling pin; the pin also leaves along it.
constexpr float kToolY = -6.6f;
const char* kStarName = "PizzaMaking_StarVfx";

// Draw order on the table, back to front.
enum Order {
    // The values count up from 0 to 4 for the layers on the table. The gaps before the tools and
    // the cutters leave room in between, which the cut mark uses by drawing at one below the
    // cutter.
    kTableOrder,
    kDoughOrder,
    kSauceOrder,
    kCheeseOrder,
    kShadowOrder,
    kToolOrder = 10,
    kCutterOrder = 20
};

// Angles run counter-clockwise from the right, so 90 degrees and radius 1.6 give (0, 1.6).
Vector3 OnCircle(float degrees, float radius) {
    float a = degrees * Mathf::Deg2Rad;
    return {radius * std::cos(a), radius * std::sin(a), 0};
}

// Slot places on the pizza, in its local units: the two kinds alternate around one ring.
Vector3 SalamiLocal(int i) {
    // Places lie at 90, 210 and 330 degrees. Index 3 would land on index 0 again, so one kind has
    // room for three pieces on the ring.
    return OnCircle(90.0f + 120.0f * static_cast<float>(i), 1.6f);
}
// Places lie at 30, 150 and 270 degrees, halfway between the salami. Neighbours 60 degrees apart
// on a radius of 1.6 are 1.6 units apart, so marks 0.9 wide do not overlap.
Vector3 MushroomLocal(int i) {
    return OnCircle(30.0f + 120.0f * static_cast<float>(i), 1.6f);
}

// The dough's looks: an oval that rounds out to the full pizza disc, its outline as its collider. The
// first is the one the dough object starts with.
ShapeDef DoughLook(int i) {
    // The width is fixed and the height grows by 0.04 of it per look: look 0 is 0.6 as high as
    // wide, look 5 is 0.8 and look 10 is a full circle.
    float height = 2 * kPizzaRadius * (0.6f + 0.04f * static_cast<float>(i));
    return {.kind = ShapeKind::Ellipse,
            .size = {2 * kPizzaRadius, height},
            .color = Palette::kDough,
            .order = kDoughOrder,
            .collider = ShapeCollider::Outline};
}

// Gives eleven looks, indexes 0 to 10, to match the tenths of progress that Dough::UpdateVisual
// rounds to. The caller's sprite becomes entry 0, so the look the dough starts with is not made
// twice.
std::vector<std::shared_ptr<Sprite>> DoughSprites(std::shared_ptr<Sprite> first) {
    std::vector<std::shared_ptr<Sprite>> sprites{std::move(first)};
    for (int i = 1; i <= 10; ++i) {
        auto sprite = ShapeSprite(DoughLook(i));
        // Each later look gets its outline as its physics shape, since Dough resets its collider
        // path from the sprite whenever the look changes.
        sprite->physicsShapes = {sprite->outline};
        sprites.push_back(sprite);
    }
    return sprites;
}

// A paint layer over the pizza that starts clear and hidden: painting it shows its disc's colour.
engine::PaintableTexture* Layer(const std::string& name, Transform* pizza, float radius, Color color,
                                int group, int order) {
    // The texture covers the whole pizza's width while the disc in it may be smaller. The tint's
    // zero alpha keeps the layer clear, and the object stays inactive until the controller reaches
    // its stage.
    return CreatePaintLayer(name, pizza,
                            {.texture = DiscTexture(2 * kPizzaRadius, radius, kTexelsPerUnit, color),
                             .texelsPerUnit = kTexelsPerUnit,
                             .tint = Color(1, 1, 1, 0),
                             .group = group,
                             .order = order,
                             .active = false});
}

// A tool at rest along the bottom, carried pinned to the finger, with its brush at its pivot.
template <typename T>
T* SpreadingTool(const std::string& name, float x, Color color, const std::string& label, int group,
                 int ignoreStep, int wrongLayers) {
    // Builds the parts shared by the spoon and the cheese: a draggable body, the wrong-move check,
    // the spreading component and a child brush. T must derive from SpreadTool, because the
    // handlers and the _painter field are reached through it.
    GameObject* go = CreateShapeObject(name, nullptr,
                                       {.position = {x, kToolY, 0},
                                        .size = {1.2f, 1.6f},
                                        .color = color,
                                        .label = label,
                                        .layer = "DeselectedItem",
                                        .order = kToolOrder,
                                        .collider = ShapeCollider::Box})
                         ->gameObject();
    auto* selectable = go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* checker = go->AddComponent<CheckableFailedStep>();
    checker->_checkLayer = wrongLayers;
    // Outside its own step the tool fails as soon as the dough comes within 0.3 units of its
    // pivot, not when the edge of its body touches.
    checker->_checkSize = 0.3f;
    checker->_ignoreStep = ignoreStep;
    T* tool = go->AddComponent<T>();
    // The cast makes the object's type match the member pointers, which belong to SpreadTool, so
    // the same wiring serves either tool.
    selectable->onSelected.AddPersistent(static_cast<SpreadTool*>(tool), &SpreadTool::OnSelect);
    selectable->onDeselected.AddPersistent(static_cast<SpreadTool*>(tool), &SpreadTool::OnDeselect);

    GameObject* brush = GameObject::Create("Brush", go->transform());
    auto* painter = brush->AddComponent<Painter>();
    painter->radius = 0.7f;
    painter->group = group;
    painter->color = color;
    // The tool keeps the brush's object rather than its Painter, so the painting can be switched
    // on and off by activating the object.
    tool->_painter = brush;
    return tool;
}

// One kind of topping: its bowl, the pieces in it and the box over the pizza they go to.
struct ToppingKind {
    // Also becomes the piece's box id and the start of the object names. BuildRawPizza gives the
    // same text to ToppingBox, so the two places must change together.
    const char* id;
    float bowlX;
    Color bowlColor;
    Color color;
    const char* label;
    Vector3 (*slot)(int);
};

// The piece is a child of its bowl and placed in the bowl's local units, so it slides in along
// with the bowl.
Common::Item* Topping(const std::string& name, Transform* bowl, float x, const ToppingKind& kind) {
    GameObject* go = CreateShapeObject(name, bowl,
                                       {.position = {x, 0.1f, 0},
                                        .kind = ShapeKind::Ellipse,
                                        .size = {0.8f, 0.8f},
                                        .color = kind.color,
                                        .label = kind.label,
                                        .collider = ShapeCollider::Circle})
                         ->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* item = go->AddComponent<Common::Item>();
    item->_boxId = kind.id;
    // Every piece lists all the slots of its kind, so no piece is tied to one place. The
    // controller later reads the index it holds to find the matching mark.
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
    // The box and its marks are children of the pizza and not of each other, so hiding the marks
    // leaves the box working, and both leave with the pizza for the baking.
    GameObject* go = GameObject::Create(id + "Box", pizza);
    auto* collider = go->AddComponent<CircleCollider2D>();
    collider->SetRadius(kPizzaRadius);
    collider->SetEnabled(false);
    auto* box = go->AddComponent<Common::ItemBox>();
    box->id = id;
    shadowGroup = GameObject::Create(id + "Shadows", pizza);
    // Slot i and mark i come from the same place and are added in the same order. The controller
    // relies on this when it uses a piece's slot index to hide a mark.
    for (int i = 0; i < kToppingsPerKind; ++i) {
        box->_slots.push_back(Common::SlotData(slot(i), {}, Vector3::one(), 0));
        shadows.push_back(CreateShapeObject(id + "Shadow" + std::to_string(i), shadowGroup->transform(),
                                            {.position = slot(i),
                                             .kind = ShapeKind::Ellipse,
                                             .size = {0.9f, 0.9f},
                                             .color = Color(0, 0, 0, 0.25f),
                                             .order = kShadowOrder})
                              ->gameObject());
    }
    // Only the group is switched off; the marks in it stay active, so activating the group shows
    // them all until the controller hides single ones.
    shadowGroup->SetActive(false);
    return box;
}

Bowl* MakeBowl(const std::string& name, float x, Color color) {
    // The bowl starts where it also hides, at height 12, and comes down to 5 when shown. It has no
    // parent, so the local positions its tweens use are world positions too.
    GameObject* go = CreateShapeObject(name, nullptr,
                                       {.position = {x, 12, 0},
                                        .kind = ShapeKind::Ellipse,
                                        .size = {3.0f, 1.4f},
                                        .color = color,
                                        .order = kTableOrder})
                         ->gameObject();
    auto* bowl = go->AddComponent<Bowl>();
    bowl->_showPos = {x, 5.0f, 0};
    bowl->_hidePos = {x, 12, 0};
    bowl->_hideSfx = AudioClip::Silence("PizzaMaking_BowlHide", 0.3);
    return bowl;
}

Cutter* MakeCutter(int index, float targetAngle, Transform* cookedPizza) {
    // The direction of the cut: 0 degrees points straight up, and 60 degrees points up and to the
    // left, about (-0.87, 0.5).
    Vector3 up = Quaternion::Euler(0, 0, targetAngle) * Vector3::up();
    // Stepping back from the centre along the cut puts the pizza's centre straight ahead of the
    // cutter once it is turned to its target angle. The cutter turns about this point, so moving
    // it sideways would make the cut miss the centre.
    Vector3 at = kPizzaCenter - up * kCutterDistance;
    ShapeDef look{
        .size = {0.6f, 1.0f}, .color = Color(0.6f, 0.65f, 0.7f, 1), .label = "Cut", .order = kCutterOrder};
    // The copy takes the position, while the original look stays unplaced to be reused for the
    // cutting sprite in another colour. No rotation is set, so each cutter starts upright whatever
    // its target.
    ShapeDef placed = look;
    placed.position = at;
    GameObject* go = CreateShapeObject("Cutter" + std::to_string(index), nullptr, placed)->gameObject();
    // With its pivot at the lower end, the line runs from 0.5 to 8.5 units ahead of the cutter and
    // turns with it as a child.
    GameObject* line = CreateShapeObject("Line", go->transform(),
                                         {.position = {0, 0.5f, 0},
                                          .kind = ShapeKind::Rectangle,
                                          .size = {0.08f, 8.0f},
                                          .order = kCutterOrder,
                                          .pivot = {0.5f, 0}})
                           ->gameObject();
    // Stretched to 8.5 times its height, the mark runs across the pizza.
    GameObject* slice = CreateShapeObject("Slice", go->transform(),
                                          {.position = {0, kCutterDistance - 3.2f, 0},
                                           .kind = ShapeKind::Rectangle,
                                           .size = {0.12f, 0.75f},
                                           .color = Color(0.45f, 0.25f, 0.1f, 1),
                                           .order = kCutterOrder - 1,
                                           .pivot = {0.5f, 0}})
                            ->gameObject();
    // At this scale the mark is only 0.0075 units high, too thin to notice before the cut. It
    // starts 3.2 units short of the pizza's centre, and at full stretch its 0.75 * 8.5 = 6.375
    // units end 3.175 beyond it.
    slice->transform()->SetLocalScale({1, 0.01f, 1});
    auto* cutter = go->AddComponent<Cutter>();
    cutter->_lineSR = line->GetComponent<SpriteRenderer>();
    look.color = Color(0.9f, 0.4f, 0.3f, 1);
    cutter->_cuttingSprite = ShapeSprite(look);
    // The cooked pizza, not the raw one, takes over the mark, so earlier cuts stay in view after
    // their cutter has gone.
    cutter->_pizza = cookedPizza;
    cutter->_slice = slice->transform();
    cutter->_targetAngle = targetAngle;
    // Must equal the cutter's place in the controller's list, because the controller uses it to
    // pick the next cutter and to tell the last cut.
    cutter->_index = index;
    cutter->_cutSfx = AudioClip::Silence("PizzaMaking_Cut", 0.5);
    // Every cutter reads the same pointer, so they all start inactive and the controller wakes
    // them one at a time.
    go->SetActive(false);
    return cutter;
}

// The failure mark: shown on a wrong move, it switches itself off once it has played.
class FailedEffect : public Component {
public:
    float _duration = 0.6f;
    // The timer starts on each activation, so the mark can play again for a later mistake.
    // Activating it while it is already showing does not enable it anew, so the 0.6 seconds are
    // not extended.
    void OnEnable() override {
        Component::OnEnable();
        Invoke([this] { gameObject()->SetActive(false); }, _duration);
    }
};

void RegisterStar() {
    // Registers the builder of the star under its name; this has to come before BuildScene looks
    // the template up for the controller.
    Template::Register(Template(kStarName, [] {
        GameObject* go = CreateShapeObject(kStarName, nullptr,
                                           {.kind = ShapeKind::Ellipse,
                                            .size = {1.2f, 1.2f},
                                            .color = Color(1, 0.95f, 0.3f, 0.9f),
                                            .label = "*",
                                            .order = 100})
                             ->gameObject();
        go->AddComponent<AutoDespawnObject>()->_delay = 1.0f;
        return go;
    }));
}

// The raw pizza under a table high enough that its lift to local height 10 takes it out of view: the
// dough, the two layers, the topping boxes and their marks.
void BuildRawPizza(PizzaMakingController* controller, int doughLayer) {
    GameObject* table = GameObject::Create("Table");
    // The table's height is what turns the lift's local 10 into world 13.5. Lowering the table
    // would lower the end of the lift by as much.
    table->transform()->SetPosition({0, 3.5f, 0});
    GameObject* pizza = GameObject::Create("Pizza", table->transform());
    // Set in world space after parenting, so the pizza sits at its centre whatever the height of
    // the table.
    pizza->transform()->SetPosition(kPizzaCenter);
    // The controller moves this parent, so the dough, layers, boxes and placed toppings leave as
    // one.
    controller->_pizza = pizza->transform();
    SpriteRenderer* dough = CreateShapeObject("Dough", pizza->transform(), DoughLook(0));
    // The rolling pin and the wrong-move checks probe only this layer, so of the pizza's parts
    // just the dough has to be on it.
    dough->gameObject()->SetLayer(doughLayer);
    // Half size is what Dough::UpdateVisual gives at progress 0, so the first roll does not make
    // the dough jump.
    dough->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    dough->gameObject()->AddComponent<Dough>()->_sprites = DoughSprites(dough->sprite);

    // The sauce reaches 0.92 of the pizza's radius and the cheese 0.85, which leaves a rim of
    // dough around the sauce and a rim of sauce around the cheese.
    controller->_sauceTexture =
        Layer("Sauce", pizza->transform(), kPizzaRadius * 0.92f, Palette::kTomato, kSauceGroup, kSauceOrder);
    controller->_cheeseTexture = Layer("Cheese", pizza->transform(), kPizzaRadius * 0.85f, Palette::kCheese,
                                       kCheeseGroup, kCheeseOrder);

    // ToppingBox returns the groups through plain pointer references, while the controller holds
    // Refs, so locals take them first. The marks go straight into the controller's lists.
    GameObject* salamiShadows = nullptr;
    GameObject* mushroomShadows = nullptr;
    auto* salamiBox =
        ToppingBox("Salami", pizza->transform(), SalamiLocal, salamiShadows, controller->_salamiShadows);
    auto* mushroomBox = ToppingBox("Mushroom", pizza->transform(), MushroomLocal, mushroomShadows,
                                   controller->_mushroomShadows);
    controller->_salamiShadowGroup = salamiShadows;
    controller->_mushroomShadowGroup = mushroomShadows;
    // Both colliders were switched off by ToppingBox; OnCheeseCompleted enables exactly this list,
    // so a box left out here would never take a piece.
    controller->_colliders = {salamiBox->GetComponent<Collider2D>(), mushroomBox->GetComponent<Collider2D>()};
}

// The rolling pin, rolled over the dough while the finger drags it.
void BuildRollingPin(PizzaMakingController* controller, int doughMask) {
    GameObject* pin = CreateShapeObject("RollingPin", nullptr,
                                        {.position = {0, kToolY, 0},
                                         .size = {3.2f, 0.7f},
                                         .color = Color(0.75f, 0.55f, 0.35f, 1),
                                         .label = "Pin",
                                         .order = kToolOrder,
                                         .collider = ShapeCollider::Box})
                          ->gameObject();
    auto* pinSelectable = pin->AddComponent<FingerSelectable>();
    auto* pinDrag = pin->AddComponent<Common::DragTranslate>();
    auto* pinSound = pin->AddComponent<AudioSource>();
    pinSound->SetClip(AudioClip::Silence("PizzaMaking_Rolling", 1.0));
    pinSound->loop = true;
    auto* rollingPin = pin->AddComponent<RollingPin>();
    // The pin looks for the dough's layer only, with a box slightly narrower than its drawn 3.2
    // units.
    rollingPin->_checkLayer = doughMask;
    rollingPin->_checkSize = {3.0f, 0.7f};
    // Same height as at rest, so the finished pin goes straight out to the right.
    rollingPin->_hidePos = {8, kToolY, 0};
    rollingPin->_selectSfx = AudioClip::Silence("PizzaMaking_PinSelect", 0.2);
    rollingPin->_hideSfx = AudioClip::Silence("PizzaMaking_PinHide", 0.3);
    // The pin's own component is driven by three events: pick-up and release from the selectable,
    // movement from the drag.
    pinSelectable->onSelected.AddPersistent(rollingPin, &RollingPin::OnSelect);
    pinSelectable->onDeselected.AddPersistent(rollingPin, &RollingPin::OnDeselect);
    pinDrag->OnDrag().AddPersistent(rollingPin, &RollingPin::OnDrag);
    controller->_rollingPin = rollingPin;
}

// The spoon and the cheese (each touching the dough outside its own stage is a wrong move), and the two
// bowls of toppings.
void BuildToppings(PizzaMakingController* controller, int doughMask) {
    // Step 1 is the sauce stage, since rolling raises the controller's step from 0 to 1; the
    // cheese below likewise gets 2. Adding a stage or changing the first step means changing these
    // numbers too, or a tool would fail in its own stage.
    auto* spoon = SpreadingTool<Spoon>("Spoon", -3.9f, Palette::kTomato, "Sauce", kSauceGroup, 1, doughMask);
    spoon->_selectedAngle = 30.0f;
    // Reads the layer that BuildRawPizza stored in the controller, so the raw pizza has to be
    // built first.
    spoon->_changeCounter = controller->_sauceTexture->GetComponent<ChangeCounter>();
    controller->_spoonSauce = spoon;
    auto* cheese =
        SpreadingTool<Cheese>("Cheese", 3.9f, Palette::kCheese, "Cheese", kCheeseGroup, 2, doughMask);
    cheese->_changeCounter = controller->_cheeseTexture->GetComponent<ChangeCounter>();
    // Keeps the cheese from painting until the sauce is done and the controller calls
    // ActivePainter.
    cheese->_painter->SetActive(false);
    controller->_cheese = cheese;

    // The order here, salami then mushroom, is also the order of the item lists below and of the
    // bowls; index k must mean the same kind in all three.
    const ToppingKind kinds[] = {
        {"Salami", -2.3f, Color(0.55f, 0.75f, 0.9f, 1), Color(0.75f, 0.2f, 0.2f, 1), "S", SalamiLocal},
        {"Mushroom", 2.3f, Color(0.6f, 0.85f, 0.6f, 1), Color(0.85f, 0.8f, 0.75f, 1), "M", MushroomLocal},
    };
    std::vector<std::vector<Ref<Common::Item>>*> items = {&controller->_salamiItems,
                                                          &controller->_mushroomItems};
    // The bowls are made in a pass of their own, so that every piece made afterwards finds its
    // parent at index k.
    for (const ToppingKind& kind : kinds)
        controller->_bowls.push_back(MakeBowl(std::string(kind.id) + "Bowl", kind.bowlX, kind.bowlColor));
    // The pieces go in side by side, one of each kind at a time.
    for (int i = 0; i < kToppingsPerKind; ++i)
        for (size_t k = 0; k < std::size(kinds); ++k) {
            // Three pieces sit at -0.9, 0 and 0.9. At 0.8 wide they leave gaps of 0.1 and span
            // -1.3 to 1.3, inside a bowl 3 units wide.
            float x = -0.9f + 0.9f * static_cast<float>(i);
            items[k]->push_back(
                Topping(kinds[k].id + std::to_string(i), controller->_bowls[k]->transform(), x, kinds[k]));
        }
}

// The baked pizza waiting above the screen, its cutters, and the failure mark.
void BuildCookedPizza(PizzaMakingController* controller) {
    // It has no parent, so the height it drops to at the end of the baking is a world height. Its
    // width equals that of the fully rolled dough.
    GameObject* cooked = CreateShapeObject("CookedPizza", nullptr,
                                           {.position = {0, 13, 0},
                                            .kind = ShapeKind::Ellipse,
                                            .size = {2 * kPizzaRadius, 2 * kPizzaRadius},
                                            .color = Color(0.9f, 0.6f, 0.3f, 1),
                                            .label = "Pizza",
                                            .order = kDoughOrder})
                             ->gameObject();
    controller->_cookedPizza = cooked->transform();
    // Three lines through the centre, 60 degrees apart, give six equal slices. A larger
    // kCutterCount would leave the added angles at 0, and the controller would still win on index
    // 2, so these change together.
    const float angles[kCutterCount] = {0.0f, 60.0f, -60.0f};
    for (int i = 0; i < kCutterCount; ++i)
        controller->_cutters.push_back(MakeCutter(i, angles[i], cooked->transform()));

    GameObject* failed = CreateShapeObject("FailedEffect", nullptr,
                                           {.position = {0, 0.8f, 0},
                                            .kind = ShapeKind::Ellipse,
                                            .size = {1.6f, 1.6f},
                                            .color = Color(1, 0.2f, 0.2f, 0.6f),
                                            .label = "X",
                                            .order = 100})
                             ->gameObject();
    failed->AddComponent<FailedEffect>();
    // Stays hidden until the controller's HandleStepFailed activates it.
    failed->SetActive(false);
    controller->_failedEffect = failed;
}

}  // namespace

// World place of a slot while the raw pizza rests at its centre; it no longer holds once the
// baking has lifted the pizza.
Vector3 SalamiSlot(int index) {
    return kPizzaCenter + SalamiLocal(index);
}

Vector3 MushroomSlot(int index) {
    return kPizzaCenter + MushroomLocal(index);
}

// Builds the level in dependency order: the star and the dough layer first, then the controller
// that the build functions fill in, the raw pizza before the tools that read its paint layers, and
// the cooked pizza with its cutters last.
void BuildScene() {
    LevelScene::Create();
    RegisterStar();
    const int doughLayer = Layers::Define("Dough");

    auto* controller = GameObject::Create("PizzaMaking")->AddComponent<PizzaMakingController>();
    controller->_starVfxPrefab = Template::Find(kStarName);
    BuildRawPizza(controller, doughLayer);
    // Define gives a layer number while the probes take a mask, so the number becomes a single
    // bit: layer 8 would give 256.
    BuildRollingPin(controller, 1 << doughLayer);
    BuildToppings(controller, 1 << doughLayer);
    BuildCookedPizza(controller);
}

// The constructor of this static object ties the builder to the level's name at start-up, so
// nothing here calls BuildScene directly.
static LevelScenes::Registrar s_scene("PizzaMaking", BuildScene);

}  // namespace Games::PizzaMaking
