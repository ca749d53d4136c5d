/*
 * Turns the wiping cottons dirty while they are dragged and clean again on a finished release: the
 * base drag runs first, and only then is Progress() tested against 80.
 */
#include "minigames/care/NavelCleaning/CottonTools.h"

namespace Games::NavelCleaning {

void CottonSwab::OnDrag(engine::Vector2 delta) {
    CleaningTool::OnDrag(delta);
    if (isPainted || !IsActiveStep(CurrentStep()) || Progress() >= kDirtyBelow) return;
    isPainted = true;
    ShowSprite(1);
}

void CottonSwab::OnDeselected() {
    if (IsCompleted()) ShowSprite(0);
    CleaningTool::OnDeselected();
}

void TweezerCotton::ShowCotton(size_t index) {
    // A missing renderer or an index past the list leaves the look as it was.
    if (engine::SpriteRenderer* r = _cottonSR.get(); r && index < _cottonSprites.size())
        r->sprite = _cottonSprites[index];
}

void TweezerCotton::OnDrag(engine::Vector2 delta) {
    CleaningTool::OnDrag(delta);
    if (isPainted || !IsActiveStep(CurrentStep()) || Progress() >= kDirtyBelow) return;
    isPainted = true;
    ShowCotton(1);
}

void TweezerCotton::OnDeselected() {
    if (IsCompleted()) ShowCotton(0);
    CleaningTool::OnDeselected();
}

}  // namespace Games::NavelCleaning
