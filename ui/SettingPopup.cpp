/*
 * Connects the sliders and the vibration dropdown to the saved settings, so each change is stored
 * as it happens and closing has nothing to save. The medium-rectangle advert is shown while the
 * popup is active and hidden when it is deactivated.
 */
#include "ui/SettingPopup.h"

#include "core/AudioController.h"
#include "core/DataManager.h"
#include "services/AdsManager.h"

void SettingPopup::Start() {
    BasePopup::Start();
    DataManager* data = DataManager::Instance();
    if (_closeButton) _closeButton->onClick.AddListener([this] { OnCloseClicked(); }, this);
    if (_soundSlider)
        _soundSlider->onValueChanged.AddListener([](float v) { DataManager::Instance()->SaveSound(v); },
                                                 this);
    if (_musicSlider)
        _musicSlider->onValueChanged.AddListener([](float v) { DataManager::Instance()->SaveMusic(v); },
                                                 this);
    // The dropdown counts from 0 with "on" first, so option 0 saves true; the initial value below
    // uses the same mapping in reverse.
    if (_vibrationDropdown)
        _vibrationDropdown->onValueChanged.AddListener(
            [](int option) { DataManager::Instance()->SaveHaptic(option == 0); }, this);

    // Showing the saved values is not a change: nothing is written back.
    const SettingData& setting = data->SettingData();
    // The listeners are already attached by now, so the values must be set without notifying them.
    if (_soundSlider) _soundSlider->SetValueWithoutNotify(setting.soundVolume);
    if (_musicSlider) _musicSlider->SetValueWithoutNotify(setting.musicVolume);
    if (_vibrationDropdown) _vibrationDropdown->SetValueWithoutNotify(setting.hapticOn ? 0 : 1);
}

void SettingPopup::Activate() {
    BasePopup::Activate();
    AdsManager::Instance()->ShowMRecAboveBanner();
}

void SettingPopup::Deactivate() {
    BasePopup::Deactivate();
    AdsManager::Instance()->HideMRec();
}

void SettingPopup::OnCloseClicked() {
    AudioController::Instance()->PlayEffectButton();
    Hide();
}
