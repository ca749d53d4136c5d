#include "core/AdsCalls.h"

// The facade is built with the services; until it is part of the build these calls have nothing to reach.
#if __has_include("services/AdsManager.h")
#include "services/AdsManager.h"
#define GAME_HAS_ADS_MANAGER 1
#endif

namespace AdsCalls {

void ShowAOA([[maybe_unused]] bool isFirstTime) {
#ifdef GAME_HAS_ADS_MANAGER
    if (AdsManager::HasInstance()) AdsManager::Instance()->ShowAOA(isFirstTime);
#endif
}

void HideMRec() {
#ifdef GAME_HAS_ADS_MANAGER
    if (AdsManager::HasInstance()) AdsManager::Instance()->HideMRec();
#endif
}

}  // namespace AdsCalls
