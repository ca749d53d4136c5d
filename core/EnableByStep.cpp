/*
 * Puts the object in a known state in Awake, then listens to step announcements between OnEnable
 * and OnDisable. Each announcement is checked against the listed steps. The result drives either
 * the finger selection or the paintable, followed by one of the two scene events.
 */
#include "core/EnableByStep.h"

#include <algorithm>

#include "core/CleaningController.h"
#include "engine/paint/PaintableTexture.h"

void EnableByStep::Awake() {
    Component::Awake();
    if (_type == EnableType::Selectable) {
        _selectable = GetComponent<engine::FingerSelectable>();
        // Off until a listed step is announced.
        if (_selectable) _selectable->SetEnabled(false);
        return;
    }
    _paintable = GetComponent<engine::Paintable>();
    if (auto* texture = GetComponent<engine::PaintableTexture>()) {
        if (!texture->enabled()) texture->SetEnabled(true);
        texture->Activate();
    }
}

void EnableByStep::OnEnable() {
    Component::OnEnable();
    CleaningController::OnStepChanged.Add(this, &EnableByStep::HandleStepChanged);
    // Shown after its step was announced, it would otherwise wait for the next announcement.
    if (_applyOnEnable) HandleStepChanged(CleaningController::CurrentStep());
}

void EnableByStep::OnDisable() {
    Component::OnDisable();
    CleaningController::OnStepChanged.Remove(this, &EnableByStep::HandleStepChanged);
}

void EnableByStep::HandleStepChanged(int step) {
    // An empty list matches no step and so always means off.
    bool on = std::find(_steps.begin(), _steps.end(), step) != _steps.end();
    if (_type == EnableType::Selectable) {
        if (engine::FingerSelectable* selectable = _selectable.get())
            if (selectable->enabled() != on) selectable->SetEnabled(on);
    } else if (engine::Paintable* paintable = _paintable.get()) {
        if (on && !paintable->activated()) paintable->Activate();
        if (!on && paintable->activated()) paintable->Deactivate();
    }
    // The events fire even when nothing was switched: with steps 2 and 3 listed, announcing 2 and
    // then 3 invokes _onEnabled twice.
    if (on)
        _onEnabled.Invoke();
    else
        _onDisabled.Invoke();
}
