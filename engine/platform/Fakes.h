#pragma once
// Scripted fakes of the outside services for tests. Each records every outgoing call in `calls` and takes
// each answer from a `Script` (see Script.h); `Emit...` raises an event the service would raise by itself.
// Install one with `Platform::Install<FakeX>()`.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/CallLog.h"
#include "engine/platform/Consent.h"
#include "engine/platform/Device.h"
#include "engine/platform/Mediation.h"
#include "engine/platform/MobileAds.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Readiness.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Social.h"
#include "engine/platform/Store.h"

namespace engine::platform {

// ---------------------------------------------------------------------------------------------------------
// The consent service's fake.
class FakeConsent : public ConsentPlatform {
public:
    using Interface = ConsentPlatform;
    struct State {
        ConsentStatus status = ConsentStatus::Obtained;
        PrivacyOptionsRequirementStatus privacy = PrivacyOptionsRequirementStatus::NotRequired;
    };
    CallLog calls;
    // The consent stored by an earlier run, and what the platform says now.
    State state{ConsentStatus::Unknown, PrivacyOptionsRequirementStatus::Unknown};
    // Update answers the state after it (or an error); the consent form runs only while the status is
    // Required and answers the state after it; the privacy form answers done or an error.
    Script<State> update{
        Reply<State>::Ok({ConsentStatus::NotRequired, PrivacyOptionsRequirementStatus::NotRequired})};
    Script<State> form;
    Script<Done> privacyForm;

    void Update(const ConsentRequestParameters& params, ErrorCallback done) override;
    void LoadAndShowConsentFormIfRequired(ErrorCallback done) override;
    void ShowPrivacyOptionsForm(ErrorCallback done) override;
    bool CanRequestAds() const override;
    ConsentStatus consentStatus() const override { return state.status; }
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override { return state.privacy; }
    void Reset() override;
};

// ---------------------------------------------------------------------------------------------------------
// One event of a full-screen advert of the second network.
struct AdEvent {
    enum Kind { Opened, Impression, Clicked, Paid, Rewarded, Closed, FailedToOpen } kind = Opened;
    AdValue value;
    Reward reward;
    std::string error;

    static AdEvent Of(Kind k) { return AdEvent{k, {}, {}, {}}; }
    static AdEvent PaidWith(AdValue v) { return AdEvent{Paid, std::move(v), {}, {}}; }
    static AdEvent RewardOf(Reward r) { return AdEvent{Rewarded, {}, std::move(r), {}}; }
    static AdEvent Failed(std::string e) { return AdEvent{FailedToOpen, {}, {}, std::move(e)}; }
};

// A loaded advert of the second network's fake.
class FakeFullScreenAd : public FullScreenAd, public Service {
public:
    CallLog calls;
    bool canShow = true;
    std::optional<ResponseInfo> response;
    // What a Show brings, in order.
    Script<std::vector<AdEvent>> show{
        Reply<std::vector<AdEvent>>::Ok({AdEvent::Of(AdEvent::Opened), AdEvent::Of(AdEvent::Impression),
                                         AdEvent::RewardOf({10, "coins"}), AdEvent::Of(AdEvent::Closed)})};

    bool CanShowAd() const override { return canShow; }
    void Show(std::function<void(const Reward&)> onReward) override;
    void Destroy() override { calls.Record("Destroy"); }
    const ResponseInfo* responseInfo() const override { return response ? &*response : nullptr; }

    // Raises one event (a Rewarded event pays the reward callback of the last Show).
    void Emit(const AdEvent& e, const Timing& timing = {});

private:
    void Raise(const AdEvent& e);
    std::function<void(const Reward&)> _onReward;
};

// How a load of the second network answers when it succeeds.
struct AdLoad {
    bool nullAd = false;  // neither an advert nor an error
    bool canShow = true;
    std::optional<ResponseInfo> response =
        ResponseInfo{AdapterResponseInfo{"fake-source-id", "Fake source"}, "FakeResponse"};
};

// The second advertising network's fake.
class FakeMobileAds : public MobileAdsPlatform {
public:
    using Interface = MobileAdsPlatform;
    CallLog calls;
    // Ok(nullopt) is a failed start.
    Script<std::optional<InitStatus>> init{
        Reply<std::optional<InitStatus>>::Ok(InitStatus{{"FakeAdapter", {"Ready", "Ready"}}})};
    Script<AdLoad> rewardedLoad, appOpenLoad;
    // The adverts handed out by the last successful loads.
    std::shared_ptr<FakeFullScreenAd> lastRewarded, lastAppOpen;

    void SetAppPauseOnBackgroundIOS(bool pause) override;
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
    void SetRequestConfiguration(const RequestConfiguration& config) override;
    void Initialize(std::function<void(const std::optional<InitStatus>&)> done) override;
    void OpenAdInspector(ErrorCallback done) override;
    void LoadRewardedAd(const std::string& adUnitId, AdLoadCallback done) override;
    void LoadAppOpenAd(const std::string& adUnitId, AdLoadCallback done) override;

private:
    void Load(const char* name, Script<AdLoad>& script, std::shared_ptr<FakeFullScreenAd>& last,
              const std::string& adUnitId, AdLoadCallback done);
};

// ---------------------------------------------------------------------------------------------------------
// One event of the mediation network.
struct MediationEvent {
    enum Kind {
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        Hidden,
        ReceivedReward,
        RevenuePaid
    } kind = Displayed;
    AdInfo info;  // empty fields are filled from the call (unit, format, placement)
    MediationReward reward;
    std::string error;

    static MediationEvent Of(Kind k, AdInfo info = {}) { return MediationEvent{k, std::move(info), {}, {}}; }
    static MediationEvent RewardOf(MediationReward r = {"coins", 1}) {
        return MediationEvent{ReceivedReward, {}, std::move(r), {}};
    }
    static MediationEvent Failed(Kind k, std::string e) { return MediationEvent{k, {}, {}, std::move(e)}; }
};

// The mediation network's fake.
class FakeMediation : public MediationPlatform {
public:
    using Interface = MediationPlatform;
    CallLog calls;
    Script<Done> start;
    // Ok(info) loads (the unit becomes ready); Fail(error) raises onLoadFailed.
    Script<AdInfo> interstitialLoad, rewardedLoad;
    // What showing a rewarded advert brings, in order; showing uses the advert up.
    Script<std::vector<MediationEvent>> rewardedShow{Reply<std::vector<MediationEvent>>::Ok(
        {MediationEvent::Of(MediationEvent::Displayed), MediationEvent::RewardOf(),
         MediationEvent::Of(MediationEvent::Hidden)})};
    // Ready units per format; tests may set them directly.
    std::map<std::string, bool> interstitialReady, rewardedReady;

    // Raises one event of a format for a unit.
    void Emit(AdFormatEvents& format, const std::string& adUnitId, const MediationEvent& e,
              const Timing& timing = {});

    void SetUserId(const std::string& userId) override;
    void Initialize() override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "") override;
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerWidth(const std::string& adUnitId, float widthPx) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void CreateMRec(const std::string& adUnitId, BannerPosition position) override;
    void UpdateMRecPosition(const std::string& adUnitId, float xDp, float yDp) override;
    void UpdateMRecPosition(const std::string& adUnitId, BannerPosition position) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;

private:
    void Load(const char* name, const char* format, Script<AdInfo>& script, AdFormatEvents& events,
              std::map<std::string, bool>& ready, const std::string& adUnitId);
};

// ---------------------------------------------------------------------------------------------------------
// The social network's fake.
class FakeSocial : public SocialPlatform {
public:
    using Interface = SocialPlatform;
    CallLog calls;
    bool initialized = false;
    Script<Done> init;  // Ok: initialised; Fail: the start ends uninitialised

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideGame) override;
    void ActivateApp() override { calls.Record("ActivateApp"); }
    // The SDK covering (false) or uncovering (true) the game.
    void EmitHideGame(bool shown, const Timing& timing = {});

private:
    std::function<void(bool)> _onHideGame;
};

// ---------------------------------------------------------------------------------------------------------
// The Android bridge's fake.
class FakeAndroidBridge : public AndroidBridge {
public:
    using Interface = AndroidBridge;
    CallLog
        calls;  // name "Class.method" (static) or "method", args as JSON; an object reads {"object": class}
    bool android = false;  // pretend to be on Android; otherwise every call is skipped

    // The answer of the next calls of one method; Fail(error) makes the call fail.
    Script<Done>& ReplyOf(const std::string& method) { return _replies[method]; }
    // A message of the plug-in to a receiver.
    void Emit(const std::string& objectName, const std::string& method, const std::string& text,
              const Timing& timing = {}) {
        SendMessage(objectName, method, text, timing);
    }

    bool isAndroid() const override { return android; }
    JavaObject CurrentActivity() override;
    JavaResult CallStatic(const std::string& className, const std::string& method,
                          std::vector<JavaArg> args = {}) override;
    JavaResult Call(const JavaObject& target, const std::string& method, std::vector<JavaArg> args) override;

private:
    JavaResult Answer(const std::string& recordName, const std::string& method,
                      const std::string& resultClass, const std::vector<JavaArg>& args);
    std::map<std::string, Script<Done>> _replies;
    int _nextId = 1;
};

nlohmann::json ToJson(const JavaArg& a);

// ---------------------------------------------------------------------------------------------------------
// How a fetch ends when its reply is Ok; Fail(error) is a faulted task.
struct FetchOutcome {
    TaskStatus task = TaskStatus::Completed;
    LastFetchStatus status = LastFetchStatus::Success;
    FetchFailureReason reason = FetchFailureReason::Unknown;
    Time::Clock::time_point throttledEndTime{};
    std::map<std::string, std::string> values = {};  // what the server sets, as text
};

// The remote-configuration service's fake.
class FakeRemoteConfig : public RemoteConfigPlatform {
public:
    using Interface = RemoteConfigPlatform;
    CallLog calls;
    Script<Done> defaults, activate;  // defaults take effect when their answer arrives
    Script<FetchOutcome> fetch;

    void SetDefaultsAsync(const std::map<std::string, RemoteValue>& defaults,
                          TaskCallback done = {}) override;
    void FetchAsync(std::chrono::seconds cacheExpiration, TaskCallback done) override;
    FetchInfo info() const override { return _info; }
    void ActivateAsync(TaskCallback done = {}) override;
    ConfigValue GetValue(const std::string& key) const override { return Lookup(key); }
};

// ---------------------------------------------------------------------------------------------------------
// The attribution service's fake.
class FakeAttribution : public AttributionPlatform {
public:
    using Interface = AttributionPlatform;
    CallLog calls;
    std::string deviceId = "fake-device-id";
    // Every reply queued here is delivered after StartSDK (so two replies deliver the data twice):
    // Ok(json) to onConversionDataSuccess, Fail(error) to onConversionDataFail. Nothing queued: never.
    Script<std::string> conversion{Reply<std::string>::Never()};

    void EmitAppOpenAttribution(const std::string& json, const Timing& timing = {});
    void EmitAppOpenAttributionFailure(const std::string& error, const Timing& timing = {});

    std::string GetDeviceId() const override { return deviceId; }
    void InitSDK(const std::string& devKey, const std::string& appId, AttributionListener* listener) override;
    void StartSDK() override;
    void SendEvent(const std::string& name, const StringMap& values) override;
    void LogAdRevenue(const AdRevenueData& revenue, const StringMap& additionalParameters) override;
    void Log(const std::string& tag, const std::string& text) override;

private:
    AttributionListener* _listener = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// The analytics service's fake.
class FakeAnalytics : public AnalyticsPlatform {
public:
    using Interface = AnalyticsPlatform;
    CallLog calls;  // the calls that went out
    // Fail(error) makes the next call throw std::runtime_error(error), as the service's library may.
    Script<Done> send;

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    void Go(std::string name, nlohmann::json args);
};

// The game-analytics service's fake.
class FakeGameAnalytics : public GameAnalyticsPlatform {
public:
    using Interface = GameAnalyticsPlatform;
    CallLog calls;
    void Initialize() override { calls.Record("Initialize"); }
    void AddProgressionEvent(ProgressionStatus status, const std::string& progression, int level,
                             int64_t retryCount, std::optional<double> playTime) override;
};

// ---------------------------------------------------------------------------------------------------------
// The notification service's fake.
class FakeNotifications : public NotificationPlatform {
public:
    using Interface = NotificationPlatform;
    CallLog calls;
    // The status a permission request ends in, and when (Fail: Denied).
    Script<PermissionStatus> permission{Reply<PermissionStatus>::Ok(PermissionStatus::Allowed)};
    // Fail(error) refuses the next notification.
    Script<Done> send;
    std::vector<Notification> scheduled;
    std::optional<std::string> openedIntent;

    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAllScheduled() override;
    std::shared_ptr<const PermissionRequest> RequestPermission() override;
    SendResult SendNotification(const Notification& notification, const std::string& channelId) override;
    std::optional<std::string> LastNotificationIntent() const override { return openedIntent; }

private:
    int _nextId = 1;
};

// ---------------------------------------------------------------------------------------------------------
// The store service's fake.
class FakeStore : public StorePlatform {
public:
    using Interface = StorePlatform;
    CallLog calls;
    Script<Done> requestReview, launchReview;
    std::vector<std::string> openedUrls;

    void RequestReviewFlow(
        std::function<void(const std::optional<ReviewInfo>&, const std::optional<std::string>&)> done)
        override;
    void LaunchReviewFlow(const ReviewInfo& info, ErrorCallback done) override;
    void OpenURL(const std::string& url) override;

private:
    int _nextId = 1;
};

// The readiness service's fake.
class FakeReadiness : public ReadinessPlatform {
public:
    using Interface = ReadinessPlatform;
    CallLog calls;
    Script<DependencyStatus> check{Reply<DependencyStatus>::Ok(DependencyStatus::Available)};

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void EnsureDefaultApp() override { calls.Record("EnsureDefaultApp"); }
};

// The device service's fake.
class FakeDevice : public DevicePlatform {
public:
    using Interface = DevicePlatform;
    CallLog calls;
    NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string version = "1.0.0";
    std::string identifier = "com.example.minigames";
    bool android = false;

    NetworkReachability reachability() const override { return network; }
    std::string appVersion() const override { return version; }
    std::string appIdentifier() const override { return identifier; }
    bool isAndroid() const override { return android; }
    void ShowToast(const std::string& text) override { calls.Record("ShowToast", {text}); }
};

// ---------------------------------------------------------------------------------------------------------
// Every service replaced by its fake at once, for tests of the game's service managers.
struct FakeServices {
    FakeServices();
    FakeConsent& consent;
    FakeMobileAds& mobileAds;
    FakeMediation& mediation;
    FakeSocial& social;
    FakeAndroidBridge& android;
    FakeRemoteConfig& remoteConfig;
    FakeAttribution& attribution;
    FakeAnalytics& analytics;
    FakeGameAnalytics& gameAnalytics;
    FakeNotifications& notifications;
    FakeStore& store;
    FakeReadiness& readiness;
    FakeDevice& device;
};

}  // namespace engine::platform
