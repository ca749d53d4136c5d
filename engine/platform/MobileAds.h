#pragma once
// The second advertising network: start, rewarded and app-open adverts with their events.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/Consent.h"

namespace engine::platform {

struct AdapterStatus {
    std::string state;  // "Ready", "NotReady"
    std::string description;
};
// Adapter name -> its start state.
using InitStatus = std::map<std::string, AdapterStatus>;

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

struct Reward {
    double amount = 0;
    std::string type;
};

enum class AdPrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
const char* AdPrecisionName(AdPrecision p);

struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
    AdPrecision precision = AdPrecision::Unknown;
};

struct AdapterResponseInfo {
    std::string adSourceId;
    std::string adSourceName;
};
struct ResponseInfo {
    std::optional<AdapterResponseInfo> loadedAdapterResponseInfo;
    std::string text;  // the text form that the game logs
};

// A loaded rewarded or app-open advert. Its events are raised on the main thread.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    // `onReward` runs when the reward is earned (null for an app-open advert).
    virtual void Show(std::function<void(const Reward&)> onReward) = 0;
    virtual void Destroy() = 0;
    // Null when the network gave none.
    virtual const ResponseInfo* responseInfo() const = 0;

    Event<const AdValue&> onAdPaid;
    Event<> onAdImpressionRecorded;
    Event<> onAdClicked;
    Event<> onAdFullScreenContentOpened;
    Event<> onAdFullScreenContentClosed;
    Event<const std::string&> onAdFullScreenContentFailed;
};

// Load answer: an advert, an error, or (as the network may) neither.
using AdLoadCallback =
    std::function<void(std::shared_ptr<FullScreenAd> ad, const std::optional<std::string>& error)>;

class MobileAdsPlatform : public Service {
public:
    virtual void SetAppPauseOnBackgroundIOS(bool pause) = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& config) = 0;
    // Answers the adapters' states, or nothing when the start failed.
    virtual void Initialize(std::function<void(const std::optional<InitStatus>&)> done) = 0;
    virtual void OpenAdInspector(ErrorCallback done) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, AdLoadCallback done) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, AdLoadCallback done) = 0;

    static std::unique_ptr<MobileAdsPlatform> CreateDesktop();
};

}  // namespace engine::platform
