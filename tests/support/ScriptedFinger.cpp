/*
 * Turns world or screen points into pointer events and steps the fixture after each, so every
 * event gets a frame of its own. The finger remembers its last screen point and whether it is
 * down: moves start from that point and a release happens there. Misuse, such as a second press,
 * marks the test failed but still sends the event.
 */
#include "tests/support/ScriptedFinger.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

Vector2 Finger::WorldToScreen(Vector3 world) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        ADD_FAILURE() << "the scripted finger needs a main camera to press at a world point";
        return {};
    }
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

void Finger::Press(Vector3 world) {
    PressScreen(WorldToScreen(world));
}

void Finger::PressScreen(Vector2 screen) {
    if (_down) ADD_FAILURE() << "finger " << _id << " is already down";
    _down = true;
    _screen = screen;
    Input::FeedPointerDown(_id, screen);
    _fixture->Step();
}

void Finger::MoveTo(Vector3 world, int frames) {
    MoveToScreen(WorldToScreen(world), frames);
}

void Finger::MoveToScreen(Vector2 screen, int frames) {
    if (!_down) ADD_FAILURE() << "finger " << _id << " moves without being down";
    if (frames < 1) frames = 1;
    Vector2 from = _screen;
    for (int i = 1; i <= frames; ++i) {
        // Measured from the fixed start, so errors don't add up and the last frame lands on the
        // target: 0 to 100 in 4 frames gives 25, 50, 75, 100.
        _screen = Vector2::LerpUnclamped(from, screen, static_cast<float>(i) / static_cast<float>(frames));
        Input::FeedPointerMove(_id, _screen);
        _fixture->Step();
    }
}

void Finger::DragAlong(const std::vector<Vector3>& path, int frames) {
    if (path.empty()) return;
    // All points are projected before the first move, so a camera that moves during the drag does
    // not bend the path.
    std::vector<Vector2> screen;
    for (const Vector3& p : path) screen.push_back(WorldToScreen(p));
    float total = 0;
    Vector2 at = _screen;
    for (Vector2 s : screen) total += Vector2::Distance(at, s), at = s;
    int used = 0;
    at = _screen;
    for (size_t i = 0; i < screen.size(); ++i) {
        // Frames are shared by screen length: legs of 100 and 300 pixels in 40 frames get 10 and
        // 30. The last leg takes what is left, absorbing the rounding. Each leg gets at least one
        // frame, so five points in 3 frames take 5.
        int share;
        if (i + 1 == screen.size())
            share = std::max(1, frames - used);
        else
            share = std::max(
                1, total > 0 ? static_cast<int>(frames * Vector2::Distance(at, screen[i]) / total + 0.5f)
                             : frames / static_cast<int>(screen.size()));
        at = screen[i];
        MoveToScreen(screen[i], share);
        used += share;
    }
}

void Finger::Hold(int frames) {
    _fixture->Step(frames);
}

void Finger::Release() {
    if (!_down) ADD_FAILURE() << "finger " << _id << " is released without being down";
    _down = false;
    Input::FeedPointerUp(_id, _screen);
    _fixture->Step();
}

void Finger::Tap(Vector3 world) {
    Press(world);
    Release();
}

// A drag of 10 frames steps the fixture 12 times, counting the press and the release.
void Finger::Drag(Vector3 from, Vector3 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

}  // namespace testing_support
