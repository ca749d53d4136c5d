/*
 * Runs a coroutine from grab to release that looks for a pimple under the check point each frame
 * and calls its OnPeeled. The base class handles the drag itself.
 */
#include "minigames/care/LipCleaning/AcneCleaner.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "minigames/care/LipCleaning/Acne.h"

using namespace engine;

namespace Games::LipCleaning {

void AcneCleaner::OnSelected() {
    DraggableTool::OnSelected();
    if (IsActiveStep(_currentStep)) {
        // Ends any earlier loop, so two never peel at double speed.
        StopCoroutine(_peelCO);
        _peelCO = StartCoroutine(IEPeel());
    }
}

void AcneCleaner::OnDeselected() {
    DraggableTool::OnDeselected();
    StopCoroutine(_peelCO);
    _isPeeling = false;
    OnBack(true);
}

Routine AcneCleaner::IEPeel() {
    for (;;) {
        Transform* point = _checkPoint.get();
        Vector3 tip = point ? point->position() : transform()->position();
        if (Collider2D* hit = Physics2D::OverlapPoint({tip.x, tip.y}, _acneLayer)) {
            if (auto* acne = hit->GetComponent<Acne>()) {
                acne->OnPeeled();
                // Cleared only on release, so the sound and the haptic play once per grab, even if
                // the tip leaves the pimple and returns.
                if (!_isPeeling) {
                    _isPeeling = true;
                    AudioController::Instance()->PlaySound(_peelSfx, 1.0f);
                    AudioController::Instance()->PlayHaptic(HapticType::Medium);
                }
            }
        }
        co_await WaitForNextFrame{};
    }
}

}  // namespace Games::LipCleaning
