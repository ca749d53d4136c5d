#pragma once
// Pointer and fingers. Screen space is in pixels with the origin at the bottom left. Backends (the SDL
// window, the scripted test finger) feed pointer events; they become this frame's fingers when input is
// polled at the start of the frame. The mouse is finger 0.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

// Where a finger is in its life: down this frame, moving, still, lifted, or cancelled.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen (a touch, or the mouse while its button is held).
struct Touch {
    int fingerId = 0;                      // stable while the finger is down; the mouse is 0
    Vector2 position;                      // now, in screen pixels
    Vector2 lastPosition;                  // at the previous frame
    Vector2 startPosition;                 // where it went down
    TouchPhase phase = TouchPhase::Began;  // this frame's phase
    bool startedOverUI = false;            // it went down over a UI raycast target
    float age = 0;                         // seconds held (real time)

    // Movement since the last frame, in pixels.
    Vector2 deltaPosition() const { return position - lastPosition; }
    bool down() const { return phase == TouchPhase::Began; }  // it went down this frame
    // It lifted (or was cancelled) this frame.
    bool up() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
    bool held() const { return !up(); }  // still on the screen
    // The world point under the finger at `depth` in front of the camera (main camera when null).
    Vector3 GetWorldPosition(float depth, const Camera* camera = nullptr) const;
};

// Polling of the pointer and the fingers, and the backends' feed.
class Input {
public:
    // Polling: the primary pointer (the mouse, else the first finger), whatever the UI or the touch
    // selection make of it. Only button 0 exists.
    static bool GetMouseButtonDown(int button);  // pressed this frame
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonUp(int button);    // released this frame
    static Vector3 mousePosition();              // the last position of the primary pointer

    // Fingers this frame, in the order they went down (lifted ones stay for the frame they ended).
    static int touchCount();                      // how many fingers this frame
    static const Touch& GetTouch(int index);      // one of them, by index
    static const std::vector<Touch>& touches();   // all of them
    static const Touch* FindTouch(int fingerId);  // a finger by id, or null

    // Off: only the first finger counts; others are ignored until they lift.
    static bool multiTouchEnabled();                 // whether every finger counts
    static void SetMultiTouchEnabled(bool enabled);  // switches it

    // Whether the finger (or with -1 the primary pointer) is over a UI raycast target now. False when
    // that finger is not down, or when no UI answers.
    static bool IsPointerOverUI(int fingerId = -1);
    // Set by the UI: hit-tests a screen point for a finger.
    // True when the point is over the UI.
    using UIHitTest = std::function<bool(int fingerId, Vector2 screen)>;
    static void SetUIHitTest(UIHitTest test);  // installs it

    // Backend feed, in screen pixels (bottom-left origin). Applied at the next input poll, in order.
    static void FeedPointerDown(int fingerId, Vector2 screen);  // a finger went down
    static void FeedPointerMove(int fingerId, Vector2 screen);  // a finger moved
    static void FeedPointerUp(int fingerId, Vector2 screen);    // a finger lifted
    static void FeedPointerCancel(int fingerId);                // the system took a finger away
    // Window pixels (top-left origin) to screen pixels.
    static Vector2 FromWindowPixels(float x, float y);
};

}  // namespace engine
