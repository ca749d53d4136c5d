/*
 * Switches the window pane's collider off when a collider tagged Player enters the trigger, and on
 * again when one leaves. Other tags and a missing pane are ignored.
 */
#include "minigames/cooking-and-puzzles/FarmPuzzle/WindowDetector.h"

namespace Games::FarmPuzzle {

void WindowDetector::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other->gameObject()->CompareTag("Player")) return;
    if (engine::BoxCollider2D* pane = _windowCollider.get()) pane->SetEnabled(false);
}

void WindowDetector::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other->gameObject()->CompareTag("Player")) return;
    if (engine::BoxCollider2D* pane = _windowCollider.get()) pane->SetEnabled(true);
}

}  // namespace Games::FarmPuzzle
