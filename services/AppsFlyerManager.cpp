/*
 * Gives the install-attribution service its key, the app identifier and this object as listener,
 * then starts it and passes the first conversion data on through a static event. Awake has to run
 * before Init, because it fills in a key the scene left empty. The failure and app-open callbacks
 * raise no event.
 */
#include "services/AppsFlyerManager.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "services/ServicesTemplate.h"

using engine::platform::AttributionPlatform;
using engine::platform::Platform;

namespace {
ServicesTemplate::Registrar s_registrar("AppsFlyerManager", ServicesTemplate::Order::Attribution,
                                        [](engine::GameObject* g) { g->AddComponent<AppsFlyerManager>(); });

AttributionPlatform& Service() {
    return Platform::Get<AttributionPlatform>();
}
}  // namespace

void AppsFlyerManager::Awake() {
    Singleton<AppsFlyerManager>::Awake();
    // The key is a setting, never a literal in code.
    if (devKey.empty()) devKey = engine::platform::Settings::Text("/keys/attributionDevKey");
}

void AppsFlyerManager::Init() {
    const std::string appId = Platform::Get<engine::platform::DevicePlatform>().appIdentifier();
    Service().InitSDK(devKey, appId, this);
    Service().StartSDK();
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    // The guard stands before the log call, so a second delivery is neither logged nor relayed.
    // The flag is set before the event is raised, so a listener that causes another delivery can't
    // start a second round.
    if (_isInit) return;
    _isInit = true;
    Service().Log("onConversionDataSuccess", conversionData);
    OnConversionDataSuccess(conversionData);
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    Service().Log("onConversionDataFail", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    Service().Log("onAppOpenAttribution", attributionData);
    // Read, and not used yet.
    (void)AttributionPlatform::ParseJsonToMap(attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    Service().Log("onAppOpenAttributionFailure", error);
}
