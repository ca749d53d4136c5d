// The analytics, attribution and remote-configuration managers are not in this library yet; until they
// are, these answer exactly as those managers do: the same list-form analytics send, the same stored
// attribution decision and the same cached remote values, so callers and tests stay the same.
#include "services/ServiceLinks.h"

#include <exception>

#include "engine/core/Core.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Settings.h"
#include "engine/store/SaveStore.h"

namespace ServiceLinks {

using namespace engine::platform;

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

}  // namespace ServiceLinks
