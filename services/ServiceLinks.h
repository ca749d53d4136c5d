#pragma once
// What the reminder, update-check and rating managers read from the other service managers: remote values,
// the attribution group and the between-screens advert hook. Kept in one place so that each reads the live
// manager once it is there; until then these answer with the managers' own starting values. Tests replace
// the functions.
#include <functional>
#include <string>

#include "engine/core/Core.h"

struct ServiceLinks {
    // AttributionManager::IsUserOrganic (true until attribution says otherwise).
    static inline std::function<bool()> isUserOrganic = [] { return true; };
    // RemoteConfigControl: `rating_filter_on_off` (bool).
    static inline std::function<bool()> ratingFilterOn = [] { return false; };
    // RemoteConfigControl: `level_show_rate` (long).
    static inline std::function<long long()> levelShowRate = [] { return 3LL; };
    // RemoteConfigControl: `force_update_game_info` (JSON text; empty when missing).
    static inline std::function<std::string()> forceUpdateGameInfo = [] { return std::string(); };
    // AdsManager::ShowInterstitial(actionDone, placement, false): runs the continuation at once.
    static inline std::function<void(std::function<void()>, const std::string&)> showInterstitial =
        [](std::function<void()> actionDone, const std::string&) {
            if (actionDone) actionDone();
        };
    // RemoteConfigControl::OnFetchDone, raised after each successful fetch.
    static engine::Event<>& OnFetchDone() {
        static engine::Event<> fetchDone;
        return fetchDone;
    }

    // Back to the starting answers (between tests).
    static void Reset();
};
