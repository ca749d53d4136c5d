/*
 * Sends requests from a coroutine that lives as long as the object stays active. The time of the
 * last request outlives it, so hiding and showing the view cannot shorten the interval.
 */
#include "services/NativeBannerAdView.h"

#include <algorithm>

#include "services/AnalyticsManager.h"
#include "services/NativeBannerController.h"

void NativeBannerAdView::Init(const std::string& adUnitID, int64_t bannerNativeRefreshTime) {
    _adUnitID = adUnitID;
    _bannerNativeRefreshTime = bannerNativeRefreshTime;
}

void NativeBannerAdView::OnEnable() {
    // Deactivating the object stops the routine; the next activation waits out the rest of the interval.
    StartCoroutine(IERequestNative());
}

engine::Routine NativeBannerAdView::IERequestNative() {
    const float sinceLast = engine::Time::time() - _timeRequestNative;
    // With a 30-second interval and 15 seconds gone, this waits 15; an overdue request gives a
    // negative figure, raised to zero.
    co_await engine::WaitForSeconds(std::max(0.0f, static_cast<float>(_bannerNativeRefreshTime) - sinceLast));
    while (true) {
        _timeRequestNative = engine::Time::time();
        if (auto* controller = NativeBannerController::Instance()) controller->LoadNativeAd(_adUnitID);
        AnalyticsManager::Instance()->LogEvent(kRequestEvent);
        co_await engine::WaitForSeconds(static_cast<float>(_bannerNativeRefreshTime));
    }
}
