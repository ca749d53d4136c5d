/*
 * Collects pieces of tartar while the tool is held in one of its steps. Activate starts a
 * coroutine that looks around the nozzle each frame, records every new piece and pulls the
 * recorded ones towards the tip; Deactivate stops it. The list is cleared only in Start, and
 * CheckComplete compares its size with the required amount.
 */
#include "minigames/care/TeethCleaning/TartarDropMachine.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "minigames/care/TeethCleaning/TartarDrop.h"

using namespace engine;

namespace Games::TeethCleaning {

namespace {
constexpr float kDriftSpeed = 10.0f;  // units per second towards the tip
constexpr float kNear = 0.1f;
}  // namespace

void TartarDropMachine::Start() {
    DraggableTool::Start();
    _tartars.clear();
}

void TartarDropMachine::Activate() {
    Tool::Activate();
    if (IsActiveStep(_currentStep)) {
        // Stops an earlier run first, so two loops never pull the pieces at double speed.
        StopCoroutine(_suckTartarCO);
        _suckTartarCO = StartCoroutine(IESuckTartar());
    }
}

void TartarDropMachine::Deactivate() {
    Tool::Deactivate();
    StopCoroutine(_suckTartarCO);
}

Routine TartarDropMachine::IESuckTartar() {
    for (;;) {
        Transform* suck = _suckPoint.get();
        Vector3 s = suck ? suck->position() : transform()->position();
        Physics2D::OverlapCircleAll({s.x, s.y}, _suckSize, _tartarLayer, _hits);
        for (Collider2D* hit : _hits) {
            auto* drop = hit->GetComponent<TartarDrop>();
            if (!drop) continue;
            // A piece already recorded must not count twice or start its shrinking again.
            if (std::any_of(_tartars.begin(), _tartars.end(), [drop](const Ref<TartarDrop>& t) { return t.get() == drop; }))
                continue;
            _tartars.emplace_back(drop);
            drop->OnHolded();
        }
        Transform* point = _checkPoint.get();
        Vector3 tip = point ? point->position() : transform()->position();
        const float step = kDriftSpeed * Time::deltaTime();
        for (const auto& t : _tartars) {
            TartarDrop* drop = t.get();
            // A piece that no longer exists is skipped but keeps its entry, so the count never
            // falls.
            if (!drop) continue;
            Transform* dt = drop->transform();
            Vector3 p = dt->position();
            // At 60 frames per second a step is about 0.17 units.
            if (Vector3::Distance(p, tip) > kNear) dt->SetPosition(Vector3::MoveTowards(p, tip, step));
        }
        co_await WaitForNextFrame{};
    }
}

bool TartarDropMachine::CheckComplete() {
    // Pieces count from the moment they are caught, not when they have shrunk away.
    if (static_cast<int>(_tartars.size()) < _requiredAmount) return false;
    return DraggableTool::CheckComplete();
}

}  // namespace Games::TeethCleaning
