#pragma once
// Canvases hold the UI. Screen-space-camera canvases (the default) sit on a plane in front of the camera,
// so a rect's world position is a world point and world tweens can aim at UI; overlay canvases are in
// screen pixels and draw above every camera canvas (the persistent overlays). Canvas groups fade and
// lock subtrees; a rect mask clips its children; a raycaster lets a canvas receive pointers.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    // Set in the scene
    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    Ref<Camera> worldCamera;  // null: the main camera
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases: sort on their own
    // Scales the canvas so this many units fill the screen (width and height mixed by `matchWidthOrHeight`).
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    float scaleFactor() const;
    // The camera it is drawn through (null for overlays, or when there is none: then it acts as one).
    const Camera* camera() const;
    // Screen pixels (origin bottom left) of a world point, and the world point on the canvas plane under
    // a screen point.
    Vector2 WorldToScreen(const Vector3& world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;

    // Places a root canvas for the current screen and camera. The engine calls it each frame.
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<Canvas*>& Enabled();
};

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Lets a canvas receive pointer events; switch it off and the canvas is skipped by hit-testing.
class GraphicRaycaster : public Component {};

// Clips the drawing and hit-testing of its children to its rectangle.
class RectMask2D : public Component {};

// The screen parallelogram of a rect under `canvas`.
ScreenQuad ScreenQuadOf(const RectTransform& rt, const Canvas& canvas);
// u, v of a screen point in the quad; false when it is outside.
bool QuadContains(const ScreenQuad& q, Vector2 p, Vector2* uv = nullptr);
// A screen point in `rt`'s local space (on its canvas' plane); false when it has no canvas.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen, Vector2& local);

// Whether nothing above `t` (itself included) locks interaction through a canvas group.
bool GroupsAllowInteraction(const Transform* t);
bool GroupsAllowRaycasts(const Transform* t);
float GroupAlpha(const Transform* t);

}  // namespace engine
