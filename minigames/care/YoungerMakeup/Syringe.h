#pragma once
// The filler syringe: held in its step, it looks for a wrinkle under its needle; on the first one found it
// stays put and injects it, then lets go by itself. Two wrinkles complete its step.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "kit/DraggableTool.h"

namespace Games::YoungerMakeup {

class Wrinkle;

class Syringe : public Common::DraggableTool {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _tail;  // the plunger
    int _wrinkleMask = 0;
    float _duration = 2.0f;  // seconds of one injection
    std::shared_ptr<engine::AudioClip> _injectSfx;

    int FilledCount() const { return _count; }
    bool IsInjecting() const { return _isInjected; }

    void Start() override;
    using DraggableTool::OnDeselected;
    using DraggableTool::OnSelected;
    void OnSelected() override;
    void OnDeselected() override;
    void OnBack(bool enableSelect) override;
    bool CheckComplete() override;
    void OnInject(Wrinkle* wrinkle);

private:
    engine::Routine IEInject();
    void OnInjected();

    engine::Coroutine _injectCO;
    engine::Tween _injectTween;
    engine::Vector3 _tailPos;
    bool _isInjected = false;
    int _count = 0;
};

}  // namespace Games::YoungerMakeup
