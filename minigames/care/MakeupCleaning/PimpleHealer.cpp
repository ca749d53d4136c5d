/*
 * Listens to the pimple on its own object and, once that is creamed, waits _healTime before
 * completing and healing it.
 */
#include "minigames/care/MakeupCleaning/PimpleHealer.h"

using namespace engine;

namespace Games::MakeupCleaning {

void PimpleHealer::Start() {
    _pimple = GetComponent<Pimple>();
    if (Pimple* pimple = _pimple.get()) pimple->onStateChanged.Add(this, &PimpleHealer::HandleStateChanged);
}

void PimpleHealer::OnDestroy() {
    if (Pimple* pimple = _pimple.get())
        pimple->onStateChanged.Remove(this, &PimpleHealer::HandleStateChanged);
}

void PimpleHealer::HandleStateChanged(PimpleState state) {
    if (state == PimpleState::Applied && !_healCO) _healCO = StartCoroutine(IEHeal());
}

Routine PimpleHealer::IEHeal() {
    co_await WaitForSeconds(_healTime);
    Pimple* pimple = _pimple.get();
    // The pimple may be gone or moved on after the wait; one already Completed would make
    // UpdateState log an error.
    if (!pimple || pimple->CurrentState() != PimpleState::Applied) co_return;
    pimple->UpdateState();
    pimple->OnCompleted();
}

}  // namespace Games::MakeupCleaning
