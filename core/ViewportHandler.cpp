/*
 * Fits cameras to the screen and places objects against the fitted view. ViewportHandler works out
 * the view once, in Awake, and publishes itself through the static Instance; CameraAnchor reads
 * its nine points from there, waiting in a coroutine if no handler has woken yet. HorizontalCamera
 * is independent of both and compares the aspect ratio every frame, so it follows later screen
 * changes.
 */
#include "core/ViewportHandler.h"

#include <cmath>

using namespace engine;

void ViewportHandler::Awake() {
    Component::Awake();
    camera = GetComponent<Camera>();
    Instance = this;
    ComputeResolution();
}

void ViewportHandler::OnDestroy() {
    // An older handler being destroyed must not clear a newer one that has taken over Instance.
    if (Instance == this) Instance = nullptr;
    Component::OnDestroy();
}

void ViewportHandler::ComputeResolution() {
    if (!camera) return;
    float a = camera->aspect();
    // orthographicSize is half the visible height. With UnitsSize 10 on a 9:16 screen (aspect
    // 0.5625), portrait gives 5, while landscape gives 10 / 0.5625 / 2 = 8.89, which makes the
    // width 10.
    camera->orthographicSize =
        constraint == Constraint::Portrait ? UnitsSize * 0.5f : UnitsSize * (1.0f / a) * 0.5f;
    _height = 2.0f * camera->orthographicSize;
    _width = _height * a;
    // The points use the camera's position at this moment; moving the camera later does not move
    // them.
    Vector3 c = camera->transform()->position();
    float left = c.x - _width / 2, right = c.x + _width / 2;
    float bottom = c.y - _height / 2, top = c.y + _height / 2;
    _bl = {left, bottom, 0};
    _bc = {c.x, bottom, 0};
    _br = {right, bottom, 0};
    _ml = {left, c.y, 0};
    _mc = {c.x, c.y, 0};
    _mr = {right, c.y, 0};
    _tl = {left, top, 0};
    _tc = {c.x, top, 0};
    _tr = {right, top, 0};
}

void CameraAnchor::Start() {
    Component::Start();
    updateAnchorRoutine = StartCoroutine(UpdateAnchorAsync());
}

Routine CameraAnchor::UpdateAnchorAsync() {
    int frames = 0;
    // The check comes before the first wait, so when a handler is already awake the object is
    // placed without delay and nothing is logged.
    while (!ViewportHandler::Instance) {
        ++frames;
        co_await WaitForEndOfFrame{};
    }
    if (frames > 0)
        Debug::Log(
            Format("CameraAnchor found ViewportHandler instance after waiting {0} frame(s). You might want "
                   "to check that ViewportHandler has an earlie execution order.",
                   frames));
    UpdateAnchor();
    updateAnchorRoutine.Reset();
}

void CameraAnchor::UpdateAnchor() {
    ViewportHandler* h = ViewportHandler::Instance;
    if (!h) return;
    switch (anchorType) {
        case AnchorType::BottomLeft:
            SetAnchor(h->BottomLeft());
            break;
        case AnchorType::BottomCenter:
            SetAnchor(h->BottomCenter());
            break;
        case AnchorType::BottomRight:
            SetAnchor(h->BottomRight());
            break;
        case AnchorType::MiddleLeft:
            SetAnchor(h->MiddleLeft());
            break;
        case AnchorType::MiddleCenter:
            SetAnchor(h->MiddleCenter());
            break;
        case AnchorType::MiddleRight:
            SetAnchor(h->MiddleRight());
            break;
        case AnchorType::TopLeft:
            SetAnchor(h->TopLeft());
            break;
        case AnchorType::TopCenter:
            SetAnchor(h->TopCenter());
            break;
        case AnchorType::TopRight:
            SetAnchor(h->TopRight());
            break;
    }
}

void CameraAnchor::SetAnchor(const Vector3& anchor) {
    // The nine points all have z 0, so the object's final z is the offset's z.
    Vector3 target = anchor + anchorOffset;
    Vector3 p = transform()->position();
    if (p.x != target.x || p.y != target.y || p.z != target.z) transform()->SetPosition(target);
}

void HorizontalCamera::SetFieldOfView(float v) {
    if (m_fieldOfView == v) return;
    m_fieldOfView = v;
    RefreshCamera();
}

void HorizontalCamera::SetOrthographicSize(float v) {
    if (m_orthographicSize == v) return;
    m_orthographicSize = v;
    RefreshCamera();
}

void HorizontalCamera::OnEnable() {
    Component::OnEnable();
    RefreshCamera();
}

void HorizontalCamera::Update() {
    // AdjustCamera stores lastAspect, so the camera is rewritten only when the aspect differs from
    // the last one used.
    if (m_camera && m_camera->aspect() != lastAspect) AdjustCamera(m_camera->aspect());
}

void HorizontalCamera::RefreshCamera() {
    if (!m_camera) m_camera = GetComponent<Camera>();
    if (m_camera) AdjustCamera(m_camera->aspect());
}

void HorizontalCamera::AdjustCamera(float aspect) {
    lastAspect = aspect;
    if (!m_camera) return;
    // Turns the horizontal angle into the vertical one the camera takes. For 60 degrees at 2:1,
    // tan(30°) = 0.577 is halved to 0.289, whose arctangent is 16.1 degrees, giving 32.2 in full.
    m_camera->fieldOfView =
        2.0f * std::atan(std::tan(m_fieldOfView * Mathf::PI / 180.0f / 2.0f) / aspect) * 180.0f / Mathf::PI;
    // m_orthographicSize is a half-width, so 5 at aspect 2 gives a half-height of 2.5.
    m_camera->orthographicSize = m_orthographicSize / aspect;
}
