/*
 * Links the overlay plug-in with the remote settings, attribution, analytics and revenue. Awake
 * claims the single instance, registers the receiver and, on Android, fetches the overlay; Start
 * sends the settings at hand, and each finished fetch sends them again. Events travel the other
 * way, through the receiver into OnAdEvent. A controller that fails the claim takes no part in any
 * of this, which _isInstance records for the later callbacks.
 */
#include "services/NativeBannerController.h"

#include "engine/platform/Platform.h"
#include "services/AdEventData.h"
#include "services/AdmobManager.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/RemoteConfigControl.h"

using engine::Debug;
using engine::platform::AndroidBridge;
using engine::platform::JavaArg;
using engine::platform::Platform;

namespace {
// The overlay re-reads its capping with this fixed figure; its meaning is the plug-in's.
constexpr int64_t kInitializeNumber = 300;

// Looks the value up at each use, so a call made after a fetch sees the new one.
RemoteVariableValue Remote(EnumRemoteVariable key) {
    return RemoteConfigControl::Instance()->GetValue(key);
}
}  // namespace

void NativeBannerController::Awake() {
    _isInstance = s_Instance.Claim(this);
    // Leaves before SetReceiver: a copy with the same object name would otherwise take over the
    // first controller's messages.
    if (!_isInstance) return;
    // The plug-in answers to this object by name.
    _receiverName = gameObject()->name();
    // The callback holds this handle and tests it, so a message arriving after the object is gone
    // is dropped.
    engine::Ref<NativeBannerController> self = this;
    Platform::Get<AndroidBridge>().SetReceiver(_receiverName, kEventMethod, [self](const std::string& text) {
        if (self) self->OnAdEvent(text);
    });

    auto& bridge = Platform::Get<AndroidBridge>();
    // The receiver is already registered by now, so events are handled even where the overlay is
    // absent.
    if (!bridge.isAndroid()) return;
    Activity = bridge.CurrentActivity();
    auto overlay = bridge.CallStatic(kOverlayClass, "getInstance");
    if (!overlay.ok()) Debug::LogWarning("[NativeBannerController] getInstance failed: " + overlay.error);
    AdManager = overlay.object;
    CallOverlay("setupLayout", {Activity, isPortrait, adSizeWidth});
}

void NativeBannerController::Start() {
    UpdateNativeBannerSettings();
}

void NativeBannerController::OnEnable() {
    // A duplicate on its way out listens to nothing.
    if (!_isInstance) return;
    RemoteConfigControl::OnFetchDone.Add(this, &NativeBannerController::HandleFetchDone);
    AttributionManager::OnAttributionDataProcessed.Add(this, &NativeBannerController::HandleAttribution);
}

void NativeBannerController::OnDisable() {
    RemoteConfigControl::OnFetchDone.Remove(this, &NativeBannerController::HandleFetchDone);
    AttributionManager::OnAttributionDataProcessed.Remove(this, &NativeBannerController::HandleAttribution);
}

void NativeBannerController::OnDestroy() {
    // Without this check a copy being destroyed would remove the receiver registered under the
    // shared name and clear the handle of the live controller.
    if (!_isInstance) return;
    Platform::Get<AndroidBridge>().RemoveReceiver(_receiverName, kEventMethod);
    s_Instance = nullptr;
}

void NativeBannerController::HandleFetchDone() {
    UpdateNativeBannerSettings();
}

void NativeBannerController::HandleAttribution(std::string mediaSource, bool isOrganic) {
    if (!Platform::Get<AndroidBridge>().isAndroid()) return;
    CallOverlay("setAttributionData", {Activity, mediaSource, isOrganic});
}

void NativeBannerController::UpdateNativeBannerSettings() {
    // The view gets its unit and interval on every platform; only the overlay call below depends
    // on Android.
    if (nativeBannerView)
        nativeBannerView->Init(Remote(EnumRemoteVariable::BANNER_NATIVE_AD_UNIT_ID).AsString(),
                               Remote(EnumRemoteVariable::banner_native_refresh_time).AsLong());
    if (!Platform::Get<AndroidBridge>().isAndroid()) return;
    CallOverlay("initialize",
                {Activity, Remote(EnumRemoteVariable::banner_native_on_off).AsBool(), kInitializeNumber,
                 Remote(EnumRemoteVariable::banner_native_time_capping_json).AsString(),
                 Remote(EnumRemoteVariable::banner_native_size_json).AsString()});
}

void NativeBannerController::LoadNativeAd(const std::string& adUnitID) {
    if (!Platform::Get<AndroidBridge>().isAndroid()) return;
    CallOverlay("loadNativeAd", {Activity, adUnitID});
}

void NativeBannerController::CallOverlay(const std::string& method, std::vector<JavaArg> args) {
    auto r = Platform::Get<AndroidBridge>().Call(AdManager, method, std::move(args));
    if (!r.ok()) Debug::LogWarning("[NativeBannerController] " + method + " failed: " + r.error);
}

void NativeBannerController::OnAdEvent(const std::string& json) {
    Debug::Log("[NativeBannerController] OnAdEvent: " + json);
    std::string error;
    auto data = ParseAdEventData(json, &error);
    if (!data) {
        Debug::LogError("[NativeBannerController] Failed to parse ad event JSON: " + error);
        return;
    }
    // Names are matched exactly, including case. One not listed, such as AdFailedToLoad, was
    // logged above and has no further effect.
    const std::string& name = data->eventName;
    if (name == "AdLoaded") {
        AnalyticsManager::Instance()->LogEvent("ad_banner_loaded");
    } else if (name == "AdClicked") {
        AnalyticsManager::Instance()->LogEvent("ad_banner_clicked");
    } else if (name == "AdImpression") {
        AnalyticsManager::Instance()->LogEvent("ad_banner_impression");
    } else if (name == "PaidEvent") {
        // No response information: the source fields go out empty.
        engine::platform::AdValue value{data->valueMicros, data->currencyCode,
                                        static_cast<engine::platform::AdPrecision>(data->precisionType)};
        // The amount is passed on in micros: 2500000 is reported as 2.5 units of the currency.
        AdmobManager::LogAdRevenueAdmob(value, nullptr);
    }
}
