/*
 * Steps a pimple through its states, switches its look objects to match and tells the listeners
 * after each change. UpdateState walks the states in order, while OnCompleted sets the healed flag
 * and leaves the state alone.
 */
#include "minigames/care/MakeupCleaning/Pimple.h"

namespace Games::MakeupCleaning {

void Pimple::Show(size_t look, bool show) {
    if (look >= _steps.size()) return;
    if (engine::GameObject* go = _steps[look].get()) go->SetActive(show);
}

void Pimple::UpdateState() {
    switch (_state) {
        case PimpleState::None:
            _state = PimpleState::Peeled;
            Show(1, false);
            break;
        case PimpleState::Peeled:
            _state = PimpleState::Applied;
            Show(1, false);
            Show(2, true);
            break;
        case PimpleState::Applied:
            _state = PimpleState::Completed;
            break;
        case PimpleState::Completed:
            // Returning here skips the event, so an update past the last state reaches no
            // listener.
            engine::Debug::LogError("Pimple is completed!", this);
            return;
    }
    onStateChanged.Invoke(_state);
}

void Pimple::OnCompleted() {
    _isHealed = true;
    Show(0, false);
    Show(2, false);
    onStateChanged.Invoke(_state);
}

}  // namespace Games::MakeupCleaning
