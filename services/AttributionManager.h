#pragma once
// Sorts the player once, for good, into organic or paid, from the install's media source and the remote
// list of paid sources. Until a decision is stored every player counts as organic.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"

class AttributionManager : public engine::Component {
public:
    // (mediaSource, isUserOrganic), raised when this run's conversion data has been classified.
    static inline engine::Event<std::string, bool> OnAttributionDataProcessed;

    // Kept in the save store, read and written on every access.
    static bool IsUserOrganic();
    static void SetIsUserOrganic(bool value);
    static bool IsCheckedUserOrganic();
    static void SetIsCheckedUserOrganic(bool value);
    static std::string MediaSource();
    static void SetMediaSource(const std::string& value);

    // Set in the scene
    bool _isDebug = false;

    // The paid sources from the remote list; nothing when the text is missing, null or not an array of
    // texts (then no decision is taken in this run).
    std::optional<std::vector<std::string>> ParseNonOrganicSources(const std::string& json) const;
    void ProcessConversionData(std::string conversionData);

    const std::vector<std::string>& rawNonOrganicSources() const { return _rawNonOrganicSources; }
    bool isRemoteConfigReady() const { return _isRemoteConfigReady; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleRemoteConfigFetchDone();
    engine::Routine IE_ProcessConversionData(std::string conversionData);

    std::vector<std::string> _rawNonOrganicSources;
    bool _isRemoteConfigReady = false;
};
