#pragma once
// The third part's pieces: a washed peach that is peeled and then cut on the board, the board, and the
// knife that does both.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/DraggableTool.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"

namespace Games::PeachJamMaking {

class Board;

class CleanedPeach : public Common::Item {
public:
    enum class State : int32_t { None = 0, Placed = 1, Peeled = 2, Cutted = 3 };

    // Set in the scene
    State _state = State::None;
    engine::Ref<engine::SpriteRenderer> _seed;
    std::vector<engine::Ref<engine::SpriteRenderer>> _covers;  // the peel, one piece per board cover point
    std::vector<engine::Ref<engine::GameObject>> _items;       // the cut pieces, hidden until the cut
    engine::Ref<Board> _board;

    State CurrentState() const { return _state; }

    void Start() override;
    // On the board: remembered there and not picked again.
    void OnPlaced(Board* board);
    void Peel();
    void Cut();

private:
    engine::Ref<engine::Transform> _startParent;
};

// Takes the next peach only once the pieces of the last one have been taken away.
class Board : public Common::ItemBox {
public:
    // Set in the scene
    engine::Ref<engine::Transform> seedPoint;
    std::vector<engine::Ref<engine::Transform>> coverPoints;
    int _count = 0;

    // After a cut: two pieces lie on the board. Each piece taken away calls RemovePeaches.
    void AddPeaches() { _count = 2; }
    void RemovePeaches() { _count -= 1; }

    bool TryAddItem(Common::Item* item, Common::SlotData*& slotData) override;
    void OnHolded(int index) override;
};

// Let go on a peach on the board, it peels it; on a peeled one, it cuts it.
class Knife : public Common::DraggableTool {
public:
    // Set in the scene
    int _peachLayer = 0;
    std::shared_ptr<engine::AudioClip> _dropSfx;

    void Start() override;
    using Common::DraggableTool::OnDeselected;
    void OnDeselected() override;

private:
    void Release();

    engine::Sequence _cutSequence;
};

}  // namespace Games::PeachJamMaking
