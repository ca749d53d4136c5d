/*
 * Requests one app-open advert and keeps it together with the time at which it goes stale. LoadAd
 * drops whatever is held and sends the request; the answer comes back later in OnLoaded, which
 * stores the advert, sets its expiry and attaches the listeners. Paid impressions are handed to
 * AdmobManager, so both adverts of this network share one revenue report.
 */
#include "services/AdmobAOAManager.h"

#include "engine/platform/Platform.h"
#include "services/AdmobManager.h"
#include "services/ServiceLinks.h"

using namespace engine;
using namespace engine::platform;

void AdmobAOAManager::LoadAd() {
    // Dropped before the new request goes out, so IsReadyToShow is false until an answer arrives,
    // even if the old advert was still fresh.
    if (_appOpenAd) {
        Debug::Log("Destroying app open ad.");
        _appOpenAd->Destroy();
        _appOpenAd.reset();
    }
    Debug::Log("Loading app open ad.");
    Ref<AdmobAOAManager> self = this;
    Platform::Get<MobileAdsPlatform>().LoadAppOpenAd(
        ServiceLinks::RemoteText("OPEN_AD_UNIT_ID"),
        [self](std::shared_ptr<FullScreenAd> ad, const std::optional<std::string>& error) {
            if (AdmobAOAManager* me = self.get()) me->OnLoaded(std::move(ad), error);
        });
}

bool AdmobAOAManager::IsReadyToShow() const {
    // The comparison is strict: an advert loaded at 12:00 is ready until just before 16:00.
    return _appOpenAd && _appOpenAd->CanShowAd() && Time::Now() < _expireTime;
}

void AdmobAOAManager::OnLoaded(std::shared_ptr<FullScreenAd> ad, const std::optional<std::string>& error) {
    // A failed load leaves the slot empty and schedules nothing; another LoadAd call is needed to
    // try again.
    if (error) {
        Debug::LogError("App open ad failed to load an ad with error : " + *error);
        return;
    }
    if (!ad) {
        Debug::LogError("Unexpected error: App open ad load event fired with  null ad and null error.");
        return;
    }
    const ResponseInfo* info = ad->responseInfo();
    Debug::Log("App open ad loaded with response : " + (info ? info->text : std::string()));
    _appOpenAd = std::move(ad);
    _expireTime = Time::Now() + TIMEOUT;

    // Weak, because the advert owns this listener: a shared pointer inside it would make the
    // advert keep itself alive.
    std::weak_ptr<FullScreenAd> weakAd = _appOpenAd;
    _appOpenAd->onAdPaid.Add(
        [weakAd](const AdValue& value) {
            Debug::Log(Format("App open ad paid {0} {1}.", static_cast<long long>(value.valueMicros),
                              value.currencyCode));
            auto live = weakAd.lock();
            AdmobManager::LogAdRevenueAdmob(value, live ? live->responseInfo() : nullptr);
        },
        this);
    _appOpenAd->onAdImpressionRecorded.Add([] { Debug::Log("App open ad recorded an impression."); }, this);
    _appOpenAd->onAdClicked.Add([] { Debug::Log("App open ad was clicked."); }, this);
    _appOpenAd->onAdFullScreenContentOpened.Add([] { Debug::Log("App open ad full screen content opened."); },
                                                this);
    _appOpenAd->onAdFullScreenContentFailed.Add(
        [](const std::string& e) {
            Debug::LogError("App open ad failed to open full screen content with error : " + e);
        },
        this);
}
