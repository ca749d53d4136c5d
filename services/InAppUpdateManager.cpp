/*
 * Compares the installed version with the minimum in a remotely fetched record and shows a popup
 * if the installed one is lower. Awake hides the popup and subscribes to the fetch event, and each
 * fetch hands the current record to the check. An empty, malformed or disabled record ends the
 * check and leaves the popup as it is.
 */
#include "services/InAppUpdateManager.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "services/AppVersion.h"
#include "services/ReminderLinks.h"
#include "services/StorePage.h"

using engine::platform::DevicePlatform;
using engine::platform::Platform;

// A key that is missing or has the wrong type, such as "yes" for isEnabled, leaves the default, so
// the check stays off.
void FromJson(const engine::Json::Value& j, UpdateInfo& info) {
    engine::Json::Get(j, "isEnabled", info.isEnabled);
    engine::Json::Get(j, "minVersion", info.minVersion);
}

void InAppUpdateManager::Awake() {
    if (updatePopup) updatePopup->SetActive(false);
    if (updateButton) updateButton->onClick.AddListener(this, &InAppUpdateManager::OnUpdateButtonClicked);
    _fetchToken = ReminderLinks::OnFetchDone().Add([this] { HandleFetchDone(); }, this);
}

void InAppUpdateManager::OnDestroy() {
    // The handler captures this component and the event outlives it.
    ReminderLinks::OnFetchDone().Remove(_fetchToken);
}

void InAppUpdateManager::HandleFetchDone() {
    CheckForUpdate(ReminderLinks::forceUpdateGameInfo());
}

void InAppUpdateManager::CheckForUpdate(const std::string& remoteConfigJson) {
    if (remoteConfigJson.empty()) {
        engine::Debug::LogWarning("JSON string from Remote Config is null or empty.");
        return;
    }
    std::string error;
    auto root = engine::Json::Parse(remoteConfigJson, &error);
    if (!root) {
        engine::Debug::LogError("Error parsing or comparing version: " + error);
        return;
    }
    if (!root->is_object()) return;  // nothing read
    UpdateInfo info;
    FromJson(*root, info);
    if (!info.isEnabled) return;

    auto current = AppVersion::Parse(Platform::Get<DevicePlatform>().appVersion(), &error);
    // Parsed only if the installed version was readable, so the error text stays that of the first
    // failure.
    auto required = current ? AppVersion::Parse(info.minVersion, &error) : std::nullopt;
    if (!current || !required) {
        engine::Debug::LogError("Error parsing or comparing version: " + error);
        return;
    }
    engine::Debug::Log(engine::Format("Version Check: Required='{0}', Current='{1}'", required->ToString(),
                                      current->ToString()));
    // Equal versions pass, but 1.2 counts as below 1.2.0.
    if (*current < *required) ShowUpdatePopup();
}

void InAppUpdateManager::ShowUpdatePopup() {
    if (updatePopup) updatePopup->SetActive(true);
}

void InAppUpdateManager::OnUpdateButtonClicked() {
    OpenAppStorePage("InAppUpdateManager");
}
