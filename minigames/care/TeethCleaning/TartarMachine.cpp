/*
 * While the tool is active, a coroutine searches a circle around its tip on every frame and drops
 * each tartar piece found that has not dropped yet.
 */
#include "minigames/care/TeethCleaning/TartarMachine.h"

#include "engine/physics/Physics2D.h"
#include "minigames/care/TeethCleaning/TartarDrop.h"

using namespace engine;

namespace Games::TeethCleaning {

void TartarMachine::Activate() {
    CleaningTool::Activate();
    // A second Activate replaces the running loop, so two never share _hits.
    StopCoroutine(_brokenCO);
    _brokenCO = StartCoroutine(IEBroken());
}

void TartarMachine::Deactivate() {
    CleaningTool::Deactivate();
    StopCoroutine(_brokenCO);
}

Routine TartarMachine::IEBroken() {
    for (;;) {
        Transform* point = _checkPoint.get();
        Vector3 p = point ? point->position() : transform()->position();
        Physics2D::OverlapCircleAll({p.x, p.y}, _brokenSize, _tartarLayer, _hits);
        for (Collider2D* hit : _hits)
            if (auto* drop = hit->GetComponent<TartarDrop>(); drop && !drop->IsDropped()) drop->Drop();
        co_await WaitForNextFrame{};
    }
}

}  // namespace Games::TeethCleaning
