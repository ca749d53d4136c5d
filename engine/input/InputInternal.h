#pragma once
// The per-engine state behind Input: this frame's fingers, the queued backend events and the touch
// selection's scratch. Engine code only; game code reads input through engine/input/Input.h.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {

class Collider2D;

// One per engine, so that two engines in one process never share fingers.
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
