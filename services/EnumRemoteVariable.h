/*
 * Keeps the remote keys in one list macro and expands it into whatever must stay in step: the enum
 * and its count here, the name table in the source file. Adding or removing an entry in the list
 * therefore updates them all together.
 */
#pragma once
// The remotely tuned values. Each enumerator's name is its key on the remote-configuration service.
#include <array>
#include <optional>
#include <string_view>

// X is applied to each entry with no separator between them, so the macro passed in has to bring
// its own comma or operator. Renaming an entry also renames the key it is looked up by, and moving
// one changes its numeric value.
#define GAME_REMOTE_VARIABLES(X)          \
    X(open_ad_on_off)                     \
    X(inter_ad_on_off_user_organic)       \
    X(inter_ad_on_off_user_paid)          \
    X(mrec_ad_on_off)                     \
    X(banner_ad_on_off)                   \
    X(native_ad_on_off)                   \
    X(rating_filter_on_off)               \
    X(inter_ad_capping_time_user_organic) \
    X(inter_ad_capping_time_user_paid)    \
    X(open_ad_capping_time)               \
    X(time_pause_to_show_AOA)             \
    X(time_refresh_banner)                \
    X(OPEN_AD_UNIT_ID)                    \
    X(NATIVE_AD_UNIT_ID)                  \
    X(MAX_MREC_AD_UNIT_ID)                \
    X(time_auto_close_collap_banner)      \
    X(time_auto_close_normal_banner)      \
    X(INTER_IMAGE_AD_UNIT_ID)             \
    X(BANNER_AD_UNIT_ID_COLLAPSIBLE)      \
    X(collapsible_ad_on_off)              \
    X(inter_image_ad_on_off)              \
    X(time_refresh_native_ads)            \
    X(open_ad_ingame_on_off)              \
    X(banner_native_on_off)               \
    X(banner_native_refresh_time)         \
    X(banner_native_size_json)            \
    X(banner_native_time_capping_json)    \
    X(MEDIA_SOURCE_NON_ORGANIC)           \
    X(BANNER_NATIVE_AD_UNIT_ID)           \
    X(level_show_rate)                    \
    X(list_level_index)                   \
    X(mrec_banner_on_off_user_organic)    \
    X(mrec_banner_on_off_user_paid)       \
    X(time_refresh_mrec_banner)           \
    X(time_auto_close_mrec_banner)        \
    X(time_countdown_play_level)          \
    X(is_life_count_enable)               \
    X(is_delay_show_button_win_lose)      \
    X(force_update_game_info)             \
    X(native_inter_frequency_capping)

// Values run from 0 without gaps, open_ad_on_off being 0 and native_inter_frequency_capping 39.
// The source file relies on this when it casts loop indices to enumerators.
enum class EnumRemoteVariable : int {
#define GAME_REMOTE_VARIABLE_ENUMERATOR(name) name,
    GAME_REMOTE_VARIABLES(GAME_REMOTE_VARIABLE_ENUMERATOR)
#undef GAME_REMOTE_VARIABLE_ENUMERATOR
};

// Each entry becomes +1, so the initialiser below reads 0 +1 +1 and so on; the 40 entries give 40.
#define GAME_REMOTE_VARIABLE_ONE(name) +1
inline constexpr int kRemoteVariableCount = 0 GAME_REMOTE_VARIABLES(GAME_REMOTE_VARIABLE_ONE);
#undef GAME_REMOTE_VARIABLE_ONE

// The key: the enumerator's own name.
std::string_view ToString(EnumRemoteVariable key);
// The enumerator of that key, if there is one.
std::optional<EnumRemoteVariable> ParseRemoteVariable(std::string_view name);
// Every key, in enumerator order.
const std::array<EnumRemoteVariable, kRemoteVariableCount>& AllRemoteVariables();
