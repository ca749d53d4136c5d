#pragma once
// The consent platform: asks for and stores the player's advertising consent.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Service.h"

namespace engine::platform {

// Whether consent is needed and given.
enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
// Where a debug run pretends to be.
enum class DebugGeography { Disabled, EEA, NotEEA };
// Whether the privacy options form must be offered.
enum class PrivacyOptionsRequirementStatus { Unknown, Required, NotRequired };

// What a consent update asks with.
struct ConsentRequestParameters {
    bool tagUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

// Completion of a consent step: an error text, or nothing on success.
using ErrorCallback = std::function<void(const std::optional<std::string>& error)>;

// The status's name, for logs.
const char* ConsentStatusName(ConsentStatus s);

// The consent service.
class ConsentPlatform : public Service {
public:
    // Refreshes the consent information.
    virtual void Update(const ConsentRequestParameters& params, ErrorCallback done) = 0;
    // Shows the form when consent is required.
    virtual void LoadAndShowConsentFormIfRequired(ErrorCallback done) = 0;
    virtual void ShowPrivacyOptionsForm(ErrorCallback done) = 0;  // shows the privacy options form
    // Answerable before Update, from consent stored by an earlier run.
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus consentStatus() const = 0;  // the current status
    std::string consentStatusName() const { return ConsentStatusName(consentStatus()); }  // its name
    // Whether the options form is needed.
    virtual PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const = 0;
    virtual void Reset() = 0;  // forgets the stored consent

    static std::unique_ptr<ConsentPlatform> CreateDesktop();  // the desktop stand-in
};

}  // namespace engine::platform
