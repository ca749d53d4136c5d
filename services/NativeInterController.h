#pragma once
// Sets up the full-screen native-advert plug-in and preloads a full-screen native advert after every
// successful remote fetch. The advert is never shown, so its events change nothing. Off Android every
// plug-in call is skipped; a plug-in that fails to set up is logged once and left alone for the run.
#include <string>

#include "engine/core/Core.h"
#include "engine/platform/AndroidBridge.h"
#include "services/ClassInstance.h"

class NativeInterController : public engine::Component {
public:
    static constexpr const char* kFullScreenClass = "com.example.nativefullscreen.NativeAdFullScreen";
    static constexpr const char* kEventMethod = "OnAdEvent";

    static NativeInterController* Instance() { return s_Instance.get(); }

    void SetAdUnitAndPreload(const std::string& adUnitId);
    void PreloadAd();
    // Called by the plug-in with the JSON text of an AdEventData.
    void OnAdEvent(const std::string& json);

    const std::string& adUnitId() const { return _adUnitId; }
    bool hasPlugin() const { return static_cast<bool>(_adManagerInstance); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleFetchDone();
    // On Android with a plug-in instance and an activity.
    bool PluginReady() const;

    static inline ClassInstance<NativeInterController> s_Instance;
    engine::platform::JavaObject _currentActivity;
    engine::platform::JavaObject _adManagerInstance;
    std::string _adUnitId;
    std::string _receiverName;
    // Kept apart from the handle, which reads null once destruction has begun.
    bool _isInstance = false;
};
