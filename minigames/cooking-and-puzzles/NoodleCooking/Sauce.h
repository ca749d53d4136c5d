#pragma once
// The sauce packet. Dropped on the noodle cup it hangs above it, the scissors cut it open and the sauce
// flows in; anywhere else it slides back. The cup's drop zone alone decides: the packet asks nothing.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sorting.h"
#include "engine/tween/Tween.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Scissor.h"

namespace Games::NoodleCooking {

class Sauce : public engine::SelectableBehaviour {
public:
    // Set in the scene
    int _layerMask = 0;                // the noodle cup's drop zone
    engine::Vector3 _offset{0, 3, 0};  // where it hangs above the drop zone while it is cut
    engine::Ref<Scissor> _scissor;
    engine::Ref<engine::Transform> _cuttingPoint;
    engine::Ref<engine::Transform> _mask;  // its vertical scale reveals the flowing sauce
    std::shared_ptr<engine::AudioClip> _selectSfx;

    engine::Event<> onCompleted;  // the sauce has flowed

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    void OnCut();
    void SetLayer(const char* layer);

    // Every sprite of the packet: 0 the whole packet, 1 the cut one, 2 the flow.
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Vector3 _startPos;
    engine::Sequence _sequence, _flushSequence;
};

}  // namespace Games::NoodleCooking
