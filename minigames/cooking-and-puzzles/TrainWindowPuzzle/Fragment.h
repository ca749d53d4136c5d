#pragma once
// A piece of the broken window pane. The break pushes it off under physics; picked up it stops being
// simulated, and let go it stays put in its slot of the frame or falls again as a loose body.
#include "engine/physics/Rigidbody2D.h"
#include "kit/Item.h"

namespace Games::TrainWindowPuzzle {

class Fragment : public Games::Common::Item {
public:
    // Set in the scene
    float _force = 100;  // strength of the push when the pane breaks

    void Start() override;
    using Games::Common::Item::OnDeselected;
    using Games::Common::Item::OnSelected;
    void OnSelected() override;
    void OnDeselected() override;

    void OnBroken();

private:
    engine::Ref<engine::Rigidbody2D> _rigidbody;
};

}  // namespace Games::TrainWindowPuzzle
