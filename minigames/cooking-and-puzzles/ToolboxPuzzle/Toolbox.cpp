/*
 * Shuts the toolbox and lifts it away. The lid's trigger sleeps from Awake until EnableCheck, and
 * from then on its enter and exit calls set CanClose. Close gives up if that flag is false;
 * otherwise it swaps the open parts for the shut ones.
 */
#include "minigames/cooking-and-puzzles/ToolboxPuzzle/Toolbox.h"

#include "engine/tween/TransformTweens.h"
#include "kit/SelectableItem.h"

namespace Games::ToolboxPuzzle {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}
}  // namespace

void Toolbox::Awake() {
    _collider = GetComponent<engine::Collider2D>();
    // Nothing is checked until every tool is in.
    if (engine::Collider2D* c = _collider.get()) c->SetEnabled(false);
}

void Toolbox::OnTriggerEnter2D(engine::Collider2D*) {
    CanClose = false;
}

void Toolbox::OnTriggerExit2D(engine::Collider2D*) {
    CanClose = true;
}

void Toolbox::EnableCheck() {
    if (engine::Collider2D* c = _collider.get()) c->SetEnabled(true);
}

void Toolbox::Close() {
    if (!CanClose) return;
    Common::PlayKitSound(_closeSfx);
    SetActive(_closed, true);
    SetActive(_holder, false);
    SetActive(_openned, false);
    SetActive(_smokeEffect, true);
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    // The rise starts after 1 s and takes 0.5 s, so onClosed comes about 1.5 s after the box
    // shuts.
    _sequence.AppendInterval(1.0f)
        .Append(engine::DOLocalMoveY(transform(), 2.5f, 0.5f))
        .AppendCallback([this] { onClosed.Invoke(); });
}

}  // namespace Games::ToolboxPuzzle
