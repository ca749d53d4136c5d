#pragma once
// The saved records: the player's progress ("player_data") and settings ("setting_data"). Fields a saved
// record lacks keep the defaults below.
#include <map>

#include "engine/store/Json.h"

struct LevelData {
    static constexpr int kMaxStar = 3;
    int star = 0;  // best stars, 0 to kMaxStar
    bool isRewardReceived = false;

    void UpdateStar(int newStar) { star = newStar; }
    void UpdateRewardState() { isRewardReceived = true; }
};

struct PlayerData {
    int sticker = 0;
    std::map<int, int> levelPlayCounts;  // by level id
    // By level number: a fresh player has level 1 open.
    std::map<int, LevelData> unlockedLevels{{1, LevelData{}}};
};

struct SettingData {
    float soundVolume = 1.0f;
    float musicVolume = 1.0f;
    bool hapticOn = true;
};

void FromJson(const engine::Json::Value& j, LevelData& d);
void ToJson(engine::Json::Value& j, const LevelData& d);
void FromJson(const engine::Json::Value& j, PlayerData& d);
void ToJson(engine::Json::Value& j, const PlayerData& d);
void FromJson(const engine::Json::Value& j, SettingData& d);
void ToJson(engine::Json::Value& j, const SettingData& d);
