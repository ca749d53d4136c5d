/*
 * Shows the sticker balance and animates it when it changes. While enabled, the panel listens to
 * DataManager for changes; disabling it removes the listener, stops both tweens and hides the
 * advert if this panel showed it. The saved balance is already up to date when a change arrives,
 * so the count only catches the label up.
 */
#include "ui/StickerShopPanel.h"

#include "core/AudioController.h"
#include "core/DataManager.h"
#include "engine/tween/RenderTweens.h"
#include "engine/ui/UITweens.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

void StickerShopPanel::Start() {
    if (_backButton) _backButton->onClick.AddListener(this, &StickerShopPanel::OnBackClick);
    if (!_stickers.empty() && _stickers.front()) _stickers.front()->Init();
}

void StickerShopPanel::OnEnable() {
    ShowAmount(DataManager::Instance()->PlayerData().sticker);
    if (_canvasGroup) {
        _canvasGroup->alpha = 0;
        // A fade left from an earlier opening would fight over the same alpha. SetUpdate(true)
        // keeps the new one running while the level is paused at time scale 0.
        _fade.Kill();
        _fade = engine::DOFade(_canvasGroup.get(), 1, kFadeDuration).SetUpdate(true);
    }
    // A zone that was already up belongs to whoever showed it; leave it to them.
    _isMrecShowed = AdsManager::Instance()->IsMrecShow;
    if (!_isMrecShowed) AdsManager::Instance()->ShowMRecAboveBanner();
    DataManager::OnStickerChanged.Add(this, &StickerShopPanel::HandleStickerChanged);
}

void StickerShopPanel::OnDisable() {
    // Uses the answer noted in OnEnable, since by now the zone is up in either case.
    if (!_isMrecShowed) AdsManager::Instance()->HideMRec();
    DataManager::OnStickerChanged.Remove(this, &StickerShopPanel::HandleStickerChanged);
    _tween.Kill();
    _fade.Kill();
}

// _current mirrors the label and is the value the count tween reads and writes.
void StickerShopPanel::ShowAmount(int value) {
    _current = value;
    if (_stickerText) _stickerText->text = std::to_string(value);
}

void StickerShopPanel::HandleStickerChanged(int amount) {
    const int target = DataManager::Instance()->PlayerData().sticker;
    // Steps back to the balance before this change: a gain of 30 that leaves 34 shows 4 first,
    // then counts up to 34.
    ShowAmount(target - amount);
    // "+N" is for gains only: a payment never reads "+-5".
    if (_messageUI && amount > 0) _messageUI->Show(engine::Format("+{0}", amount));
    // A count still running would keep writing its old target to the label.
    _tween.Kill();
    _tween = engine::DOTween::To([this] { return _current; }, [this](int v) { ShowAmount(v); }, target,
                                 kCountDuration)
                 .SetDelay(kCountDelay)
                 .SetUpdate(true)
                 .SetTarget(this);
}

void StickerShopPanel::OnBackClick() {
    AudioController::Instance()->PlayEffectButton();
    AnalyticsManager::Instance()->LogEvent("Button_Click", "ButtonName", "StickerShopPanel_Back");
    // The panel closes from the advert's callback, not directly from the tap.
    AdsManager::Instance()->ShowInterstitial([this] { Deactivate(); }, kBackPlacement);
}
