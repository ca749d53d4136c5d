#pragma once
// The massage roller: held on the face in its step, it counts contact time in ticks and reports the
// progress; the time adds up over grabs until it reaches the duration.
#include "kit/DraggableTool.h"

namespace Games::YoungerMakeup {

class Massage : public Common::DraggableTool {
public:
    // Set in the scene
    float _interval = 0.1f;  // seconds per tick
    float _duration = 3.0f;  // seconds of contact needed

    // Contact time so far over the duration, after each tick of contact.
    engine::Event<float> onProgressChanged;

    float CurrentTime() const { return _currentTime; }

    void Start() override;
    void Activate() override;
    void Deactivate() override;
    bool CheckComplete() override;

private:
    engine::Routine IEMassage();

    engine::Coroutine _massageCO;
    float _currentTime = 0;
};

}  // namespace Games::YoungerMakeup
