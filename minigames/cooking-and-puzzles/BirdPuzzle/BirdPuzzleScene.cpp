// Two ropes across the screen with three places each, and six numbered birds, each its own colour. The
// ropes want runs such as 1 2 3 and 4 5 6.
#include "minigames/cooking-and-puzzles/BirdPuzzle/BirdPuzzleScene.h"

#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "minigames/cooking-and-puzzles/BirdPuzzle/Bird.h"
#include "minigames/cooking-and-puzzles/BirdPuzzle/BirdAnimator.h"
#include "minigames/cooking-and-puzzles/BirdPuzzle/BirdPuzzleController.h"

using namespace engine;

namespace Games::BirdPuzzle {

namespace {

// Centres along x: the outer places end at 3.2 + 0.65 = 3.85, inside the rope's half length of
// 5.4.
const float kPlaceX[kPlacesPerRope] = {-3.2f, 0, 3.2f};

// One bird's number and body colour. The table below uses each number from 1 to 6 once, so that
// two runs of three can be made.
struct BirdRow {
    int level;
    Color color;
};
// In the order they fly in.
const BirdRow kBirds[] = {{4, Palette::kRed},    {2, Palette::kBlue},  {6, Palette::kGreen},
                          {1, Palette::kYellow}, {5, Palette::kPurple}, {3, Palette::kOrange}};

// Appends its places to _slots from left to right. RopesInOrder reads neighbours from that list
// and splits it in half, so each call has to add one whole rope, with as many places as the other.
void MakeRope(const char* name, float y, int ropeLayer, BirdPuzzleController* controller) {
    CreateShapeObject(name, nullptr,
                      {.position = {0, y - 0.55f, 0}, .size = {10.8f, 0.12f}, .color = Palette::kBrown,
                       .order = 0, .cornerRadius = 0});
    for (int i = 0; i < kPlacesPerRope; ++i) {
        SpriteRenderer* place = CreateShapeObject(
            std::string(name) + "Place" + std::to_string(i), nullptr,
            {.position = {kPlaceX[i], y, 0}, .kind = ShapeKind::Ellipse, .size = {1.3f, 1.3f},
             .color = Color(1, 1, 1, 0.45f), .order = 1, .collider = ShapeCollider::Circle, .trigger = true});
        place->gameObject()->SetLayer(ropeLayer);
        controller->_slots.push_back(place->transform());
    }
}

// The number is drawn into each frame, because the animator replaces the body's whole sprite and a
// label on the first one alone would be lost.
std::shared_ptr<Sprite> Frame(const BirdRow& row, Vector2 size, Color color, Color labelColor) {
    ShapeSpec spec;
    spec.kind = ShapeKind::Ellipse;
    spec.size = size;
    spec.color = color;
    spec.label = std::to_string(row.level);
    spec.labelColor = labelColor;
    return MakeShapeSprite(spec);
}

// The bird is parked at y -12 only until the controller's Start moves it to an edge of the screen.
Bird* MakeBird(const BirdRow& row, int ropeMask) {
    SpriteRenderer* body = CreateShapeObject(
        "Bird" + std::to_string(row.level), nullptr,
        {.position = {0, -12, 0}, .kind = ShapeKind::Ellipse, .size = {1.2f, 1.0f}, .color = row.color,
         .label = std::to_string(row.level), .layer = "SelectedItem", .collider = ShapeCollider::Circle});
    GameObject* go = body->gameObject();
    // The beak shows which way the bird faces, and so which way it flies off.
    CreateShapeObject("Beak", go->transform(),
                      {.position = {-0.62f, 0.1f, 0}, .kind = ShapeKind::Polygon, .color = Palette::kOrange,
                       .layer = "DeselectedItem", .points = {{-0.3f, 0}, {0.1f, 0.18f}, {0.1f, -0.18f}}});
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();  // pinned under the finger
    auto* animator = go->AddComponent<BirdAnimator>();
    // Scaling the colour by 0.8 lowers the alpha too; adding 0.2 brings an opaque colour back to
    // 0.8 + 0.2 = 1.
    const Color wing = row.color * 0.8f + Color(0, 0, 0, 0.2f);
    // Two frames per animation make BirdAnimator::Play loop them; a single one would just be
    // shown. Here a wide, flat body alternates with a taller, darker one, which gives the wing
    // beat.
    animator->_flySprites = {Frame(row, {1.4f, 0.8f}, row.color, Palette::kDark),
                             Frame(row, {1.2f, 1.1f}, wing, Palette::kDark)};
    animator->_idleSprites = {Frame(row, {1.2f, 1.0f}, row.color, Palette::kDark),
                              Frame(row, {1.2f, 0.95f}, wing, Palette::kDark)};
    animator->_singSprites = {Frame(row, {1.3f, 1.1f}, row.color, Palette::kWhite),
                              Frame(row, {1.2f, 1.2f}, row.color, Palette::kWhite)};
    auto* bird = go->AddComponent<Bird>();
    bird->level = row.level;
    bird->_ropeLayer = ropeMask;
    bird->_selectSfx = AudioClip::Silence("BirdPuzzle_Select", 0.2);
    bird->_perchedSfx = AudioClip::Silence("BirdPuzzle_Perched", 0.2);
    return bird;
}

}  // namespace

// The layer is defined before the ropes, which need its number, and the controller exists before
// them to receive their places. The upper rope is made first and so becomes the first half of
// _slots.
void BuildBirdPuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Color(0.75f, 0.88f, 0.98f, 1);
    int ropeLayer = Layers::Define("Rope");
    auto* controller = GameObject::Create("BirdPuzzleController")->AddComponent<BirdPuzzleController>();
    MakeRope("UpperRope", kUpperRopeY, ropeLayer, controller);
    MakeRope("LowerRope", kLowerRopeY, ropeLayer, controller);
    // Birds take a bit mask, not the layer's number: layer 8 would give 256.
    for (const BirdRow& row : kBirds) controller->_birds.push_back(MakeBird(row, 1 << ropeLayer));
}

namespace {
// Constructing this static object registers the builder under the level's name, so nothing here
// has to call it.
LevelScenes::Registrar s_scene("BirdPuzzle", BuildBirdPuzzleScene);
}

}  // namespace Games::BirdPuzzle
