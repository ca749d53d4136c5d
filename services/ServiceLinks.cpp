#include "services/ServiceLinks.h"

namespace {

// Until the remote values, attribution and advert managers share this library, these answer as those
// managers do before they hear anything: organic, rating switched off, no update record, and a
// between-screens hook that shows nothing and goes straight on.
bool IsUserOrganicNow() {
    return true;
}
bool RatingFilterOnNow() {
    return false;
}
long long LevelShowRateNow() {
    return 3;
}
std::string ForceUpdateGameInfoNow() {
    return {};
}
void ShowInterstitialNow(std::function<void()> actionDone, const std::string&) {
    if (actionDone) actionDone();
}

}  // namespace

std::function<bool()> ServiceLinks::isUserOrganic = IsUserOrganicNow;
std::function<bool()> ServiceLinks::ratingFilterOn = RatingFilterOnNow;
std::function<long long()> ServiceLinks::levelShowRate = LevelShowRateNow;
std::function<std::string()> ServiceLinks::forceUpdateGameInfo = ForceUpdateGameInfoNow;
std::function<void(std::function<void()>, const std::string&)> ServiceLinks::showInterstitial =
    ShowInterstitialNow;

engine::Event<>& ServiceLinks::OnFetchDone() {
    static engine::Event<> fetchDone;
    return fetchDone;
}

void ServiceLinks::Reset() {
    isUserOrganic = IsUserOrganicNow;
    ratingFilterOn = RatingFilterOnNow;
    levelShowRate = LevelShowRateNow;
    forceUpdateGameInfo = ForceUpdateGameInfoNow;
    showInterstitial = ShowInterstitialNow;
}
