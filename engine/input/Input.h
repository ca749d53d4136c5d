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
class Collider2D;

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

// The per-engine state behind Input.
class InputSystem : public EngineSystem {
public:
    static InputSystem& Get() { return Engine::Get().GetSystem<InputSystem>(); }
    void OnPhase(FramePhase phase) override;

    std::vector<Touch> touches;
    bool multiTouch = true;
    Input::UIHitTest uiHitTest;
    Vector2 pointerPosition;

    struct Event {
        enum Kind { Down, Move, Up, Cancel } kind;
        int fingerId;
        Vector2 screen;
    };
    std::vector<Event> queue, deferred;
    std::vector<int> ignored;  // fingers dropped while multi-touch is off

    // The touch selection's scratch: a snapshot of the fingers, and the colliders under one.
    std::vector<Touch> touchScratch;
    std::vector<Collider2D*> pickScratch;

    bool OverUI(int fingerId, Vector2 screen) const { return uiHitTest && uiHitTest(fingerId, screen); }

private:
    void Apply(const Event& e);
};

}  // namespace engine
