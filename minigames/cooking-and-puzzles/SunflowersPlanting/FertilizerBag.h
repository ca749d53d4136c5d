/*
 * Overrides the hooks of SowingBag for fertilizer: CanTreat picks a flower by its flags, and Mark
 * sets the one that rules it out afterwards.
 */
#pragma once
// The fertilizer bag: feeds every sown sunflower not yet fertilized.
#include "minigames/cooking-and-puzzles/SunflowersPlanting/SowingBag.h"

namespace Games::SunflowersPlanting {

class FertilizerBag : public SowingBag {
protected:
    bool CanTreat(const Sunflower& sunflower) const override;
    void Mark(Sunflower& sunflower) override;
    void OnLanded(Sunflower& sunflower) override;
    int BatchSize() const override;
    // Scatters over a disc, where the seeds keep to a line.
    engine::Vector3 PieceLocalPosition() const override;
    float SprinkleInterval() const override { return 0.1f; }
    engine::Tween Fall(engine::Transform* piece, float height, float duration) const override;
    bool ChecksAtPickUp() const override { return false; }
};

}  // namespace Games::SunflowersPlanting
