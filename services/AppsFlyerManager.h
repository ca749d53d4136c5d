#pragma once
// Starts the install-attribution service and relays its conversion data, once per run.
#include <string>

#include "services/Singleton.h"
#include "engine/platform/Attribution.h"

class AppsFlyerManager : public Singleton<AppsFlyerManager>, public engine::platform::AttributionListener {
public:
    static constexpr const char* kTypeName = "AppsFlyerManager";

    // The conversion data as JSON text; raised at most once per run.
    static inline engine::Event<std::string> OnConversionDataSuccess;

    // Set in the scene (left empty, it comes from the platform settings' "/keys/attributionDevKey").
    // Never logged.
    std::string devKey;

    // Starts the attribution service; the advertising facade calls it once its mediation network started.
    void Init();

    void Awake() override;

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    bool _isInit = false;
};
