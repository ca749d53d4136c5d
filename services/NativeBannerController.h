#pragma once
// Sets up the native-banner overlay plug-in, hands it the remote native-banner settings and the player's
// attribution, and turns the events it sends back into analytics events and revenue reports. No native
// banner is ever shown: ShowNativeBanner and HideNativeBanner do nothing. Off Android every plug-in call
// is skipped.
#include <string>

#include "engine/core/Core.h"
#include "engine/platform/AndroidBridge.h"
#include "services/ClassInstance.h"
#include "services/NativeBannerAdView.h"

class NativeBannerController : public engine::Component {
public:
    static constexpr const char* kOverlayClass = "com.example.admoblibrary.NativeAdOverlay";
    // The method the plug-in sends its events to, on the receiver named after this object.
    static constexpr const char* kEventMethod = "OnAdEvent";

    // The live controller, or null.
    static NativeBannerController* Instance() { return s_Instance.get(); }

    // Set in the scene
    engine::Ref<NativeBannerAdView> nativeBannerView;
    bool isPortrait = true;
    float adSizeWidth = 1;

    // The current Android activity and the overlay's instance; empty off Android.
    engine::platform::JavaObject Activity;
    engine::platform::JavaObject AdManager;

    // Called by the home and level-select screens when they start; they show nothing.
    void ShowNativeBanner() {}
    void HideNativeBanner() {}

    void UpdateNativeBannerSettings();
    // Called by the plug-in with the JSON text of an AdEventData.
    void OnAdEvent(const std::string& json);
    // Asks the overlay for a fresh native advert (skipped off Android).
    void LoadNativeAd(const std::string& adUnitID);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleFetchDone();
    void HandleAttribution(std::string mediaSource, bool isOrganic);
    // A call on the overlay; a failing one is logged.
    void CallOverlay(const std::string& method, std::vector<engine::platform::JavaArg> args);

    static inline ClassInstance<NativeBannerController> s_Instance;
    std::string _receiverName;
    // Kept apart from the handle, which reads null once destruction has begun.
    bool _isInstance = false;
};
