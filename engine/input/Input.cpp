/*
 * Turns queued pointer events into this frame's list of fingers and answers the polling calls from
 * that list. The Feed calls only append to a queue. At the PollInput phase OnPhase drops fingers
 * that ended last frame, ages the rest, applies the queue in order through Apply and then hands
 * over to the touch controller. An event that would hide a press or a lift from game code waits
 * for the next poll.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputInternal.h"
#include "engine/input/TouchController.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// A moved frame is one whose movement is at least 1e-5 pixels long.
constexpr float kMoveEpsilonSq = 1e-10f;

// The front finger is the oldest still listed, so when the first of two fingers lifts, the role
// passes to the second at the next poll.
const Touch* Primary() {
    auto& t = InputSystem::Get().touches;
    return t.empty() ? nullptr : &t.front();
}
}  // namespace

Vector3 Touch::GetWorldPosition(float depth, const Camera* camera) const {
    if (!camera) camera = Camera::main();
    // With no camera at all the result stays in screen pixels, with depth as its z.
    if (!camera) return {position.x, position.y, depth};
    return camera->ScreenToWorldPoint({position.x, position.y, depth});
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* p = Primary();
    return button == 0 && p && p->down();
}
bool Input::GetMouseButton(int button) {
    const Touch* p = Primary();
    return button == 0 && p && p->held();
}
bool Input::GetMouseButtonUp(int button) {
    const Touch* p = Primary();
    return button == 0 && p && p->up();
}
Vector3 Input::mousePosition() {
    Vector2 p = InputSystem::Get().pointerPosition;
    return {p.x, p.y, 0};
}

int Input::touchCount() {
    return static_cast<int>(InputSystem::Get().touches.size());
}
const Touch& Input::GetTouch(int index) {
    auto& t = InputSystem::Get().touches;
    if (index < 0 || index >= static_cast<int>(t.size()))
        throw std::out_of_range("Input::GetTouch: index out of range");
    return t[index];
}
const std::vector<Touch>& Input::touches() {
    return InputSystem::Get().touches;
}
// The pointer leads into the touches vector, so it must not be kept past the next poll, which
// erases and appends elements.
const Touch* Input::FindTouch(int fingerId) {
    for (const Touch& t : InputSystem::Get().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::multiTouchEnabled() {
    return InputSystem::Get().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    InputSystem::Get().multiTouch = enabled;
}

bool Input::IsPointerOverUI(int fingerId) {
    // Any negative id means the primary pointer, not just -1.
    const Touch* t = fingerId < 0 ? Primary() : FindTouch(fingerId);
    if (!t || t->up()) return false;
    return InputSystem::Get().OverUI(t->fingerId, t->position);
}
void Input::SetUIHitTest(UIHitTest test) {
    InputSystem::Get().uiHitTest = std::move(test);
}

void Input::FeedPointerDown(int fingerId, Vector2 screen) {
    InputSystem::Get().queue.push_back({InputSystem::Event::Down, fingerId, screen});
}
void Input::FeedPointerMove(int fingerId, Vector2 screen) {
    InputSystem::Get().queue.push_back({InputSystem::Event::Move, fingerId, screen});
}
void Input::FeedPointerUp(int fingerId, Vector2 screen) {
    InputSystem::Get().queue.push_back({InputSystem::Event::Up, fingerId, screen});
}
void Input::FeedPointerCancel(int fingerId) {
    InputSystem::Get().queue.push_back({InputSystem::Event::Cancel, fingerId, {}});
}
Vector2 Input::FromWindowPixels(float x, float y) {
    return {x, static_cast<float>(Screen::height()) - y};
}

void InputSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::PollInput) return;
    std::erase_if(touches, [](const Touch& t) { return t.up(); });
    float dt = Engine::Get().unscaledDeltaTime();
    for (Touch& t : touches) {
        // Taken before the events apply, so the delta spans all of the finger's moves in this
        // poll.
        t.lastPosition = t.position;
        t.phase = TouchPhase::Stationary;
        t.age += dt;
    }
    // Events in order. A finger that went down this frame keeps its lift for the next one, so every
    // press is seen held for at least one frame.
    std::vector<Event> pending;
    // Deferred events are older than the queued ones and go first, which keeps each finger's
    // order.
    pending.swap(deferred);
    pending.insert(pending.end(), queue.begin(), queue.end());
    queue.clear();
    std::vector<int> blocked;
    for (const Event& e : pending) {
        // Once one event of a finger waits, its later ones must wait too, or they would overtake
        // it.
        if (std::find(blocked.begin(), blocked.end(), e.fingerId) != blocked.end()) {
            deferred.push_back(e);
            continue;
        }
        const Touch* t = Input::FindTouch(e.fingerId);
        bool lifting = e.kind == Event::Up || e.kind == Event::Cancel;
        // Down and Up fed together: the Down applies as Began and the Up ends the finger at the
        // next poll. Up and Down fed together for a held finger: the Down waits until the ended
        // entry is erased, because Apply drops a Down whose id is still listed.
        if ((lifting && t && t->phase == TouchPhase::Began) || (e.kind == Event::Down && t && t->up())) {
            blocked.push_back(e.fingerId);
            deferred.push_back(e);
            continue;
        }
        Apply(e);
    }
    // Began is left alone, so a finger that lands and moves in one poll still reports its press.
    for (Touch& t : touches)
        if (t.phase == TouchPhase::Stationary && t.deltaPosition().sqrMagnitude() >= kMoveEpsilonSq)
            t.phase = TouchPhase::Moved;
    if (!touches.empty()) pointerPosition = touches.front().position;
    TouchController::OnInputPolled();
}

void InputSystem::Apply(const Event& e) {
    bool ignoredFinger = std::find(ignored.begin(), ignored.end(), e.fingerId) != ignored.end();
    if (ignoredFinger) {
        // The lift ends the ignoring, so the next press of this id is judged anew.
        if (e.kind == Event::Up || e.kind == Event::Cancel) std::erase(ignored, e.fingerId);
        return;
    }
    Touch* t = nullptr;
    for (Touch& x : touches)
        if (x.fingerId == e.fingerId) t = &x;
    switch (e.kind) {
        case Event::Down: {
            if (t) return;  // already down
            bool anotherHeld =
                std::any_of(touches.begin(), touches.end(), [](const Touch& x) { return x.held(); });
            if (!multiTouch && anotherHeld) {
                ignored.push_back(e.fingerId);
                return;
            }
            Touch n;
            n.fingerId = e.fingerId;
            n.position = n.lastPosition = n.startPosition = e.screen;
            n.phase = TouchPhase::Began;
            n.startedOverUI = OverUI(e.fingerId, e.screen);
            touches.push_back(n);
            return;
        }
        case Event::Move:
            if (t && t->held()) t->position = e.screen;
            return;
        case Event::Up:
            if (t && t->held()) {
                // A lift brings its final point, while a cancel has none and keeps the last
                // position.
                t->position = e.screen;
                t->phase = TouchPhase::Ended;
            }
            return;
        case Event::Cancel:
            if (t && t->held()) t->phase = TouchPhase::Canceled;
            return;
    }
}

}  // namespace engine
