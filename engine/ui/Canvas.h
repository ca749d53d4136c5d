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

// Overlay (screen pixels, above everything) or on a plane in front of a camera.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of a UI tree: places it, scales it and draws it.
class Canvas : public Component {
public:
    // Set in the scene
    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    Ref<Camera> worldCamera;       // null: the main camera
    float planeDistance = 100.0f;  // camera canvases: how far in front of the camera
    int sortingOrder = 0;          // higher draws on top
    bool overrideSorting = false;  // nested canvases: sort on their own
    // Scales the canvas so this many units fill the screen (width and height mixed by `matchWidthOrHeight`).
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;  // 0: match width, 1: match height

    RectTransform* rectTransform() const;  // its rect
    bool isRootCanvas() const;             // no canvas above it
    Canvas* rootCanvas();                  // the topmost canvas above it (itself for a root)
    float scaleFactor() const;             // canvas units to screen pixels
    // The camera it is drawn through (null for overlays, or when there is none: then it acts as one).
    const Camera* camera() const;
    // Screen pixels (origin bottom left) of a world point, and the world point on the canvas plane under
    // a screen point.
    Vector2 WorldToScreen(const Vector3& world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;

    // Places a root canvas for the current screen and camera. The engine calls it each frame.
    void Refresh();

    void Awake() override;      // gives the object a rect transform
    void OnEnable() override;   // joins the drawn canvases
    void OnDisable() override;  // leaves them

    static const std::vector<Canvas*>& Enabled();  // enabled canvases, in the order they were enabled
};

// Fades and locks the subtree it is on.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;               // multiplied into everything below
    bool interactable = true;         // false: controls below take no input
    bool blocksRaycasts = true;       // false: pointers pass through below
    bool ignoreParentGroups = false;  // the groups above do not count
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
// Whether no canvas group above `t` (itself included) lets pointers pass through.
bool GroupsAllowRaycasts(const Transform* t);
// The product of the canvas-group alphas above `t` (itself included).
float GroupAlpha(const Transform* t);

}  // namespace engine
