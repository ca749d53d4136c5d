/*
 * Brings two inputs together that may arrive in either order: the remote list of paid sources and
 * the install's conversion data. The fetch handler stores the list and raises a flag; the
 * conversion handler starts a routine that waits for that flag, classifies the player and writes
 * the result to the save store. Once a result is stored, conversion data only causes it to be
 * announced again, without the list. A list that can't be read leaves the flag down, so the
 * routine goes on waiting.
 */
#include "services/AttributionManager.h"

#include <algorithm>

#include "engine/platform/Attribution.h"
#include "engine/store/Json.h"
#include "engine/store/SaveStore.h"
#include "services/AppsFlyerManager.h"
#include "services/RemoteConfigControl.h"
#include "services/ServicesTemplate.h"

namespace {
ServicesTemplate::Registrar s_registrar("AttributionManager", ServicesTemplate::Order::Attribution + 1,
                                        [](engine::GameObject* g) { g->AddComponent<AttributionManager>(); });

// These keys name values already saved on players' devices. With a changed key the stored decision
// is no longer found and the player is classified anew.
constexpr const char* kIsUserOrganic = "AttributionManager_IsUserOrganic";
constexpr const char* kIsCheckedUserOrganic = "AttributionManager_IsCheckedUserOrganic";
constexpr const char* kMediaSource = "AttributionManager_MediaSource";
}  // namespace

bool AttributionManager::IsUserOrganic() {
    return engine::SaveStore::Main().GetBool(kIsUserOrganic, true);
}
void AttributionManager::SetIsUserOrganic(bool value) {
    engine::SaveStore::Main().SetBool(kIsUserOrganic, value);
}
// Needed beside IsUserOrganic, whose true may mean either "decided" or "nothing stored yet".
bool AttributionManager::IsCheckedUserOrganic() {
    return engine::SaveStore::Main().GetBool(kIsCheckedUserOrganic, false);
}
void AttributionManager::SetIsCheckedUserOrganic(bool value) {
    engine::SaveStore::Main().SetBool(kIsCheckedUserOrganic, value);
}
std::string AttributionManager::MediaSource() {
    return engine::SaveStore::Main().GetString(kMediaSource, "organic");
}
void AttributionManager::SetMediaSource(const std::string& value) {
    engine::SaveStore::Main().SetString(kMediaSource, value);
}

void AttributionManager::OnEnable() {
    engine::Component::OnEnable();
    RemoteConfigControl::OnFetchDone.Add(this, &AttributionManager::HandleRemoteConfigFetchDone);
    AppsFlyerManager::OnConversionDataSuccess.Add(this, &AttributionManager::ProcessConversionData);
}

// The events are static and can outlive this component, so each Add in OnEnable needs its matching
// Remove here.
void AttributionManager::OnDisable() {
    RemoteConfigControl::OnFetchDone.Remove(this, &AttributionManager::HandleRemoteConfigFetchDone);
    AppsFlyerManager::OnConversionDataSuccess.Remove(this, &AttributionManager::ProcessConversionData);
    engine::Component::OnDisable();
}

void AttributionManager::HandleRemoteConfigFetchDone() {
    RemoteConfigControl* remote = RemoteConfigControl::Instance();
    auto sources =
        ParseNonOrganicSources(remote->GetValue(EnumRemoteVariable::MEDIA_SOURCE_NON_ORGANIC).AsString());
    // The decision is stored for good, so a list that can't be read must not decide anything.
    if (!sources) return;
    // The list is in place before the flag goes up, because the waiting routine reads it once it
    // sees the flag.
    _rawNonOrganicSources = std::move(*sources);
    _isRemoteConfigReady = true;
}

std::optional<std::vector<std::string>> AttributionManager::ParseNonOrganicSources(
    const std::string& json) const {
    if (json.empty()) {
        engine::Debug::LogWarning(
            "[AttributionManager] The non-organic sources list is empty; no decision this run");
        return std::nullopt;
    }
    std::string error;
    auto value = engine::Json::Parse(json, &error);
    // A text that parses but has the wrong shape still yields a value, so from here on a filled
    // `error` is what marks the failure.
    if (value && !value->is_array())
        error = value->is_null() ? "the list is null" : "the text is not an array";
    // all_of is true for an empty array, so "[]" is a valid list: it names no paid source, and
    // each player classified against it is organic.
    if (value && value->is_array() &&
        !std::all_of(value->begin(), value->end(), [](const auto& v) { return v.is_string(); }))
        error = "an entry is not a text";
    if (!value || !error.empty()) {
        engine::Debug::LogError("[AttributionManager] Failed to parse non-organic sources JSON. Error: " +
                                error);
        return std::nullopt;
    }
    std::vector<std::string> sources;
    for (const auto& v : *value) sources.push_back(v.get<std::string>());
    if (_isDebug) {
        std::string joined;
        for (const auto& s : sources) joined += (joined.empty() ? "" : ", ") + s;
        engine::Debug::Log("[AttributionManager] Parsed non-organic sources: [" + joined +
                           "]. Total: " + std::to_string(sources.size()));
    }
    return sources;
}

void AttributionManager::ProcessConversionData(std::string conversionData) {
    // The new data is ignored here, even if it names another source.
    if (IsCheckedUserOrganic()) {
        if (_isDebug)
            engine::Debug::Log(
                "[AttributionManager] User status already checked. Firing event with stored data.");
        OnAttributionDataProcessed(MediaSource(), IsUserOrganic());
        return;
    }
    StartCoroutine(IE_ProcessConversionData(std::move(conversionData)));
}

// Takes the text by value so that it lives in the coroutine's frame; a reference could dangle, as
// the caller returns while the routine still waits.
engine::Routine AttributionManager::IE_ProcessConversionData(std::string conversionData) {
    // Until a fetch of this run succeeded (for the rest of the run, when none does).
    co_await engine::WaitUntil([this] { return _isRemoteConfigReady; });

    auto data = engine::platform::AttributionPlatform::ParseJsonToMap(conversionData);
    auto it = data.find("media_source");
    // The fallback is looked up in the list like a real source, so a list that contains "organic"
    // makes such a player paid.
    const std::string mediaSource = it != data.end() ? it->second : "organic";
    // Whole-text, case-sensitive match: "facebook ads" doesn't match "Facebook Ads".
    const bool isPaid = std::find(_rawNonOrganicSources.begin(), _rawNonOrganicSources.end(), mediaSource) !=
                        _rawNonOrganicSources.end();

    SetMediaSource(mediaSource);
    SetIsUserOrganic(!isPaid);
    // Set last, because this flag makes later runs repeat the stored values. If the run ends
    // before it is set, the next one decides again instead of repeating half a result.
    SetIsCheckedUserOrganic(true);
    if (_isDebug)
        engine::Debug::Log(engine::Format(
            "[AttributionManager] Attribution data processed and saved. MediaSource: {0}, IsOrganic: {1}",
            MediaSource(), IsUserOrganic() ? "True" : "False"));
    OnAttributionDataProcessed(MediaSource(), IsUserOrganic());
}
