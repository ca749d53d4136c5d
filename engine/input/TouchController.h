#pragma once
// The touch selection of a scene: a new finger that did not begin over the UI selects the selectable
// drawn on top under it; lifting the finger deselects it. One per scene, made on first use, enabled by
// default; switching it off stops new selections and drags (lifts still deselect).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace engine {

class FingerSelectable;

// The facility and the finger-drag components update before everything else.
inline constexpr int kTouchExecutionOrder = -30000;

// The touch selection of one scene.
class TouchController : public Component {
public:
    // The active scene's controller; made (on an object "TouchController") when there is none.
    static TouchController* Get();
    // The active scene's controller, or null.
    static TouchController* current();

    // Set in the scene
    int layerMask = ~0;  // which colliders can be picked

    int ExecutionOrder() const override { return kTouchExecutionOrder; }  // before everything else
    void Awake() override;
    void OnDestroy() override;

    // Lets go of everything every finger holds, running the deselect hooks now. The fingers stay down
    // but select nothing until pressed again.
    void ReleaseAllFingers();
    // What a finger holds, or null.
    FingerSelectable* SelectedBy(int fingerId) const;
    // The finger holding `selectable`, or null.
    const Touch* FingerOf(const FingerSelectable* selectable) const;

    // The mean screen movement of `fingers` since the last frame, in pixels.
    static Vector2 GetScreenDelta(const std::vector<const Touch*>& fingers);
    // The mean screen position of `fingers`.
    static Vector2 GetScreenPosition(const std::vector<const Touch*>& fingers);

private:
    friend class InputSystem;
    friend class FingerSelectable;
    // Called by the input poll each frame.
    static void OnInputPolled();
    // Lets go of `selectable` (FingerSelectable::Deselect); false when it was not held.
    bool Release(FingerSelectable* selectable);
    void Process();
    void Select(const Touch& finger);

    struct Held {
        int fingerId;
        Ref<FingerSelectable> selectable;
    };
    std::vector<Held> _held;
    bool _warnedNoCamera = false;
};

// Which fingers drive something: by default every finger that did not begin over the UI; bound to a
// selectable, only the finger holding it. None while the touch controller is off.
struct FingerFilter {
    bool ignoreStartedOverUI = true;
    Ref<FingerSelectable> requiredSelectable;

    // Fills `out` with this frame's fingers that pass (lifted fingers never do).
    void GetFingers(std::vector<const Touch*>& out) const;
};

}  // namespace engine
