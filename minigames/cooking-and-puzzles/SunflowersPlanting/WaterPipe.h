#pragma once
// The hose: while held it sprays, and every sunflower inside the spray drinks for that frame.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sorting.h"
#include "engine/tween/Tween.h"

namespace Games::SunflowersPlanting {

class WaterPipe : public engine::SelectableBehaviour {
public:
    // Set in the scene
    engine::Ref<engine::GameObject> _effect;
    std::shared_ptr<engine::AudioClip> _selectSfx;
    engine::Ref<engine::Transform> _checkPoint;
    int _sunflowerLayer = 0;
    float _spraySize = 1.0f;

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    engine::Routine IESpray();

    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Coroutine _sprayCO;
    engine::Vector3 _startPos;
    engine::Sequence _sequence;
    std::vector<engine::Collider2D*> _hits;
};

}  // namespace Games::SunflowersPlanting
