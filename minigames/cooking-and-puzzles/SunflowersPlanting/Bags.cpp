/*
 * Supplies what differs between the two bags: which flower they accept, which flag they set, what
 * a landing triggers and how the pieces scatter and fall. The flower's flags chain them: SeedBag
 * sets IsGrowed, which FertilizerBag requires, and after Mark the same bag's CanTreat refuses that
 * flower.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/FertilizerBag.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/SeedBag.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/Sunflower.h"

using namespace engine;

namespace Games::SunflowersPlanting {

bool SeedBag::CanTreat(const Sunflower& sunflower) const { return !sunflower.IsGrowed; }
void SeedBag::Mark(Sunflower& sunflower) { sunflower.IsGrowed = true; }
void SeedBag::OnLanded(Sunflower& sunflower) { sunflower.OnGrow(); }
int SeedBag::BatchSize() const { return Random::Range(1, 4); }
Vector3 SeedBag::PieceLocalPosition() const { return {Random::Range(-0.5f, 0.5f), 0, 0}; }
Tween SeedBag::Fall(Transform* piece, float height, float duration) const {
    // The random delay keeps seeds of one batch from falling in step; a seed can land up to 0.3
    // seconds later than duration alone suggests.
    return DOMoveY(piece, height, duration).SetEase(EaseType::InQuad).SetDelay(Random::Range(0.0f, 0.3f));
}

bool FertilizerBag::CanTreat(const Sunflower& sunflower) const {
    return sunflower.IsGrowed && !sunflower.IsFertilized;
}
void FertilizerBag::Mark(Sunflower& sunflower) { sunflower.IsFertilized = true; }
void FertilizerBag::OnLanded(Sunflower& sunflower) { sunflower.OnFertilize(); }
int FertilizerBag::BatchSize() const { return Random::Range(3, 5); }
// The square root evens out the density: draws below 0.25, a quarter of them, give r below 0.25,
// and that inner disc holds a quarter of the area.
Vector3 FertilizerBag::PieceLocalPosition() const {
    // Uniform over the disc of radius 0.5.
    float r = 0.5f * std::sqrt(Random::Range(0.0f, 1.0f));
    float a = Random::Range(0.0f, 6.2831853f);
    return {r * std::cos(a), r * std::sin(a), 0};
}
Tween FertilizerBag::Fall(Transform* piece, float height, float duration) const {
    return DOMoveY(piece, height, duration);
}

}  // namespace Games::SunflowersPlanting
