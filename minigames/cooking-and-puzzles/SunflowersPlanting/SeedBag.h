#pragma once
// The seed bag: sows every sunflower not yet sown; back in its tray after a release it says so.
#include "engine/core/Event.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/SowingBag.h"

namespace Games::SunflowersPlanting {

class SeedBag : public SowingBag {
public:
    // Raised when the bag is back in its tray after a release.
    engine::Event<> onDeselected;

protected:
    bool CanTreat(const Sunflower& sunflower) const override;
    void Mark(Sunflower& sunflower) override;
    void OnLanded(Sunflower& sunflower) override;
    int BatchSize() const override;
    engine::Vector3 PieceLocalPosition() const override;
    float SprinkleInterval() const override { return 0.3f; }
    engine::Tween Fall(engine::Transform* piece, float height, float duration) const override;
    bool ChecksAtPickUp() const override { return true; }
    void OnBackInTray() override { onDeselected(); }
};

}  // namespace Games::SunflowersPlanting
