#pragma once
// The camera: orthographic (size = half the view height in world units) or perspective, with the
// conversions between world and screen space. Screen space is in pixels, origin at the bottom left.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Camera : public Component {
public:
    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 1.0f);
    int depth = 0;
    int cullingMask = ~0;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // z of the result is the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // For an orthographic camera z = camera z + the given depth (depth 0 gives the camera plane).
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // Half extents of the visible area at the camera plane (orthographic) in world units.
    Vector2 halfExtents() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
