/*
 * Runs the mediation network's adverts and forwards their revenue. Awake subscribes to the
 * network's start event and Init starts the network; OnSdkInitialized then starts attribution,
 * attaches the revenue listener and sets up the formats chosen in _typeAds. Failed interstitial
 * and rewarded loads are tried again with growing delays. A rewarded request goes to this network
 * first and, when nothing is ready and back-fill is on, to AdmobManager. The calls that would show
 * a banner, medium rectangle, interstitial or app-open advert show none.
 */
#include "services/AdsManager.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Analytics.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "services/AdmobManager.h"
#include "services/AdvertisingServices.h"
#include "services/ServiceLinks.h"

#include "services/ServicesTemplate.h"

// Its constructor registers AddAdvertisingServices while static objects are being set up; nothing
// in this code calls that function directly.
static const ServicesTemplate::Registrar s_advertising("Advertising", ServicesTemplate::Order::Advertising,
                                                       AddAdvertisingServices);

using namespace engine;
using namespace engine::platform;

namespace {
MediationPlatform& Mediation() {
    return Platform::Get<MediationPlatform>();
}
void SendAttributionEvent(const char* name) {
    Platform::Get<AttributionPlatform>().SendEvent(name, {});
}
std::string MRecAdUnitId() {
    return ServiceLinks::RemoteText("MAX_MREC_AD_UNIT_ID");
}
// Density-independent units per pixel scale, as the mediation network counts them.
float ScreenDensity() {
    // 160 dpi counts as 1, so a 480 dpi screen gives 3.
    return Screen::dpi() / 160.0f;
}
}  // namespace

std::string AdsManager::RewardedAdUnitId() {
    return Settings::Text("/keys/mediationRewardedAdUnitId");
}
std::string AdsManager::InterstitialAdUnitId() {
    return Settings::Text("/keys/mediationInterstitialAdUnitId");
}
std::string AdsManager::BannerAdUnitId() {
    return Settings::Text("/keys/mediationBannerAdUnitId");
}
std::string AdsManager::AppOpenAdUnitID() {
    return Settings::Text("/keys/mediationAppOpenAdUnitId");
}

void AdsManager::Awake() {
    // The base class settles which object is s_Instance, so it has to run before the check. A
    // duplicate must leave before it subscribes, or the start event would reach two managers.
    Singleton<AdsManager>::Awake();
    if (s_Instance.get() != this) return;  // a duplicate, on its way out
    auto& mediation = Mediation();
    // Subscribed here rather than next to Initialize, so that the start event finds a listener
    // however soon it comes.
    mediation.onSdkInitialized.Add(this, &AdsManager::OnSdkInitialized);
    mediation.SetUserId(Platform::Get<AttributionPlatform>().GetDeviceId());
}

void AdsManager::Init() {
    if (_isCallInit) return;
    _isCallInit = true;
    Mediation().Initialize();
}

void AdsManager::OnSdkInitialized() {
    // A second start event would attach the listeners again, and each payment would then be
    // reported twice.
    if (_isSdkInitialized) return;
    _isSdkInitialized = true;
    Debug::Log("Mediation network started.");
    // Attribution starts only now, after the mediation network.
    ServiceLinks::StartAttribution();

    auto& m = Mediation();
    // Attached to all five formats whatever _typeAds holds, and before the loads below begin.
    for (AdFormatEvents* format : {&m.interstitial, &m.rewarded, &m.banner, &m.mrec, &m.appOpen})
        format->onRevenuePaid.Add(this, &AdsManager::OnAdRevenuePaid);

    // _typeAds is a set of bits, so the formats are chosen independently; one whose bit is clear
    // is neither set up nor loaded here.
    if (_typeAds & Inters) InitializeInterstitialAds();
    if (_typeAds & Rewarded) InitializeRewardedAds();
    if (_typeAds & Banner) InitializeBannerAds();
    if (_typeAds & Mrec) InitializeMRecAds();
}

// Attempt 1 gives 2 s, attempt 3 gives 8 s, and attempt 6 or later gives 64 s. Callers raise their
// counter before asking, so the shortest wait is 2 s.
float AdsManager::RetryDelay(int attempt) {
    return static_cast<float>(1 << std::min(6, attempt));
}

// Serves both the first loads and the retries. The load is a member pointer, so it takes no
// arguments and reads its unit when it runs, not when it is scheduled. The timer is given this
// object as its target because it calls back into it.
void AdsManager::After(float seconds, void (AdsManager::*load)()) {
    DelayedCall(seconds, [this, load] { (this->*load)(); }).SetTarget(this);
}

// ---------------------------------------------------------------------------------------------------------
// Interstitial: kept loaded, never shown.

void AdsManager::InitializeInterstitialAds() {
    auto& events = Mediation().interstitial;
    // A load that succeeds puts the next failure back to the shortest wait.
    events.onLoaded.Add([this](const std::string&, const AdInfo&) { _interstitialRetryAttempt = 0; }, this);
    events.onLoadFailed.Add(
        [this](const std::string&, const std::string&) {
            ++_interstitialRetryAttempt;
            After(RetryDelay(_interstitialRetryAttempt), &AdsManager::LoadInterstitial);
        },
        this);
    // Called after the listeners are attached, so that a quick answer is not missed. Unlike the
    // other formats, this one starts without the half-second delay.
    LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
    Debug::Log("Load Full Ads");
    if (!_isSdkInitialized) return;
    const std::string unit = InterstitialAdUnitId();
    // Nothing in this class uses an interstitial up, so once one is ready, further calls stop
    // here.
    if (Mediation().IsInterstitialReady(unit)) {
        Debug::Log("Load Full Ads - AdsIsReady - Not Load");
        return;
    }
    Mediation().LoadInterstitial(unit);
}

// ---------------------------------------------------------------------------------------------------------
// Rewarded

void AdsManager::InitializeRewardedAds() {
    auto& events = Mediation().rewarded;
    events.onLoaded.Add(
        [this](const std::string&, const AdInfo&) {
            Debug::Log("Rewarded ad loaded");
            _rewardedRetryAttempt = 0;
        },
        this);
    events.onLoadFailed.Add(
        [this](const std::string&, const std::string&) {
            ++_rewardedRetryAttempt;
            After(RetryDelay(_rewardedRetryAttempt), &AdsManager::LoadRewardedAd);
        },
        this);
    events.onDisplayed.Add(
        [this](const std::string&, const AdInfo&) {
            // Reported only when the advert really appears; the request and the availability were
            // reported earlier, in ShowRewarded.
            SendAttributionEvent("af_rewarded_ad_displayed");
            ServiceLinks::LogAdsEvent("rewarded_ad_displayed", _rewardPlacement);
        },
        this);
    // The advert was loaded but could not appear, so a new one is fetched after half a second
    // without touching the retry count.
    events.onDisplayFailed.Add([this](const std::string&, const std::string&,
                                      const AdInfo&) { After(0.5f, &AdsManager::LoadRewardedAd); },
                               this);
    events.onClicked.Add([](const std::string&, const AdInfo&) { Debug::Log("Rewarded ad clicked"); }, this);
    // Once an advert is closed the next is fetched, ready for a later request.
    events.onHidden.Add(
        [this](const std::string&, const AdInfo&) { After(0.5f, &AdsManager::LoadRewardedAd); }, this);
    events.onReceivedReward.Add(this, &AdsManager::OnRewardedAdReceivedReward);
    // Scheduled last, with the listeners above already in place.
    After(0.5f, &AdsManager::LoadRewardedAd);
}

void AdsManager::LoadRewardedAd() {
    // The first load and the retries come through here as well, so this one check covers them.
    if (!_isSdkInitialized) return;
    Mediation().LoadRewardedAd(RewardedAdUnitId());
}

void AdsManager::OnRewardedAdReceivedReward(const std::string&, const MediationReward&, const AdInfo&) {
    // Taken out before it runs: a repeated reward event for the same advert must not pay twice.
    auto reward = std::exchange(_callBackReward, nullptr);
    // Empty on a repeated event, or when the caller passed no callback; the completion is reported
    // in either case.
    if (reward) reward();
    SendAttributionEvent("af_rewarded_ad_completed");
    ServiceLinks::LogAdsEvent("rewarded_ad_completed", _rewardPlacement);
}

void AdsManager::ShowRewarded(std::function<void()> callBack, const std::string& placement) {
    // Without a connection the request is not counted and the callback is not run; listeners of
    // OnDisconnected are told instead.
    if (Platform::Get<DevicePlatform>().reachability() == NetworkReachability::NotReachable) {
        if (!OnDisconnected.empty()) OnDisconnected();
        return;
    }
    _rewardPlacement = placement;
    SendAttributionEvent("af_rewarded_call_show");
    ServiceLinks::LogAdsEvent("rewarded_call_show", placement);

    const std::string unit = RewardedAdUnitId();
    if (Mediation().IsRewardedAdReady(unit)) {
        SendAttributionEvent("af_rewarded_available");
        ServiceLinks::LogAdsEvent("rewarded_available", placement);
        // Stored only once an advert is sure to be asked for, and before the show call, because
        // the reward event reads it.
        _callBackReward = std::move(callBack);
        Mediation().ShowRewardedAd(unit, placement);
        return;
    }
    // With back-fill off the request ends here and the callback is dropped. With it on, the
    // callback goes straight to AdmobManager and is not put in _callBackReward, so a late reward
    // event from the mediation network cannot run it.
    if (_isUseAdmobRewardBackFill) {
        AdmobManager::Instance()->ShowRewarded(
            [callBack = std::move(callBack)] {
                if (callBack) callBack();
            },
            placement);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The between-screens hook

void AdsManager::ShowInterstitial(std::function<void()> actionDone, const std::string& placement, bool) {
    // The organic switch is read first and replaced for other users: with organic on and paid off,
    // an organic user gets true and a paid one false.
    bool on = ServiceLinks::RemoteBool("inter_ad_on_off_user_organic");
    if (!ServiceLinks::IsUserOrganic()) on = ServiceLinks::RemoteBool("inter_ad_on_off_user_paid");
    // The switch only decides whether the call is counted; no advert is requested in either case.
    if (on) {
        _intersPlacement = placement;
        SendAttributionEvent("af_inters_call_show");
        ServiceLinks::LogAdsEvent("inters_call_show", placement);
    }
    // Run whatever the switch says, so the caller can always go on to its next screen.
    if (actionDone) actionDone();
}

// The player never sees an app-open advert; the call is only noted.
void AdsManager::ShowAOA(bool isFirstTime) {
    Debug::Log(std::string("App open advert asked for (first time: ") + (isFirstTime ? "true" : "false") +
               "); none is shown");
}

// ---------------------------------------------------------------------------------------------------------
// Revenue of every paid impression, any format

void AdsManager::OnAdRevenuePaid(const std::string&, const AdInfo& info) {
    // A failing analytics library must not take the advert callback down with it.
    try {
        Platform::Get<AnalyticsPlatform>().LogEvent("ad_impression",
                                                    {{"ad_platform", std::string(kAdPlatform)},
                                                     {"ad_source", info.networkName},
                                                     {"ad_unit_name", info.adUnitIdentifier},
                                                     {"ad_format", info.adFormat},
                                                     {"placement", info.placement},
                                                     {"value", info.revenue},
                                                     {"currency", std::string("USD")}});
    } catch (const std::exception& e) {
        // Swallowed here so that the attribution report below still goes out.
        Debug::LogError(std::string("Error logging event ad_impression: ") + e.what());
    }
    // The amount is passed on as it comes, labelled USD; it is not divided by a million as
    // AdmobManager does with its micros. The first field names the network that served the advert,
    // the second the mediation platform.
    AdRevenueData revenue{info.networkName, kAdPlatform, "USD", info.revenue};
    Platform::Get<AttributionPlatform>().LogAdRevenue(revenue, {{"ad_platform", kAdPlatform},
                                                                {"ad_source", info.networkName},
                                                                {"ad_unit_name", info.adUnitIdentifier},
                                                                {"ad_format", info.adFormat},
                                                                {"placement", info.placement},
                                                                {"value", ToInvariant(info.revenue)},
                                                                {"currency", "USD"}});
}

// ---------------------------------------------------------------------------------------------------------
// Banner and medium rectangle: created and positioned, never shown.

// The banner and the medium rectangle are never shown: their load, failure and click events are heard and
// need nothing done.
void AdsManager::ListenQuietly(AdFormatEvents& events) {
    events.onLoaded.Add([](const std::string&, const AdInfo&) {}, this);
    events.onLoadFailed.Add([](const std::string&, const std::string&) {}, this);
    events.onClicked.Add([](const std::string&, const AdInfo&) {}, this);
}

void AdsManager::InitializeBannerAds() {
    ListenQuietly(Mediation().banner);
    // The creation waits half a second, by which time the listeners above are attached.
    After(0.5f, &AdsManager::LoadBanner);
}

void AdsManager::LoadBanner() {
    const std::string unit = BannerAdUnitId();
    auto& m = Mediation();
    // Created first, because the calls after it address the banner by its unit. Adaptive sizing is
    // then switched off and the width set from the screen instead.
    m.CreateBanner(unit, _defaultBannerPosition);
    m.SetBannerExtraParameter(unit, "adaptive_banner", "false");
    m.SetBannerWidth(unit, static_cast<float>(Screen::width()));
    if (_isShowBannerOnLoad) ShowBanner();
}

// Empty, so the call that LoadBanner makes under _isShowBannerOnLoad has no effect.
void AdsManager::ShowBanner() {}

void AdsManager::HideBanner() {
    Mediation().HideBanner(BannerAdUnitId());
}

void AdsManager::InitializeMRecAds() {
    ListenQuietly(Mediation().mrec);
    After(0.5f, &AdsManager::LoadMREC);
}

void AdsManager::LoadMREC() {
    // Only creates the rectangle at its default place; the ShowMRec overloads that take a position
    // can move it later.
    Mediation().CreateMRec(MRecAdUnitId(), _defaultMRECPosition);
}

// The format is 300 by 250 units, so a density of 2 gives 600 by 500 pixels.
Vector2 AdsManager::GetMRecPixelSize() const {
    const float density = ScreenDensity();
    return {300.0f * density, 250.0f * density};
}

void AdsManager::ShowMRecAboveBanner() {
    const Rect safe = Screen::safeArea();
    const Vector2 size = GetMRecPixelSize();
    const float density = ScreenDensity();
    // Worked out in pixels, then divided back into units. With a safe area of 1080 by 1920 and a
    // density of 2, the rectangle is 600 by 500 pixels, so x is 480 * 0.5 / 2 = 120 and y is 1420
    // * 0.85 / 2 = 603.5. The factor 0.85 leaves 15 percent of the free height below it.
    ShowMRec((safe.width - size.x) * 0.5f / density, (safe.height - size.y) * 0.85f / density);
}

void AdsManager::ShowMRec(float x, float y) {
    // Only the position changes: the call that follows goes to the empty overload.
    Mediation().UpdateMRecPosition(MRecAdUnitId(), x, y);
    ShowMRec();
}

void AdsManager::ShowMRec(BannerPosition viewPosition) {
    Mediation().UpdateMRecPosition(MRecAdUnitId(), viewPosition);
    ShowMRec();
}

// Does nothing, and leaves IsMrecShow as it is; both positioning overloads end here.
void AdsManager::ShowMRec() {}

void AdsManager::HideMRec() {
    Mediation().HideMRec(MRecAdUnitId());
    // Cleared on each call, whether or not the rectangle was marked as shown.
    IsMrecShow = false;
}

void AdsManager::ShowMessage(const std::string& msg) {
    Platform::Get<DevicePlatform>().ShowToast(msg);
}
