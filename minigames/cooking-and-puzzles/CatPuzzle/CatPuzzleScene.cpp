// A board of four by four squares in the upper half and four blocks of four cells lying below it, two by
// two. Together the blocks cover the board exactly:
//
//   row 3   Q D D D
//   row 2   Q Q Q D
//   row 1   P P P A
//   row 0   P A A A
#include "minigames/cooking-and-puzzles/CatPuzzle/CatPuzzleScene.h"

#include <cmath>
#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "minigames/cooking-and-puzzles/CatPuzzle/Block.h"
#include "minigames/cooking-and-puzzles/CatPuzzle/CatPuzzleController.h"
#include "minigames/cooking-and-puzzles/CatPuzzle/Tile.h"

using namespace engine;

namespace Games::CatPuzzle {

namespace {

// Used for drawing the texture and for creating the sprite, so both agree on the size; a cell of
// 1.45 units spans 58 texels.
constexpr float kTexelsPerUnit = 40;

// What MakeBlock needs for one block. It writes the cells without a range check, so the shape must
// agree with rows and cols and stay within kMaxCells each way.
struct BlockRow {
    const char* name;
    const char* label;
    int rows, cols;
    const char* shape;  // rows from the bottom, '#' filled, '.' empty, '/' between rows
    Vector3 rest;       // lower-left corner of its shape box where it lies at first
    Color color;
};

// #../### fills the left cell of the bottom row and all three above it. The boxes are 4.35 wide
// and 2.9 high, so the left ones end at x -0.55, clear of those starting at 0.55, and the upper
// pair ends at y -1.3, below the board.
const BlockRow kBlocks[] = {
    {"BlockP", "P", 2, 3, "#../###", {-4.9f, -4.2f, 0}, Palette::kRed},
    {"BlockA", "A", 2, 3, "###/..#", {0.55f, -4.2f, 0}, Palette::kGreen},
    {"BlockQ", "Q", 2, 3, "###/#..", {-4.9f, -8.0f, 0}, Palette::kIndigo},
    {"BlockD", "D", 2, 3, "..#/###", {0.55f, -8.0f, 0}, Palette::kOrange},
};

// Lays a backing panel that carries the grid, then the squares over it. The row and col given to
// the squares must follow their positions, since GetTiles finds the cells after the first by these
// numbers alone.
void MakeBoard(Transform* parent, int tileLayer) {
    // Two cells from the lower-left corner is the middle of a board of four, here (0, 3.3). The
    // extra 0.3 leaves a rim of 0.15 on each side, and order -1 puts the panel behind the squares.
    auto* board = CreateShapeObject("Board", parent,
                                    {.position = kBoardOrigin + Vector3(2 * kCell, 2 * kCell, 0),
                                     .size = {kBoardCols * kCell + 0.3f, kBoardRows * kCell + 0.3f},
                                     .color = Palette::kWood, .order = -1});
    board->gameObject()->SetLayer(Layers::kIgnoreRaycast);
    board->gameObject()->AddComponent<BoxCollider2D>()->SetSize({kBoardCols * kCell, kBoardRows * kCell});
    auto* grid = board->gameObject()->AddComponent<Games::CatPuzzle::Board>();
    grid->_row = kBoardRows;
    grid->_col = kBoardCols;
    grid->_size = {kCell, kCell};
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardCols; ++c) {
            Vector3 centre = SquareCorner(r, c) + Vector3(kCell / 2, kCell / 2, 0);
            auto* square = CreateShapeObject("Tile" + std::to_string(r) + std::to_string(c), parent,
                                             {.position = centre, .size = {kCell - 0.08f, kCell - 0.08f},
                                              .color = Palette::kPanel, .order = 0, .cornerRadius = 0.08f});
            square->gameObject()->SetLayer(tileLayer);
            // The collider fills the whole cell though the picture is 0.08 smaller: neighbours
            // meet without a gap, and the collider's corner is the exact point a block snaps to.
            square->gameObject()->AddComponent<BoxCollider2D>()->SetSize({kCell, kCell});
            auto* tile = square->gameObject()->AddComponent<Tile>();
            tile->row = r;
            tile->col = c;
        }
}

// The shape's cells drawn with a thin gap, so the block reads as squares.
std::shared_ptr<Sprite> BlockSprite(const Block& block, Color color) {
    Vector2 size{block._col * kCell, block._row * kCell};
    auto texture = DrawnTexture(size, kTexelsPerUnit, color, [&](float x, float y) {
        // Moves the point from an origin in the middle to one at the lower-left corner, where
        // cells are counted from.
        float cx = x + size.x / 2, cy = y + size.y / 2;
        int i = static_cast<int>(std::floor(cx / kCell)), j = static_cast<int>(std::floor(cy / kCell));
        // Must come before the matrix is read: a point on the far edge, cx equal to the width,
        // gives i equal to _col.
        if (i < 0 || j < 0 || i >= block._col || j >= block._row) return false;
        // The place inside the cell; leaving out 0.05 at each edge makes a gap of 0.1 between
        // neighbours.
        float u = cx - static_cast<float>(i) * kCell, v = cy - static_cast<float>(j) * kCell;
        return block._matrix[static_cast<size_t>(j)][static_cast<size_t>(i)] > 0 && u > 0.05f &&
               u < kCell - 0.05f && v > 0.05f && v < kCell - 0.05f;
    });
    // The pivot at (0, 0) makes the block's position the lower-left corner of its shape box, which
    // GetTiles, Place and the resting places all count on.
    return Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->width()),
                                        static_cast<float>(texture->height())),
                          {0, 0}, kTexelsPerUnit);
}

Block* MakeBlock(const BlockRow& row, int tileMask) {
    GameObject* go = GameObject::Create(row.name);
    go->transform()->SetPosition(row.rest);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->SetSortingLayerName("DeselectedItem");
    go->AddComponent<FingerSelectable>();
    auto* drag = go->AddComponent<Games::Common::DragTranslate>();
    drag->_usePivot = false;  // the block keeps where the finger took it
    auto* block = go->AddComponent<Block>();
    block->_row = row.rows;
    block->_col = row.cols;
    block->_tileLayer = tileMask;
    block->_size = {kCell, kCell};
    // The default is 1, so it is cleared before the loop counts the filled cells.
    block->_count = 0;
    int j = 0, i = 0;
    // Empty cells move the column on too: in ###/..# the last sign lands in row 1, column 2.
    for (const char* s = row.shape; *s; ++s) {
        if (*s == '/') {
            ++j;
            i = 0;
            continue;
        }
        if (*s == '#') {
            block->_matrix[static_cast<size_t>(j)][static_cast<size_t>(i)] = 1;
            ++block->_count;
            // A finger takes the block by its cells only, not by the gaps of its box.
            auto* cell = go->AddComponent<BoxCollider2D>();
            cell->SetSize({kCell, kCell});
            // Offsets run to the cell's centre: column 0, row 1 gives (0.725, 2.175).
            cell->SetOffset({(static_cast<float>(i) + 0.5f) * kCell, (static_cast<float>(j) + 0.5f) * kCell});
        }
        ++i;
    }
    // Only now, as the sprite is drawn from the matrix filled above.
    renderer->sprite = BlockSprite(*block, row.color);
    // The label goes on the first filled bottom cell, column 2 for BlockD, so that it does not
    // hang over an empty corner.
    int first = 0;
    while (first < row.cols && block->_matrix[0][static_cast<size_t>(first)] <= 0) ++first;
    // A child of the block, so it moves and scales along and its renderers are among those whose
    // layer the block changes. The clear colour leaves only the letter to be seen.
    CreateShapeObject("Label", go->transform(),
                      {.position = {(static_cast<float>(first) + 0.5f) * kCell, 0.5f * kCell, 0},
                       .size = {0.8f, 0.8f}, .color = Color(0, 0, 0, 0), .label = row.label,
                       .labelColor = Palette::kWhite, .layer = "DeselectedItem"});
    block->_selectSfx = AudioClip::Silence("CatPuzzle_Select", 0.2);
    block->_placeSfx = AudioClip::Silence("CatPuzzle_Place", 0.2);
    return block;
}

}  // namespace

void BuildCatPuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kBackground;
    // The squares take this layer number, while the blocks search with a mask, the bit at that
    // number: layer 8 would give 256.
    int tileLayer = Layers::Define("Tile");
    MakeBoard(nullptr, tileLayer);
    auto* controller = GameObject::Create("CatPuzzleController")->AddComponent<CatPuzzleController>();
    for (const BlockRow& row : kBlocks) controller->_blocks.push_back(MakeBlock(row, 1 << tileLayer));
}

namespace {
// Constructed during static initialisation, which enters the builder under the level's name.
LevelScenes::Registrar s_scene("CatPuzzle", BuildCatPuzzleScene);
}

}  // namespace Games::CatPuzzle
