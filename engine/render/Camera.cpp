/*
 * Holds the screen's size, dpi and safe area and the list of enabled cameras, and converts points
 * between world, viewport and pixel space. The screen conversions only scale the viewport ones by
 * the pixel size, passing z through as depth. Cameras read the size on each call, so a resize
 * changes their aspect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
struct ScreenState {
    int width = 1080, height = 1920;
    float dpi = 440;
    Rect safe;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> c;
    return c;
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}
Rect Screen::safeArea() {
    auto& s = S();
    // An empty safe area stands for the whole screen, so the fallback follows later size changes.
    return s.safe.width > 0 && s.safe.height > 0 ? s.safe : Rect(0, 0, (float)s.width, (float)s.height);
}
void Screen::SetSize(int w, int h) {
    // At least 1 pixel each way, so aspect() never divides by zero.
    S().width = std::max(1, w);
    S().height = std::max(1, h);
}
void Screen::SetDpi(float dpi) {
    S().dpi = dpi;
}
void Screen::SetSafeArea(const Rect& r) {
    S().safe = r;
}
void Screen::Reset() {
    S() = ScreenState{};
}

Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// This is the live list: enabling or disabling a camera while iterating over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::allCameras() {
    return Cameras();
}

void Camera::OnEnable() {
    Cameras().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector2 Camera::halfExtents() const {
    // Perspective has no single extent, so it is measured 10 units ahead: 60 degrees gives about
    // 5.77.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * 10.0f;
    return {halfH * aspect(), halfH};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Transform* t = transform();
    Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    if (orthographic) {
        Vector2 he = halfExtents();
        // With size 5 on 1080×1920, halfExtents is (2.8125, 5), so local x 2.8125 maps to 1, the
        // right edge.
        return {local.x / (2 * he.x) + 0.5f, local.y / (2 * he.y) + 0.5f, local.z};
    }
    // Only the divisor is nudged off zero; the returned z stays 0.
    float z = local.z != 0 ? local.z : 1e-6f;
    float halfH = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * z;
    float halfW = halfH * aspect();
    return {local.x / (2 * halfW) + 0.5f, local.y / (2 * halfH) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
    Transform* t = transform();
    Vector3 local;
    if (orthographic) {
        Vector2 he = halfExtents();
        local = {(vp.x - 0.5f) * 2 * he.x, (vp.y - 0.5f) * 2 * he.y, vp.z};
    } else {
        // At depth 0 both halves are 0, so every viewport point gives the camera's position.
        float halfH = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * vp.z;
        float halfW = halfH * aspect();
        local = {(vp.x - 0.5f) * 2 * halfW, (vp.y - 0.5f) * 2 * halfH, vp.z};
    }
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 vp = WorldToViewportPoint(world);
    return {vp.x * pixelWidth(), vp.y * pixelHeight(), vp.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z});
}

}  // namespace engine
