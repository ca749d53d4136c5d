#pragma once
// UI pointer events. Widgets implement the handler interfaces; the event system hit-tests the canvases
// each frame for every pointer and calls the handlers on the object hit or its nearest ancestor that has
// one. A click is a release over the same element that got the press; a drag that starts on something
// else than the press takes the press away (no click).
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// What a pointer handler is told about its pointer.
struct PointerEventData {
    int pointerId = 0;              // the finger id (the mouse is 0)
    Vector2 position;               // screen pixels, origin bottom left
    Vector2 pressPosition;          // where it went down
    Vector2 delta;                  // since the previous event of this pointer
    bool dragging = false;          // it moved past the drag threshold
    bool eligibleForClick = false;  // a release now would click
    Ref<GameObject> pointerEnter;   // the object hit now
    Ref<GameObject> pointerPress;   // the object that took the press
    Ref<GameObject> pointerDrag;    // the object being dragged
};

// A pointer went down on it.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
// The pointer that went down on it was released.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// A press and release on it: a click.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// A pointer moved onto it.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
// A pointer left it.
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
// A drag began on it.
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
// The pointer dragging it moved.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
// The drag on it ended.
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// One pointer's state this frame: present and down while held, and once more with down = false on the
// frame it is released.
struct PointerSample {
    int id = 0;         // the pointer id
    Vector2 screen;     // where, in screen pixels
    bool down = false;  // held
};

// The UI's pointer input: where pointers come from and how they become events.
class EventSystem {
public:
    // Where the pointers come from each frame (the input facility's fingers), besides those given to
    // SubmitPointer.
    using PointerSource = std::function<void(std::vector<PointerSample>& out)>;
    static void SetPointerSource(PointerSource source);  // installs it
    // Reports a pointer's state (the window's mouse, tests). Read at the next input phase; a release is
    // delivered once and the pointer is then forgotten.
    static void SubmitPointer(int id, Vector2 screen, bool down);
    // Movement in pixels before a press turns into a drag.
    static float dragThreshold;
    // Switches all UI pointer handling off and on.
    static void SetEnabled(bool enabled);
};

// Whether a screen point hits a raycast target on an active canvas with an enabled raycaster.
bool IsPointerOverUI(Vector2 screen);
// The topmost UI object under a screen point, or null.
GameObject* RaycastUI(Vector2 screen);

}  // namespace engine
