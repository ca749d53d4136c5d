#pragma once
// What the reminder, update-check and rating managers read from the other service managers: remote values,
// the attribution group and the between-screens advert hook. Kept in one place (ReminderLinks.cpp) so that
// each reads the live manager; tests replace the functions and Reset() puts the live readers back.
#include <functional>
#include <string>

#include "engine/core/Core.h"

struct ReminderLinks {
    // AttributionManager::IsUserOrganic.
    static std::function<bool()> isUserOrganic;
    // The remote `rating_filter_on_off` (bool).
    static std::function<bool()> ratingFilterOn;
    // The remote `level_show_rate` (long).
    static std::function<long long()> levelShowRate;
    // The remote `force_update_game_info` (JSON text; empty when missing).
    static std::function<std::string()> forceUpdateGameInfo;
    // AdsManager::ShowInterstitial(actionDone, placement, false).
    static std::function<void(std::function<void()> actionDone, const std::string& placement)>
        showInterstitial;
    // RemoteConfigControl::OnFetchDone, raised after each successful fetch.
    static engine::Event<>& OnFetchDone();

    static void Reset();
};
