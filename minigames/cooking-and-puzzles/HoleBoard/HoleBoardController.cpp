/*
 * Fades a set of hint sprites in while a piece is held and out once it is let go. The selection
 * event picks the direction, then goes on to the base class. Both fades share one sequence, and
 * each kills the previous one before starting, so two fades never pull on the same alpha.
 */
#include "minigames/cooking-and-puzzles/HoleBoard/HoleBoardController.h"

#include "core/Extension.h"
#include "engine/tween/RenderTweens.h"

namespace Games::HoleBoard {

namespace {
constexpr float kHintFade = 0.25f;
}

void HoleBoardController::OnItemSelected(bool isSelected) {
    if (isSelected)
        ShowHintLayer();
    else
        HideHintLayer();
    PuzzleController::OnItemSelected(isSelected);
}

void HoleBoardController::ShowHintLayer() {
    // Killing the fade-out drops its hide, so a quick pick-up keeps the hints up.
    _hintSequence.Kill();
    _hintSequence = engine::DOTween::Sequence().SetTarget(this);
    for (auto& hint : _hintRenderers) {
        engine::SpriteRenderer* r = hint.get();
        if (!r) continue;
        Corvin::Extension::SetActive(r, true);
        // A hint caught half faded drops to 0 first, then climbs to 1 in 0.25 s.
        Corvin::Extension::SetAlpha(r, 0);
        _hintSequence.Insert(0, engine::DOFade(r, 1, kHintFade));
    }
}

void HoleBoardController::HideHintLayer() {
    _hintSequence.Kill();
    _hintSequence = engine::DOTween::Sequence().SetTarget(this);
    for (auto& hint : _hintRenderers) {
        engine::SpriteRenderer* r = hint.get();
        if (!r) continue;
        engine::Ref<engine::SpriteRenderer> ref(r);
        // Switching the hint off any sooner would cut its fade short.
        _hintSequence.Insert(0, engine::DOFade(r, 0, kHintFade).OnComplete([ref] {
            if (ref) Corvin::Extension::SetActive(ref.get(), false);
        }));
    }
}

}  // namespace Games::HoleBoard
