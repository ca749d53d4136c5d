#pragma once
// The consent step before advertising: asks the consent platform for the player's consent (showing its
// form when one is required) and keeps the privacy-options button's status.
#include <functional>
#include <optional>
#include <string>

#include "services/Singleton.h"
#include "engine/platform/Consent.h"

namespace Vela::GoogleMobileAds {

class GoogleMobileAdsConsentController : public Singleton<GoogleMobileAdsConsentController> {
public:
    static constexpr const char* kTypeName = "GoogleMobileAdsConsentController";

    // Raised whenever PrivacyButtonStatus is recomputed.
    static inline engine::Event<> OnChangePrivacyButtonStatus;

    // The consent platform requires a privacy-options entry point.
    bool PrivacyButtonStatus = false;
    bool CanRequestAds() const;

    void Start() override;

    // `onComplete` receives an error text, or nothing on success.
    void GatherConsent(engine::platform::ErrorCallback onComplete);
    void ShowPrivacyOptionsForm(engine::platform::ErrorCallback onComplete);
    void ResetConsentInformation();

private:
    void UpdatePrivacyButton();
};

}  // namespace Vela::GoogleMobileAds
