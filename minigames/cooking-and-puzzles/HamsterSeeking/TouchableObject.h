#pragma once
// Scenery that shakes when tapped (and now and then by itself while its scene is shown).
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/tween/Tween.h"

namespace Games::HamsterSeeking {

class TouchableObject : public engine::SelectableBehaviour {
public:
    void OnSelected(engine::TouchController* select) override;
    // Starts the shake again from the top.
    void Play();

private:
    engine::Tween _shakeTween;  // made once, kept alive and restarted
};

}  // namespace Games::HamsterSeeking
