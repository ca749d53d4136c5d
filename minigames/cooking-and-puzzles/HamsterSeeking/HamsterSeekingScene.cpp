/*
 * Builds the level's object tree in code from the kScenes table. Each row becomes a StepController
 * root holding its backdrop, hiding places and hamsters, while its icons live under the UI and are
 * reached through the step's _group. The controller gets the steps in table order, numbered from
 * 1, and the last one is flagged final. Later scenes are hidden only after BuildStep has set their
 * group, since otherwise their icons would stay on screen. A static registrar at the end hands the
 * builder to LevelScenes.
 */
#include "minigames/cooking-and-puzzles/HamsterSeeking/HamsterSeekingScene.h"

#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/placeholder/PlaceholderUI.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "minigames/cooking-and-puzzles/HamsterSeeking/HamsterSeekingController.h"
#include "minigames/cooking-and-puzzles/HamsterSeeking/Tool.h"
#include "minigames/cooking-and-puzzles/HamsterSeeking/Transition.h"

namespace Games::HamsterSeeking {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeCollider;
using engine::ShapeKind;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr Vector2 kHamsterSize{1.3f, 1.3f};
// Enough to bring the whole body clear of its cover: Hamster1 goes from y 3.95 to 5.65, so its
// lower edge is at 5.0 while the bush ends at 4.1.
constexpr float kOut = 1.7f;     // how far a hamster is pulled out along the way it faces
constexpr float kSpeed = 4.0f;   // a step of 0.07 a frame: it cannot pass the found mark unseen
constexpr int kSceneryOrder = 5;  // over the hamsters, which peek out from behind
// The nose is drawn one higher, at 3, which must also stay below kSceneryOrder.
constexpr int kHamsterOrder = 2;

// The layer the hamsters and their hiding places are on: the only one a touch can hit.
int HideoutLayer() { return engine::Layers::Define("Hideout"); }

// A hiding place: shakes when tapped; `shakes` ones also shake now and then by themselves.
struct Hideout {
    const char* name;
    ShapeKind kind;
    Vector3 position;
    Vector2 size;
    Color color;
    bool shakes;
};

// A hamster: where it hides, the way it faces (0 up, 90 left, -90 right, 180 down).
struct HamsterDef {
    const char* name;
    Vector3 start;
    float angle;
};

struct SceneDef {
    const char* name;
    Color backdrop;
    std::vector<Hideout> hideouts;
    std::vector<HamsterDef> hamsters;
};

const SceneDef kScenes[] = {
    {"Garden",
     Palette::kGrass,
     {{"Bush", ShapeKind::Ellipse, {-2.4f, 3.0f, 0}, {3.4f, 2.2f}, Palette::kMoss, true},
      {"Tree", ShapeKind::Ellipse, {1.3f, 2.6f, 0}, {3.2f, 3.2f}, Palette::kLeaf, true},
      {"Log", ShapeKind::RoundedRectangle, {1.0f, -2.5f, 0}, {4.2f, 1.6f}, Palette::kBrown, false}},
     {{"Hamster1", {-2.4f, 3.95f, 0}, 0}, {"Hamster2", {-0.95f, -2.5f, 0}, 90}, {"Hamster3", {2.75f, 2.8f, 0}, -90}}},
    {"Room",
     Palette::kCream,
     {{"Sofa", ShapeKind::RoundedRectangle, {-0.4f, -2.0f, 0}, {5.0f, 2.2f}, Palette::kRed, false},
      {"Box", ShapeKind::RoundedRectangle, {-2.6f, 4.2f, 0}, {2.4f, 2.4f}, Palette::kTeal, true},
      {"Curtain", ShapeKind::RoundedRectangle, {3.6f, 3.2f, 0}, {1.8f, 5.0f}, Palette::kPurple, false}},
     {{"Hamster4", {-1.4f, -1.05f, 0}, 0}, {"Hamster5", {-2.6f, 3.15f, 0}, 180}, {"Hamster6", {2.85f, 2.2f, 0}, 90}}},
};

// Turns the up direction counter-clockwise by the angle in degrees: 90 gives (-1, 0), which is
// left, and 180 gives (0, -1), which is down. This matches the rotation given to the shape, so the
// nose and the pull direction agree.
Vector3 Facing(float angle) {
    float r = angle * engine::Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r), 0};
}

Hamster* MakeHamster(const HamsterDef& h, Transform* parent) {
    auto* r = engine::CreateShapeObject(h.name, parent,
                                        {.position = h.start, .angle = h.angle, .kind = ShapeKind::Ellipse,
                                         .size = kHamsterSize, .color = Palette::kOrange, .label = "Hamster",
                                         .order = kHamsterOrder, .collider = ShapeCollider::Box});
    r->gameObject()->SetLayer(HideoutLayer());
    // The nose shows the way it comes out.
    engine::CreateShapeObject("Nose", r->transform(),
                              {.position = {0, 0.5f, 0}, .kind = ShapeKind::Ellipse, .size = {0.3f, 0.3f},
                               .color = Palette::kDark, .order = kHamsterOrder + 1});
    auto* hamster = r->gameObject()->AddComponent<Hamster>();
    // The two ends of the hamster's path. For Hamster2, facing 90, the shown end is x -0.95 - 1.7
    // = -2.65 at the same height.
    hamster->_showPos = h.start + Facing(h.angle) * kOut;
    hamster->_hidePos = h.start;
    hamster->_speed = kSpeed;
    hamster->_showSfx = AudioSetup::PlaceholderClip("SFX_hamster_found", 0.2, 660.0f);
    return hamster;
}

TouchableObject* MakeHideout(const Hideout& h, Transform* parent) {
    auto* r = engine::CreateShapeObject(h.name, parent,
                                        {.position = h.position, .kind = h.kind, .size = h.size, .color = h.color,
                                         .label = h.name, .labelColor = Palette::kWhite, .order = kSceneryOrder,
                                         .collider = h.kind == ShapeKind::Ellipse ? ShapeCollider::Circle
                                                                                  : ShapeCollider::Box});
    // The scenery shares the hamsters' layer so that a press where both overlap finds the scenery
    // on top and drags nothing; only the peeking strip picks the hamster.
    r->gameObject()->SetLayer(HideoutLayer());
    r->gameObject()->AddComponent<engine::FingerSelectable>();
    return r->gameObject()->AddComponent<TouchableObject>();
}

// A watering can in the garden that bounces and rings when tapped.
void MakeCan(Transform* parent) {
    auto* r = engine::CreateShapeObject("Can", parent,
                                        {.position = {-3.0f, -5.8f, 0}, .size = {1.4f, 1.2f},
                                         .color = Palette::kBlue, .label = "Can", .labelColor = Palette::kWhite,
                                         .order = kSceneryOrder, .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    // Tool looks up the audio source and the animation in its Awake, so both are added before it.
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetClip(AudioSetup::PlaceholderClip("SFX_can_ring", 0.2, 880.0f));
    auto* animation = go->AddComponent<engine::TweenAnimation>();
    animation->animationType = engine::TweenAnimationType::PunchScale;
    animation->endValueV3 = {0.2f, 0.2f, 0};
    animation->duration = 0.5f;
    // The punch waits for a tap instead of playing at the start, and is kept after it ends so that
    // the next tap can restart it.
    animation->autoPlay = false;
    animation->autoKill = false;
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<Tool>();
}

// The scene's row of hamster icons along the bottom of the screen: grey until each is found.
GameObject* MakeIcons(const SceneDef& s, Transform* ui, StepController* step) {
    engine::RectTransform* bar =
        PlaceholderUI::CreateAnchored(std::string(s.name) + "Icons", ui, {0.5f, 0}, {0, 130}, {560, 160});
    // The bar goes before the other children already under the UI root.
    bar->SetAsFirstSibling();
    for (size_t i = 0; i < s.hamsters.size(); ++i) {
        // Drawn white and tinted, so that the found colour shows as it is.
        engine::Image* icon = PlaceholderUI::CreateShape("Icon", bar, {140, 140}, engine::Color::white(),
                                                         ShapeKind::Ellipse);
        icon->color = Palette::kButtonGrey;
        icon->raycastTarget = false;
        // Offsets are -190, 0 and 190 for three hamsters. Another count would sit off centre and
        // could outgrow the 560 wide bar.
        PlaceholderUI::Place(icon, {(static_cast<float>(i) - 1) * 190, 0});
        // Pushed in the order of s.hamsters, the same order BuildStep uses for _hamsters, because
        // the step matches icon to hamster by index.
        step->_images.push_back(icon);
    }
    return bar->gameObject();
}

StepController* BuildStep(const SceneDef& s, int number, Transform* ui) {
    GameObject* root = GameObject::Create(s.name);
    auto* step = root->AddComponent<StepController>();
    // Must equal the scene's place in the controller's list counted from 1; a number that does not
    // fit is reported when the level runs.
    step->_step = number;
    step->_activeColor = Palette::kOrange;
    engine::CreateShapeObject("Backdrop", root->transform(),
                              {.position = {0, -0.4f, 0}, .kind = ShapeKind::Rectangle, .size = {10.8f, 15.2f},
                               .color = s.backdrop, .order = -5, .pixelsPerUnit = 4});
    for (const Hideout& h : s.hideouts) {
        TouchableObject* scenery = MakeHideout(h, root->transform());
        // Only these shake by themselves; the others still shake when tapped. In the room that
        // leaves just the box.
        if (h.shakes) step->_animations.push_back(scenery);
    }
    for (const HamsterDef& h : s.hamsters) step->_hamsters.push_back(MakeHamster(h, root->transform()));
    // The icons are not children of the root, so the step needs this reference to switch them
    // together with the scene.
    step->_group = MakeIcons(s, ui, step);
    return step;
}

GameObject* BuildTransition(Transform* ui, HamsterSeekingController* controller) {
    engine::RectTransform* rect = PlaceholderUI::CreateStretched("Transition", ui);
    rect->SetAsFirstSibling();
    auto* transition = rect->gameObject()->AddComponent<Transition>();
    transition->_controller = controller;
    transition->_curtain = PlaceholderUI::AddImage(rect, Palette::kCurtain, false);
    // Starts switched off because switching it on is what runs the curtain. The controller and the
    // image are set before that can happen.
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

}  // namespace

void BuildHamsterSeekingScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kBackground;
    // The level's own effects, played by name.
    managers.audio->_sounds.push_back(AudioSetup::PlaceholderClip("SFX_slip", 0.25, 220.0f));
    managers.audio->_sounds.push_back(AudioSetup::PlaceholderClip("SFX_touch_tree", 0.15, 330.0f));
    Transform* ui = managers.ui->transform();

    auto* controller = GameObject::Create("HamsterSeekingController")->AddComponent<HamsterSeekingController>();
    // A mask with one bit per layer, not the layer's number: layer 3 would give 8.
    controller->_targetLayer = 1 << HideoutLayer();
    int number = 1;
    for (const SceneDef& s : kScenes) controller->_steps.push_back(BuildStep(s, number++, ui));
    // Keeps the room's hamsters out after the last find instead of sliding them back.
    controller->_steps.back()->_isFinal = true;
    // Parented to the garden, so the can disappears with it.
    MakeCan(controller->_steps.front()->transform());
    // Only the first scene shows at the start.
    for (size_t i = 1; i < controller->_steps.size(); ++i) controller->_steps[i]->Hide();
    // Built after the steps, so its move to first sibling also puts it ahead of both icon bars.
    controller->_transition = BuildTransition(ui, controller);
}

namespace {
// Constructing this static object registers the builder under the level's name, so no other code
// here has to call it.
LevelScenes::Registrar s_scene("HamsterSeeking", BuildHamsterSeekingScene);
}  // namespace

}  // namespace Games::HamsterSeeking
