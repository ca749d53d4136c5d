#pragma once
// A scripted finger for tests: presses, moves and lifts through the same input path as a real finger,
// stepping the engine frame by frame. World points go through the main camera.
#include <vector>

#include "engine/core/Math.h"

namespace testing_support {

class EngineFixture;

class Finger {
public:
    explicit Finger(EngineFixture* fixture, int fingerId = 0) : _fixture(fixture), _id(fingerId) {}

    // Puts the finger down and runs one frame (the press is seen in it).
    void Press(engine::Vector3 world);
    void Press(engine::Vector2 world) { Press(engine::Vector3{world.x, world.y, 0}); }
    void PressScreen(engine::Vector2 screen);
    // Moves in a straight line to the point over `frames` frames (one move per frame).
    void MoveTo(engine::Vector3 world, int frames = 1);
    void MoveTo(engine::Vector2 world, int frames = 1) {
        MoveTo(engine::Vector3{world.x, world.y, 0}, frames);
    }
    void MoveToScreen(engine::Vector2 screen, int frames = 1);
    // Moves through every point of the path in turn, spreading `frames` by distance.
    void DragAlong(const std::vector<engine::Vector3>& path, int frames);
    // Stays down and still for `frames` frames.
    void Hold(int frames = 1);
    // Lifts the finger where it is and runs one frame.
    void Release();
    // Press, then release on the next frame.
    void Tap(engine::Vector3 world);
    void Tap(engine::Vector2 world) { Tap(engine::Vector3{world.x, world.y, 0}); }
    // Press at `from`, move to `to` over `frames`, release.
    void Drag(engine::Vector3 from, engine::Vector3 to, int frames = 10);

    bool isDown() const { return _down; }
    engine::Vector2 screenPosition() const { return _screen; }
    int fingerId() const { return _id; }

    static engine::Vector2 WorldToScreen(engine::Vector3 world);

private:
    EngineFixture* _fixture;
    int _id;
    bool _down = false;
    engine::Vector2 _screen;
};

}  // namespace testing_support
