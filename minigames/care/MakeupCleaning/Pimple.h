#pragma once
// One pimple on the skin: popped, creamed, then healed. The face and leg levels read its state and listen
// to its changes; tools and the scene advance it.
#include <cstdint>
#include <vector>

#include "engine/core/Core.h"

namespace Games::MakeupCleaning {

enum class PimpleState : int32_t { None = 0, Peeled = 1, Applied = 2, Completed = 3 };

class Pimple : public engine::Component {
public:
    // Set in the scene: [0] the pimple (hidden once healed), [1] the part peeling removes, [2] the cream
    // look (shown once creamed, hidden once healed).
    std::vector<engine::Ref<engine::GameObject>> _steps;

    // After every state change, and from OnCompleted.
    engine::Event<PimpleState> onStateChanged;

    PimpleState CurrentState() const { return _state; }
    bool IsHealed() const { return _isHealed; }

    // One state on: None → Peeled → Applied → Completed. A completed pimple stays as it is.
    void UpdateState();
    // The cream has done its work: the pimple and its cream disappear.
    void OnCompleted();

private:
    void Show(size_t look, bool show);

    PimpleState _state = PimpleState::None;
    bool _isHealed = false;
};

}  // namespace Games::MakeupCleaning
