/*
 * Keeps one full-screen plug-in instance and asks it to preload whenever a fetch delivers an ad
 * unit. Awake must claim the instance and finish the plug-in's set-up first; the stored instance
 * then serves as the sign that calls may be made. A failed set-up leaves it empty, so PluginReady
 * turns later calls away. Incoming events are parsed only to log malformed ones.
 */
#include "services/NativeInterController.h"

#include "engine/platform/Platform.h"
#include "services/AdEventData.h"
#include "services/RemoteConfigControl.h"

using engine::Debug;
using engine::platform::AndroidBridge;
using engine::platform::Platform;

void NativeInterController::Awake() {
    _isInstance = s_Instance.Claim(this);
    if (!_isInstance) return;
    _receiverName = gameObject()->name();
    engine::Ref<NativeInterController> self = this;
    Platform::Get<AndroidBridge>().SetReceiver(_receiverName, kEventMethod, [self](const std::string& text) {
        if (self) self->OnAdEvent(text);
    });

    auto& bridge = Platform::Get<AndroidBridge>();
    if (!bridge.isAndroid()) return;
    _currentActivity = bridge.CurrentActivity();
    auto instance = bridge.CallStatic(kFullScreenClass, "getInstance");
    // When getInstance fails, its result is passed on as the set-up result, so the check below
    // covers both failures.
    auto setup = instance.ok() ? bridge.Call(instance.object, "setupAdView", {_currentActivity}) : instance;
    if (!setup.ok()) {
        // Every later call on the plug-in is skipped.
        Debug::LogError("Failed to initialize Android components for ads: " + setup.error);
        return;
    }
    // Stored only once setupAdView has succeeded, since hasPlugin and PluginReady judge by it.
    _adManagerInstance = instance.object;
}

void NativeInterController::OnEnable() {
    if (!_isInstance) return;
    RemoteConfigControl::OnFetchDone.Add(this, &NativeInterController::HandleFetchDone);
}

void NativeInterController::OnDisable() {
    RemoteConfigControl::OnFetchDone.Remove(this, &NativeInterController::HandleFetchDone);
}

void NativeInterController::OnDestroy() {
    if (!_isInstance) return;
    // Comes while the instance and activity are still held, and is skipped if set-up failed.
    if (PluginReady()) Platform::Get<AndroidBridge>().Call(_adManagerInstance, "destroy", {_currentActivity});
    Platform::Get<AndroidBridge>().RemoveReceiver(_receiverName, kEventMethod);
    s_Instance = nullptr;
}

void NativeInterController::HandleFetchDone() {
    // The full-screen advert shares the banner's unit.
    SetAdUnitAndPreload(
        RemoteConfigControl::Instance()->GetValue(EnumRemoteVariable::BANNER_NATIVE_AD_UNIT_ID).AsString());
}

bool NativeInterController::PluginReady() const {
    return Platform::Get<AndroidBridge>().isAndroid() && _adManagerInstance && _currentActivity;
}

void NativeInterController::SetAdUnitAndPreload(const std::string& adUnitId) {
    // An empty unit leaves one stored earlier in place.
    if (adUnitId.empty()) {
        Debug::LogWarning("Ad Unit ID is null or empty. Ads will not be loaded.");
        return;
    }
    _adUnitId = adUnitId;
    PreloadAd();
}

void NativeInterController::PreloadAd() {
    // Checked before the unit, so without a plug-in the warning below stays silent.
    if (!PluginReady()) return;
    if (_adUnitId.empty()) {
        Debug::LogWarning("Ad Unit ID is not set. Call SetAdUnitAndPreload first.");
        return;
    }
    auto r =
        Platform::Get<AndroidBridge>().Call(_adManagerInstance, "preloadAd", {_currentActivity, _adUnitId});
    if (!r.ok()) Debug::LogWarning("[NativeInterController] preloadAd failed: " + r.error);
}

void NativeInterController::OnAdEvent(const std::string& json) {
    Debug::Log("[NativeInterController] OnAdEvent: " + json);
    std::string error;
    // Its events are about a full-screen advert on screen, which is never shown: read, then let go.
    if (!ParseAdEventData(json, &error))
        Debug::LogError("[NativeInterController] Failed to parse ad event JSON: " + error);
}
