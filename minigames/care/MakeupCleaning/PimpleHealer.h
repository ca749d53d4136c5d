#pragma once
// The cream's work on one pimple: once the cream is on, it soaks in for a while and then the pimple heals
// (completed, then healed, so that listeners waiting for a healed and completed pimple hear it).
#include "engine/core/Core.h"
#include "minigames/care/MakeupCleaning/Pimple.h"

namespace Games::MakeupCleaning {

class PimpleHealer : public engine::Component {
public:
    // Set in the scene
    float _healTime = 0.8f;  // seconds the cream look plays

    void Start() override;
    void OnDestroy() override;

private:
    void HandleStateChanged(PimpleState state);
    engine::Routine IEHeal();

    engine::Ref<Pimple> _pimple;
    engine::Coroutine _healCO;
};

}  // namespace Games::MakeupCleaning
