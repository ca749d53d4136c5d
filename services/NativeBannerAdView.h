#pragma once
// The scene view of the native banner. While its object is active it asks the overlay plug-in for a fresh
// native advert at the remote refresh interval (game time). Only ShowNativeBanner would activate it, and
// that shows nothing, so in practice it stays idle.
#include <cstdint>
#include <string>

#include "engine/core/Core.h"

class NativeBannerAdView : public engine::Component {
public:
    static constexpr const char* kRequestEvent = "ad_banner_request";

    void Init(const std::string& adUnitID, int64_t bannerNativeRefreshTime);

    const std::string& adUnitID() const { return _adUnitID; }
    int64_t bannerNativeRefreshTime() const { return _bannerNativeRefreshTime; }

    void OnEnable() override;

private:
    engine::Routine IERequestNative();

    std::string _adUnitID;
    int64_t _bannerNativeRefreshTime = 0;  // seconds
    float _timeRequestNative = -999;       // game time of the last request
};
