#pragma once
// The level's pause dialog: the settings, plus skipping the level by a rewarded advert and leaving for
// Home. The level stays paused while it is open.
#include "ui/SettingPopup.h"

class PausePopup : public SettingPopup {
public:
    // Set in the scene
    engine::Ref<engine::Button> _homeButton;
    engine::Ref<engine::Button> _skipButton;

    void Activate() override;
    void Deactivate() override;
    void Start() override;

private:
    void OnSkipClicked();
    void OnHomeClicked();
};
