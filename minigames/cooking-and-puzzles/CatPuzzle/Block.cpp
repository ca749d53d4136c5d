/*
 * Takes a block from pick-up to release and keeps the board squares' isFilled flags in step with
 * it. Awake gathers the renderers and repairs the shape values that the later steps index and
 * count with. At release GetTiles looks up the squares under the cells, and OnDeselected chooses
 * Place or Drop from what it found. _cachedTiles links these steps: Place marks its squares and
 * snaps to the first, and the next pick-up frees them and empties the list.
 */
#include "minigames/cooking-and-puzzles/CatPuzzle/Block.h"

#include <algorithm>
#include <limits>

#include "core/AudioController.h"
#include "core/Logger.h"
#include "core/SortingOrderController.h"
#include "engine/core/Format.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SceneValue.h"

namespace Games::CatPuzzle {

using engine::Vector2;
using engine::Vector3;

void Block::Awake() {
    SelectableBehaviour::Awake();
    _renderer = GetComponent<engine::SpriteRenderer>();
    if (!_renderer) _renderer = GetComponentInChildren<engine::SpriteRenderer>(true);
    for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) _renderers.push_back(r);
    // Taken once here; GetTiles later uses the extents, half the block's size, both to find its
    // middle and to size the search.
    if (engine::SpriteRenderer* r = _renderer.get()) _bounds = r->bounds();
    CheckShape();
}

void Block::CheckShape() {
    const std::string& name = gameObject()->name();
    if (_row < 1 || _row > kMaxCells || _col < 1 || _col > kMaxCells) {
        Games::Common::ReportBadSceneValue(
            this, engine::Format("block {0}: shape box {1} x {2} is out of range (1 to 4); using at most 4 x 4",
                                 name, _row, _col));
        // Filled indexes a 4 x 4 array unchecked, so the box must fit it before the loops below: 6
        // rows become 4, 0 becomes 1.
        _row = std::clamp(_row, 1, kMaxCells);
        _col = std::clamp(_col, 1, kMaxCells);
    }
    int filled = 0, bottom = 0;
    for (int j = 0; j < _row; ++j)
        for (int i = 0; i < _col; ++i)
            if (Filled(j, i)) {
                ++filled;
                if (j == 0) ++bottom;
            }
    // Place aligns the block by the first filled cell of this row, so a shape needs one here.
    if (bottom == 0)
        Games::Common::ReportBadSceneValue(this, engine::Format("block {0}: the bottom row has no filled cell", name));
    if (_count != filled) {
        // The count decides the placement: a wrong one would never place, or place half the block.
        Games::Common::ReportBadSceneValue(
            this, engine::Format("block {0}: _count is {1} but the shape fills {2} cells; using {2}", name, _count,
                                 filled));
        _count = filled;
    }
}

void Block::SetLayer(const char* layer, int order) {
    for (auto& r : _renderers)
        if (r) {
            r->SetSortingLayerName(layer);
            r->sortingOrder = order;
        }
}

void Block::OnSelected(engine::TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_selectSfx, 1, 0);
    SetLayer("SelectedItem", _renderer ? _renderer->sortingOrder : 0);
    _zoomTween.Kill();
    _zoomTween = engine::DOScale(transform(), 1.1f, 0.3f).SetEase(engine::EaseType::OutSine);
    // A placed block frees its squares the moment it is picked up.
    for (auto& tile : _cachedTiles)
        if (tile) tile->isFilled = false;
    // _isPlaced stays as it was, so a lifted block still counts as placed until its release runs
    // Place or Drop.
    _cachedTiles.clear();
}

void Block::OnDeselected(engine::TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    _zoomTween.Kill();
    _zoomTween = engine::DOScale(transform(), 1.0f, 0.3f).SetEase(engine::EaseType::InSine);
    _cachedTiles.clear();
    for (Tile* tile : GetTiles()) _cachedTiles.push_back(tile);
    // The block's own earlier squares were freed at pick-up, so it may land on them again.
    bool free = std::none_of(_cachedTiles.begin(), _cachedTiles.end(),
                             [](const engine::Ref<Tile>& t) { return !t || t->isFilled; });
    // GetTiles gives at most one square per filled cell, so a block of four with one cell off the
    // board brings three and drops.
    if (static_cast<int>(_cachedTiles.size()) >= _count && free)
        Place();
    else
        Drop();
}

// Ties the first filled cell to its nearest square, then finds the others by row and column from
// there, so a slightly misplaced release still maps onto neighbouring squares.
std::vector<Tile*> Block::GetTiles() {
    std::vector<Tile*> found;
    engine::Transform* t = transform();
    // The block's origin is its lower-left corner, so the extents taken as a local point give its
    // middle: (2.175, 1.45) for a box of 4.35 by 2.9.
    Vector3 center = t->TransformPoint(_bounds.extents);
    std::vector<engine::Collider2D*> hits = engine::Physics2D::OverlapBoxAll(
        {center.x, center.y}, {_bounds.extents.x * 2, _bounds.extents.y * 2}, 0, _tileLayer);
    std::vector<Tile*> candidates;
    for (engine::Collider2D* c : hits)
        if (Tile* tile = c->GetComponent<Tile>()) candidates.push_back(tile);
    if (candidates.empty()) return found;

    int lastRow = -1, lastCol = -1;
    for (int j = 0; j < _row; ++j) {
        for (int i = 0; i < _col; ++i) {
            if (!Filled(j, i)) continue;
            if (lastRow < 0) {
                // The cell's centre in the block's own space: column 2, row 0 with cells of 1.45
                // gives (3.625, 0.725).
                Vector3 point = t->TransformPoint(
                    {(2 * i + 1) / 2.0f * _size.x, (2 * j + 1) / 2.0f * _size.y, 0});
                auto nearest = candidates.end();
                float best = std::numeric_limits<float>::max();
                for (auto it = candidates.begin(); it != candidates.end(); ++it) {
                    float d = Vector3::Distance((*it)->transform()->position(), point);
                    if (d < best) {
                        best = d;
                        nearest = it;
                    }
                }
                Logger::Log(engine::Format("[{0}][{1}]:{2}/{3}", j, i, (*nearest)->gameObject()->name(),
                                           engine::Format("({0}, {1})", point.x, point.y)));
                // Copied before the erase, which invalidates the iterator.
                found.push_back(*nearest);
                candidates.erase(nearest);
            } else {
                const Tile* last = found.back();
                // The wanted square is counted from the last one found. With the shape ..#/###
                // whose first cell took square (2, 3), the next cell is one row up and two columns
                // left, so square (3, 1) is wanted.
                int wantRow = last->row + (j - lastRow);
                int wantCol = j > lastRow ? last->col + (i - lastCol) : last->col + 1;
                auto match = std::find_if(candidates.begin(), candidates.end(), [&](const Tile* c) {
                    return c->row == wantRow && c->col == wantCol;
                });
                // A cell without a square adds nothing; the list then ends shorter than the number
                // of filled cells, and the release drops the block.
                if (match != candidates.end()) {
                    found.push_back(*match);
                    candidates.erase(match);
                }
            }
            lastRow = j;
            lastCol = i;
        }
    }
    return found;
}

void Block::Place() {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_placeSfx, 1, 0);
    SetLayer("Item", _renderer ? _renderer->sortingOrder : 0);
    for (auto& tile : _cachedTiles)
        if (tile) tile->isFilled = true;
    // The first cached square lies under the first filled bottom cell, which need not be at the
    // corner of the shape box.
    int firstColumn = 0;
    while (firstColumn < _col && !Filled(0, firstColumn)) ++firstColumn;
    if (firstColumn == _col) firstColumn = 0;
    if (!_cachedTiles.empty() && _cachedTiles.front()) {
        Vector3 point = _cachedTiles.front()->Point();
        // Steps back over the empty cells: with two of them and a square corner at x 1.45, the
        // block goes to 1.45 - 2.9 = -1.45.
        Vector3 at = point - Vector3(static_cast<float>(firstColumn) * _size.x, 0, 0);
        // The square gives only x and y; the block keeps its own depth.
        at.z = transform()->position().z;
        transform()->SetPosition(at);
    }
    // Set before the event, because the controller asks IsPlaced of its blocks inside that call
    // and would otherwise find this one loose.
    _isPlaced = true;
    onPlaced.Invoke();
}

void Block::Drop() {
    _cachedTiles.clear();
    SortingOrderController* sorting = SortingOrderController::Instance();
    // The order is read before NextSortingOrder is called, so the block gets the maximum that
    // stood at its release.
    SetLayer("DeselectedItem", sorting ? sorting->MaxSortingOrder() : 0);
    if (sorting) sorting->NextSortingOrder();
    _isPlaced = false;
}

void Block::DisableSelect() {
    if (engine::FingerSelectable* s = selectable()) s->SetEnabled(false);
}

}  // namespace Games::CatPuzzle
