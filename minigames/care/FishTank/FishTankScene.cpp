// The tank fills the upper half of the screen with the tools' tray along the bottom. In the first stage
// the tank holds murky water with two pieces of trash, a lid on top, three stones on the bottom and dirt
// on the glass; the net and the sponge wait in the tray. In the second stage the clean tank stands empty
// under a water tap, with the plant, the castle and the fish waiting below it.
#include "minigames/care/FishTank/FishTankScene.h"

#include <cmath>
#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/EnableByStep.h"
#include "core/PaintableTexture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Painter.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "kit/CleaningTool.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/FishTank/Fish.h"
#include "minigames/care/FishTank/FishTankController.h"
#include "minigames/care/FishTank/Racket.h"
#include "minigames/care/FishTank/Step1.h"
#include "minigames/care/FishTank/Step2.h"

using namespace engine;
using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

namespace Games::FishTank {

namespace {

constexpr int kDirtGroup = 1;
const Color kGlass{0.85f, 0.95f, 1.0f, 1};
const Color kMurky{0.45f, 0.60f, 0.45f, 0.85f};
constexpr float kTapX = 2.0f;  // left of the hint button

std::shared_ptr<AudioClip> Sound(const std::string& name) { return AudioClip::Silence("FishTank_" + name, 0.3); }

SpriteRenderer* Shape(const std::string& name, Transform* parent, Vector3 at, Vector2 size, Color color,
                      const std::string& label = {}, const std::string& layer = "Default", int order = 0,
                      ShapeKind kind = ShapeKind::RoundedRectangle) {
    return CreateShapeObject(name, parent,
                             {.position = at, .kind = kind, .size = size, .color = color, .label = label,
                              .layer = layer, .order = order});
}

GameObject* Effect(const std::string& name, Transform* parent, Vector3 at, Vector2 size, Color color,
                   const std::string& label) {
    GameObject* go = Shape(name, parent, at, size, color, label, "SelectedItem", 20, ShapeKind::Ellipse)->gameObject();
    go->SetActive(false);
    return go;
}

ItemBox* Box(const std::string& name, const std::string& id, Transform* parent, Vector3 at, Vector2 size,
             const std::vector<Vector3>& slots) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    auto* box = go->AddComponent<ItemBox>();
    box->id = id;
    for (const Vector3& p : slots) box->_slots.push_back(SlotData(p, Vector3::zero(), Vector3::one(), 0));
    return box;
}

template <typename T = Item>
T* Piece(const std::string& name, Transform* parent, Vector3 at, Vector2 size, Color color, const std::string& boxId,
         std::vector<int> slots, bool held, ShapeKind kind = ShapeKind::RoundedRectangle) {
    SpriteRenderer* r = CreateShapeObject(name, parent,
                                          {.position = at, .kind = kind, .size = size, .color = color,
                                           .label = name, .layer = held ? "Item" : "DeselectedItem",
                                           .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    T* item = go->AddComponent<T>();
    item->_boxId = boxId;
    item->_indexSlots = std::move(slots);
    item->_isHolded = held;
    return item;
}

template <typename T>
T* TrayTool(const std::string& name, Transform* stage, float x, Vector2 size, Color color, std::vector<int> steps,
            int glassMask) {
    return Games::Common::CreateTool<T>(name, stage,
                                        {.look = {.position = {x, kTrayY, 0}, .size = size, .color = color,
                                                  .label = name},
                                         .lift = kToolLift,
                                         .hidePos = {x, kTrayY - 3, 0},
                                         .steps = std::move(steps),
                                         .layerCheck = glassMask});
}

// Blotches of dirt over the glass.
std::shared_ptr<Texture2D> DirtTexture() {
    struct Blot {
        float x, y, r;
    };
    static const Blot blots[] = {{-3.0f, 1.8f, 1.1f}, {-0.8f, 2.2f, 0.9f},  {1.8f, 1.6f, 1.2f}, {3.1f, -0.4f, 0.9f},
                                 {-2.4f, -1.0f, 1.0f}, {0.4f, -0.3f, 1.1f}, {2.0f, -2.0f, 0.8f}, {-0.6f, -2.1f, 0.8f}};
    return DrawnTexture({kTankWidth, kTankHeight}, 20, Palette::kDirt, [](float x, float y) {
        for (const Blot& b : blots)
            if ((x - b.x) * (x - b.x) + (y - b.y) * (y - b.y) <= b.r * b.r) return true;
        return false;
    });
}

void BuildTank(Transform* stage) {
    Shape("Glass", stage, kTankCenter, {kTankWidth, kTankHeight}, kGlass, {}, "Default", 0);
    Shape("Sand", stage, kTankCenter + Vector3(0, -kTankHeight / 2 + 0.3f, 0), {kTankWidth - 0.2f, 0.6f},
          Palette::kSkin, {}, "Default", 2);
}

Step1* BuildCleaningStage(int trashLayer, int glassLayer) {
    GameObject* go = GameObject::Create("Step1");
    Transform* stage = go->transform();
    auto* step = go->AddComponent<Step1>();
    step->_step = 1;  // finishing it changes the stage
    BuildTank(stage);

    // The glass takes the wrong tools' check: a sponge scrubbing it in another step is a wrong move.
    auto* glass = GameObject::Create("GlassZone", stage);
    glass->transform()->SetPosition(kTankCenter);
    glass->SetLayer(glassLayer);
    glass->AddComponent<BoxCollider2D>()->SetSize({kTankWidth, kTankHeight});

    step->_waterRenderers = {
        Shape("Water", stage, kTankCenter + Vector3(0, -0.05f, 0), {kTankWidth - 0.4f, 5.7f}, kMurky, {}, "Default", 1),
        Shape("DrainingWater", stage, kTankCenter + Vector3(0, -2.0f, 0), {kTankWidth - 0.4f, 1.8f}, Palette::kWater,
              {}, "Default", 1)};
    step->_waterRenderers[1]->color.a = 0;

    // Floating trash, one piece for each place in the net.
    const struct {
        const char* name;
        const char* tag;
        Vector3 at;
        Color color;
    } trash[] = {{"Leaf", "Concept1", {-2.0f, 3.7f, 0}, Palette::kGreen}, {"Can", "Concept2", {1.8f, 3.8f, 0}, Palette::kRed}};
    for (const auto& t : trash) {
        SpriteRenderer* r = CreateShapeObject(t.name, stage,
                                              {.position = t.at, .kind = ShapeKind::Ellipse, .size = {1.0f, 0.7f},
                                               .color = t.color, .label = t.name, .labelColor = Palette::kWhite,
                                               .layer = "Item", .order = 5, .collider = ShapeCollider::Circle});
        r->gameObject()->SetTag(t.tag);
        r->gameObject()->SetLayer(trashLayer);
    }

    // The lid sits on the tank in its own place; the stones lie on the bottom in theirs.
    ItemBox* lidBox = Box("LidPlace", "Lid", stage, kTankCenter + Vector3(0, kTankHeight / 2 + 0.35f, 0), {kTankWidth, 0.8f},
                          {{0, 0, 0}});
    Item* lid = Piece("Lid", lidBox->transform(), {0, 0, 0}, {kTankWidth + 0.4f, 0.6f}, Palette::kBrown, "Lid", {0}, true);
    lid->GetComponent<FingerSelectable>()->SetEnabled(false);  // the net comes first
    lid->GetComponent<Games::Common::DragTranslate>()->SetEnabled(false);
    step->_lidItem = lid;

    ItemBox* stoneBox = Box("StonePlace", "Stones", stage, kTankCenter + Vector3(0, -kTankHeight / 2 + 0.9f, 0),
                            {kTankWidth, 1.4f}, {{-2.6f, 0, 0}, {0, 0, 0}, {2.6f, 0, 0}});
    for (int i = 0; i < 3; ++i) {
        Item* stone = Piece("Stone" + std::to_string(i + 1), stoneBox->transform(), stoneBox->_slots[static_cast<size_t>(i)].position,
                            {1.5f, 1.0f}, Palette::kGrey, "Stones", {0, 1, 2}, true, ShapeKind::Ellipse);
        // Only in their own step: taken out early they would skip the net, and dropped again later they
        // would complete steps that are not theirs.
        auto* byStep = stone->gameObject()->AddComponent<EnableByStep>();
        byStep->_type = EnableByStep::EnableType::Selectable;
        byStep->_steps = {3};
        step->_stoneItems.push_back(stone);
    }

    // On the glass, over the water; the trash and the stones stay readable above it.
    auto* dirt = CreatePaintLayer("Dirt", stage, {.position = kTankCenter, .texture = DirtTexture(),
                                                  .tint = Color(1, 1, 1, 0.8f), .group = kDirtGroup, .order = 3});
    step->_dirtTexture = dirt->gameObject()->AddComponent<::PaintableTexture>();

    step->_waterEffect = Effect("DrainBubbles", stage, kTankCenter + Vector3(0, -2.2f, 0), {2.4f, 0.9f}, Palette::kFoam, "Drain");
    step->_cleaningEffect = Effect("Sparkle", stage, kTankCenter + Vector3(0, 3.6f, 0), {2.4f, 0.9f}, Palette::kYellow, "Clean!");
    return step;
}

// The tray and its tools belong to the cleaning stage and go with it.
void BuildTray(Step1* step, int trashMask, int glassMask) {
    Transform* stage = step->transform();
    Shape("Tray", stage, {0, kTrayY, 0}, {10.4f, 2.0f}, Palette::kWood, {}, "Default", -1);
    auto* racket = TrayTool<Racket>("Net", stage, -2.5f, {1.6f, 1.6f}, Palette::kTeal, {1}, glassMask);
    racket->_trashLayer = trashMask;
    racket->_collectSfx = Sound("Collect");
    for (float x : {-0.35f, 0.35f}) {
        auto* point = GameObject::Create("TrashPoint", racket->gameObject());
        point->transform()->SetLocalPosition({x, 0.15f, 0});
        racket->_trashPoints.push_back(point->transform());
    }
    step->_racket = racket;

    auto* sponge = TrayTool<Games::Common::CleaningTool>("Sponge", stage, 2.5f, {1.6f, 1.1f}, Palette::kYellow, {4}, glassMask);
    sponge->_isEreased = true;
    sponge->_required = 15;
    auto* brush = GameObject::Create("Brush", sponge->gameObject());
    brush->SetActive(false);
    auto* painter = brush->AddComponent<Painter>();
    painter->radius = 0.9f;
    painter->group = kDirtGroup;
    painter->blend = BlendMode::Erase;
    sponge->_painters = {brush};
    sponge->_changeCounters = {step->_dirtTexture->ChangeCounter()};
    step->_sponge = sponge;
}

Step2* BuildRefillingStage() {
    GameObject* go = GameObject::Create("Step2");
    Transform* stage = go->transform();
    auto* step = go->AddComponent<Step2>();
    step->_step = 2;  // finishing it ends the level
    BuildTank(stage);
    const float w = kTankWidth - 0.4f, bottom = kTankCenter.y - kTankHeight / 2 + 0.1f;
    for (float h : {1.6f, 3.2f, 5.0f}) {
        SpriteRenderer* water = Shape("Water" + std::to_string(static_cast<int>(h * 10)), stage,
                                      {0, bottom + h / 2, 0}, {w, h}, Palette::kWater, {}, "Default", 1);
        water->color.a = 0;
        step->_waterRenderers.push_back(water);
    }
    step->_frogFace = Effect("Frog", stage, {-2.6f, 5.3f, 0}, {1.6f, 1.2f}, Palette::kGreen, "Frog");
    step->_waterEffects = {Effect("Stream", stage, {kTapX, 2.2f, 0}, {0.4f, 5.2f}, Palette::kWater, ""),
                           Effect("Splash", stage, {kTapX, -1.0f, 0}, {2.0f, 0.8f}, Palette::kFoam, "Splash")};
    step->_openSfx = Sound("Open");

    // The decorations and the fish go into the tank once it is full: its collider is off until then.
    ItemBox* tank = Box("TankPlace", "Tank", stage, kTankCenter, {kTankWidth, kTankHeight},
                        {{-2.6f, -1.7f, 0}, {2.4f, -1.6f, 0}, {0, 0.8f, 0}});
    tank->GetComponent<BoxCollider2D>()->SetEnabled(false);
    step->_fishTankCollider = tank->GetComponent<BoxCollider2D>();

    const struct {
        const char* name;
        Vector3 at;
        Vector2 size;
        Color color;
        int slot;
    } decor[] = {{"Plant", {-3.2f, -4.6f, 0}, {1.2f, 1.8f}, Palette::kGreen, 0},
                 {"Castle", {0, -4.6f, 0}, {1.8f, 1.8f}, Palette::kPurple, 1}};
    for (const auto& d : decor) {
        Item* item = Piece(d.name, stage, d.at, d.size, d.color, "Tank", {d.slot}, false);
        item->_deselectableWhenHolded = true;  // placed for good: a second placement would complete again
        step->_decorItems.push_back(item);
    }
    Fish* fish = Piece<Fish>("Fish", stage, {3.2f, -4.6f, 0}, {1.6f, 1.0f}, Palette::kOrange, "Tank", {2}, false,
                             ShapeKind::Ellipse);
    fish->_deselectableWhenHolded = true;  // a re-placed fish would complete again and swim twice
    auto* skeleton = fish->gameObject()->AddComponent<SkeletonAnimation>();
    skeleton->skeletonData = SkeletonData::Create("Fish");
    skeleton->skeletonData->AddAnimation("Swim", 0.6f);
    fish->_skeleton = skeleton;
    step->_fish = fish;

    // The tap opens the water once: a second turn would fill the tank and complete a step again.
    SpriteRenderer* tap = CreateShapeObject("Tap", stage,
                                            {.position = {kTapX, 5.3f, 0}, .size = {1.8f, 1.1f}, .color = Palette::kBlue,
                                             .label = "Water", .labelColor = Palette::kWhite, .layer = "DeselectedItem",
                                             .collider = ShapeCollider::Box});
    auto* control = tap->gameObject()->AddComponent<FingerSelectable>();
    Ref<FingerSelectable> controlRef(control);
    Ref<Step2> stepRef(step);
    control->onSelected.AddListener(
        [controlRef, stepRef] {
            FingerSelectable* c = controlRef.get();
            Step2* s = stepRef.get();
            if (!c || !c->enabled() || !s) return;
            c->SetEnabled(false);
            s->OnWaterOpened();
        },
        control);
    go->SetActive(false);
    return step;
}

Image* BuildFade(Transform* canvas) {
    RectTransform* rect = CreateUIObject("Fade", canvas);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    rect->SetAsFirstSibling();  // behind the gameplay buttons
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->color = Color(1, 1, 1, 0);
    image->raycastTarget = false;
    rect->gameObject()->SetActive(false);
    return image;
}

}  // namespace

void BuildFishTankScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kBackground;
    const int trashLayer = Layers::Define("Trash");
    const int glassLayer = Layers::Define("Glass");

    auto* controller = GameObject::Create("FishTankController")->AddComponent<FishTankController>();
    controller->_maxStep = 7;  // net, lid, stones, sponge, water, decorations, fish
    Step1* cleaning = BuildCleaningStage(trashLayer, glassLayer);
    BuildTray(cleaning, 1 << trashLayer, 1 << glassLayer);
    Step2* refilling = BuildRefillingStage();
    controller->_steps = {cleaning, refilling};
    controller->_fadeImage = BuildFade(managers.ui->transform());
}

namespace {
LevelScenes::Registrar s_scene("FishTank", BuildFishTankScene);
}

}  // namespace Games::FishTank
