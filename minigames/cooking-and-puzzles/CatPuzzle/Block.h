#pragma once
// A block of up to four by four cells, dragged by the finger. On release it lands on the free board squares
// under its cells, or stays loose where it was let go.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "minigames/cooking-and-puzzles/CatPuzzle/Tile.h"

namespace Games::CatPuzzle {

class Block : public engine::SelectableBehaviour {
public:
    static constexpr int kMaxCells = 4;

    // Set in the scene
    std::shared_ptr<engine::AudioClip> _selectSfx, _placeSfx;
    int _tileLayer = 0;  // layer mask of the board's squares
    int _row = 1;        // rows of the shape box, 1 to 4
    int _col = 1;        // columns of the shape box, 1 to 4
    int _count = 1;      // filled cells
    // (row j, column i) above 0 is a filled cell; row 0 is the bottom row, column 0 the left one.
    std::array<std::array<float, kMaxCells>, kMaxCells> _matrix{};
    engine::Vector2 _size{1.45f, 1.45f};  // one cell, world units

    bool IsPlaced() const { return _isPlaced; }
    engine::Event<> onPlaced;

    void Awake() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

    // The board squares under the cells, walked from the first filled cell of the bottom row.
    std::vector<Tile*> GetTiles();
    void Place();
    void Drop();
    void DisableSelect();

private:
    bool Filled(int j, int i) const { return _matrix[static_cast<size_t>(j)][static_cast<size_t>(i)] > 0; }
    // The shape values as the scene set them, made safe to walk; a bad one is logged.
    void CheckShape();
    void SetLayer(const char* layer, int order);

    engine::Ref<engine::SpriteRenderer> _renderer;
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;  // the block's and its label's
    engine::Tween _zoomTween;
    engine::Bounds _bounds;
    std::vector<engine::Ref<Tile>> _cachedTiles;
    bool _isPlaced = false;
};

}  // namespace Games::CatPuzzle
