#pragma once
// Everything the game remembers: the player and setting records (written through to the save store on
// every change), the level list with the level being played, and a few values that outlive a scene.
// Level numbers are 1-based positions in the current list; a level whose number is a multiple of 9 is a
// special level.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ExecutionOrder.h"
#include "core/LevelSO.h"
#include "core/PlayerData.h"
#include "core/Singleton.h"

class DataManager : public Singleton<DataManager> {
public:
    static constexpr const char* kTypeName = "DataManager";
    static constexpr const char* kPlayerDataKey = "player_data";
    static constexpr const char* kSettingDataKey = "setting_data";
    static constexpr const char* kLevelsFolder = "Levels";

    static inline engine::Event<float> OnMusicChanged;
    static inline engine::Event<float> OnSoundChanged;
    static inline engine::Event<bool> OnHapticChanged;
    static inline engine::Event<int> OnStickerChanged;  // the signed change

    // The remote "list_level_index" text (a JSON array of level ids), "[]" while the remote values are
    // not part of the run. Tests put their own text here.
    static std::string RemoteLevelOrder();
    static inline std::function<std::string()> LevelOrderSource = RemoteLevelOrder;

    // Home screen scroll position (1 = top), in memory only.
    float CurrentPage = 1.0f;
    // Star totals; entry k belongs to the special level 9 × (k + 1).
    std::vector<int> RequiredSpecials{20, 43, 65, 88, 110, 133, 155, 178, 200, 223, 245, 268, 290};

    void Awake() override;
    void Start() override;
    int ExecutionOrder() const override { return ExecutionOrder::DataManager; }

    // Puts the levels named by the remote list first, in its order; the rest keep theirs.
    void UpdateSortingLevel();

    // The level number of `game`, 0 when it is not in the list.
    int GetLevel(const LevelSO* game) const;
    bool IsLevelUnlocked(const LevelSO* game, int& star) const;
    // The smallest unlocked level number whose sticker reward is still open, 0 when there is none.
    int GetNearestLevel() const;
    // The level after the current one; after the last level the first, always reported unlocked.
    const LevelSO* GetNextLevel(bool& isUnlocked) const;
    const LevelSO* GetNextLevel() const;

    void SaveLevelSelect(const LevelSO* game);
    void SaveLevelPlayCount(std::int64_t& playCount);
    void SaveLevelUnlock(const LevelSO* game, bool autoSelect);
    void SaveLevelComplete(int star);
    bool TryClaimSticker();
    void SaveSticker(int amount);
    void SaveMusic(float volume);
    void SaveSound(float volume);
    void SaveHaptic(bool enabled);
    void SavePlayerData();
    void SaveSettingData();

    const LevelSO* CurrentGame() const { return _currentGame; }
    int CurrentLevel() const { return GetLevel(_currentGame); }
    int MaxLevel() const { return static_cast<int>(_levelConfigs.size()); }
    int TotalStar() const;
    int CurrentSticker() const { return _playerData.sticker; }
    int CurrentStar() const;

    const std::vector<std::shared_ptr<LevelSO>>& LevelConfigs() const { return _levelConfigs; }
    // Named after the records they return, so the record types are spelled ::PlayerData in here.
    const ::PlayerData& PlayerData() const { return _playerData; }
    const ::SettingData& SettingData() const { return _settingData; }

private:
    std::vector<std::shared_ptr<LevelSO>> _levelConfigs;
    ::PlayerData _playerData;
    ::SettingData _settingData;
    const LevelSO* _currentGame = nullptr;
};
