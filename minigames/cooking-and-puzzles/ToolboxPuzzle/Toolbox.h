#pragma once
// The open toolbox whose holder takes the tools. Its own trigger lies over the lid's swing: switched on
// once every tool is in, it keeps the lid open while anything lies there. Shut, it puffs, rises and
// raises onClosed.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

namespace Games::ToolboxPuzzle {

class Toolbox : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::GameObject> _openned, _closed, _holder;
    engine::Ref<engine::GameObject> _smokeEffect;
    std::shared_ptr<engine::AudioClip> _closeSfx;

    bool CanClose = true;  // nothing lies in the way of the lid
    engine::Event<> onClosed;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // Switches the lid's trigger on.
    void EnableCheck();
    // Shuts the box, unless something lies in the way of the lid.
    void Close();

private:
    engine::Ref<engine::Collider2D> _collider;
    engine::Sequence _sequence;
};

}  // namespace Games::ToolboxPuzzle
