#pragma once
// Sizes an orthographic camera so a designer-chosen number of world units fills the screen's height
// (portrait) or width (landscape), and publishes nine reference points of the visible area.
#include "core/ExecutionOrder.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"

class ViewportHandler : public engine::Component {
public:
    enum class Constraint { Landscape = 0, Portrait = 1 };

    // Set in the scene
    engine::Color wireColor = engine::Color::white();
    float UnitsSize = 1.0f;
    Constraint constraint = Constraint::Portrait;

    static inline ViewportHandler* Instance = nullptr;  // the handler that woke last
    engine::Camera* camera = nullptr;

    float Width() const { return _width; }
    float Height() const { return _height; }
    engine::Vector3 BottomLeft() const { return _bl; }
    engine::Vector3 BottomCenter() const { return _bc; }
    engine::Vector3 BottomRight() const { return _br; }
    engine::Vector3 MiddleLeft() const { return _ml; }
    engine::Vector3 MiddleCenter() const { return _mc; }
    engine::Vector3 MiddleRight() const { return _mr; }
    engine::Vector3 TopLeft() const { return _tl; }
    engine::Vector3 TopCenter() const { return _tc; }
    engine::Vector3 TopRight() const { return _tr; }

    void Awake() override;
    void OnDestroy() override;
    int ExecutionOrder() const override { return ExecutionOrder::ViewportHandler; }

private:
    void ComputeResolution();
    float _width = 0, _height = 0;
    engine::Vector3 _bl, _bc, _br, _ml, _mc, _mr, _tl, _tc, _tr;
};

// Places its object once at one of the handler's nine points plus an offset.
class CameraAnchor : public engine::Component {
public:
    enum class AnchorType {
        BottomLeft = 0,
        BottomCenter,
        BottomRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        TopLeft,
        TopCenter,
        TopRight
    };

    // Set in the scene
    AnchorType anchorType = AnchorType::BottomLeft;
    engine::Vector3 anchorOffset;

    engine::Coroutine updateAnchorRoutine;

    void Start() override;
    void UpdateAnchor();
    void SetAnchor(const engine::Vector3& anchor);

private:
    engine::Routine UpdateAnchorAsync();
};

// Keeps the horizontal field of view (perspective) or half-width (orthographic) constant whatever the
// screen's aspect ratio.
class HorizontalCamera : public engine::Component {
public:
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float v);
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float v);

    void OnEnable() override;
    void Update() override;
    void RefreshCamera();
    void AdjustCamera(float aspect);

    // Set in the scene
    float m_fieldOfView = 60.0f;
    float m_orthographicSize = 5.0f;

private:
    engine::Camera* m_camera = nullptr;
    float lastAspect = 0;
};
