// A sad, shaggy dog in the middle of the screen: matted hair and dirt on its coat, three wounds, and its
// head at the top with the mouth the food goes to. Eight tools wait in the tray at the bottom, in the
// order of the tasks.
#include "minigames/care/HelpTheDog/HelpTheDogScene.h"

#include <cmath>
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
#include "kit/ToolBuilder.h"
#include "minigames/care/HelpTheDog/HelpTheDogController.h"

namespace Games::HelpTheDog {

using engine::Color;
using engine::GameObject;
using engine::ShapeCollider;
using engine::ShapeKind;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Height of the tray plate and of the tools at rest; their hidden place is 4 units lower, at
// -11.6.
constexpr float kTrayY = -7.6f;
// A layer and the brushes meant for it carry the same group, which keeps the shears off the liquid
// and the soap off the hair. No brush here has the dirt group: the dirt goes by a fade when the
// soaping is done.
constexpr int kHairGroup = 1, kLiquidGroup = 2, kDirtGroup = 3;

// Scales the three colour channels and keeps the alpha; a factor below 1 darkens. Nothing limits
// the result, so a factor above 1 can push a channel past 1.
Color Shade(Color c, float f) {
    return Color(c.r * f, c.g * f, c.b * f, c.a);
}

// Inside the coat: the body's ellipse, in the layers' local units.
bool OnCoat(float x, float y) {
    // The ellipse is 0.2 units smaller than the body on each side, so paint stays off the rim. A
    // point on the body's own edge, such as half the width at y = 0, gives more than 1 and is left
    // out. Both body sizes must be larger than 0.4, or the radii would reach zero or below.
    float dx = x / (kBodySize.x / 2 - 0.2f), dy = y / (kBodySize.y / 2 - 0.2f);
    return dx * dx + dy * dy <= 1.0f;
}

std::shared_ptr<engine::Texture2D> Coat(Color color, const std::function<bool(float, float)>& also = {}) {
    // The extra test is captured by value, so the function handed on does not depend on the
    // caller's temporary. An empty one must be checked before the call, as calling an empty
    // std::function throws; here it means the whole coat.
    return engine::DrawnTexture(kBodySize, 20, color,
                                [also](float x, float y) { return OnCoat(x, y) && (!also || also(x, y)); });
}

::PaintableTexture* Layer(const std::string& name, Transform* body,
                          std::shared_ptr<engine::Texture2D> texture, int group, int order,
                          bool clear = false) {
    // With clear set, the layer has its full texture but starts with a transparent tint, as the
    // liquid does before any soap is on.
    engine::PaintableTexture* layer =
        engine::CreatePaintLayer(name, body,
                                 {.texture = std::move(texture),
                                  .tint = clear ? Color::clear() : Color::white(),
                                  .group = group,
                                  .order = order});
    // The game's own component sits on the same object as the engine's layer. Callers get the
    // former and reach the latter through Paintable().
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// The head, legs and tail around the body, and the two faces.
void BuildLooks(DogSkin* dog, int mouthLayer) {
    // These parts have no parent, so their positions are in world units and they would not follow
    // the body if it moved. Draw order stacks them: fur -2, legs and tail -1, ears 0, head 1, eyes
    // and nose 2, faces 3 and 4.
    const Color coat = Palette::kWood;
    for (float x : {-2.6f, -1.0f, 1.0f, 2.6f})
        engine::CreateShapeObject("Leg", nullptr,
                                  {.position = kBody + Vector3{x, -3.1f, 0},
                                   .size = {0.9f, 1.6f},
                                   .color = Shade(coat, 0.9f),
                                   .order = -1});
    engine::CreateShapeObject("Tail", nullptr,
                              {.position = kBody + Vector3{4.0f, 1.6f, 0},
                               .angle = -35,
                               .kind = ShapeKind::Ellipse,
                               .size = {0.7f, 2.0f},
                               .color = Shade(coat, 0.9f),
                               .order = -1});
    // The two flaps mirror each other, at -25 degrees on the left and 25 on the right, and the
    // head drawn over them hides their inner parts.
    for (float x : {-1.9f, 1.9f})
        engine::CreateShapeObject("EarFlap", nullptr,
                                  {.position = {x, 5.4f, 0},
                                   .angle = x < 0 ? -25.0f : 25.0f,
                                   .kind = ShapeKind::Ellipse,
                                   .size = {1.1f, 2.0f},
                                   .color = Palette::kBrown,
                                   .order = 0});
    engine::CreateShapeObject("Head", nullptr,
                              {.position = {0, 4.9f, 0},
                               .kind = ShapeKind::Ellipse,
                               .size = {3.8f, 3.2f},
                               .color = coat,
                               .order = 1});
    for (float x : {-0.7f, 0.7f})
        engine::CreateShapeObject("Eye", nullptr,
                                  {.position = {x, 5.4f, 0},
                                   .kind = ShapeKind::Ellipse,
                                   .size = {0.4f, 0.5f},
                                   .color = Palette::kDark,
                                   .order = 2});
    engine::CreateShapeObject("Nose", nullptr,
                              {.position = {0, 4.8f, 0},
                               .kind = ShapeKind::Ellipse,
                               .size = {0.6f, 0.4f},
                               .color = Palette::kDark,
                               .order = 2});
    // An invisible box that is there only to be found by the food's overlap test; the faces drawn
    // at the same place have no collider of their own.
    GameObject* mouth = engine::CreateShapeObject("Mouth", nullptr,
                                                  {.position = kMouth,
                                                   .size = {1.6f, 0.8f},
                                                   .color = Color::clear(),
                                                   .collider = ShapeCollider::Box})
                            ->gameObject();
    // A layer apart from the dog's, so that food dropped on the body does not count as fed, and a
    // bandage dropped on the mouth does not find the dog through this box.
    mouth->SetLayer(mouthLayer);
    dog->sprSad = engine::CreateShapeObject("Sad", nullptr,
                                            {.position = kMouth,
                                             .kind = ShapeKind::Ellipse,
                                             .size = {1.2f, 0.5f},
                                             .color = Palette::kDark,
                                             .label = ":(",
                                             .labelColor = Palette::kWhite,
                                             .order = 3});
    dog->sprHappy = engine::CreateShapeObject("Happy", nullptr,
                                              {.position = kMouth,
                                               .kind = ShapeKind::Ellipse,
                                               .size = {1.2f, 0.6f},
                                               .color = Palette::kRed,
                                               .label = ":)",
                                               .order = 4});
    // Only the alpha is cleared; the red stays, so fading the alpha to 1 after the meal brings the
    // face up in its right colour.
    dog->sprHappy->color.a = 0;
    // Spikes all round the body, behind it: the fur once fluffed up.
    std::vector<Vector2> spikes;
    // 48 points, 7.5 degrees apart, lie in turn at 1.14 and 1.0 times the body's radius, which
    // makes 24 spikes. Point 0 is a tip at 0.57 of the body's width and point 1 lies on the body's
    // edge. The count must stay even, or two tips would meet where the outline closes.
    for (int i = 0; i < 48; ++i) {
        float a = static_cast<float>(i) * 6.2831853f / 48, r = i % 2 ? 1.0f : 1.14f;
        spikes.push_back({std::cos(a) * kBodySize.x / 2 * r, std::sin(a) * kBodySize.y / 2 * r});
    }
    dog->sprFur = engine::CreateShapeObject("Fur", nullptr,
                                            {.position = kBody,
                                             .kind = ShapeKind::Polygon,
                                             .color = Shade(coat, 0.8f),
                                             .order = -2,
                                             .points = spikes});
    // Hidden until the dryer works. Its step of -0.05 adds alpha, so going from 0 to 1 takes 20
    // changes; the comb's 0.05 takes it off again.
    dog->sprFur->color.a = 0;
}

DogSkin* BuildDog(HelpTheDogController* level, int dogLayer) {
    // Layers, wounds and bandages become children of this body, so their positions are local to
    // it. Their orders are dirt 2, hair 3, wounds 4, bandages 5 and liquid 6.
    GameObject* body = engine::CreateShapeObject("Dog", nullptr,
                                                 {.position = kBody,
                                                  .kind = ShapeKind::Ellipse,
                                                  .size = kBodySize,
                                                  .color = Palette::kWood,
                                                  .collider = ShapeCollider::Outline})
                           ->gameObject();
    // The dog mask of the tools looks for this layer, and the DogSkin has to be on the same object
    // as the collider because the bandage asks the collider it hit for it.
    body->SetLayer(dogLayer);
    Transform* t = body->transform();
    auto* dog = body->AddComponent<DogSkin>();
    level->paintableDirtyTex =
        Layer("Dirt", t,
              Coat(Palette::kDirt,
                   [](float x, float y) {
                       // The first test gives wavy upright stripes, bent by the sine, and the
                       // second cuts them into pieces 0.8 high with gaps of 0.6. Adding 10 keeps y
                       // positive over the coat, so the pieces are not mirrored at the middle. At
                       // (0, 0) the values are 0 and 0.2, which is dirt; at (0.5, 0) the first is
                       // 0.65, which is not.
                       return std::fmod(std::fabs(x * 1.3f + std::sin(y * 2.0f)), 1.6f) < 0.5f &&
                              std::fmod(std::fabs(y + 10), 1.4f) < 0.8f;
                   }),
              kDirtGroup, 2);
    // Slanted strands 0.4 wide, one in every 1.2 units of x. At y = 0, x = 0.2 gives 0 and is
    // hair, while x = 0.5 gives 1 and is not. The floor keeps the strands evenly wide across zero,
    // where a plain cast would round both sides to 0 and double one.
    level->paintableHairyTex = Layer(
        "Hair", t,
        Coat(Palette::kDark,
             [](float x, float y) { return static_cast<int>(std::floor((x - y * 0.6f) * 2.5f)) % 3 == 0; }),
        kHairGroup, 3);
    // In the body's local units, measured from its centre.
    const Vector3 wounds[] = {{-2.2f, 0.9f, 0}, {1.9f, 1.4f, 0}, {0.4f, -1.5f, 0}};
    for (const Vector3& w : wounds) {
        engine::CreateShapeObject("Wound", t,
                                  {.position = w,
                                   .kind = ShapeKind::Ellipse,
                                   .size = {0.9f, 0.6f},
                                   .color = Palette::kRed,
                                   .order = 4});
        // Lies ready but switched off over its wound. At 1.5 wide against the wound's 0.9, and one
        // order higher, it covers the wound once it is switched on.
        GameObject* bandage = engine::CreateShapeObject("Bandage", t,
                                                        {.position = w,
                                                         .angle = 30,
                                                         .size = {1.5f, 0.6f},
                                                         .color = Palette::kPink,
                                                         .label = "+",
                                                         .order = 5,
                                                         .active = false})
                                  ->gameObject();
        // The area is stored in world units, hence kBody is added to the local position. It is
        // worked out once here and holds as long as the body stays at kBody without turning or
        // scaling.
        dog->bandageAreas.push_back({bandage, kBody + w, 0.6f});
    }
    auto* fx = GameObject::Create("BandageFx", t)->AddComponent<engine::ParticleSystem>();
    // Otherwise the effect would play as soon as the scene starts, before any bandage is placed.
    fx->playOnAwake = false;
    fx->startColor = Palette::kWhite;
    dog->fxBandage = fx;
    level->paintableLiquidTex = Layer("Liquid", t, Coat(Palette::kFoam), kLiquidGroup, 6, true);
    // The same layer under its engine type: the controller fills and fades it through the first
    // reference and changes its texture and tint through this one.
    level->paintableMeshLiquidTex = level->paintableLiquidTex->Paintable();
    level->soapTex2D = Coat(Palette::kFoam);
    level->wetTex2D_1 = Coat(Palette::kWater);
    // The same water at an alpha of 0.4, so the coat looks less wet for the towel and the dryer
    // than it does under the shower.
    level->wetTex2D_2 = Coat(Color(Palette::kWater.r, Palette::kWater.g, Palette::kWater.b, 0.4f));
    return dog;
}

template <typename T>
T* TrayTool(const std::string& name, int slot, Color color, int step, int dogMask) {
    // Eight slots spaced evenly about the middle: slot 0 is at -4.55 and slot 7 at 4.55. Tools
    // 1.15 wide leave gaps of 0.15 and span 10.25, which fits the plate's 10.6. A ninth slot would
    // stick out. Steps count from 1, so in this level a tool's step is its slot plus 1.
    const float x = -4.55f + 1.3f * static_cast<float>(slot);
    return Common::CreateTool<T>(name, nullptr,
                                 {.look = {.position = {x, kTrayY, 0}, .size = {1.15f, 1.15f}, .color = color,
                                           .label = name},
                                  .lift = kToolLift,
                                  .hidePos = {x, kTrayY - 4, 0},
                                  .steps = {step},
                                  .layerCheck = dogMask});
}

// A tool that wipes a layer away; done once a tenth of it is left.
template <typename T>
T* Wiper(T* tool, engine::ChangeCounter* counter, float radius, int group) {
    tool->_isEreased = true;
    tool->_required = 10;
    // The painter and counter lists are replaced, not added to, so anything a tool had in them
    // before is lost.
    tool->_painters = {
        engine::CreateBrush(tool, {.radius = radius, .groups = {group}, .blend = engine::BlendMode::Erase})};
    tool->_changeCounters = {counter};
    return tool;
}

engine::ChangeCounter* Counter(const std::string& name, std::shared_ptr<engine::Texture2D> mask) {
    auto* counter = GameObject::Create(name)->AddComponent<engine::ChangeCounter>();
    // The mask marks the part of the layer that counts towards the tool's progress.
    counter->mask = std::move(mask);
    return counter;
}

void BuildTools(HelpTheDogController* level, DogSkin* dog, int dogMask, int mouthMask) {
    using engine::BlendMode;
    // Read from the level here, so both counters have to be created before this function is
    // called; otherwise the tools would be given null counters.
    engine::ChangeCounter* hair = level->counterDirty.get();
    engine::ChangeCounter* liquid = level->counterLiquid.get();
    auto* shears = Wiper(TrayTool<ShearsTool>("Cut", 0, Palette::kGrey, 1, dogMask), hair, 0.5f, kHairGroup);
    // Two blades side by side at rest; they snip apart while the shears are held.
    for (float x : {-0.1f, 0.1f})
        shears->scissors.emplace_back(engine::CreateShapeObject("Blade", shears->transform(),
                                                                {.position = {x, 0.45f, 0},
                                                                 .size = {0.16f, 0.9f},
                                                                 .color = Palette::kDark,
                                                                 .layer = "DeselectedItem",
                                                                 .order = 1})
                                          ->transform());

    auto* bandage = TrayTool<BandageTool>("Band", 1, Palette::kPink, 2, dogMask);
    bandage->radiusCheck = 0.3f;
    // Has to match the layer of the body, whose collider leads DoBandage to the DogSkin.
    bandage->correctMask = dogMask;

    auto* soap = TrayTool<SoapTool>("Soap", 2, Palette::kWhite, 3, dogMask);
    // Soap puts paint on instead of wiping it off, so it does not go through Wiper and keeps the
    // tool's default goal instead of the wipers' 10.
    soap->_painters = {engine::CreateBrush(
        soap,
        {.radius = 0.6f, .groups = {kLiquidGroup}, .blend = BlendMode::Paint, .color = Palette::kFoam})};
    soap->_changeCounters = {liquid};

    auto* shower = TrayTool<WaterTool>("Water", 3, Palette::kBlue, 4, dogMask);
    shower->_isEreased = true;
    shower->_required = 10;
    shower->_changeCounters = {liquid};
    // Two jets of radius 0.45 at -0.3 and 0.3 overlap by 0.3 in the middle and together wipe a
    // strip 1.5 wide. They go into multiplePainter, the list the shower switches on when held and
    // off when let go.
    for (float x : {-0.3f, 0.3f})
        shower->multiplePainter.emplace_back(engine::CreateBrush(shower, {.position = {x, 0.2f, 0},
                                                                          .radius = 0.45f,
                                                                          .groups = {kLiquidGroup},
                                                                          .blend = BlendMode::Erase}));
    // Starts switched off, as an effect meant to show only while the shower is active.
    shower->_activeEffects = {engine::CreateShapeObject("Spray", shower->transform(),
                                                        {.position = {0, 0.5f, 0},
                                                         .kind = ShapeKind::Ellipse,
                                                         .size = {1.2f, 0.6f},
                                                         .color = Palette::kWater,
                                                         .layer = "DeselectedItem",
                                                         .order = 1,
                                                         .active = false})
                                  ->gameObject()};

    // Towel and dryer share the layer and counter of the soap and the shower. That works because
    // the controller refills the layer between their steps.
    auto* towel =
        Wiper(TrayTool<TowelTool>("Towel", 4, Palette::kYellow, 5, dogMask), liquid, 0.7f, kLiquidGroup);
    auto* dryer =
        Wiper(TrayTool<DryerTool>("Dryer", 5, Palette::kRed, 6, dogMask), liquid, 0.6f, kLiquidGroup);
    // Has neither brush nor counter: the controller decides from the fur itself whether the
    // combing is done.
    auto* comb = TrayTool<CompTool>("Comb", 6, Palette::kPurple, 7, dogMask);
    for (FurTool* fur : std::initializer_list<FurTool*>{dryer, comb}) {
        fur->dogSkin = dog;
        fur->correctMask = dogMask;
        fur->radiusCheck = 0.3f;
        // The tool already exists when its drag is wired, which is why FurTool tries to subscribe
        // again in Start. Should the component be missing, dragging would leave the fur as it is,
        // without a message.
        fur->leanDrag = fur->GetComponent<Common::DragTranslate>();
    }

    auto* food = TrayTool<FoodTool>("Food", 7, Palette::kOrange, 8, dogMask);
    food->radiusCheck = 0.4f;
    // Looks for the mouth's box and not the body, unlike the other tools.
    food->correctMask = mouthMask;
    // A child of the bowl, so it travels with it until DoFood detaches it at the mouth.
    food->foodSpr = engine::CreateShapeObject("Kibble", food->transform(),
                                              {.position = {0, 0.45f, 0},
                                               .kind = ShapeKind::Ellipse,
                                               .size = {0.9f, 0.45f},
                                               .color = Palette::kBrown,
                                               .layer = "DeselectedItem",
                                               .order = 1});
    food->sfxEat = AudioSetup::PlaceholderClip("SFX_Dog_Eat", 0.3, 220.0f);

    // The controller subscribes through these references as it is enabled, so they must all be set
    // before the scene switches it on.
    level->shearsTool = shears;
    level->bandageTool = bandage;
    level->soapTool = soap;
    level->waterTool = shower;
    level->towelTool = towel;
    level->dryerTool = dryer;
    level->compTool = comb;
    level->foodTool = food;
}

}  // namespace

void BuildHelpTheDogScene() {
    LevelScene::Create();
    const int dogLayer = engine::Layers::Define("Dog");
    const int mouthLayer = engine::Layers::Define("Mouth");
    // Switched on once wired: it subscribes to its tools as it is enabled.
    GameObject* controller = GameObject::Create("HelpTheDog");
    // Must come before the component is added, or its OnEnable could run while the tool references
    // are still empty.
    controller->SetActive(false);
    auto* level = controller->AddComponent<HelpTheDogController>();
    level->_maxStep = HelpTheDogController::kStepCount;
    // The dog comes first because the faces and fur are stored in its DogSkin and the hair counter
    // below needs its hair layer.
    DogSkin* dog = BuildDog(level, dogLayer);
    BuildLooks(dog, mouthLayer);
    level->dogSkin = dog;
    // The hair texture itself is the mask, so the bare gaps between the strands do not count as
    // trimmed. The liquid covers the whole coat, so its mask is the full ellipse.
    level->counterDirty = Counter("HairCounter", level->paintableHairyTex->Paintable()->baseTexture);
    level->counterLiquid = Counter("LiquidCounter", Coat(Color::white()));
    // Physics masks hold one bit per layer, so the layer numbers are shifted into bits: layer 8
    // would become 256.
    BuildTools(level, dog, 1 << dogLayer, 1 << mouthLayer);
    engine::CreateShapeObject(
        "Tray", nullptr,
        {.position = {0, kTrayY, 0}, .size = {10.6f, 1.7f}, .color = Palette::kPanel, .order = -1});
    // Everything the controller reads is in place now, so its OnEnable finds all eight tools.
    controller->SetActive(true);
}

namespace {
// Registers the builder under the level's name while static objects are being initialised. Only
// the function is handed over here; the scene is not built at that point.
LevelScenes::Registrar s_scene("HelpTheDog", BuildHelpTheDogScene);
}

}  // namespace Games::HelpTheDog
