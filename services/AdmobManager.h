#pragma once
// The second advertising network: stands in for the mediation network's rewarded adverts when asked,
// and reports every paid impression to analytics and attribution.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/Singleton.h"
#include "engine/platform/MobileAds.h"

class AdmobManager : public Singleton<AdmobManager> {
public:
    static constexpr const char* kTypeName = "AdmobManager";
    // The network's name in the revenue reports.
    static constexpr const char* kAdPlatform = "AdMob";

    // The rewarded unit, a setting (never logged).
    static std::string RewardedAdUnitId();

    // Once the network has started; later calls do nothing.
    void Init();
    // `callBack` runs only when the reward is earned.
    void ShowRewarded(std::function<void()> callBack, const std::string& placement);
    void LoadRewarded();
    // `responseInfo` may be null.
    static void LogAdRevenueAdmob(const engine::platform::AdValue& adValue,
                                  const engine::platform::ResponseInfo* responseInfo);

    bool isInitialized() const { return _isInitialized; }
    int rewardedRetryAttempt() const { return _rewardedRetryAttempt; }

private:
    void OnRewardedLoaded(std::shared_ptr<engine::platform::FullScreenAd> ad,
                          const std::optional<std::string>& error);
    void RegisterRewardedHandlers(engine::platform::FullScreenAd& ad);
    void ReloadRewardedSoon();

    std::shared_ptr<engine::platform::FullScreenAd> _rewardedAd;
    bool _isInitialized = false;
    bool _isLoadingRewarded = false;
    int _rewardedRetryAttempt = 0;
    std::string _rewardPlacement;
};
