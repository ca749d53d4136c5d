/*
 * Mirrors the consent controller's privacy flag onto the button's object and two scene events.
 * Start applies the current state once; after that the controller's change event, subscribed
 * between OnEnable and OnDisable, drives the same UpdateStatus.
 */
#include "services/ButtonPrivacyOptionChecker.h"

#include "services/GoogleMobileAdsConsentController.h"

using Vela::GoogleMobileAds::GoogleMobileAdsConsentController;

// At Start rather than Awake: the button is wired after the component is added.
void ButtonPrivacyOptionChecker::Start() {
    engine::Component::Start();
    UpdateStatus();
}

void ButtonPrivacyOptionChecker::OnEnable() {
    engine::Component::OnEnable();
    GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus.Add(
        this, &ButtonPrivacyOptionChecker::UpdateStatus);
}

void ButtonPrivacyOptionChecker::OnDisable() {
    GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus.Remove(
        this, &ButtonPrivacyOptionChecker::UpdateStatus);
    engine::Component::OnDisable();
}

void ButtonPrivacyOptionChecker::UpdateStatus() {
    // No controller counts as off, so the button stays hidden.
    const bool on = GoogleMobileAdsConsentController::HasInstance() &&
                    GoogleMobileAdsConsentController::Instance()->PrivacyButtonStatus;
    if (_buttonPrivacyOption) _buttonPrivacyOption->gameObject()->SetActive(on);
    // One of the two events fires on every update, even when the state has not changed.
    if (on)
        _onButtonStatusOn();
    else
        _onButtonStatusOff();
}
