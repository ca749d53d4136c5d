/*
 * Carries out a selection change on one object: the behaviours' hooks run in turn, then the scene
 * event, and both stop once the selectable itself is gone.
 */
#include "engine/input/FingerSelectable.h"

#include "engine/core/GameObject.h"
#include "engine/input/TouchController.h"

namespace engine {

FingerSelectable* SelectableBehaviour::selectable() const {
    return GetComponent<FingerSelectable>();
}

bool FingerSelectable::Deselect() {
    if (!_selected) return false;
    // With a controller present, Release also drops the finger's entry from its held list. Without
    // one the flag is cleared here, before the hooks, so a Deselect called from inside a hook
    // returns false.
    if (TouchController* tc = TouchController::current()) return tc->Release(this);
    _selected = false;
    RunDeselect(nullptr);
    return true;
}

void FingerSelectable::RunSelect(TouchController* by) {
    // A snapshot: hooks may add, remove or switch components.
    std::vector<SelectableBehaviour*> behaviours = gameObject()->GetComponents<SelectableBehaviour>();
    Ref<FingerSelectable> self(this);
    for (SelectableBehaviour* b : behaviours)
        if (self && b->alive() && b->isActiveAndEnabled()) b->OnSelected(by);
    if (self) onSelected.Invoke();
}

void FingerSelectable::RunDeselect(TouchController* by) {
    std::vector<SelectableBehaviour*> behaviours = gameObject()->GetComponents<SelectableBehaviour>();
    Ref<FingerSelectable> self(this);
    for (SelectableBehaviour* b : behaviours)
        if (self && b->alive() && b->isActiveAndEnabled()) b->OnDeselected(by);
    if (self) onDeselected.Invoke();
}

}  // namespace engine
