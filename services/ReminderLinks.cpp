/*
 * Connects the reminder, update and rating managers to the live attribution, remote config and
 * advert managers through replaceable functions. Each reader looks its manager up when called, not
 * when the link is set, so the links can be filled during static initialisation. The fetch event
 * is passed on by reference, so listeners attach to the original.
 */
#include "services/ReminderLinks.h"

#include "services/AdsManager.h"
#include "services/AttributionManager.h"
#include "services/RemoteConfigControl.h"

namespace {

bool IsUserOrganicNow() {
    return AttributionManager::IsUserOrganic();
}
bool RatingFilterOnNow() {
    return RemoteConfigControl::Instance()->GetValue(EnumRemoteVariable::rating_filter_on_off).AsBool();
}
long long LevelShowRateNow() {
    return RemoteConfigControl::Instance()->GetValue(EnumRemoteVariable::level_show_rate).AsLong();
}
std::string ForceUpdateGameInfoNow() {
    return RemoteConfigControl::Instance()->GetValue(EnumRemoteVariable::force_update_game_info).AsString();
}
// The advertising facade's between-screens hook, when the facade exists; it always goes on.
void ShowInterstitialNow(std::function<void()> actionDone, const std::string& placement) {
    // Only one branch runs, so moving actionDone in the first leaves the second unaffected; an
    // empty callback is skipped there.
    if (AdsManager::HasInstance())
        AdsManager::Instance()->ShowInterstitial(std::move(actionDone), placement, false);
    else if (actionDone)
        actionDone();
}

}  // namespace

std::function<bool()> ReminderLinks::isUserOrganic = IsUserOrganicNow;
std::function<bool()> ReminderLinks::ratingFilterOn = RatingFilterOnNow;
std::function<long long()> ReminderLinks::levelShowRate = LevelShowRateNow;
std::function<std::string()> ReminderLinks::forceUpdateGameInfo = ForceUpdateGameInfoNow;
std::function<void(std::function<void()>, const std::string&)> ReminderLinks::showInterstitial =
    ShowInterstitialNow;

engine::Event<>& ReminderLinks::OnFetchDone() {
    return RemoteConfigControl::OnFetchDone;
}

// Repeats the initial assignments above, so a new link needs a line in both places.
void ReminderLinks::Reset() {
    isUserOrganic = IsUserOrganicNow;
    ratingFilterOn = RatingFilterOnNow;
    levelShowRate = LevelShowRateNow;
    forceUpdateGameInfo = ForceUpdateGameInfoNow;
    showInterstitial = ShowInterstitialNow;
}
