#pragma once
// The forced update check: after each successful remote fetch, an installed version below the remote
// minimum shows a popup that cannot be closed; its button opens the app's store page.
#include <string>

#include "engine/core/Core.h"
#include "engine/store/Json.h"
#include "engine/ui/Selectable.h"

struct UpdateInfo {
    bool isEnabled = false;
    std::string minVersion;
};
void FromJson(const engine::Json::Value& j, UpdateInfo& info);

class InAppUpdateManager : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::GameObject> updatePopup;  // the popup, drawn over everything, with no way to close
    engine::Ref<engine::Button> updateButton;     // bound to OnUpdateButtonClicked when the manager wakes

    void Awake() override;
    void OnDestroy() override;

    // Runs the check on the text of the `force_update_game_info` record.
    void CheckForUpdate(const std::string& remoteConfigJson);
    void ShowUpdatePopup();
    // Opens the store page built from the app's identifier.
    void OnUpdateButtonClicked();

private:
    void HandleFetchDone();

    int _fetchToken = -1;
};
