/*
 * Fingers let go before touch is switched off, so a held piece is deselected.
 */
#include "core/DragController.h"

void DragController::EnableSelect(bool enabled) {
    engine::TouchController* touch = _leanTouch ? _leanTouch.get() : engine::TouchController::Get();
    if (!enabled) touch->ReleaseAllFingers();
    touch->SetEnabled(enabled);
}
