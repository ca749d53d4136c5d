#include "minigames/cooking-and-puzzles/TrainWindowPuzzle/OffsetScrolling.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace Games::TrainWindowPuzzle {

void OffsetScrolling::Update() {
    engine::Renderer* r = _renderer.get();
    if (!r || !r->sharedMaterial()) return;
    float x = engine::Time::time() * _scrollSpeed;
    x -= std::floor(x);  // kept within 0 to 1, also for a negative speed
    r->sharedMaterial()->SetMainTextureOffset({x, 0});
}

}  // namespace Games::TrainWindowPuzzle
