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

    bool orthographic = true;                                  // false: perspective
    float orthographicSize = 5.0f;                             // half the view height, in world units
    float fieldOfView = 60.0f;                                 // vertical, degrees
    float nearClipPlane = 0.3f;                                // nearest drawn distance
    float farClipPlane = 1000.0f;                              // farthest drawn distance
    Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 1.0f);  // what the frame is cleared to
    int depth = 0;                                             // cameras draw in ascending depth
    int cullingMask = ~0;                                      // the layers it draws

    int pixelWidth() const;   // the screen width it draws to
    int pixelHeight() const;  // the screen height it draws to
    float aspect() const;     // width / height

    // z of the result is the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // For an orthographic camera z = camera z + the given depth (depth 0 gives the camera plane).
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;     // world to 0-1 across the view
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;  // 0-1 across the view to world
    // Half extents of the visible area at the camera plane (orthographic) in world units.
    Vector2 halfExtents() const;

    void OnEnable() override;   // joins allCameras
    void OnDisable() override;  // leaves it
};

}  // namespace engine
