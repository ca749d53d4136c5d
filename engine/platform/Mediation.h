#pragma once
// The advertising mediation network: start, interstitial, rewarded, banner, medium rectangle and the
// app-open revenue, each format with its events raised on the main thread.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/Service.h"

namespace engine::platform {

struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string placement;
    double revenue = 0;
};

struct MediationReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

// The events of one format; a format raises only those that apply to it.
struct AdFormatEvents {
    Event<const std::string&, const AdInfo&> onLoaded;
    Event<const std::string&, const std::string&> onLoadFailed;  // unit, error
    Event<const std::string&, const AdInfo&> onDisplayed;
    Event<const std::string&, const std::string&, const AdInfo&> onDisplayFailed;  // unit, error, info
    Event<const std::string&, const AdInfo&> onClicked;
    Event<const std::string&, const AdInfo&> onHidden;
    Event<const std::string&, const MediationReward&, const AdInfo&> onReceivedReward;
    Event<const std::string&, const AdInfo&> onRevenuePaid;
};

class MediationPlatform : public Service {
public:
    Event<> onSdkInitialized;
    AdFormatEvents interstitial, rewarded, banner, mrec, appOpen;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Initialize() = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "") = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float widthPx) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void CreateMRec(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void UpdateMRecPosition(const std::string& adUnitId, float xDp, float yDp) = 0;
    // Moves the medium rectangle to one of the network's named places on the screen.
    virtual void UpdateMRecPosition(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;

    static std::unique_ptr<MediationPlatform> CreateDesktop();
};

}  // namespace engine::platform
