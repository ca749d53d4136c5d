#pragma once
// Moves a selected object with the finger that holds it: pinned (the pivot follows the pointer, with an
// offset and optional damping), along one of its own axes, or freely by the finger's screen movement.
// Each frame the finger moves it raises OnDrag with that movement, which tools hang their effects on.
#include "engine/core/Core.h"
#include "engine/input/TouchController.h"
#include "engine/render/Camera.h"

namespace Games::Common {

class DragTranslate : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Camera> _camera;  // null or inactive: the main camera
    float sensitivity = 1.0f;
    float damping = -1.0f;  // follow speed when pinned; negative: instant
    bool _usePivot = true;
    engine::Vector2 _offset;  // world offset of the pivot from the pointer when pinned
    bool _useSnap = false;    // move along one axis when not pinned
    engine::Vector2 _axis;    // y > 0: the object's up axis, else its right axis
    engine::SceneEvent<engine::Vector2> _onDrag;

    // Only fingers that selected this object count; by default those that began over the UI do not.
    engine::FingerFilter filter;

    engine::SceneEvent<engine::Vector2>& OnDrag() { return _onDrag; }
    bool UsePivot() const { return _usePivot; }
    engine::Vector2 Offset() const { return _offset; }
    engine::Camera* Camera() const { return _camera.get(); }
    void SetCamera(engine::Camera* camera) { _camera = camera; }
    float Sensitivity() const { return sensitivity; }
    void SetSensitivity(float value) { sensitivity = value; }
    float Damping() const { return damping; }
    void SetDamping(float value) { damping = value; }

    int ExecutionOrder() const override { return engine::kTouchExecutionOrder; }
    void Awake() override;
    void Update() override;

private:
    engine::Camera* FindCamera() const;
    void TranslatePinned(engine::Vector2 screenDelta);
    void TranslateAlongAxis(engine::Vector2 screenDelta);
    void TranslateFree(engine::Vector2 screenDelta);
    void LogNoCamera() const;

    std::vector<const engine::Touch*> _fingers;  // reused each frame
};

}  // namespace Games::Common
