#pragma once
// The second network's app-open advert: loaded once per run and kept while it is fresh; never shown.
#include <chrono>
#include <memory>

#include "services/Singleton.h"
#include "engine/core/Time.h"
#include "engine/platform/MobileAds.h"

class AdmobAOAManager : public Singleton<AdmobAOAManager> {
public:
    static constexpr const char* kTypeName = "AdmobAOAManager";
    // How long a loaded app-open advert stays usable.
    static constexpr std::chrono::hours TIMEOUT{4};

    void LoadAd();
    bool IsReadyToShow() const;

private:
    void OnLoaded(std::shared_ptr<engine::platform::FullScreenAd> ad,
                  const std::optional<std::string>& error);

    std::shared_ptr<engine::platform::FullScreenAd> _appOpenAd;
    engine::Time::Clock::time_point _expireTime{};
};
