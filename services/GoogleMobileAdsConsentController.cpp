/*
 * Gathers consent in up to two steps: the consent platform first updates its state, and its form
 * is asked for only if ads still cannot be requested. While the controller lives, each answer
 * recomputes the privacy button's status and raises the event before the caller's callback runs.
 * Answers may arrive after the controller is gone, so the callbacks hold a Ref and test it before
 * use.
 */
#include "services/GoogleMobileAdsConsentController.h"

#include "engine/platform/Platform.h"
#include "services/GoogleMobileAdsController.h"

using namespace engine;
using namespace engine::platform;

namespace Vela::GoogleMobileAds {

namespace {
ConsentPlatform& Consent() {
    return Platform::Get<ConsentPlatform>();
}
}  // namespace

bool GoogleMobileAdsConsentController::CanRequestAds() const {
    return Consent().CanRequestAds();
}

void GoogleMobileAdsConsentController::Start() {
    // The event is raised before anything has been asked, so listeners already registered begin
    // from a known "not required" status.
    PrivacyButtonStatus = false;
    OnChangePrivacyButtonStatus();
}

void GoogleMobileAdsConsentController::GatherConsent(ErrorCallback onComplete) {
    Debug::Log("Gathering consent.");
    ConsentRequestParameters request;
    request.tagUnderAgeOfConsent = false;
    request.debugGeography = DebugGeography::Disabled;
    request.testDeviceHashedIds = GoogleMobileAdsController::TestDeviceIds();

    Ref<GoogleMobileAdsConsentController> self = this;
    Consent().Update(request, [self, onComplete](const std::optional<std::string>& updateError) {
        // With the controller gone, the chain ends here and onComplete is not called. The form
        // callbacks differ: they skip the button update but still report to the caller.
        GoogleMobileAdsConsentController* me = self.get();
        if (!me) return;
        me->UpdatePrivacyButton();
        // A failed update is reported at once and the form is not tried.
        if (updateError) {
            if (onComplete) onComplete(updateError);
            return;
        }
        if (me->CanRequestAds()) {
            if (onComplete) onComplete(std::nullopt);
            return;
        }
        Consent().LoadAndShowConsentFormIfRequired(
            [self, onComplete](const std::optional<std::string>& formError) {
                if (GoogleMobileAdsConsentController* again = self.get()) again->UpdatePrivacyButton();
                if (onComplete) onComplete(formError);
            });
    });
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(ErrorCallback onComplete) {
    Debug::Log("Showing privacy options form.");
    Ref<GoogleMobileAdsConsentController> self = this;
    Consent().ShowPrivacyOptionsForm([self, onComplete](const std::optional<std::string>& error) {
        if (GoogleMobileAdsConsentController* me = self.get()) me->UpdatePrivacyButton();
        if (onComplete) onComplete(error);
    });
}

void GoogleMobileAdsConsentController::ResetConsentInformation() {
    Consent().Reset();
    UpdatePrivacyButton();
}

void GoogleMobileAdsConsentController::UpdatePrivacyButton() {
    PrivacyButtonStatus =
        Consent().privacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::Required;
    // Raised even when the status is the same as before, so listeners must bear repeats.
    OnChangePrivacyButtonStatus();
}

}  // namespace Vela::GoogleMobileAds
