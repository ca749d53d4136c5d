/*
 * Puts the current level's hint picture on show and moves the game to Pausing; continue moves it
 * back to Playing and then hides the popup.
 */
#include "ui/HintPopup.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "ui/PopupLinks.h"

void HintPopup::Start() {
    BasePopup::Start();
    if (_continueButton) _continueButton->onClick.AddListener([this] { OnContinueClicked(); }, this);
}

// Show reaches this through its delayed call, so the pause begins when the popup appears.
void HintPopup::Activate() {
    BasePopup::Activate();
    const LevelSO* level = DataManager::Instance()->CurrentGame();
    if (_hintImage && level)
        _hintImage->sprite = PopupLinks::LevelPicture(level->hintCapture, PopupLinks::kPopupPictureSize);
    GameManager::Instance()->UpdateState(GameState::Pausing);
}

void HintPopup::OnContinueClicked() {
    PopupLinks::ButtonClick("PopupHint_Continue");
    GameManager::Instance()->UpdateState(GameState::Playing);
    Hide();
}
