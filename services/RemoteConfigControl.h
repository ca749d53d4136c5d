#pragma once
// The single source of remotely tuned values. Values start as cached by an earlier run (or the asset's
// defaults); once per run, when the platform is ready, they are fetched, activated, refreshed and cached.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/Singleton.h"
#include "services/EnumRemoteVariable.h"
#include "services/RemoteVariableInfo.h"

class RemoteConfigControl : public Singleton<RemoteConfigControl> {
public:
    static constexpr const char* kTypeName = "RemoteConfigControl";

    // Raised on the main thread after a successful refresh (at most once per run).
    static inline engine::Event<> OnFetchDone;
    // True once a refresh has completed in this run.
    static bool IsFetchDone();

    // Set in the scene (when left unset, the game's asset content/RemoteDefaults.json is used)
    std::shared_ptr<const RemoteVariableInfoSO> _remoteVariableInfoSO;

    // The current value of a key as its type; empty for a key the asset does not list.
    RemoteVariableValue GetValue(EnumRemoteVariable typeRemoteVariable) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitializeRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(const engine::platform::TaskResult& fetchTask);
    void ActivateComplete(const engine::platform::TaskResult& activateTask);
    void RefreshProperties();

    // The asset's entries with their current values, in the asset's order.
    std::vector<RemoteVariableInfo> _infos;
    // Lookup by name into _infos (a later entry of the same name wins).
    std::map<std::string, size_t> _remoteVariables;
};
