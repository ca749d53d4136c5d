/*
 * Forwards two calls to the advertising facade, testing HasInstance each time before using
 * Instance.
 */
#include "core/AdsCalls.h"

#include "services/AdsManager.h"

namespace AdsCalls {

void ShowAOA(bool isFirstTime) {
    if (AdsManager::HasInstance()) AdsManager::Instance()->ShowAOA(isFirstTime);
}

void HideMRec() {
    if (AdsManager::HasInstance()) AdsManager::Instance()->HideMRec();
}

}  // namespace AdsCalls
