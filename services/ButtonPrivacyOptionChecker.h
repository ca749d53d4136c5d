#pragma once
// Shows the privacy-options button only while the consent platform requires one.
#include "engine/core/Core.h"
#include "services/ButtonPrivacyOption.h"

class ButtonPrivacyOptionChecker : public engine::Component {
public:
    // Set in the scene
    engine::Ref<ButtonPrivacyOption> _buttonPrivacyOption;
    engine::SceneEvent<> _onButtonStatusOn;
    engine::SceneEvent<> _onButtonStatusOff;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateStatus();
};
