// Twelve tiles around the middle of the screen. Each tile carries a yellow corner: it is right when that
// corner points at the middle. The first four tiles make a square; four more join them when the group
// tilts, and the last four sit in the outer corners.
#include "minigames/cooking-and-puzzles/TilePuzzle/TilePuzzleScene.h"

#include <cmath>
#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "minigames/cooking-and-puzzles/TilePuzzle/Step.h"
#include "minigames/cooking-and-puzzles/TilePuzzle/Tile.h"
#include "minigames/cooking-and-puzzles/TilePuzzle/TilePuzzleController.h"

using namespace engine;

namespace Games::TilePuzzle {

namespace {

constexpr float kTileSize = 1.6f;

// A tile of a group, at its local position; it starts right (the scramble turns it away).
struct TileRow {
    const char* label;
    Vector2 local;
    Color color;
    bool active;
};

// Tiles 0 to 3 make the first square; 4 to 7 fill the tilted ring (their places lie on the group's own
// axes, so the tilt puts them on the screen's diagonals).
const TileRow kFirstGroup[] = {
    {"1", {-0.9f, 0.9f}, Palette::kBlue, true},   {"2", {0.9f, 0.9f}, Palette::kBlue, true},
    {"3", {0.9f, -0.9f}, Palette::kBlue, true},   {"4", {-0.9f, -0.9f}, Palette::kBlue, true},
    {"5", {2.83f, 0}, Palette::kTeal, false},     {"6", {0, 2.83f}, Palette::kTeal, false},
    {"7", {-2.83f, 0}, Palette::kTeal, false},    {"8", {0, -2.83f}, Palette::kTeal, false},
};
// Where tiles 0 to 3 spread to once the first square is solved.
const Vector3 kExtendPos[] = {{-2.0f, 2.0f, 0}, {2.0f, 2.0f, 0}, {2.0f, -2.0f, 0}, {-2.0f, -2.0f, 0}};
const TileRow kSecondGroup[] = {
    {"9", {-3.8f, 3.8f}, Palette::kPurple, true},  {"10", {3.8f, 3.8f}, Palette::kPurple, true},
    {"11", {3.8f, -3.8f}, Palette::kPurple, true}, {"12", {-3.8f, -3.8f}, Palette::kPurple, true},
};

// The right local turn of a tile at `local` in a group at rest: its up-left corner towards the middle.
float RightAngle(Vector2 local) {
    float towards = std::atan2(local.y, local.x) * 180.0f / 3.14159265f;
    return towards + 45.0f;
}

std::shared_ptr<Texture2D> CornerMark() {
    const float half = kTileSize / 2;
    return DrawnTexture({kTileSize, kTileSize}, 40, Palette::kYellow,
                        [half](float x, float y) { return y - x > half * 1.05f; });
}

Tile* MakeTile(const TileRow& row, Transform* group, bool groupActive, const std::shared_ptr<Texture2D>& mark) {
    SpriteRenderer* r = CreateShapeObject(std::string("Tile") + row.label, group,
                                          {.position = {row.local.x, row.local.y, 0},
                                           .angle = RightAngle(row.local),
                                           .size = {kTileSize, kTileSize},
                                           .color = row.color,
                                           .label = row.label,
                                           .labelColor = Palette::kWhite,
                                           .order = 1,
                                           .cornerRadius = 0.1f,
                                           .collider = ShapeCollider::Box,
                                           .active = row.active});
    r->AddOverlay(mark);
    GameObject* go = r->gameObject();
    // Tiles that join later are untouchable until their scramble: not while their group tilts in.
    if (!row.active || !groupActive) go->GetComponent<Collider2D>()->SetEnabled(false);
    go->AddComponent<FingerSelectable>();
    auto* tile = go->AddComponent<Tile>();
    tile->_renderer = r;
    tile->_finalRenderer = CreateShapeObject("Picture", go->transform(),
                                             {.size = {kTileSize, kTileSize}, .color = Palette::kOrange,
                                              .label = "", .order = 2, .cornerRadius = 0.1f});
    tile->_finalRenderer->color.a = 0;
    auto* vfxObject = GameObject::Create("PlaceVfx", go);
    auto* vfx = vfxObject->AddComponent<ParticleSystem>();
    vfx->playOnAwake = false;
    vfx->duration = 0.3f;
    vfx->startColor = Palette::kYellow;
    vfx->SetSortingLayerName("SelectedItem");
    tile->_placeVfx = vfx;
    tile->_selectSfx = AudioClip::Silence("TilePuzzle_Select", 0.2);
    tile->_placeSfx = AudioClip::Silence("TilePuzzle_Place", 0.2);
    return tile;
}

Step* MakeGroup(const char* name, const TileRow* rows, size_t count, bool active,
                const std::shared_ptr<Texture2D>& mark) {
    GameObject* go = GameObject::Create(name);
    auto* step = go->AddComponent<Step>();
    for (size_t i = 0; i < count; ++i) step->tiles.push_back(MakeTile(rows[i], go->transform(), active, mark));
    go->SetActive(active);
    return step;
}

}  // namespace

void BuildTilePuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kBackground;
    auto mark = CornerMark();

    auto* controller = GameObject::Create("TilePuzzleController")->AddComponent<TilePuzzleController>();
    controller->_steps.push_back(MakeGroup("Group1", kFirstGroup, std::size(kFirstGroup), true, mark));
    controller->_steps.push_back(MakeGroup("Group2", kSecondGroup, std::size(kSecondGroup), false, mark));
    for (const Vector3& p : kExtendPos) controller->_step1ExtendPos.push_back(p);

    SpriteRenderer* final = CreateShapeObject("Final", nullptr,
                                              {.kind = ShapeKind::Ellipse, .size = {1.6f, 1.6f},
                                               .color = Palette::kRed, .label = "Done!",
                                               .labelColor = Palette::kWhite, .layer = "SelectedItem",
                                               .order = 5, .active = false});
    final->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    controller->_final = final->transform();
}

namespace {
LevelScenes::Registrar s_scene("TilePuzzle", BuildTilePuzzleScene);
}

}  // namespace Games::TilePuzzle
