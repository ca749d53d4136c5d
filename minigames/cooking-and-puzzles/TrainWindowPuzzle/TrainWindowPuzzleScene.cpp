// A train compartment: a window with a landscape passing behind it, a floor, and four numbered pieces of
// pane that a ball knocks out at the start. Each piece has its own numbered slot in the frame.
#include "minigames/cooking-and-puzzles/TrainWindowPuzzle/TrainWindowPuzzleScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Material.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/TrainWindowPuzzle/Fragment.h"
#include "minigames/cooking-and-puzzles/TrainWindowPuzzle/OffsetScrolling.h"
#include "minigames/cooking-and-puzzles/TrainWindowPuzzle/TrainWindowPuzzleController.h"

using namespace engine;

namespace Games::TrainWindowPuzzle {

namespace {

const Vector3 kWindow{0, 2.0f, 0};
const Vector2 kPane{7.0f, 5.0f};
const Vector2 kPiece{kPane.x / 2, kPane.y / 2};
constexpr float kFloorTop = -7.6f;  // above the screen's bottom edge
const Color kGlass{0.80f, 0.93f, 1.0f, 0.55f};  // the landscape shows through
const Color kSky{0.62f, 0.82f, 0.98f, 1};

// The four pieces in slot order, each a quarter of the pane, tinted apart so they read as four.
struct PieceRow {
    const char* label;
    Vector3 slot;  // in the frame
    Color tint;
};
const PieceRow kPieces[] = {
    {"1", {-kPiece.x / 2, kPiece.y / 2, 0}, Color(0.78f, 0.92f, 1.0f, 1)},
    {"2", {kPiece.x / 2, kPiece.y / 2, 0}, Color(0.70f, 0.86f, 0.98f, 1)},
    {"3", {-kPiece.x / 2, -kPiece.y / 2, 0}, Color(0.70f, 0.86f, 0.98f, 1)},
    {"4", {kPiece.x / 2, -kPiece.y / 2, 0}, Color(0.78f, 0.92f, 1.0f, 1)},
};

// Rolling hills, drawn once and scrolled: their outline repeats across the texture's width.
void MakeLandscape(Transform* frame) {
    CreateShapeObject("Sky", frame, {.size = kPane, .color = kSky, .order = -4, .cornerRadius = 0});
    const Vector2 size = kPane;
    auto hills = DrawnTexture(size, 20, Palette::kGrass, [size](float x, float y) {
        float u = (x + size.x / 2) / size.x * 2 * 3.14159265f;
        float top = -0.6f + 0.7f * std::sin(u) + 0.35f * std::sin(3 * u + 1);
        return y < top;
    });
    auto* r = GameObject::Create("Landscape", frame)->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(hills, Rect(0, 0, static_cast<float>(hills->width()),
                                           static_cast<float>(hills->height())),
                               {0.5f, 0.5f}, 20);
    r->sortingOrder = -3;
    r->SetMaterial(std::make_shared<Material>());  // its own: scrolling it moves nothing else
    auto* scrolling = r->gameObject()->AddComponent<OffsetScrolling>();
    scrolling->_renderer = r;
    scrolling->_scrollSpeed = 0.15f;
}

// The empty places of the pieces, numbered, seen once the pane is gone.
Games::Common::ItemBox* MakeFrame() {
    SpriteRenderer* frame = CreateShapeObject(
        "WindowFrame", nullptr,
        {.position = kWindow, .size = kPane + Vector2{0.8f, 0.8f}, .color = Palette::kBrown, .order = -5,
         .collider = ShapeCollider::Box, .trigger = true});  // the pieces fall through it
    MakeLandscape(frame->transform());
    auto* box = frame->gameObject()->AddComponent<Games::Common::ItemBox>();
    box->id = "Window";
    // A piece goes in only when let go near its own slot.
    box->_checkDistance = true;
    box->_maxDistance = 1.2f;
    for (const PieceRow& p : kPieces) {
        box->_slots.push_back(Games::Common::SlotData(p.slot, Vector3::zero(), Vector3::one(), 0));
        CreateShapeObject(std::string("Place") + p.label, frame->transform(),
                          {.position = p.slot, .size = kPiece - Vector2{0.3f, 0.3f}, .color = Color(1, 1, 1, 0.3f),
                           .label = p.label, .labelColor = Palette::kWhite, .order = -2, .cornerRadius = 0.05f});
    }
    return box;
}

Fragment* MakePiece(const PieceRow& p, int index) {
    SpriteRenderer* r = CreateShapeObject(
        std::string("Piece") + p.label, nullptr,
        {.position = kWindow + p.slot, .size = kPiece - Vector2{0.08f, 0.08f}, .color = p.tint, .label = p.label,
         .layer = "Item", .order = 1, .cornerRadius = 0.05f, .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);  // in the pane until it breaks
    body->SetGravityScale(0.6f);
    // Off until the shake of the break is over.
    go->AddComponent<FingerSelectable>()->SetEnabled(false);
    go->AddComponent<Games::Common::DragTranslate>()->SetEnabled(false);
    auto* fragment = go->AddComponent<Fragment>();
    fragment->_boxId = "Window";
    fragment->_indexSlots = {index};
    fragment->_deselectableWhenHolded = true;  // a piece in its slot stays there
    fragment->_force = 250;
    return fragment;
}

// One border per lower corner: a wall going up the screen's side and half of the floor. The controller
// puts them at the corners; `side` is -1 for the left one, 1 for the right.
Transform* MakeBorder(const char* name, float side) {
    GameObject* border = GameObject::Create(name);
    const float floorHeight = kFloorTop + LevelScene::kCameraSize;
    CreateShapeObject("Wall", border->transform(),
                      {.position = {side * 0.5f, LevelScene::kCameraSize, 0}, .size = {1, 2 * LevelScene::kCameraSize + 4},
                       .color = Palette::kWood, .collider = ShapeCollider::Box});
    CreateShapeObject("Floor", border->transform(),
                      {.position = {-side * 2.7f, floorHeight / 2, 0}, .size = {5.6f, floorHeight},
                       .color = Palette::kWood, .order = -5, .cornerRadius = 0, .collider = ShapeCollider::Box});
    return border->transform();
}

void MakeBall(TrainWindowPuzzleController* controller) {
    SpriteRenderer* ball = CreateShapeObject(
        "Ball", nullptr,
        {.position = {7, 6, 0}, .kind = ShapeKind::Ellipse, .size = {1.1f, 1.1f}, .color = Palette::kRed,
         .layer = "SelectedItem"});
    controller->_ball = ball->transform();
    // In from the right, through the pane, out over the bottom left.
    const Vector3 points[] = {{7, 6, 0}, {0.5f, 2.5f, 0}, {-7, -3, 0}};
    for (const Vector3& p : points) {
        GameObject* point = GameObject::Create("BallPoint");
        point->transform()->SetPosition(p);
        controller->_ballPoints.push_back(point->transform());
    }
}

}  // namespace

void BuildTrainWindowPuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kCream;
    GameObject* go = GameObject::Create("TrainWindowPuzzleController");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Silence("TrainWindowPuzzle_Train", 1.0));
    auto* controller = go->AddComponent<TrainWindowPuzzleController>();
    controller->_brokenSfx = AudioClip::Silence("TrainWindowPuzzle_Broken", 0.3);

    MakeFrame();
    controller->_glassRenderer = CreateShapeObject(
        "Glass", nullptr, {.position = kWindow, .size = kPane, .color = kGlass, .layer = "Item", .order = 10,
                           .cornerRadius = 0.05f});
    for (size_t i = 0; i < std::size(kPieces); ++i)
        controller->_fragments.push_back(MakePiece(kPieces[i], static_cast<int>(i)));
    controller->_leftBorder = MakeBorder("LeftBorder", -1);
    controller->_rightBorder = MakeBorder("RightBorder", 1);
    MakeBall(controller);
}

namespace {
LevelScenes::Registrar s_scene("TrainWindowPuzzle", BuildTrainWindowPuzzleScene);
}

}  // namespace Games::TrainWindowPuzzle
