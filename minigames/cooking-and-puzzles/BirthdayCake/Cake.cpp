/*
 * Shows the small candles, then fades in the flames; their flames are the candles' children, so
 * OnCandlePlaced must come first.
 */
#include "minigames/cooking-and-puzzles/BirthdayCake/Cake.h"

#include "engine/tween/RenderTweens.h"

namespace Games::BirthdayCake {

void Cake::OnCandlePlaced() {
    for (auto& candle : _candles)
        if (candle) candle->SetActive(true);
}

void Cake::OnFired() {
    for (auto& fire : _fires)
        if (fire) engine::DOFade(fire.get(), 1.0f, 0.3f).SetTarget(this);
}

}  // namespace Games::BirthdayCake
