// The biggest doll stands on the floor in the middle; the six smaller ones come from the pool, each
// hanging from the top hand. The side hands wait at the walls, the lifted top halves on the left, and two
// bushes in the bottom corners hide a doll that falls into them.
#include "minigames/cooking-and-puzzles/DollPuzzle/DollPuzzleScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/placeholder/Placeholder.h"
#include "minigames/cooking-and-puzzles/DollPuzzle/DollPuzzleController.h"

using namespace engine;

namespace Games::DollPuzzle {

namespace {

constexpr float kFloorY = -8.6f;
constexpr float kWall = 0.05f;       // the thickness of a doll's walls
constexpr float kSplay = 10.0f;      // degrees the walls lean out, so a doll a little off slides in
const Vector2 kShrink{0.7f, 0.8f};   // each doll's width and height against the one it goes into
const Vector2 kBiggest{3.6f, 4.6f};  // width, height of the level-0 doll

const Color kDollColors[] = {Palette::kRed,  Palette::kOrange, Palette::kYellow, Palette::kGreen,
                             Palette::kTeal, Palette::kBlue,   Palette::kPurple};

Vector2 DollSize(int level) {
    const float k = static_cast<float>(level);
    return {kBiggest.x * std::pow(kShrink.x, k), kBiggest.y * std::pow(kShrink.y, k)};
}

Color Lighter(Color c) { return Color(c.r + (1 - c.r) * 0.35f, c.g + (1 - c.g) * 0.35f, c.b + (1 - c.b) * 0.35f, 1); }

BoxCollider2D* Box(GameObject* go, Vector2 size, Vector2 offset = {}, bool trigger = false) {
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetIsTrigger(trigger);
    return box;
}

// One doll, its pivot at the middle of its bottom. `falling`: a pool doll, whose halves are solid while it
// falls and whose walls are solid only once fitted; otherwise the biggest doll, its walls solid at once.
template <typename T>
T* BuildDoll(int level, bool falling) {
    const Vector2 size = DollSize(level);
    const float body = size.y * 0.55f, cover = size.y - body;
    const int order = 10 + 4 * level;  // a smaller doll draws in front of the one it stands in
    const Color color = kDollColors[level];

    GameObject* root = GameObject::Create("Doll" + std::to_string(level + 1));
    root->SetTag("Player");
    // The opening: wide and high enough to take in the rims of this doll and of the one around it, so a
    // doll resting on any rim is judged rather than left lying there.
    const float outerHalf = 0.5f * size.x / kShrink.x + 0.3f;
    const float top = 0.55f * size.y / kShrink.y + 0.3f;
    Box(root, {2 * outerHalf, top - 0.2f}, {0, 0.2f + (top - 0.2f) / 2}, true);
    T* doll = root->AddComponent<T>();
    doll->_level = level;
    doll->childPos = {0, kWall + 0.01f, 0};

    auto* bodyShape = CreateShapeObject("Body", root->transform(),
                                        {.position = {0, body / 2, 0}, .size = {size.x, body}, .color = color,
                                         .label = std::to_string(level + 1), .order = order});
    doll->front = bodyShape->transform();
    auto* coverShape = CreateShapeObject("Cover", root->transform(),
                                         {.position = {0, body + cover / 2, 0}, .kind = ShapeKind::Ellipse,
                                          .size = {size.x, cover * 1.3f}, .color = Lighter(color),
                                          .order = order + 2});
    CreateShapeObject("Face", coverShape->transform(),
                      {.kind = ShapeKind::Ellipse, .size = {size.x * 0.45f, cover * 0.6f}, .color = Palette::kSkin,
                       .order = order + 3});
    // The top half never holds anything up: solid only while its doll falls.
    doll->_colliders.emplace_back(Box(coverShape->gameObject(), {size.x, cover}, {0, -cover * 0.15f}, !falling));
    if (falling) doll->_colliders.emplace_back(Box(bodyShape->gameObject(), {size.x, body}));

    GameObject* walls = GameObject::Create("Walls", root->transform());
    const float lean = kSplay * 3.14159265f / 180;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* wall = GameObject::Create(side < 0 ? "WallL" : "WallR", walls->transform());
        wall->transform()->SetLocalPosition(
            {side * (size.x / 2 - kWall / 2 + body / 2 * std::sin(lean)), body / 2 * std::cos(lean), 0});
        wall->transform()->SetLocalEulerAngles({0, 0, -side * kSplay});
        doll->_borders.emplace_back(Box(wall, {kWall, body}));
    }
    GameObject* floor = GameObject::Create("WallBottom", walls->transform());
    floor->transform()->SetLocalPosition({0, kWall / 2, 0});
    doll->_borders.emplace_back(Box(floor, {size.x, kWall}));
    if (falling)
        for (const auto& b : doll->_borders) b->SetEnabled(false);

    auto* sparkle = CreateShapeObject("Sparkle", root->transform(),
                                      {.position = {size.x / 2, body, 0}, .kind = ShapeKind::Ellipse,
                                       .size = {0.4f, 0.4f}, .color = Palette::kYellow, .order = order + 3,
                                       .active = false});
    doll->_placeEffect = sparkle->gameObject();
    return doll;
}

// The six falling dolls as pool templates: template k is the doll of level k + 1.
std::vector<Template> DollTemplates() {
    std::vector<Template> templates;
    for (int level = 1; level <= DollPuzzleController::kLastLevel; ++level)
        templates.emplace_back("DollLevel" + std::to_string(level), [level] {
            DynamicDoll* doll = BuildDoll<DynamicDoll>(level, true);
            auto* body = doll->gameObject()->AddComponent<Rigidbody2D>();
            body->SetBodyType(RigidbodyType2D::Kinematic);
            doll->_dropSfx = AudioSetup::PlaceholderClip("SFX_Doll_Floor", 0.15, 180.0f);
            return doll->gameObject();
        });
    return templates;
}

Transform* MakeHand(const std::string& name, float angle) {
    GameObject* hand = GameObject::Create(name);
    hand->transform()->SetLocalEulerAngles({0, 0, angle});
    CreateShapeObject("Look", hand->transform(),
                      {.angle = -angle, .size = {1.4f, 1.0f}, .color = Palette::kSkin, .label = "Hand",
                       .layer = "SelectedItem", .order = 5});
    return hand->transform();
}

void MakeRoom(DollPuzzleController* level) {
    auto* floor = CreateShapeObject("Floor", nullptr, {.position = {0, kFloorY - 0.5f, 0}, .size = {14, 1},
                                                        .color = Palette::kWood, .collider = ShapeCollider::Box});
    floor->gameObject()->SetTag("Finish");
    for (float side : {-1.0f, 1.0f}) {
        auto* bush = CreateShapeObject(side < 0 ? "BushL" : "BushR", nullptr,
                                       {.position = {side * 4.6f, kFloorY + 0.5f, 0}, .kind = ShapeKind::Ellipse,
                                        .size = {1.6f, 2.2f}, .color = Color(0.3f, 0.6f, 0.4f, 0.85f),
                                        .label = "Hide", .layer = "SelectedItem", .order = 1,
                                        .collider = ShapeCollider::Box, .trigger = true});
        bush->gameObject()->SetTag("Respawn");
        GameObject* wall = GameObject::Create(side < 0 ? "BorderL" : "BorderR");
        Box(wall, {0.4f, 40});
        level->_borders.emplace_back(wall->transform());
    }
    level->_hands = {MakeHand("LeftHand", 0), MakeHand("RightHand", 0), MakeHand("TopHand", 90)};
}

}  // namespace

void BuildDollPuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Color(0.95f, 0.90f, 0.82f, 1);
    auto* level = GameObject::Create("DollPuzzle")->AddComponent<DollPuzzleController>();
    level->_dollPos = {0, kFloorY, 0};
    level->_coverPos = {-3.9f, -2.0f, 0};
    level->_dropSfx = AudioSetup::PlaceholderClip("SFX_Doll_Drop", 0.12, 500.0f);
    level->_placeSfx = AudioSetup::PlaceholderClip("SFX_Doll_Place", 0.15, 660.0f);
    MakeRoom(level);
    level->_firstDoll = BuildDoll<Doll>(0, false);
    level->_dollPrefabs = DollTemplates();
}

namespace {
LevelScenes::Registrar s_scene("DollPuzzle", BuildDollPuzzleScene);
}

}  // namespace Games::DollPuzzle
