/*
 * Counts how long the roller touches the face and lets its step complete only after enough
 * contact. Activate starts a ticking coroutine if the step is current, and Deactivate stops it.
 * The accumulated time is kept between grabs, and CheckComplete reads it.
 */
#include "minigames/care/YoungerMakeup/Massage.h"

#include <string>

#include "engine/physics/Physics2D.h"

using namespace engine;

namespace Games::YoungerMakeup {

void Massage::Start() {
    DraggableTool::Start();
    // A tick or a duration of nothing would never wait or never end.
    if (!(_interval > 0)) {
        Debug::LogError("YoungerMakeup: massage _interval " + std::to_string(_interval) +
                            " is out of range, using 0.1",
                        this);
        _interval = 0.1f;
    }
    // Written as a negated comparison so that NaN is caught as well as zero and negative values.
    if (!(_duration > 0)) {
        Debug::LogError("YoungerMakeup: massage _duration " + std::to_string(_duration) +
                            " is out of range, using 3",
                        this);
        _duration = 3.0f;
    }
}

void Massage::Activate() {
    Tool::Activate();
    if (IsActiveStep(_currentStep)) {
        // A second coroutine would count the same contact twice.
        StopCoroutine(_massageCO);
        _massageCO = StartCoroutine(IEMassage());
    }
}

void Massage::Deactivate() {
    Tool::Deactivate();
    StopCoroutine(_massageCO);
}

Routine Massage::IEMassage() {
    while (_currentTime < _duration) {
        Transform* point = _checkPoint.get();
        Vector3 p = point ? point->position() : transform()->position();
        // Contact counts at once, before the wait. With 0.1 and 3, about 30 touching ticks are
        // needed; ticks off the face add nothing.
        if (Physics2D::OverlapPoint({p.x, p.y}, _layerCheck)) {
            _currentTime += _interval;
            onProgressChanged.Invoke(_currentTime / _duration);
        }
        co_await WaitForSeconds(_interval);
    }
}

bool Massage::CheckComplete() {
    if (_currentTime < _duration) return false;
    return DraggableTool::CheckComplete();
}

}  // namespace Games::YoungerMakeup
