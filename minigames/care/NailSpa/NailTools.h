#pragma once
// The nail spa's own tools: the clipper (cuts each nail it is dragged onto, the finger's release waiting
// for a cut under way), the file (released on a nail, files it in four strokes) and the dryer (released
// over the hand, dries the nails under a four-second countdown).
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "kit/DraggableTool.h"

namespace Games::NailSpa {

class NailClipper : public Common::DraggableTool {
public:
    // Set in the scene
    int _nailLayer = 0;                       // mask
    engine::Ref<engine::Transform> _rotator;  // the moving jaw, (15, 0, 0) open
    std::shared_ptr<engine::AudioClip> _cutSfx;

    int Count() const { return _count; }
    bool IsCutting() const { return _isCutting; }

    using Common::DraggableTool::OnDeselected;
    void OnDeselected() override;
    void OnDrag(engine::Vector2 delta) override;
    bool CheckComplete() override;

private:
    int _count = 0;
    bool _isCutting = false;
};

class NailFile : public Common::DraggableTool {
public:
    // Set in the scene
    int _nailLayer = 0;
    engine::Ref<engine::Transform> _rotator;  // tilted while filing
    engine::Ref<engine::Transform> _mover;    // moved back and forth

    int Count() const { return _count; }

    void OnDeselected(engine::TouchController* select) override;
    using Common::DraggableTool::OnDeselected;
    void Start() override;
    bool CheckComplete() override;

private:
    int _count = 0;
    engine::Ref<engine::AudioSource> _audioSource;
};

class Dryer : public Common::DraggableTool {
public:
    // Set in the scene
    engine::Vector3 _dryPos;  // local, where it dries
    engine::Ref<engine::SpriteRenderer> _light;
    std::vector<engine::Ref<engine::SpriteRenderer>> _numbers;  // [0] the whole countdown, [1]..[4] digits

    bool IsDried() const { return _isDried; }

    void OnDeselected(engine::TouchController* select) override;
    using Common::DraggableTool::OnDeselected;
    void Start() override;
    bool CheckComplete() override;

private:
    engine::Routine IEDry(engine::TouchController* select);
    void ShowNumber(size_t index, bool on);

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Coroutine _dryCo;
    bool _isDried = false;
};

}  // namespace Games::NailSpa
