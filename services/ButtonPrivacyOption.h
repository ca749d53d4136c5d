#pragma once
// The privacy-options entry point: a click of its button reopens the consent platform's privacy form.
#include "engine/core/Core.h"
#include "engine/ui/Selectable.h"

class ButtonPrivacyOption : public engine::Component {
public:
    // The button on the same object, found when the component wakes.
    engine::Ref<engine::Button> _btn;

    void Awake() override;
    // Reopens the privacy form.
    void OnClick();
};
