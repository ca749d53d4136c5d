/*
 * Couples a tool's active state to its selection, so picking it up shows its effects and letting
 * it go hides them.
 */
#include "kit/Tool.h"

namespace Games::Common {

void Tool::OnSelected() {
    Activate();
    SelectableItem::OnSelected();
}

void Tool::OnDeselected() {
    Deactivate();
    SelectableItem::OnDeselected();
}

void Tool::Activate() {
    ShowEffects(true);
    _isActivated = true;
}

void Tool::Deactivate() {
    ShowEffects(false);
    _isActivated = false;
}

void Tool::ShowEffects(bool show) {
    // Effects that are unset are skipped.
    for (const auto& effect : _activeEffects)
        if (engine::GameObject* go = effect.get()) go->SetActive(show);
}

}  // namespace Games::Common
