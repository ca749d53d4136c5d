/*
 * Converts between enumerators and key strings through a table expanded from the same list as the
 * enum, so a name's index equals its enumerator's value.
 */
#include "services/EnumRemoteVariable.h"

namespace {
constexpr std::array<std::string_view, kRemoteVariableCount> kNames = {
#define GAME_REMOTE_VARIABLE_NAME(name) #name,
    GAME_REMOTE_VARIABLES(GAME_REMOTE_VARIABLE_NAME)
#undef GAME_REMOTE_VARIABLE_NAME
};
}  // namespace

std::string_view ToString(EnumRemoteVariable key) {
    auto i = static_cast<size_t>(key);
    // A value cast from outside the list, negative ones included, gives an empty view.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<EnumRemoteVariable> ParseRemoteVariable(std::string_view name) {
    // Exact, case-sensitive match.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<EnumRemoteVariable>(i);
    return std::nullopt;
}

const std::array<EnumRemoteVariable, kRemoteVariableCount>& AllRemoteVariables() {
    // Built on the first call, then shared by reference.
    static const auto all = [] {
        std::array<EnumRemoteVariable, kRemoteVariableCount> a{};
        for (int i = 0; i < kRemoteVariableCount; ++i) a[i] = static_cast<EnumRemoteVariable>(i);
        return a;
    }();
    return all;
}
