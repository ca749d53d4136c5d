// A wooden board with six holes of different shapes, and the six pegs that fit them lying below it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/HoleBoard/HoleBoardController.h"

namespace Games::HoleBoard {

namespace {

using namespace engine;
using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

const Vector3 kBoard{0, 2.6f, 0};
constexpr float kHintGrow = 1.3f;  // the hint is a halo round its hole

// Board draw order: the board, the hint halos, the holes.
enum Order { kBoardOrder = -1, kHintOrder = 0, kHoleOrder = 1 };

// The corners of a regular polygon of `n` sides inside a circle of `radius`, the first one at `turn`
// degrees from straight up.
std::vector<Vector2> Regular(int n, float radius, float turn = 0) {
    std::vector<Vector2> points;
    for (int i = 0; i < n; ++i) {
        float a = (90.0f + turn + 360.0f * static_cast<float>(i) / static_cast<float>(n)) * 3.14159265f / 180.0f;
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

struct Peg {
    const char* name;
    const char* label;
    ShapeKind kind;
    Vector2 size;                // rectangles and ellipses
    std::vector<Vector2> points;  // polygons
    Color color;
    Vector3 hole;   // on the board, local
    Vector3 start;  // where the peg lies at first
};

ShapeDef Look(const Peg& p, float grow, Color color, Vector3 at, const std::string& layer, int order,
              const std::string& label) {
    std::vector<Vector2> points;
    Vector2 size{p.size.x * grow, p.size.y * grow};
    if (!p.points.empty()) size = {};
    // A polygon's box collider spans its corners.
    for (Vector2 q : p.points) {
        points.push_back({q.x * grow, q.y * grow});
        size = {std::max(size.x, 2 * std::fabs(q.x * grow)), std::max(size.y, 2 * std::fabs(q.y * grow))};
    }
    return {.position = at, .kind = p.kind, .size = size, .color = color,
            .label = label, .labelColor = Palette::kDark, .layer = layer, .order = order, .points = points};
}

// The hole of a peg on the board, a slot box of the peg's name, and its hint halo (hidden).
SpriteRenderer* Hole(const Peg& p, Transform* board) {
    ShapeDef hole = Look(p, 1.05f, Palette::kDark, p.hole, "Default", kHoleOrder, "");
    hole.collider = ShapeCollider::Box;
    SpriteRenderer* r = CreateShapeObject(std::string("Hole") + p.name, board, hole);
    auto* box = r->gameObject()->AddComponent<ItemBox>();
    box->id = p.name;
    box->_slots.push_back(SlotData(Vector3::zero(), Vector3::zero(), Vector3::one(), 0));
    ShapeDef halo = Look(p, 1.05f * kHintGrow, p.color, p.hole, "Default", kHintOrder, "");
    halo.active = false;
    SpriteRenderer* hint = CreateShapeObject(std::string("Hint") + p.name, board, halo);
    hint->color.a = 0;
    return hint;
}

Item* Loose(const Peg& p) {
    ShapeDef look = Look(p, 1.0f, p.color, p.start, "DeselectedItem", 0, p.label);
    look.collider = ShapeCollider::Box;
    GameObject* go = CreateShapeObject(p.name, nullptr, look)->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    item->_boxId = p.name;
    item->_indexSlots = {0};
    return item;
}

void BuildHoleBoardScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kBackground;

    auto* board = CreateShapeObject("Board", nullptr,
                                    {.position = kBoard, .size = {9.8f, 6.6f}, .color = Palette::kWood,
                                     .order = kBoardOrder, .cornerRadius = 0.4f})
                      ->transform();

    const Vector2 none{};
    const Peg pegs[] = {
        {"Circle", "Circle", ShapeKind::Ellipse, {1.7f, 1.7f}, {}, Palette::kRed, {-3.0f, 1.5f, 0},
         {2.8f, -6.6f, 0}},
        {"Square", "Square", ShapeKind::RoundedRectangle, {1.6f, 1.6f}, {}, Palette::kBlue, {0, 1.5f, 0},
         {-3.0f, -3.6f, 0}},
        {"Triangle", "Tri", ShapeKind::Polygon, none, Regular(3, 1.05f), Palette::kYellow, {3.0f, 1.5f, 0},
         {0, -6.6f, 0}},
        {"Hexagon", "Hex", ShapeKind::Polygon, none, Regular(6, 0.95f), Palette::kGreen, {-3.0f, -1.5f, 0},
         {3.0f, -3.6f, 0}},
        {"Diamond", "Gem", ShapeKind::Polygon, none, {{0, 1.0f}, {0.7f, 0}, {0, -1.0f}, {-0.7f, 0}},
         Palette::kPurple, {0, -1.5f, 0}, {-3.0f, -6.6f, 0}},
        {"Bar", "Bar", ShapeKind::RoundedRectangle, {0.9f, 2.0f}, {}, Palette::kOrange, {3.0f, -1.5f, 0},
         {0, -3.6f, 0}},
    };

    auto* controller = GameObject::Create("HoleBoardController")->AddComponent<HoleBoardController>();
    for (const Peg& p : pegs) {
        controller->_hintRenderers.push_back(Hole(p, board));
        controller->_items.push_back(Loose(p));
    }
}

LevelScenes::Registrar s_scene("HoleBoard", BuildHoleBoardScene);

}  // namespace

}  // namespace Games::HoleBoard
