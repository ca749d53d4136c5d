/*
 * Gathers event-name strings as compile-time constants, so that senders share one spelling of each
 * name. The struct holds no state and needs no instance.
 */
#pragma once
// Event names sent to the install-attribution service.
namespace Kestrel {

struct MAppsflyerName {
    static constexpr const char* AF_INTERS_CALL_SHOW = "af_inters_call_show";
    static constexpr const char* AF_INTERS_PASSED_CAPPING_TIME = "af_inters_passed_capping_time";
    static constexpr const char* AF_INTERS_AVAILABLE = "af_inters_available";
    static constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed";
    static constexpr const char* AF_REWARDED_CALL_SHOW = "af_rewarded_call_show";
    static constexpr const char* AF_REWARDED_AVAILABLE = "af_rewarded_available";
    // The dashboards count this one with "_ad_" in it.
    static constexpr const char* AF_REWARDED_DISPLAYED = "af_rewarded_ad_displayed";
    static constexpr const char* AF_REWARDED_AD_COMPLETED = "af_rewarded_ad_completed";
    // Starts with af_inter_, without the s of the four names at the top, so a filter on af_inters_
    // does not match it.
    static constexpr const char* AF_INTER_LOAD_FAIL = "af_inter_load_fail";
    static constexpr const char* AF_LEVEL_ACHIEVED = "af_level_achieved";
    // Extends the name above, so a prefix match on af_level_achieved picks up both events; only an
    // exact match separates them.
    static constexpr const char* AF_LEVEL_ACHIEVED_MINI = "af_level_achieved_mini";
    static constexpr const char* AF_TUTORIAL_COMPLETION = "af_tutorial_completion";
    static constexpr const char* AF_ACHIEVEMENT_UNLOCKED = "af_achievement_unlocked";
    static constexpr const char* AF_COMPLETE_REGISTRATION = "af_complete_registration";
};

}  // namespace Kestrel
