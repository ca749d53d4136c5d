/*
 * Shows the saved sticker count and opens the sticker panel when tapped. Enabling copies the count
 * at once and starts listening; after that each change runs the text from the old count to the new
 * one. Disabling stops both the listening and the run.
 */
#include "ui/UIStickerBar.h"

#include "core/AudioController.h"
#include "core/DataManager.h"
#include "services/AnalyticsManager.h"
#include "ui/StickerShopPanel.h"
#include "ui/UIController.h"

void UIStickerBar::Start() {
    if (_button) _button->onClick.AddListener(this, &UIStickerBar::OnButtonClick);
}

void UIStickerBar::OnEnable() {
    // A change made while hidden shows now, without animation.
    ShowAmount(DataManager::Instance()->PlayerData().sticker);
    DataManager::OnStickerChanged.Add(this, &UIStickerBar::HandleStickerChanged);
}

void UIStickerBar::OnDisable() {
    DataManager::OnStickerChanged.Remove(this, &UIStickerBar::HandleStickerChanged);
    // A run left alive could write an older count over the one the next enable shows.
    _tween.Kill();
}

void UIStickerBar::ShowAmount(int value) {
    _currentSticker = value;
    if (_amountText) _amountText->text = std::to_string(value);
}

void UIStickerBar::HandleStickerChanged(int amount) {
    const int target = DataManager::Instance()->PlayerData().sticker;
    // From the count before this change, so a second quick change restarts from its own old value.
    ShowAmount(target - amount);
    _tween.Kill();
    // The getter supplies the starting value, so `_currentSticker` must already hold the old
    // count: a gain of 3 to a total of 8 runs from 5.
    _tween = engine::DOTween::To([this] { return _currentSticker; }, [this](int v) { ShowAmount(v); }, target,
                                 kCountDuration)
                 .SetUpdate(true)
                 .SetTarget(this);
}

void UIStickerBar::OnButtonClick() {
    AudioController::Instance()->PlayEffectButton();
    UIController::Instance()->Show<StickerShopPanel>();
    AnalyticsManager::Instance()->LogEvent("Button_Click", "ButtonName", "StickerBar_Add");
}
