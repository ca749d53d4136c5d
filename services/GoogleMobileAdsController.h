#pragma once
// The consent step that must come before advertising: the game stands still (time scale 0) until
// advertising starts or 30 s of real time pass, and both advertising networks are started once.
#include <optional>
#include <string>
#include <vector>

#include "services/Singleton.h"
#include "services/GoogleMobileAdsConsentController.h"

namespace Vela::GoogleMobileAds {

class GoogleMobileAdsController : public Singleton<GoogleMobileAdsController> {
public:
    static constexpr const char* kTypeName = "GoogleMobileAdsController";
    // The longest the consent step holds the game, in real seconds.
    static constexpr float kResumeTimeout = 30.0f;

    // Devices that get test adverts and test consent (a setting).
    static std::vector<std::string> TestDeviceIds();

    // Set in the scene (the services object's consent controller when left empty)
    engine::Ref<GoogleMobileAdsConsentController> _consentController;

    void Start() override;

    // Releases the time scale and starts advertising once.
    void InitializeGoogleMobileAds();
    void OpenPrivacyOptions();
    void OpenAdInspector();

    // No value: advertising not started (or its last start failed); false: start requested; true: the
    // second network started.
    std::optional<bool> isInitialized() const { return _isInitialized; }
    bool isDidResumeGame() const { return _isDidResumeGame; }

private:
    GoogleMobileAdsConsentController* ConsentController();
    void ResumeGame();

    bool _isDidResumeGame = false;
    std::optional<bool> _isInitialized;
};

}  // namespace Vela::GoogleMobileAds
