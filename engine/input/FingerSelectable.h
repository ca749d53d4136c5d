#pragma once
// A finger-selectable object and the behaviours that react to its selection.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class TouchController;
class SelectableBehaviour;

// An object a finger can pick: the touch controller selects it when a new finger lands on its collider.
class FingerSelectable : public Component {
public:
    // Set in the scene
    SceneEvent<> onSelected;    // raised when a finger selects it
    SceneEvent<> onDeselected;  // raised when that finger lets go

    // Whether a finger holds it (a switched-off selectable stays held until its finger lifts).
    bool IsSelected() const { return _selected; }
    // If selected: lets go now, runs the deselect hooks once, and returns true. Otherwise false.
    bool Deselect();

    // Switching it off only blocks new selections.

private:
    friend class SelectableBehaviour;
    friend class TouchController;
    // Used by the touch controller: select runs the behaviours' hooks, then the event.
    void RunSelect(TouchController* by);
    void RunDeselect(TouchController* by);  // the deselect hooks, then the event
    bool _selected = false;
};

// Base of components that react to the selection of the FingerSelectable on their object, in component
// order. A disabled behaviour (or one on an inactive object) gets no hooks. Overrides call the base first.
class SelectableBehaviour : public Component {
public:
    FingerSelectable* selectable() const;  // the selectable on this object, or null

    virtual void OnSelected(TouchController* select) { (void)select; }    // a finger selected it
    virtual void OnDeselected(TouchController* select) { (void)select; }  // that finger let go
};

}  // namespace engine
