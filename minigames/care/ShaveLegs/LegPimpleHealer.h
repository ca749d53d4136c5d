#pragma once
// The pimple cream's work on one pimple of the legs: the cream takes the pimple one state on, shows its
// dab, soaks in for a while, and the pimple heals. It only heals (no further state), once, so the level
// hears one change per healed pimple.
#include "engine/core/Core.h"
#include "minigames/care/MakeupCleaning/Pimple.h"

namespace Games::ShaveLegs {

class LegPimpleHealer : public engine::Component {
public:
    // Set in the scene
    MakeupCleaning::PimpleState _creamedState = MakeupCleaning::PimpleState::Peeled;  // what the cream makes
    engine::Ref<engine::GameObject> _dab;  // the cream on the pimple while it soaks in
    float _healTime = 0.8f;

    void Start() override;
    void OnDestroy() override;

private:
    void HandleStateChanged(MakeupCleaning::PimpleState state);
    engine::Routine IEHeal();

    engine::Ref<MakeupCleaning::Pimple> _pimple;
    engine::Coroutine _healCO;
};

}  // namespace Games::ShaveLegs
