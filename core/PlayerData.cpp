/*
 * Maps the saved records to and from JSON, one pair of functions for each struct. The key strings
 * are the save format: each must be the same in both functions of a pair, and renaming one leaves
 * that field at its default when an older save is read.
 */
#include "core/PlayerData.h"

using engine::Json::Get;
using engine::Json::Put;

void FromJson(const engine::Json::Value& j, LevelData& d) {
    Get(j, "star", d.star);
    Get(j, "isRewardReceived", d.isRewardReceived);
}
void ToJson(engine::Json::Value& j, const LevelData& d) {
    Put(j, "star", d.star);
    Put(j, "isRewardReceived", d.isRewardReceived);
}

void FromJson(const engine::Json::Value& j, PlayerData& d) {
    Get(j, "sticker", d.sticker);
    Get(j, "levelPlayCounts", d.levelPlayCounts);
    // The map's values are LevelData records, which have their own pair above.
    Get(j, "unlockedLevels", d.unlockedLevels);
}
void ToJson(engine::Json::Value& j, const PlayerData& d) {
    Put(j, "sticker", d.sticker);
    Put(j, "levelPlayCounts", d.levelPlayCounts);
    Put(j, "unlockedLevels", d.unlockedLevels);
}

void FromJson(const engine::Json::Value& j, SettingData& d) {
    Get(j, "soundVolume", d.soundVolume);
    Get(j, "musicVolume", d.musicVolume);
    Get(j, "hapticOn", d.hapticOn);
}
void ToJson(engine::Json::Value& j, const SettingData& d) {
    Put(j, "soundVolume", d.soundVolume);
    Put(j, "musicVolume", d.musicVolume);
    Put(j, "hapticOn", d.hapticOn);
}
