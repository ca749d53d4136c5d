#pragma once
// The sauce bottle: picked up it stands up and pours sauce where it is carried (once the first foods are
// served); let go it goes back to its place, and the salad is dressed once the sauce covers 90 percent.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/Painter.h"
#include "engine/tween/Tween.h"

namespace Games::AfternoonTea {

class SauceTool : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Painter> _painter;  // starts switched off
    engine::Ref<engine::ChangeCounter> _changeCounter;
    std::shared_ptr<engine::AudioClip> _selectSfx;
    engine::Ref<engine::AudioSource> _audioSource;  // the pouring sound; starts muted

    engine::Event<> onCompleted;
    bool IsCompleted() const { return _isCompleted; }

    void Start() override;
    // Wired to the bottle's selection.
    void OnSelected();
    void OnDeselected();
    // The first foods are served: the bottle pours from now on.
    void EnablePaint();

private:
    engine::Vector3 _startPos, _startRot;
    engine::Sequence _tweenSeq;
    bool _isCompleted = false;
};

}  // namespace Games::AfternoonTea
