#include "ui/UISticker.h"

#include "core/AudioController.h"
#include "core/DataManager.h"
#include "services/AdsManager.h"

void UISticker::Init() {
    if (_ads) _ads->SetActive(true);
    if (_rewardText) _rewardText->text = engine::Format("x{0}", _amount);
}

void UISticker::Start() {
    if (_selectButton) _selectButton->onClick.AddListener(this, &UISticker::OnSelectClick);
}

void UISticker::OnSelectClick() {
    AudioController::Instance()->PlayEffectButton();
    // The amount is taken now: the player has earned it even if the card is gone when the advert ends.
    const int amount = _amount;
    AdsManager::Instance()->ShowRewarded([amount] { DataManager::Instance()->SaveSticker(amount); },
                                         kPlacement);
}
