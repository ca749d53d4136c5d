#pragma once
// The mooncake level: five scenes shown one after another (mixing, dough, baking, boxing, plate). Every
// finished task of a scene moves the shared step counter on; a finished scene shows the next one, and the
// last one wins the level.
#include <functional>
#include <vector>

#include "core/CleaningController.h"
#include "kit/BaseStep.h"

namespace Games::MoonCake {

class MoonCakeController : public CleaningController {
public:
    // Set in the scene
    std::vector<engine::Ref<Common::BaseStep>> _steps;  // in play order; each one's _step is its index

    void OnEnable() override;
    void OnDisable() override;
    void HandleNextStep(int step);
};

// Calls `fn` after half a second of real time, tied to `owner`: the pause between a scene's last task and
// its end, and the other short pauses of these scenes.
void AfterHalfSecond(engine::Component* owner, std::function<void()> fn);

}  // namespace Games::MoonCake
