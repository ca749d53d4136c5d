/*
 * Activating the tool in its step starts a coroutine that gathers every gel blob within reach of
 * the tip, frame by frame, and deactivating stops it. The list of gathered blobs outlives each
 * grab, since only Start empties it, and its size gates CheckComplete before the base class has
 * its say.
 */
#include "minigames/care/TeethCleaning/Tweezers.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "minigames/care/TeethCleaning/BlueGel.h"

using namespace engine;

namespace Games::TeethCleaning {

namespace {
constexpr float kTipRadius = 0.1f;
}

void Tweezers::Start() {
    DraggableTool::Start();
    _gels.clear();
}

void Tweezers::Activate() {
    Tool::Activate();
    if (IsActiveStep(_currentStep)) {
        StopCoroutine(_suckTartarCO);
        _suckTartarCO = StartCoroutine(IESuckTartar());
    }
}

void Tweezers::Deactivate() {
    Tool::Deactivate();
    StopCoroutine(_suckTartarCO);
}

Routine Tweezers::IESuckTartar() {
    for (;;) {
        Transform* point = _checkPoint.get();
        Vector3 tip = point ? point->position() : transform()->position();
        for (Collider* hit : Physics::OverlapSphere(tip, kTipRadius, _targetLayer)) {
            auto* gel = hit->GetComponent<BlueGel>();
            if (!gel) continue;
            // A dropped blob may still overlap the tip on later frames; without this check it
            // would be listed again and count twice towards _requiredAmount.
            if (std::any_of(_gels.begin(), _gels.end(), [gel](const Ref<BlueGel>& g) { return g.get() == gel; }))
                continue;
            _gels.emplace_back(gel);
            gel->Drop();
        }
        co_await WaitForNextFrame{};
    }
}

bool Tweezers::CheckComplete() {
    if (static_cast<int>(_gels.size()) < _requiredAmount) return false;
    return DraggableTool::CheckComplete();
}

}  // namespace Games::TeethCleaning
