// The managers these calls belong to live in this library once they are built in; until then each call
// answers exactly as its manager does (the same list-form analytics send, the same stored attribution
// decision, the same cached remote values), so callers and tests read the same either way.
#include "services/ServiceLinks.h"

#include <exception>

#include "engine/core/Core.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Settings.h"
#include "engine/store/SaveStore.h"

#if __has_include("services/AnalyticsManager.h") &&                               \
                  __has_include("services/AppsFlyerManager.h") &&                 \
                                __has_include("services/AttributionManager.h") && \
                                              __has_include("services/RemoteConfigControl.h")
#define GAME_SERVICE_MANAGERS 1
#include "services/AnalyticsManager.h"
#include "services/AppsFlyerManager.h"
#include "services/AttributionManager.h"
#include "services/RemoteConfigControl.h"
#endif

namespace ServiceLinks {

using namespace engine::platform;

#ifdef GAME_SERVICE_MANAGERS

void LogAdsEvent(const std::string& eventName, const std::string& placement) {
    AnalyticsManager::Instance()->LogAdsEvent(eventName, placement);
}
bool IsUserOrganic() {
    return AttributionManager::IsUserOrganic();
}
void StartAttribution() {
    AppsFlyerManager::Instance()->Init();
}
bool RemoteBool(const std::string& key) {
    auto name = ParseRemoteVariable(key);
    return name && RemoteConfigControl::Instance()->GetValue(*name).AsBool();
}
std::string RemoteText(const std::string& key) {
    auto name = ParseRemoteVariable(key);
    return name ? RemoteConfigControl::Instance()->GetValue(*name).AsString() : std::string();
}

#else

void LogAdsEvent(const std::string& eventName, const std::string& placement) {
    try {
        Platform::Get<AnalyticsPlatform>().LogEvent(eventName, {{"placement", placement}});
    } catch (const std::exception& e) {
        engine::Debug::LogError("Error logging event " + eventName + ": " + e.what());
    }
}

bool IsUserOrganic() {
    return engine::SaveStore::Main().GetBool("AttributionManager_IsUserOrganic", true);
}

void StartAttribution() {
    auto& attribution = Platform::Get<AttributionPlatform>();
    attribution.InitSDK(Settings::Text("/keys/attributionDevKey"), engine::Application::identifier, nullptr);
    attribution.StartSDK();
}

// The value cached by the last successful fetch, else the service's own (default) value.
bool RemoteBool(const std::string& key) {
    auto& store = engine::SaveStore::Main();
    const std::string cached = "RemoteVariable_" + key;
    if (store.TypeOf(cached) == engine::SaveType::Bool) return store.GetBool(cached);
    return Platform::Get<RemoteConfigPlatform>().GetValue(key).BooleanValue().value_or(false);
}

std::string RemoteText(const std::string& key) {
    auto& store = engine::SaveStore::Main();
    const std::string cached = "RemoteVariable_" + key;
    if (store.TypeOf(cached) == engine::SaveType::String) return store.GetString(cached);
    return Platform::Get<RemoteConfigPlatform>().GetValue(key).StringValue();
}

#endif

}  // namespace ServiceLinks
