#pragma once
// The privacy-options entry point: a click reopens the consent platform's privacy form.
#include "engine/core/Core.h"

class ButtonPrivacyOption : public engine::Component {
public:
    // Wired to the button's click.
    void OnClick();
};
