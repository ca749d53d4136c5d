#pragma once
// The advertising mediation network: start, interstitial, rewarded, banner, medium rectangle and the
// app-open revenue, each format with its events raised on the main thread.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/Service.h"

namespace engine::platform {

// What the network tells about one advert.
struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string placement;
    double revenue = 0;
};

// The reward of a rewarded advert.
struct MediationReward {
    std::string label;
    int amount = 0;
};

// Where a banner or medium rectangle sits on the screen.
enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

// The events of one format; a format raises only those that apply to it.
struct AdFormatEvents {
    Event<const std::string&, const AdInfo&> onLoaded;                             // unit, info
    Event<const std::string&, const std::string&> onLoadFailed;                    // unit, error
    Event<const std::string&, const AdInfo&> onDisplayed;                          // unit, info
    Event<const std::string&, const std::string&, const AdInfo&> onDisplayFailed;  // unit, error, info
    Event<const std::string&, const AdInfo&> onClicked;                            // unit, info
    Event<const std::string&, const AdInfo&> onHidden;                             // unit, info
    // Unit, reward, info.
    Event<const std::string&, const MediationReward&, const AdInfo&> onReceivedReward;
    Event<const std::string&, const AdInfo&> onRevenuePaid;  // unit, info with the revenue
};

// The mediation service.
class MediationPlatform : public Service {
public:
    Event<> onSdkInitialized;                                      // raised once Initialize finished
    AdFormatEvents interstitial, rewarded, banner, mrec, appOpen;  // the events of each format

    virtual void SetUserId(const std::string& userId) = 0;  // the player id sent with requests
    virtual void Initialize() = 0;                          // starts the network

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;           // loads an interstitial
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;  // one is loaded

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;           // loads a rewarded advert
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;  // one is loaded
    // Shows it.
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "") = 0;

    // Makes a banner at a position.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    // A network-specific banner setting.
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    // The banner's width in pixels.
    virtual void SetBannerWidth(const std::string& adUnitId, float widthPx) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;  // shows the banner
    virtual void HideBanner(const std::string& adUnitId) = 0;  // hides it

    // Makes a medium rectangle at a position.
    virtual void CreateMRec(const std::string& adUnitId, BannerPosition position) = 0;
    // Moves it, in density-independent pixels.
    virtual void UpdateMRecPosition(const std::string& adUnitId, float xDp, float yDp) = 0;
    // Moves the medium rectangle to one of the network's named places on the screen.
    virtual void UpdateMRecPosition(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;  // shows it
    virtual void HideMRec(const std::string& adUnitId) = 0;  // hides it

    static std::unique_ptr<MediationPlatform> CreateDesktop();  // the desktop stand-in
};

}  // namespace engine::platform
