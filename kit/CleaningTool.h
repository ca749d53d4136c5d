#pragma once
// A tool that paints or erases a layer while held in its step (sponge, razor, shower head) and is judged
// by the painted coverage its counters measure against a pass mark.
#include <vector>

#include "engine/paint/ChangeCounter.h"
#include "kit/DraggableTool.h"

namespace Games::Common {

class CleaningTool : public DraggableTool {
public:
    // Set in the scene
    bool _isEreased = false;                                 // complete when coverage falls to the mark
    float _required = 90.0f;                                 // percent
    std::vector<engine::Ref<engine::GameObject>> _painters;  // one per active step, in their order
    std::vector<engine::Ref<engine::ChangeCounter>> _changeCounters;
    bool _checkActiveZone = false;  // effects only while the active point is over the zone
    engine::Ref<engine::Transform> _activePoint;
    int _activeLayer = 0;
    float _checkSize = 1.0f;

    // Raised with Progress() on every change report of a counter.
    engine::Event<float> onProgressChanged;

    // The coverage in whole percent for the step taken at pick-up.
    float Progress() const;

    void Start() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;
    void OnDrag(engine::Vector2 delta) override;
    bool CheckComplete() override;
    virtual void CheckActiveZone();

private:
    void HandleCounterUpdated();
    float Ratio(size_t counter) const;

    engine::Ref<engine::GameObject> _painter;
    bool _isPainted = false;
};

}  // namespace Games::Common
