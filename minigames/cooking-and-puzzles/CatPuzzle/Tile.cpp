/*
 * Finds the corner a placed block snaps to, and lays out the board's table of cell centres once at
 * start.
 */
#include "minigames/cooking-and-puzzles/CatPuzzle/Tile.h"

namespace Games::CatPuzzle {

using engine::Vector3;

void Tile::Awake() {
    Component::Awake();
    _collider = GetComponent<engine::BoxCollider2D>();
    _renderer = GetComponent<engine::SpriteRenderer>();
}

Vector3 Tile::Point() const {
    if (engine::BoxCollider2D* c = _collider.get()) return c->bounds().min();
    return transform()->position();
}

void Board::Start() {
    Component::Start();
    _collider = GetComponent<engine::BoxCollider2D>();
    _startPos = _collider ? _collider->bounds().min() : transform()->position();
    // A negative row or column count gives an empty table.
    _status.assign(static_cast<size_t>(std::max(_row, 0) * std::max(_col, 0)), false);
    _points.clear();
    // Row by row from the bottom; cell (0, 0) lies 0.725 right of and above the corner.
    for (int j = 0; j < _row; ++j)
        for (int i = 0; i < _col; ++i)
            _points.push_back(_startPos + Vector3((2 * i + 1) / 2.0f * _size.x, (2 * j + 1) / 2.0f * _size.y, 0));
}

}  // namespace Games::CatPuzzle
