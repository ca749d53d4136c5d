#pragma once
// The first two parts' pieces: a whole peach, the basket it is gathered into, the basin that washes it and
// the dish a washed peach is laid on.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"

namespace Games::PeachJamMaking {

class Peach : public Common::Item {
public:
    enum class State : int32_t { None = 0, Washing = 1, Cleaned = 2, Done = 3 };

    // Set in the scene
    State _state = State::None;
    engine::Ref<engine::GameObject> _effect;  // shown once clean

    State CurrentState() const { return _state; }
    // Laid on the dish: done, and not picked again.
    void OnPlaced();
    // The basin's work: the dirt fades off after a moment and the clean look shows.
    void Wash();

private:
    engine::Sequence _washSequence;
};

// Takes only peaches that have not been washed yet.
class Basket : public Common::ItemBox {
public:
    bool TryAddItem(Common::Item* item, Common::SlotData*& slotData) override;
};

class Basin : public Common::ItemBox {
public:
    // Set in the scene
    std::vector<engine::Ref<engine::GameObject>> _water;  // the two looks of the running water
    engine::Ref<engine::AudioSource> _audioSource;

    bool IsWashing() const { return _isWashing; }

    void OnHolded(int index) override;
    void OnRemoved(int index) override;

private:
    engine::Routine IEWater();
    void ShowWater(size_t look, bool show);

    engine::Coroutine _washCoroutine;
    bool _isWashing = false;
};

// Takes only washed peaches, and they stay there.
class Dish : public Common::ItemBox {
public:
    bool TryAddItem(Common::Item* item, Common::SlotData*& slotData) override;
    void OnHolded(int index) override;
};

// The item a box holds in `index`, or null.
Common::Item* ItemIn(const Common::ItemBox& box, int index);

}  // namespace Games::PeachJamMaking
