/*
 * Serves a rewarded advert on request and reports the revenue of paid impressions. A request that
 * finds an advert shows it; one that finds none only starts a load, so a later request can be
 * served. A failed load schedules the next attempt with a growing delay, and an advert that closed
 * or could not open is replaced after half a second. Init has to come first, since LoadRewarded
 * does nothing before it.
 */
#include "services/AdmobManager.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Analytics.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "services/AdmobAOAManager.h"
#include "services/ServiceLinks.h"

using namespace engine;
using namespace engine::platform;

namespace {
// Shared by the delayed loads and the IsInvoking check in LoadRewarded; a delayed load under
// another name would escape that check. The check also relies on a delayed call no longer counting
// as pending once it runs, or a retry would refuse itself.
constexpr const char* kLoadRewarded = "LoadRewarded";

void SendAttributionEvent(const char* name) {
    Platform::Get<AttributionPlatform>().SendEvent(name, {});
}
}  // namespace

std::string AdmobManager::RewardedAdUnitId() {
    return Settings::Text("/keys/mobileAdsRewardedAdUnitId");
}

void AdmobManager::Init() {
    if (_isInitialized) return;
    // This flag also opens the gate in LoadRewarded. No rewarded advert is requested here, so the
    // first load starts with the first ShowRewarded or LoadRewarded call.
    _isInitialized = true;
    AdmobAOAManager::Instance()->LoadAd();
}

void AdmobManager::ShowRewarded(std::function<void()> callBack, const std::string& placement) {
    // Kept because the display and reward events come later and do not bring the placement with
    // them.
    _rewardPlacement = placement;
    SendAttributionEvent("af_rewarded_call_show");
    ServiceLinks::LogAdsEvent("rewarded_call_show", placement);

    if (_rewardedAd && _rewardedAd->CanShowAd()) {
        SendAttributionEvent("af_rewarded_available");
        ServiceLinks::LogAdsEvent("rewarded_available", placement);
        Debug::Log("Showing rewarded ad.");
        Ref<AdmobManager> self = this;
        _rewardedAd->Show([self, callBack](const Reward& reward) {
            // The reward is paid before the manager is looked up, so the player still gets it if
            // the manager has gone; only the reports are skipped then.
            if (callBack) callBack();
            AdmobManager* me = self.get();
            if (!me) return;
            SendAttributionEvent("af_rewarded_ad_completed");
            ServiceLinks::LogAdsEvent("rewarded_ad_completed", me->_rewardPlacement);
            Debug::Log(Format("Rewarded ad granted a reward: {0} {1}", reward.amount, reward.type));
        });
        return;
    }
    // The callback is not kept for the advert that this load brings: the player has to ask again.
    // An advert that is held but can no longer be shown is destroyed by the load.
    LoadRewarded();
    Debug::LogError("Rewarded ad is not ready yet.");
}

void AdmobManager::LoadRewarded() {
    // Before Init neither a load nor a retry is started.
    if (!_isInitialized) return;
    // One load at a time: every tap on an empty fallback would otherwise start its own endless retry chain.
    if (_isLoadingRewarded || IsInvoking(kLoadRewarded)) return;
    if (_rewardedAd) {
        Debug::Log("Destroying rewarded ad.");
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
    Debug::Log("Loading rewarded ad.");
    // Set before the request goes out, so that an answer given at once in OnRewardedLoaded clears
    // it rather than being overwritten by it.
    _isLoadingRewarded = true;
    // Held as a Ref and asked again when the answer arrives, since the manager may be gone by
    // then.
    Ref<AdmobManager> self = this;
    Platform::Get<MobileAdsPlatform>().LoadRewardedAd(
        RewardedAdUnitId(),
        [self](std::shared_ptr<FullScreenAd> ad, const std::optional<std::string>& error) {
            if (AdmobManager* me = self.get()) me->OnRewardedLoaded(std::move(ad), error);
        });
}

void AdmobManager::OnRewardedLoaded(std::shared_ptr<FullScreenAd> ad,
                                    const std::optional<std::string>& error) {
    // Cleared on success and failure alike; left set after a failure, it would make the scheduled
    // retry return at once and end the chain.
    _isLoadingRewarded = false;
    if (ad && !error) {
        _rewardedRetryAttempt = 0;
        const ResponseInfo* info = ad->responseInfo();
        Debug::Log("Rewarded ad loaded with response : " + (info ? info->text : std::string()));
        // Stored before the listeners are attached, because RegisterRewardedHandlers takes its
        // weak pointer from the member.
        _rewardedAd = std::move(ad);
        RegisterRewardedHandlers(*_rewardedAd);
        return;
    }
    if (error)
        Debug::LogError("Rewarded ad failed to load an ad with error : " + *error);
    else
        Debug::LogError("Unexpected error: Rewarded load event fired with null ad and null error.");
    ++_rewardedRetryAttempt;
    // The count has already been raised, so the first failure waits 2 s, the second 4 s and the
    // third 8 s. From the sixth on, the cap of 6 holds the wait at 64 s and keeps the shift small.
    float delay = static_cast<float>(1 << std::min(6, _rewardedRetryAttempt));
    // Game time: the wait stands still while the game is paused.
    Invoke([this] { LoadRewarded(); }, delay, kLoadRewarded);
}

void AdmobManager::RegisterRewardedHandlers(FullScreenAd& ad) {
    // If the advert has gone by the time a payment is reported, the report still goes out, only
    // without its source. A shared pointer would tie the advert to its own listener.
    std::weak_ptr<FullScreenAd> weakAd = _rewardedAd;
    ad.onAdPaid.Add(
        [weakAd](const AdValue& value) {
            Debug::Log(Format("Rewarded ad paid {0} {1}.", static_cast<long long>(value.valueMicros),
                              value.currencyCode));
            auto live = weakAd.lock();
            LogAdRevenueAdmob(value, live ? live->responseInfo() : nullptr);
        },
        this);
    ad.onAdImpressionRecorded.Add(
        [this] {
            Debug::Log("Rewarded ad recorded an impression.");
            SendAttributionEvent("af_rewarded_ad_displayed");
            ServiceLinks::LogAdsEvent("rewarded_ad_displayed", _rewardPlacement);
        },
        this);
    ad.onAdClicked.Add([] { Debug::Log("Rewarded ad was clicked."); }, this);
    ad.onAdFullScreenContentOpened.Add([] { Debug::Log("Rewarded ad full screen content opened."); }, this);
    ad.onAdFullScreenContentClosed.Add(
        [this] {
            Debug::Log("Rewarded ad full screen content closed.");
            ReloadRewardedSoon();
        },
        this);
    ad.onAdFullScreenContentFailed.Add(
        [this](const std::string& error) {
            Debug::LogError("Rewarded ad failed to open full screen content with error : " + error);
            ReloadRewardedSoon();
        },
        this);
}

// Used after a close and after a failure to open. Neither is a failed load, so the retry count
// stays as it is; LoadRewarded then destroys the used advert before asking for a new one.
void AdmobManager::ReloadRewardedSoon() {
    Invoke([this] { LoadRewarded(); }, 0.5f, kLoadRewarded);
}

void AdmobManager::LogAdRevenueAdmob(const AdValue& adValue, const ResponseInfo* responseInfo) {
    // Single precision first, as the dashboards' history was recorded.
    const double value = static_cast<double>(static_cast<float>(adValue.valueMicros) / 1000000.0f);
    // Both stay empty when the response or its adapter part is missing; the reports still carry
    // the two keys.
    std::string sourceId, sourceName;
    if (responseInfo && responseInfo->loadedAdapterResponseInfo) {
        sourceId = responseInfo->loadedAdapterResponseInfo->adSourceId;
        sourceName = responseInfo->loadedAdapterResponseInfo->adSourceName;
    }
    const std::string precision = AdPrecisionName(adValue.precision);

    // A failing analytics library must not take the advert callback down with it.
    try {
        Platform::Get<AnalyticsPlatform>().LogEvent("ad_impression",
                                                    {{"ad_platform", std::string(kAdPlatform)},
                                                     {"ad_source_id", sourceId},
                                                     {"ad_source_name", sourceName},
                                                     {"value", value},
                                                     {"precision", precision},
                                                     {"currency", adValue.currencyCode}});
    } catch (const std::exception& e) {
        // Logged and dropped, so the attribution report below is still sent.
        Debug::LogError(std::string("Error logging event ad_impression: ") + e.what());
    }

    // The value's own currency: the attribution service would otherwise count euros as dollars.
    AdRevenueData revenue{kAdPlatform, kAdPlatform, adValue.currencyCode, value};
    // Carries the same fields as the analytics event, with the amount formatted by ToInvariant.
    Platform::Get<AttributionPlatform>().LogAdRevenue(revenue, {{"ad_platform", kAdPlatform},
                                                                {"ad_source_id", sourceId},
                                                                {"ad_source_name", sourceName},
                                                                {"value", ToInvariant(value)},
                                                                {"precision", precision},
                                                                {"currency", adValue.currencyCode}});
}
