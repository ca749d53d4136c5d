/*
 * Links the button on the same object to the consent controller's privacy form: Awake adds the
 * listener and OnClick answers it.
 */
#include "services/ButtonPrivacyOption.h"

#include "services/GoogleMobileAdsController.h"

void ButtonPrivacyOption::Awake() {
    engine::Component::Awake();
    _btn = GetComponent<engine::Button>();
    if (engine::Button* button = _btn.get())
        button->onClick.AddListener([this] { OnClick(); }, this);
    else
        engine::Debug::LogWarning("The privacy-options entry has no button to click", this);
}

void ButtonPrivacyOption::OnClick() {
    // Looked up at each click instead of being stored, so the controller may appear after this
    // component wakes.
    if (!Vela::GoogleMobileAds::GoogleMobileAdsController::HasInstance()) {
        engine::Debug::LogWarning("No consent controller to show the privacy form");
        return;
    }
    Vela::GoogleMobileAds::GoogleMobileAdsController::Instance()->OpenPrivacyOptions();
}
