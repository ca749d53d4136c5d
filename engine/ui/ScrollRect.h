#pragma once
// A scroll view: content dragged inside a viewport, with elastic edges and inertia on real time.
// Normalised positions run from 0 (bottom / left) to 1 (top / right); set from code they are clamped, and
// content that fits in the view reads 1. Subclasses that override the drag hooks call the base first.
#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A scroll view.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };  // how the content may leave the view

    // Set in the scene
    Ref<RectTransform> content;                         // what scrolls
    Ref<RectTransform> viewport;                        // null: this object's own rect
    bool horizontal = true;                             // scrolls sideways
    bool vertical = true;                               // scrolls up and down
    MovementType movementType = MovementType::Elastic;  // what happens at the edges
    float elasticity = 0.1f;                            // seconds to spring back from past an edge
    bool inertia = true;                                // keeps moving after a fling
    float decelerationRate = 0.135f;                    // the share of speed kept each second
    float scrollSensitivity = 120;                      // canvas units per wheel notch
    SceneEvent<Vector2> onValueChanged;                 // raised with the normalised position when it moves

    Vector2 velocity;                              // the content's speed, canvas units a second
    bool isDragging() const { return _dragging; }  // a pointer drags it now

    float verticalNormalizedPosition();                                     // 0 at the bottom, 1 at the top
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }    // scrolls there
    float horizontalNormalizedPosition();                                   // 0 at the left, 1 at the right
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }  // scrolls there
    // The normalised position on both axes.
    Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void StopMovement() { velocity = {}; }  // stops the inertia

    // A mouse wheel turned over the view: `wheel` in notches, y up to see what lies above. Ignored mid-drag.
    void OnScroll(Vector2 wheel);
    // Hands a wheel turn to the scroll view under the screen point, if any; true when one took it.
    static bool ScrollAt(Vector2 screen, Vector2 wheel);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    RectTransform* viewRect() const;  // the viewport, or this object's rect
    // Content bounds and view bounds in the view's local space.
    void Bounds2D(Rect& view, Rect& contentBounds) const;
    // How far the content must move to sit inside the view, with `delta` applied first.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);  // moves the content, raising onValueChanged
    // Scrolls one axis (0 x, 1 y) to a clamped normalised position.
    void SetNormalized(int axis, float value);

private:
    bool _dragging = false;
    Vector2 _pointerStart, _contentStart, _prevPosition;
    bool _hasPrev = false;
};

}  // namespace engine
