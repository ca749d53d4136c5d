/*
 * Waits for its pimple to reach the creamed state, shows the dab, then completes the pimple after
 * the healing time.
 */
#include "minigames/care/ShaveLegs/LegPimpleHealer.h"

using namespace engine;
using Games::MakeupCleaning::Pimple;
using Games::MakeupCleaning::PimpleState;

namespace Games::ShaveLegs {

void LegPimpleHealer::Start() {
    _pimple = GetComponent<Pimple>();
    if (Pimple* pimple = _pimple.get()) pimple->onStateChanged.Add(this, &LegPimpleHealer::HandleStateChanged);
}

void LegPimpleHealer::OnDestroy() {
    if (Pimple* pimple = _pimple.get())
        pimple->onStateChanged.Remove(this, &LegPimpleHealer::HandleStateChanged);
}

void LegPimpleHealer::HandleStateChanged(PimpleState state) {
    Pimple* pimple = _pimple.get();
    // _healCO is never cleared here, so a second creamed event cannot start another wait.
    if (state != _creamedState || _healCO || !pimple || pimple->IsHealed()) return;
    if (GameObject* dab = _dab.get()) dab->SetActive(true);
    _healCO = StartCoroutine(IEHeal());
}

Routine LegPimpleHealer::IEHeal() {
    co_await WaitForSeconds(_healTime);
    // The pimple is looked up again because it may have gone or healed during the wait.
    if (Pimple* pimple = _pimple.get(); pimple && !pimple->IsHealed()) pimple->OnCompleted();
}

}  // namespace Games::ShaveLegs
