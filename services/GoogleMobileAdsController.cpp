/*
 * Freezes the game at start-up, gathers consent and then starts the advertising networks. Start
 * sets the ads platform up, initialises it straight away if stored consent allows, and gathers
 * consent in either case; the completion calls the same initialisation again. Two members make
 * these repeats harmless to the flow: one lets the time scale be restored a single time, the other
 * stops a second start while one is pending or done.
 */
#include "services/GoogleMobileAdsController.h"

#include "engine/platform/MobileAds.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/tween/Tween.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"

using namespace engine;
using namespace engine::platform;

namespace Vela::GoogleMobileAds {

std::vector<std::string> GoogleMobileAdsController::TestDeviceIds() {
    return Settings::TextList("/keys/testDeviceIds");
}

GoogleMobileAdsConsentController* GoogleMobileAdsController::ConsentController() {
    // A controller set in the scene wins; otherwise the singleton is looked up on first use and
    // kept.
    if (!_consentController) _consentController = GoogleMobileAdsConsentController::Instance();
    return _consentController.get();
}

void GoogleMobileAdsController::Start() {
    Time::SetTimeScale(0);
    // Real time: a consent form that never answers must not hold the game for ever.
    DelayedCall(kResumeTimeout, [this] { ResumeGame(); }).SetTarget(this);

    // The platform is configured before either route below can initialise it.
    auto& mobileAds = Platform::Get<MobileAdsPlatform>();
    mobileAds.SetAppPauseOnBackgroundIOS(true);
    mobileAds.SetRaiseAdEventsOnMainThread(true);
    mobileAds.SetRequestConfiguration(RequestConfiguration{TestDeviceIds()});

    GoogleMobileAdsConsentController* consent = ConsentController();
    // Consent stored by an earlier run: no need to wait for the consent step.
    if (consent->CanRequestAds()) InitializeGoogleMobileAds();

    Debug::Log("Google Mobile Ads gathering consent.");
    Ref<GoogleMobileAdsController> self = this;
    consent->GatherConsent([self](const std::optional<std::string>& error) {
        if (error)
            Debug::LogError("Failed to gather consent with error: " + *error);
        else
            Debug::Log("Consent status: " + Platform::Get<ConsentPlatform>().consentStatusName());
        // Runs after an error too, so a failed consent step still releases the game and starts
        // advertising. If stored consent has already started it, the call returns at the guard; if
        // that start has failed by now, this is the retry.
        if (GoogleMobileAdsController* me = self.get()) me->InitializeGoogleMobileAds();
    });
}

void GoogleMobileAdsController::ResumeGame() {
    // Both the timeout and the initialisation come here. Without the flag, the later of the two
    // would set the scale back to 1 over a value chosen since, such as 0.5.
    if (_isDidResumeGame) return;
    _isDidResumeGame = true;
    Time::SetTimeScale(1);
}

void GoogleMobileAdsController::InitializeGoogleMobileAds() {
    ResumeGame();
    if (_isInitialized.has_value()) return;  // a start is under way or done

    AdsManager::Instance()->Init();

    // Set before the request goes out, so a call that arrives while the answer is pending finds a
    // value and returns.
    _isInitialized = false;
    Debug::Log("Google Mobile Ads initializing.");
    Ref<GoogleMobileAdsController> self = this;
    Platform::Get<MobileAdsPlatform>().Initialize([self](const std::optional<InitStatus>& status) {
        GoogleMobileAdsController* me = self.get();
        if (!me) return;
        // An empty status means failure. Clearing the member reopens the guard, and AdmobManager
        // stays uninitialised because only the success path reaches it.
        if (!status) {
            Debug::LogError("Google Mobile Ads initialization failed.");
            me->_isInitialized.reset();  // a later call may start it again
            return;
        }
        for (const auto& [name, adapter] : *status)
            Debug::Log(Format("Adapter {0} is {1}", name, adapter.state));
        Debug::Log("Google Mobile Ads initialization complete.");
        me->_isInitialized = true;
        AdmobManager::Instance()->Init();
    });
}

void GoogleMobileAdsController::OpenPrivacyOptions() {
    ConsentController()->ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
        if (error)
            Debug::LogError("Failed to show consent privacy form with error: " + *error);
        else
            Debug::Log("Privacy form opened successfully.");
    });
}

void GoogleMobileAdsController::OpenAdInspector() {
    Platform::Get<MobileAdsPlatform>().OpenAdInspector([](const std::optional<std::string>& error) {
        if (error)
            Debug::LogError("Ad inspector failed to open with error: " + *error);
        else
            Debug::Log("Ad inspector opened successfully.");
    });
}

}  // namespace Vela::GoogleMobileAds
