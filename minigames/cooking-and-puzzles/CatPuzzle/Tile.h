#pragma once
// A square of the board; a placed block marks the squares it covers as filled.
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

namespace Games::CatPuzzle {

class Tile : public engine::Component {
public:
    // Set in the scene
    int row = 0;  // growing upwards
    int col = 0;  // growing to the right

    bool isFilled = false;

    void Awake() override;
    // The lower-left corner of the square's collider.
    engine::Vector3 Point() const;

private:
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<engine::SpriteRenderer> _renderer;
};

// The board's grid: a table of its cells, kept for the scene's layout.
class Board : public engine::Component {
public:
    // Set in the scene
    int _row = 0;
    int _col = 0;
    engine::Vector2 _size{1.45f, 1.45f};

    void Start() override;

private:
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Vector3 _startPos;
    std::vector<bool> _status;                   // by cell index, row-major
    std::vector<engine::Vector3> _points;        // the centre of each cell, same index
};

}  // namespace Games::CatPuzzle
