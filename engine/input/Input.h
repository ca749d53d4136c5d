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

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen (a touch, or the mouse while its button is held).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 lastPosition;   // at the previous frame
    Vector2 startPosition;  // where it went down
    TouchPhase phase = TouchPhase::Began;
    bool startedOverUI = false;
    float age = 0;  // seconds held (real time)

    Vector2 deltaPosition() const { return position - lastPosition; }
    bool down() const { return phase == TouchPhase::Began; }
    bool up() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
    bool held() const { return !up(); }
    // The world point under the finger at `depth` in front of the camera (main camera when null).
    Vector3 GetWorldPosition(float depth, const Camera* camera = nullptr) const;
};

class Input {
public:
    // Polling: the primary pointer (the mouse, else the first finger), whatever the UI or the touch
    // selection make of it. Only button 0 exists.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();  // the last position of the primary pointer

    // Fingers this frame, in the order they went down (lifted ones stay for the frame they ended).
    static int touchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();
    static const Touch* FindTouch(int fingerId);

    // Off: only the first finger counts; others are ignored until they lift.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Whether the finger (or with -1 the primary pointer) is over a UI raycast target now. False when
    // that finger is not down, or when no UI answers.
    static bool IsPointerOverUI(int fingerId = -1);
    // Set by the UI: hit-tests a screen point for a finger.
    using UIHitTest = std::function<bool(int fingerId, Vector2 screen)>;
    static void SetUIHitTest(UIHitTest test);

    // Backend feed, in screen pixels (bottom-left origin). Applied at the next input poll, in order.
    static void FeedPointerDown(int fingerId, Vector2 screen);
    static void FeedPointerMove(int fingerId, Vector2 screen);
    static void FeedPointerUp(int fingerId, Vector2 screen);
    static void FeedPointerCancel(int fingerId);
    // Window pixels (top-left origin) to screen pixels.
    static Vector2 FromWindowPixels(float x, float y);
};

}  // namespace engine
