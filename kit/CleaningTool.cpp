/*
 * Judges a painting tool by the coverage its counters measure. Activation clears the painted flag
 * and turns on the step's painter; counter reports then set the flag and publish the progress,
 * which CheckComplete compares with the mark. With the zone check on, dragging switches the base
 * tool's effects.
 */
#include "kit/CleaningTool.h"

#include <cmath>

#include "engine/physics/Physics2D.h"

using namespace engine;

namespace Games::Common {

void CleaningTool::Start() {
    DraggableTool::Start();
    for (const auto& c : _changeCounters)
        if (ChangeCounter* counter = c.get())
            counter->OnUpdated.Add(this, &CleaningTool::HandleCounterUpdated);
}

// Mirrors Start with the same object and method pairs, so the counters stop calling a tool that is
// gone.
void CleaningTool::OnDestroy() {
    for (const auto& c : _changeCounters)
        if (ChangeCounter* counter = c.get())
            counter->OnUpdated.Remove(this, &CleaningTool::HandleCounterUpdated);
    DraggableTool::OnDestroy();
}

void CleaningTool::HandleCounterUpdated() {
    // Set before the event, so a listener that calls CheckComplete already sees the paint.
    _isPainted = true;
    if (!onProgressChanged.empty()) onProgressChanged.Invoke(Progress());
}

void CleaningTool::Activate() {
    _isPainted = false;
    // With the zone check on, the base activation is left to CheckActiveZone during a drag.
    if (!_checkActiveZone) Tool::Activate();
    int index = ActiveStepIndex(_currentStep);
    if (index >= 0 && static_cast<size_t>(index) < _painters.size()) {
        _painter = _painters[index];
        if (GameObject* painter = _painter.get()) painter->SetActive(true);
    }
}

void CleaningTool::Deactivate() {
    Tool::Deactivate();
    // Goes through the whole list, so a painter left on from another step is switched off too.
    for (const auto& p : _painters)
        if (GameObject* painter = p.get(); painter && painter->activeSelf()) painter->SetActive(false);
}

void CleaningTool::OnDrag(Vector2 delta) {
    DraggableTool::OnDrag(delta);
    if (_checkActiveZone && IsActiveStep(_currentStep)) CheckActiveZone();
}

void CleaningTool::CheckActiveZone() {
    Transform* point = _activePoint.get();
    if (!point) return;
    Vector3 p = point->position();
    // Compared with IsActivated, so the base calls run only when the point crosses the zone's
    // edge. They name Tool directly because this class's own Activate would clear the painted flag
    // in mid-stroke, and its Deactivate would turn the painters off.
    bool over = Physics2D::OverlapCircle({p.x, p.y}, _checkSize, _activeLayer) != nullptr;
    // Only the effects follow the zone; the painter stays as the pick-up set it.
    if (over && !IsActivated())
        Tool::Activate();
    else if (!over && IsActivated())
        Tool::Deactivate();
}

float CleaningTool::Ratio(size_t counter) const {
    const ChangeCounter* c = counter < _changeCounters.size() ? _changeCounters[counter].get() : nullptr;
    return c ? c->Ratio() : 0.0f;
}

float CleaningTool::Progress() const {
    const size_t n = _changeCounters.size();
    const size_t k = _activeSteps.size();
    // A step outside the tool's steps has no counter of its own: report a coverage that never passes.
    const float never = _isEreased ? 100.0f : 0.0f;
    float p;
    if (n == 0) {
        p = never;
    } else if (n == 1 || k == 0) {
        p = 100.0f * Ratio(0);
    } else if (k == 1) {
        float sum = 0;
        for (size_t j = 0; j < n; ++j) sum += 100.0f * Ratio(j);
        p = sum / static_cast<float>(n);
    } else {
        int i = ActiveStepIndex(_currentStep);
        if (i < 0) {
            p = never;
        } else if (k < n && n % k == 0) {
            // Each step owns a block of consecutive counters.
            const size_t b = n / k;
            // With 6 counters and 2 steps, b is 3 and the second step (i = 1) averages counters 3
            // to 5.
            float sum = 0;
            for (size_t j = i * b; j < i * b + b; ++j) sum += Ratio(j);
            p = 100.0f * (sum / static_cast<float>(b));
        } else if (static_cast<size_t>(i) < n) {
            // Counts that don't divide evenly pair by index: with 3 counters and 2 steps, the
            // third counter is not read.
            p = 100.0f * Ratio(static_cast<size_t>(i));
        } else {
            p = never;
        }
    }
    // Nearest whole number, halves to even (89.5 gives 90, 90.5 gives 90).
    return std::nearbyint(p);
}

bool CleaningTool::CheckComplete() {
    // Coverage that already meets the mark does not complete the tool until a counter reports
    // after activation.
    if (!_isPainted) return false;
    if (_checkStepFailed && !IsActiveStep(_currentStep)) return false;
    // The progress is already rounded, so 89.5 reaches a mark of 90 while 89.4 becomes 89 and
    // falls short.
    float p = Progress();
    return _isEreased ? p <= _required : p >= _required;
}

}  // namespace Games::Common
