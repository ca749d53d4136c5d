#include "services/AdvertisingServices.h"

#include "services/AdmobAOAManager.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"
#include "services/AdvertPlaceholderOverlay.h"
#include "services/FacebookManager.h"
#include "services/GoogleMobileAdsConsentController.h"
#include "services/GoogleMobileAdsController.h"

using namespace Vela::GoogleMobileAds;

void AddAdvertisingServices(engine::GameObject* services) {
    auto* ads = services->AddComponent<AdsManager>();
    // Only rewarded adverts are ever shown; interstitials are kept loaded for the mediation network.
    ads->_typeAds = AdsManager::Inters | AdsManager::Rewarded;
    ads->_isShowBannerOnLoad = false;
    ads->_isUseAdmobRewardBackFill = true;
    services->AddComponent<AdmobManager>();
    services->AddComponent<AdmobAOAManager>();
    services->AddComponent<FacebookManager>();
    auto* consent = services->AddComponent<GoogleMobileAdsConsentController>();
    services->AddComponent<GoogleMobileAdsController>()->_consentController = consent;
    // The desktop stand-in's adverts draw a cover while they play.
    services->AddComponent<AdvertPlaceholderOverlay>();
}
