#include "services/ServiceLinks.h"

void ServiceLinks::Reset() {
    isUserOrganic = [] { return true; };
    ratingFilterOn = [] { return false; };
    levelShowRate = [] { return 3LL; };
    forceUpdateGameInfo = [] { return std::string(); };
    showInterstitial = [](std::function<void()> actionDone, const std::string&) {
        if (actionDone) actionDone();
    };
    OnFetchDone().Clear();
}
