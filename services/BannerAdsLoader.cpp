/*
 * Shows the banner on enable and hides it on disable, skipping either call when no ads manager
 * exists.
 */
#include "services/BannerAdsLoader.h"

#include "services/AdsManager.h"

void BannerAdsLoader::OnEnable() {
    if (AdsManager::HasInstance()) AdsManager::Instance()->ShowBanner();
}

void BannerAdsLoader::OnDisable() {
    if (AdsManager::HasInstance()) AdsManager::Instance()->HideBanner();
}
