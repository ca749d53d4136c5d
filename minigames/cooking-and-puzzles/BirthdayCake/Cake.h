#pragma once
// The cake itself: the pearls drawn on it once they have fallen, the small candles set on it, and the
// flames that light at the end.
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

namespace Games::BirthdayCake {

class Cake : public engine::Component {
public:
    // Set in the scene
    std::vector<engine::Ref<engine::SpriteRenderer>> pearls;  // not drawn at first
    std::vector<engine::Ref<engine::SpriteRenderer>> _fires;  // transparent at first
    std::vector<engine::Ref<engine::GameObject>> _candles;    // hidden at first

    void OnCandlePlaced();
    void OnFired();
};

}  // namespace Games::BirthdayCake
