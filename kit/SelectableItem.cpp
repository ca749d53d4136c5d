/*
 * Passes the touch facility's calls to the base first, then to the overloads without arguments,
 * which keep the selected flag and raise onSelected.
 */
#include "kit/SelectableItem.h"

#include "core/AudioController.h"

namespace Games::Common {

void PlayKitSound(const std::shared_ptr<engine::AudioClip>& clip) {
    // An unset clip returns before the audio controller is asked for.
    if (clip) AudioController::Instance()->PlaySound(clip, 1.0f, 0.0f);
}

void SelectableItem::Awake() {
    SelectableBehaviour::Awake();
    _collider = GetComponent<engine::Collider2D>();
    _selectable = GetComponent<engine::FingerSelectable>();
}

void SelectableItem::OnSelected(engine::TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    OnSelected();
}

void SelectableItem::OnDeselected(engine::TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    OnDeselected();
}

// The flag changes before the event is raised, so a listener that calls IsSelected() gets the
// value it was just passed.
void SelectableItem::OnSelected() {
    PlayKitSound(_selectSfx);
    _isSelected = true;
    onSelected.Invoke(true);
}

void SelectableItem::OnDeselected() {
    _isSelected = false;
    onSelected.Invoke(false);
}

}  // namespace Games::Common
