#pragma once
// The one advertising entry point of the game. The player only ever sees rewarded adverts; the
// between-screens hook, the banner, the medium rectangle and the app-open calls show nothing. Behind it
// the mediation network starts once, attribution starts from it, revenue is reported and the chosen
// formats are kept loaded; the second network can stand in for rewarded adverts.
#include <functional>
#include <string>
#include <utility>

#include "services/Singleton.h"
#include "engine/core/Math.h"
#include "engine/platform/Mediation.h"

class AdsManager : public Singleton<AdsManager> {
public:
    static constexpr const char* kTypeName = "AdsManager";
    // The mediation platform's name in the revenue reports.
    static constexpr const char* kAdPlatform = "Mediation";

    enum TypeAds : int { Banner = 1, Inters = 2, Rewarded = 4, Mrec = 8, AOA = 16 };

    // Raised when a rewarded advert is asked for without a network connection.
    static inline engine::Event<> OnDisconnected;

    // The ad unit of each format: settings, never logged.
    static std::string RewardedAdUnitId();
    static std::string InterstitialAdUnitId();
    static std::string BannerAdUnitId();
    static std::string AppOpenAdUnitID();

    // Set in the scene
    int _typeAds = 0;
    bool _isShowBannerOnLoad = false;
    engine::platform::BannerPosition _defaultBannerPosition = engine::platform::BannerPosition::BottomCenter;
    engine::platform::BannerPosition _defaultMRECPosition = engine::platform::BannerPosition::Centered;
    bool _isUseAdmobRewardBackFill = false;

    // Read by the game: stays false, no medium rectangle is ever shown.
    bool IsMrecShow = false;

    void Awake() override;

    // Asks the mediation network to start, once per run.
    void Init();

    // `callBack` runs only when the reward is earned; the caller grants the reward inside it.
    void ShowRewarded(std::function<void()> callBack, const std::string& placement);
    // The between-screens hook: reports the call when the player's group has it switched on, then runs
    // `actionDone` before returning, in every case.
    void ShowInterstitial(std::function<void()> actionDone, const std::string& placement,
                          bool ignoreCapping = false);
    void ShowAOA(bool isFirstTime);

    void ShowBanner();
    void HideBanner();
    void ShowMRecAboveBanner();
    void ShowMRec();
    void ShowMRec(float x, float y);
    void ShowMRec(engine::platform::BannerPosition viewPosition);
    void HideMRec();
    // 300 by 250 density-independent units, in pixels.
    engine::Vector2 GetMRecPixelSize() const;

    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadBanner();
    void LoadMREC();
    // A short system toast.
    void ShowMessage(const std::string& msg);

    bool isSdkInitialized() const { return _isSdkInitialized; }
    int interstitialRetryAttempt() const { return _interstitialRetryAttempt; }
    int rewardedRetryAttempt() const { return _rewardedRetryAttempt; }

private:
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void ListenQuietly(engine::platform::AdFormatEvents& events);
    void OnAdRevenuePaid(const std::string& adUnitId, const engine::platform::AdInfo& info);
    void OnRewardedAdReceivedReward(const std::string& adUnitId,
                                    const engine::platform::MediationReward& reward,
                                    const engine::platform::AdInfo& info);
    // A delayed call on real time, dropped with this manager.
    void After(float seconds, void (AdsManager::*load)());
    static float RetryDelay(int attempt);

    std::function<void()> _callBackReward;
    std::string _rewardPlacement;
    std::string _intersPlacement;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    bool _isCallInit = false;
    bool _isSdkInitialized = false;
};
