/*
 * Fills a level card and turns taps into an event. Fill stores the level, sets the picture and
 * text, then asks the data manager whether the level is open and picks the look to match. Both
 * buttons lead to OnSelect, so a listener tells play from unlock by the flag sent with the level.
 */
#include "ui/UILevel.h"

#include "core/AudioController.h"
#include "core/DataManager.h"
#include "ui/PopupLinks.h"

void UILevel::Start() {
    if (_playButton) _playButton->onClick.AddListener([this] { OnSelect(); }, this);
    if (_unlockButton) _unlockButton->onClick.AddListener([this] { OnSelect(); }, this);
}

void UILevel::OnSelect() {
    AudioController::Instance()->PlayEffectButton();
    onSelected.Invoke(_config, _isUnlocked);
}

void UILevel::Init(int level, const LevelSO* config) {
    Fill("Lv. " + std::to_string(level), config);
}

void UILevel::Fill(const std::string& levelText, const LevelSO* config) {
    _config = config;
    _pictureDrawn = false;
    if (_previewImage && config) {
        if (_pictureWhenShown)
            _previewImage->sprite = PopupLinks::BlankLevelPicture(config->capture);
        else
            DrawPicture();
    }
    if (_levelText) _levelText->text = levelText;
    int star = 0;
    if (DataManager::Instance()->IsLevelUnlocked(config, star))
        OnUnlocked(star);
    else
        OnLocked();
}

void UILevel::DrawPicture() {
    // Draws once per Fill, which clears the flag, so repeated calls cost nothing and a refilled
    // card gets its new picture.
    if (_pictureDrawn || !_previewImage || !_config) return;
    _previewImage->sprite = PopupLinks::LevelPicture(_config->capture);
    _pictureDrawn = true;
}

void UILevel::OnUnlocked(int star) {
    // With `star` 2 and three images, images 0 and 1 get the earned sprite and image 2 the missing
    // one.
    for (std::size_t i = 0; i < _starImages.size(); ++i)
        if (engine::Image* image = _starImages[i].get())
            image->sprite = _starSprites[static_cast<int>(i) < star ? 0 : 1];
    _isUnlocked = true;
    if (_playButton) _playButton->gameObject()->SetActive(true);
    if (_unlockButton) _unlockButton->gameObject()->SetActive(false);
}

void UILevel::OnLocked() {
    _isUnlocked = false;
    if (_playButton) _playButton->gameObject()->SetActive(false);
    if (_unlockButton) _unlockButton->gameObject()->SetActive(true);
}
