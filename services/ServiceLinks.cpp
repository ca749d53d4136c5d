// What the advertising managers ask of the analytics, attribution and remote-configuration managers.
#include "services/ServiceLinks.h"

#include "services/AnalyticsManager.h"
#include "services/AppsFlyerManager.h"
#include "services/AttributionManager.h"
#include "services/RemoteConfigControl.h"

namespace ServiceLinks {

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
    // A key that does not parse gives false before the manager is asked, so the caller cannot tell
    // it from a value that is off.
    auto name = ParseRemoteVariable(key);
    return name && RemoteConfigControl::Instance()->GetValue(*name).AsBool();
}
std::string RemoteText(const std::string& key) {
    auto name = ParseRemoteVariable(key);
    // An unknown key reads as empty text, the same as a string value that is empty.
    return name ? RemoteConfigControl::Instance()->GetValue(*name).AsString() : std::string();
}

}  // namespace ServiceLinks
