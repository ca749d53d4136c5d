#pragma once
// The settings dialog of the home screen: sound and music volumes and vibration, saved as they change.
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "services/ButtonPrivacyOption.h"
#include "ui/BasePopup.h"

class SettingPopup : public BasePopup {
public:
    // Set in the scene
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Slider> _soundSlider;
    engine::Ref<engine::Slider> _musicSlider;
    engine::Ref<engine::Dropdown> _vibrationDropdown;  // option 0: vibration on, 1: off
    engine::Ref<ButtonPrivacyOption> _privacyButton;   // shown only when the consent platform asks for it

    void Activate() override;
    void Deactivate() override;
    void Start() override;

private:
    void OnCloseClicked();
};
