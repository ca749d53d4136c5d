/*
 * Turns the movement of the fingers holding this object into a new position each frame and reports
 * that movement through _onDrag. Update gathers the fingers and picks one path, where the pivot
 * setting wins over the snap setting. The pinned path works from the pointer's position; the other
 * two add the scaled movement to the object's own screen point and convert back.
 */
#include "kit/DragTranslate.h"

#include <cmath>

#include "engine/input/FingerSelectable.h"
#include "engine/ui/Canvas.h"

namespace Games::Common {

using engine::Vector2;
using engine::Vector3;

namespace {
// Compares squared lengths, so the limit is a move of 0.00001 pixels.
bool IsMoving(Vector2 screenDelta) {
    return screenDelta.sqrMagnitude() >= 1e-10f;
}
}  // namespace

void DragTranslate::Awake() {
    Component::Awake();
    filter.requiredSelectable = GetComponent<engine::FingerSelectable>();
}

engine::Camera* DragTranslate::FindCamera() const {
    engine::Camera* cam = _camera.get();
    if (cam && cam->isActiveAndEnabled()) return cam;
    return engine::Camera::main();
}

void DragTranslate::LogNoCamera() const {
    engine::Debug::LogError(
        "Failed to find camera. Either tag your camera as MainCamera, or set one in this component.", this);
}

void DragTranslate::Update() {
    filter.GetFingers(_fingers);
    Vector2 delta = engine::TouchController::GetScreenDelta(_fingers);
    if (_usePivot)
        TranslatePinned(delta);
    else if (_useSnap)
        TranslateAlongAxis(delta);
    else
        TranslateFree(delta);
}

void DragTranslate::TranslatePinned(Vector2 screenDelta) {
    if (_fingers.empty()) return;
    engine::Camera* cam = FindCamera();
    if (!cam) {
        engine::Debug::LogError("Camera is null!", this);
        return;
    }
    Vector2 pointer = engine::TouchController::GetScreenPosition(_fingers);
    Vector3 world = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    engine::Transform* t = transform();
    Vector3 position = t->position();
    Vector3 target{world.x + _offset.x, world.y + _offset.y, position.z};
    float follow = 1.0f;
    // The exponential makes the pull independent of frame rate. With damping 10, a 0.1 s frame
    // covers 1 - e^-1, about 63% of the remaining way.
    if (damping >= 0) follow = engine::Mathf::Clamp01(1.0f - std::exp(-damping * engine::Time::deltaTime()));
    t->SetPosition(position + (target - position) * follow);
    // Tested after the move, so a damped object keeps closing in on a still finger without
    // reporting a drag.
    if (IsMoving(screenDelta)) _onDrag.Invoke(screenDelta);
}

void DragTranslate::TranslateAlongAxis(Vector2 screenDelta) {
    if (!IsMoving(screenDelta)) return;
    if (engine::Camera* cam = FindCamera()) {
        engine::Transform* t = transform();
        Vector3 screen = cam->WorldToScreenPoint(t->position());
        Vector3 axis = _axis.y > 0 ? t->up() : t->right();
        // Projection drops the part across the axis: a delta of (10, 5) on an upright up axis
        // leaves (0, 5). The screen point keeps its depth, which the conversion back needs.
        screen = screen + Vector3::Project({screenDelta.x, screenDelta.y, 0}, axis) * sensitivity;
        t->SetPosition(cam->ScreenToWorldPoint(screen));
    } else {
        LogNoCamera();
    }
    // Raised with the unscaled movement, even if the object could not move.
    _onDrag.Invoke(screenDelta);
}

void DragTranslate::TranslateFree(Vector2 screenDelta) {
    if (!IsMoving(screenDelta)) return;
    engine::Transform* t = transform();
    Vector2 move = screenDelta * sensitivity;
    auto* canvas = t->isRectTransform() ? GetComponentInParent<engine::Canvas>() : nullptr;
    if (canvas) {
        // A UI element moves within its canvas plane.
        Vector2 screen = canvas->WorldToScreen(t->position()) + move;
        t->SetPosition(canvas->ScreenToWorld(screen));
    } else if (engine::Camera* cam = FindCamera()) {
        Vector3 screen = cam->WorldToScreenPoint(t->position());
        t->SetPosition(cam->ScreenToWorldPoint({screen.x + move.x, screen.y + move.y, screen.z}));
    } else {
        LogNoCamera();
    }
    _onDrag.Invoke(screenDelta);
}

}  // namespace Games::Common
