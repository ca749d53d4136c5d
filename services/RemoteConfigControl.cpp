/*
 * Loads the cached or default remote values at wake-up, then replaces them with the server's once
 * the platform reports ready. The work is a chain of asynchronous steps, each started by the
 * success of the one before: set defaults, fetch, activate, refresh. A step that fails logs and
 * ends the chain, leaving the values in memory and in the store as they were. Callbacks hold the
 * component through a Ref, since a reply may arrive after it is gone.
 */
#include "services/RemoteConfigControl.h"

#include "engine/platform/Platform.h"
#include "engine/store/SaveStore.h"
#include "services/FirebaseInitialize.h"
#include "services/ServicesRun.h"
#include "services/ServicesTemplate.h"

using engine::platform::FetchFailureReason;
using engine::platform::LastFetchStatus;
using engine::platform::Platform;
using engine::platform::RemoteConfigPlatform;
using engine::platform::TaskResult;

namespace {
ServicesTemplate::Registrar s_registrar("RemoteConfigControl", ServicesTemplate::Order::RemoteConfig,
                                        [](engine::GameObject* g) {
                                            g->AddComponent<RemoteConfigControl>();
                                        });

RemoteConfigPlatform& Service() {
    return Platform::Get<RemoteConfigPlatform>();
}
}  // namespace

bool RemoteConfigControl::IsFetchDone() {
    // The engine is tested first, so asking without a running engine answers false and does not
    // touch the per-run state.
    return engine::Engine::current() && ServicesRun::Get().fetchDone;
}

void RemoteConfigControl::Awake() {
    Singleton<RemoteConfigControl>::Awake();
    // A second instance stops here, before it loads any values.
    if (s_Instance.get() != this) return;
    if (!_remoteVariableInfoSO) _remoteVariableInfoSO = RemoteVariableInfoSO::Default();
    _infos = _remoteVariableInfoSO->RemoteVariableInfos();
    _remoteVariables.clear();
    for (size_t i = 0; i < _infos.size(); ++i) {
        _infos[i].LoadData();
        // The map stores positions in _infos; a repeated name overwrites the earlier position, so
        // reads reach the last entry.
        _remoteVariables[_infos[i].Name] = i;
    }
}

void RemoteConfigControl::OnEnable() {
    Singleton<RemoteConfigControl>::OnEnable();
    // Paired with the removal in OnDisable, so a component that is disabled when the platform
    // becomes ready starts no fetch.
    FirebaseInitialize::OnInitDone.Add(this, &RemoteConfigControl::InitializeRemoteConfig);
}

void RemoteConfigControl::OnDisable() {
    FirebaseInitialize::OnInitDone.Remove(this, &RemoteConfigControl::InitializeRemoteConfig);
    Singleton<RemoteConfigControl>::OnDisable();
}

RemoteVariableValue RemoteConfigControl::GetValue(EnumRemoteVariable typeRemoteVariable) const {
    std::string key(ToString(typeRemoteVariable));
    auto it = _remoteVariables.find(key);
    // The empty value carries the key, which lets a later typed read name it in its warning.
    if (it == _remoteVariables.end()) return RemoteVariableValue::Empty(key);
    return _infos[it->second].GetValue();
}

void RemoteConfigControl::InitializeRemoteConfig() {
    std::map<std::string, engine::platform::RemoteValue> defaults;
    // For a repeated name the later default overwrites the earlier one, matching what GetValue
    // answers.
    for (const RemoteVariableInfo& info : _infos) defaults[info.Name] = info.DefaultValue();
    engine::Debug::Log("RemoteConfig configured and ready!");
    // The fetch waits for the defaults: a key the server leaves out must read as the asset's default.
    engine::Ref<RemoteConfigControl> self = this;
    Service().SetDefaultsAsync(defaults, [self](const TaskResult& result) {
        if (!self) return;
        if (!result.isCompleted()) {
            engine::Debug::LogError("Setting the remote config defaults failed: " + result.error);
            return;
        }
        self->FetchDataAsync();
    });
}

void RemoteConfigControl::FetchDataAsync() {
    engine::Debug::Log("Fetching remote config data...");
    engine::Ref<RemoteConfigControl> self = this;
    // A cache age of zero asks for fresh values instead of ones the service fetched before.
    Service().FetchAsync(std::chrono::seconds(0), [self](const TaskResult& result) {
        if (self) self->FetchComplete(result);
    });
}

void RemoteConfigControl::FetchComplete(const TaskResult& fetchTask) {
    if (fetchTask.isCanceled()) {
        engine::Debug::LogWarning("Fetch operation was canceled.");
        return;
    }
    if (fetchTask.isFaulted()) {
        engine::Debug::LogError("Fetch operation encountered an error.");
        return;
    }
    if (!fetchTask.isCompleted()) {
        engine::Debug::LogWarning("Fetch operation is still pending.");
        return;
    }
    engine::Debug::Log("Fetch operation completed successfully!");
    // A completed task only says that the call has ended; whether values arrived is in the
    // service's own status, so both are checked.
    const auto info = Service().info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Pending:
            engine::Debug::LogWarning("Latest Fetch call is still pending.");
            return;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                engine::Debug::LogError(engine::Format(
                    "Fetch throttled until {0}", engine::SaveStore::FormatDateTime(info.throttledEndTime)));
            else
                engine::Debug::LogError("Fetch failed for unknown reasons.");
            return;
        case LastFetchStatus::Success:
            break;
    }
    // The service answers the old values until the activation is done, so refresh only then.
    engine::Ref<RemoteConfigControl> self = this;
    Service().ActivateAsync([self](const TaskResult& result) {
        if (self) self->ActivateComplete(result);
    });
}

void RemoteConfigControl::ActivateComplete(const TaskResult& activateTask) {
    if (!activateTask.isCompleted()) {
        engine::Debug::LogError("Activating the fetched remote config failed: " + activateTask.error);
        return;
    }
    engine::Debug::Log(engine::Format("Remote data loaded successfully (Last fetch: {0})",
                                      engine::SaveStore::FormatDateTime(Service().info().fetchTime)));
    RefreshProperties();
}

void RemoteConfigControl::RefreshProperties() {
    auto& service = Service();
    {
        // One durable write for all of them rather than one per setting.
        engine::SaveStore::Batch batch(engine::SaveStore::Main());
        // SetValue keeps the current value when the server's text does not fit the type, and
        // SaveData then writes whatever is in force. The batch closes with this block, before
        // listeners are told.
        for (RemoteVariableInfo& info : _infos) {
            info.SetValue(service.GetValue(info.Name));
            info.SaveData();
        }
    }
    // Set before the event is raised, so a listener that asks IsFetchDone already gets true.
    ServicesRun::Get().fetchDone = true;
    if (!OnFetchDone.empty()) OnFetchDone();
    engine::Debug::Log("RemoteConfig properties refreshed successfully.");
}
