#pragma once
// The consent platform: asks for and stores the player's advertising consent.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Service.h"

namespace engine::platform {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };
enum class PrivacyOptionsRequirementStatus { Unknown, Required, NotRequired };

struct ConsentRequestParameters {
    bool tagUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

// Completion of a consent step: an error text, or nothing on success.
using ErrorCallback = std::function<void(const std::optional<std::string>& error)>;

const char* ConsentStatusName(ConsentStatus s);

class ConsentPlatform : public Service {
public:
    virtual void Update(const ConsentRequestParameters& params, ErrorCallback done) = 0;
    virtual void LoadAndShowConsentFormIfRequired(ErrorCallback done) = 0;
    virtual void ShowPrivacyOptionsForm(ErrorCallback done) = 0;
    // Answerable before Update, from consent stored by an earlier run.
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    std::string consentStatusName() const { return ConsentStatusName(consentStatus()); }
    virtual PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const = 0;
    virtual void Reset() = 0;

    static std::unique_ptr<ConsentPlatform> CreateDesktop();
};

}  // namespace engine::platform
