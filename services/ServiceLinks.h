#pragma once
// What the advertising managers ask of the analytics, attribution and remote-configuration managers, in
// one place, so the managers they lean on can change behind it without touching the advert code.
#include <string>

namespace ServiceLinks {

// An advert event with its one "placement" parameter, through the analytics manager (guarded: a failing
// service is logged, never thrown to the caller).
void LogAdsEvent(const std::string& eventName, const std::string& placement);
// Whether the player counts as organic (true until a decision has been stored).
bool IsUserOrganic();
// Starts the install-attribution service.
void StartAttribution();
// Remote values by key, as the remote-configuration manager answers them.
bool RemoteBool(const std::string& key);
std::string RemoteText(const std::string& key);

}  // namespace ServiceLinks
