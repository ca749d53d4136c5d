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

// One adapter's start state.
struct AdapterStatus {
    std::string state;  // "Ready", "NotReady"
    std::string description;
};
// Adapter name -> its start state.
using InitStatus = std::map<std::string, AdapterStatus>;

// Settings for every advert request.
struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

// What a rewarded advert gives.
struct Reward {
    double amount = 0;
    std::string type;
};

// How exact a paid value is.
enum class AdPrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
// The precision's name, for logs.
const char* AdPrecisionName(AdPrecision p);

// What an advert earned.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
    AdPrecision precision = AdPrecision::Unknown;
};

// The ad source that served an advert.
struct AdapterResponseInfo {
    std::string adSourceId;
    std::string adSourceName;
};
// What the network tells about a loaded advert.
struct ResponseInfo {
    std::optional<AdapterResponseInfo> loadedAdapterResponseInfo;
    std::string text;  // the text form that the game logs
};

// A loaded rewarded or app-open advert. Its events are raised on the main thread.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual bool CanShowAd() const = 0;  // it can be shown now
    // `onReward` runs when the reward is earned (null for an app-open advert).
    virtual void Show(std::function<void(const Reward&)> onReward) = 0;
    virtual void Destroy() = 0;  // frees it
    // Null when the network gave none.
    virtual const ResponseInfo* responseInfo() const = 0;

    Event<const AdValue&> onAdPaid;                         // it earned a value
    Event<> onAdImpressionRecorded;                         // an impression counted
    Event<> onAdClicked;                                    // the player clicked it
    Event<> onAdFullScreenContentOpened;                    // it covers the screen
    Event<> onAdFullScreenContentClosed;                    // it was closed
    Event<const std::string&> onAdFullScreenContentFailed;  // it could not be shown (the error)
};

// Load answer: an advert, an error, or (as the network may) neither.
using AdLoadCallback =
    std::function<void(std::shared_ptr<FullScreenAd> ad, const std::optional<std::string>& error)>;

// The second advertising network.
class MobileAdsPlatform : public Service {
public:
    virtual void SetAppPauseOnBackgroundIOS(bool pause) = 0;           // iOS: pause the app behind an advert
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;  // events on the main thread
    // Settings for every request.
    virtual void SetRequestConfiguration(const RequestConfiguration& config) = 0;
    // Answers the adapters' states, or nothing when the start failed.
    virtual void Initialize(std::function<void(const std::optional<InitStatus>&)> done) = 0;
    virtual void OpenAdInspector(ErrorCallback done) = 0;  // the network's debug screen
    // Loads a rewarded advert.
    virtual void LoadRewardedAd(const std::string& adUnitId, AdLoadCallback done) = 0;
    // Loads an app-open advert.
    virtual void LoadAppOpenAd(const std::string& adUnitId, AdLoadCallback done) = 0;

    static std::unique_ptr<MobileAdsPlatform> CreateDesktop();  // the desktop stand-in
};

}  // namespace engine::platform
