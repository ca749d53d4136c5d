/*
 * Turns the hanging of the picture into the win. Start puts a listener on the picture's onHolded,
 * the handler lets only an unrotated slot through to GameWin and the hearts, and OnDestroy takes
 * the same listener off again.
 */
#include "minigames/care/WallPainting/WallPaintingController.h"

#include "core/GameController.h"

namespace Games::WallPainting {

void WallPaintingController::Start() {
    LevelController::Start();
    if (Common::Item* picture = _pictureItem.get())
        picture->onHolded.Add(this, &WallPaintingController::OnPictureItemSelected);
    else
        engine::Debug::LogError("Wall painting (Level2): the controller has no picture; the level cannot be won",
                                this);
}

void WallPaintingController::OnDestroy() {
    if (Common::Item* picture = _pictureItem.get())
        picture->onHolded.Remove(this, &WallPaintingController::OnPictureItemSelected);
    LevelController::OnDestroy();
}

void WallPaintingController::OnPictureItemSelected(const Common::SlotData& slot) {
    // Only the straight pose wins; a crooked picture can be taken down and hung again.
    if ((slot.rotation - engine::Vector3::zero()).magnitude() >= 0.00001f) return;
    GameController::Instance()->GameWin();
    // Hearts that are already on go off first, so that SetActive(true) is a real change from
    // inactive to active.
    if (engine::GameObject* hearts = _heartVfx.get()) {
        if (hearts->activeSelf()) hearts->SetActive(false);
        hearts->SetActive(true);
    }
}

}  // namespace Games::WallPainting
