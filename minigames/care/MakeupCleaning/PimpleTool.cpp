/*
 * Probes the point under the tool's tip once a frame while the tool is active and advances a
 * matching pimple found there. Activate starts the probing only in one of the tool's steps, and
 * Deactivate stops it.
 */
#include "minigames/care/MakeupCleaning/PimpleTool.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace Games::MakeupCleaning {

void PimpleTool::Activate() {
    Tool::Activate();
    if (IsActiveStep(_currentStep)) _peelCO = StartCoroutine(IEPeel());
}

void PimpleTool::Deactivate() {
    Tool::Deactivate();
    if (_peelCO) StopCoroutine(_peelCO);
    _peelCO.Reset();
}

Routine PimpleTool::IEPeel() {
    for (;;) {
        if (Transform* head = _head.get()) {
            Vector3 p = head->position();
            Collider2D* hit = Physics2D::OverlapPoint({p.x, p.y}, _layerMask);
            Pimple* pimple = hit ? hit->GetComponent<Pimple>() : nullptr;
            if (pimple && pimple->CurrentState() == _targetState) {
                if (_peelSfx) AudioController::Instance()->PlaySound(_peelSfx, 1.0f, 0.0f);
                pimple->UpdateState();
            }
        }
        // Without this wait the endless loop would never hand control back to the frame.
        co_await WaitForNextFrame{};
    }
}

}  // namespace Games::MakeupCleaning
