/*
 * Runs a per-frame blow test from the tool's activation to its deactivation, provided its step is
 * the active one.
 */
#include "minigames/care/ArmpitHairCleaning/Dryer.h"

#include "engine/physics/Physics2D.h"

using namespace engine;

namespace Games::ArmpitHairCleaning {

void Dryer::Activate() {
    DraggableTool::Activate();
    if (IsActiveStep(_currentStep)) _dryCoroutine = StartCoroutine(IEDry());
}

void Dryer::Deactivate() {
    DraggableTool::Deactivate();
    // IEDry loops without an end of its own, so without this stop onDried would go on after the
    // release.
    if (_dryCoroutine) StopCoroutine(_dryCoroutine);
    _dryCoroutine.Reset();
}

Routine Dryer::IEDry() {
    for (;;) {
        Transform* point = _checkPoint.get();
        Vector3 p = point ? point->position() : transform()->position();
        if (Physics2D::OverlapCircle({p.x, p.y}, _size, _targetLayer)) onDried.Invoke();
        co_await WaitForNextFrame{};
    }
}

}  // namespace Games::ArmpitHairCleaning
