#include "services/ButtonPrivacyOption.h"

#include "services/GoogleMobileAdsController.h"

void ButtonPrivacyOption::OnClick() {
    Vela::GoogleMobileAds::GoogleMobileAdsController::Instance()->OpenPrivacyOptions();
}
