#pragma once
// The tweezer: held over a bit of dirt in its step it plucks it, pulls it away and drops it; after the
// second bit the navel is clean of them.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "kit/DraggableTool.h"

namespace Games::NavelCleaning {

class Tweezer : public Common::DraggableTool {
public:
    static constexpr int kBits = 2;

    // Set in the scene
    int _dirtLayer = 0;
    float _dropSpeed = 10.0f;  // world units per second of a plucked bit's fall
    std::shared_ptr<engine::AudioClip> _dropSfx;

    // The second bit has been plucked.
    engine::Event<> onCleaned;

    int Count() const { return _count; }

    using DraggableTool::OnDeselected;
    using DraggableTool::OnSelected;
    void OnDeselected() override;
    void OnDrag(engine::Vector2 delta) override;

private:
    void Pluck(engine::Collider2D* bit);

    int _count = 0;
    bool _isPicking = false;
};

}  // namespace Games::NavelCleaning
