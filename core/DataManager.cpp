/*
 * Loads the saved records and the level list on waking, opens the special levels on start, and
 * from then on answers questions about progress and writes changes back. Unlocks and stars are
 * stored by a level's position in the list, play counts by its id, so a new order moves the former
 * to other levels but not the latter. Changes to a record are made in memory first, then written,
 * then announced where there is an event for them.
 */
#include "core/DataManager.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <unordered_map>

#include "engine/store/SaveStore.h"
#include "services/RemoteConfigControl.h"

void DataManager::Awake() {
    Singleton::Awake();
    if (s_Instance.get() != this) return;  // a duplicate, already on its way out

    engine::SaveStore& store = engine::SaveStore::Main();
    store.GetRecord(kPlayerDataKey, _playerData);
    store.GetRecord(kSettingDataKey, _settingData);
    // Counts a level can't earn are brought into range, so no sum of them can overflow.
    for (auto& [number, level] : _playerData.unlockedLevels)
        if (level.star < 0 || level.star > LevelData::kMaxStar) {
            engine::Debug::LogWarning(
                engine::Format("Saved level {0} holds {1} stars; kept as {2}", number, level.star,
                               std::clamp(level.star, 0, LevelData::kMaxStar)),
                this);
            level.star = std::clamp(level.star, 0, LevelData::kMaxStar);
        }

    _levelConfigs = LevelSO::LoadAll(kLevelsFolder);
    if (_levelConfigs.empty()) {
        engine::Debug::LogError(std::string("No level records in the folder \"") + kLevelsFolder + "\"",
                                this);
        return;
    }
    // A plain pointer into a level owned by _levelConfigs. Sorting moves the shared pointers and
    // not the levels, so it stays valid.
    _currentGame = _levelConfigs.front().get();
}

// With 65 levels this opens 9, 18 and so on up to 63. It needs the list that Awake loads, and
// try_emplace leaves a saved entry with its stars alone. The new entries reach the store with the
// next player save.
void DataManager::Start() {
    Singleton::Start();
    // Special levels are always open to play.
    for (int number = 9; number <= MaxLevel(); number += 9) _playerData.unlockedLevels.try_emplace(number);
}

std::string DataManager::RemoteLevelOrder() {
    // An empty array is a valid list that names no level, so the order stays as it is without a
    // warning.
    if (!RemoteConfigControl::HasInstance()) return "[]";
    return RemoteConfigControl::Instance()->GetValue(EnumRemoteVariable::list_level_index).AsString();
}

void DataManager::UpdateSortingLevel() {
    std::string text = LevelOrderSource ? LevelOrderSource() : std::string("[]");
    std::string error;
    std::vector<int> ids;
    std::optional<engine::Json::Value> parsed = engine::Json::Parse(text, &error);
    // Text can parse and still not be a list of ids, as [1.5,2] does; the message then also serves
    // as the failure flag for the test below.
    if (parsed && !engine::Json::Convert(*parsed, ids)) error = "not an array of integers";
    if (!parsed || !error.empty()) {
        // A bad remote value must not stop the start-up: the levels keep the order they loaded in.
        engine::Debug::LogWarning(
            "list_level_index is not a JSON array of level ids (" + error + "); keeping the level order",
            this);
    } else {
        // [7,2,7,4,2] ranks 7 at 0, 2 at 1 and 4 at 3; the gap does no harm, as only the order of
        // the ranks matters.
        std::unordered_map<int, std::size_t> rank;
        for (std::size_t i = 0; i < ids.size(); ++i) rank.try_emplace(ids[i], i);  // the first place counts
        auto rankOf = [&](const std::shared_ptr<LevelSO>& level) {
            auto it = rank.find(level->id);
            return it == rank.end() ? std::numeric_limits<std::size_t>::max() : it->second;
        };
        // Levels not on the list share the largest rank and so sort behind the others. The sort
        // must be stable to keep them in their present order.
        std::stable_sort(_levelConfigs.begin(), _levelConfigs.end(),
                         [&](const auto& a, const auto& b) { return rankOf(a) < rankOf(b); });
    }
    // The selection goes back to the first level even when the text was bad, so a caller that
    // wants another level must select it after this call.
    _currentGame = _levelConfigs.empty() ? nullptr : _levelConfigs.front().get();
}

int DataManager::GetLevel(const LevelSO* game) const {
    if (!game) return 0;
    // Compares addresses, not ids, so only a pointer taken from this list is found.
    for (std::size_t i = 0; i < _levelConfigs.size(); ++i)
        if (_levelConfigs[i].get() == game) return static_cast<int>(i) + 1;
    return 0;
}

bool DataManager::IsLevelUnlocked(const LevelSO* game, int& star) const {
    auto it = _playerData.unlockedLevels.find(GetLevel(game));
    if (it == _playerData.unlockedLevels.end()) {
        star = 0;
        return false;
    }
    star = it->second.star;
    return true;
}

int DataManager::GetNearestLevel() const {
    // Relies on the map handing out its numbers in rising order, which makes the first match the
    // smallest.
    for (const auto& [number, level] : _playerData.unlockedLevels)
        if (!level.isRewardReceived) return number;
    return 0;
}

const LevelSO* DataManager::GetNextLevel(bool& isUnlocked) const {
    isUnlocked = false;
    if (_levelConfigs.empty()) return nullptr;
    int current = CurrentLevel();
    if (current < MaxLevel()) {
        isUnlocked = _playerData.unlockedLevels.contains(current + 1);
        // Level numbers start at 1 and indexes at 0, so index `current` is already the next level:
        // from level 3 it is entry 3, level 4. With no level selected the number is 0 and the
        // result is level 1.
        return _levelConfigs[current].get();
    }
    isUnlocked = true;
    return _levelConfigs.front().get();
}

const LevelSO* DataManager::GetNextLevel() const {
    bool unlocked = false;
    return GetNextLevel(unlocked);
}

void DataManager::SaveLevelSelect(const LevelSO* game) {
    _currentGame = game;
}

void DataManager::SaveLevelPlayCount(std::int64_t& playCount) {
    playCount = 0;
    if (!_currentGame) return;
    // Keyed by id, so the count stays with the level when the order changes. It stops at the
    // largest int instead of overflowing.
    int& count = _playerData.levelPlayCounts[_currentGame->id];
    if (count < std::numeric_limits<int>::max()) ++count;
    playCount = count;
    SavePlayerData();
}

void DataManager::SaveLevelUnlock(const LevelSO* game, bool autoSelect) {
    int number = GetLevel(game);
    if (number == 0) {
        engine::Debug::LogError("Can't unlock a level that is not in the level list", this);
        return;
    }
    // Looks up and adds in one step. A level already open returns here, before the selection or
    // the store is touched.
    if (!_playerData.unlockedLevels.try_emplace(number).second) {
        engine::Debug::LogError(engine::Format("Level {0} has been unlocked!", number), this);
        return;
    }
    if (autoSelect) _currentGame = game;
    SavePlayerData();
}

void DataManager::SaveLevelComplete(int star) {
    int number = CurrentLevel();
    if (number == 0) return;
    // Creates the entry when it is missing, so completing a level also opens it.
    LevelData& entry = _playerData.unlockedLevels[number];
    if (star > entry.star) {
        entry.UpdateStar(star);
        int total = TotalStar();
        // The first threshold whose special level lies beyond the list opens the last level instead.
        for (std::size_t k = 0; k < RequiredSpecials.size(); ++k) {
            // With 65 levels, k = 0 to 6 give the levels 9 to 63 and are passed over; k = 7 gives
            // 72, so its 178 stars open level 65. The break keeps later thresholds out of it.
            if (9 * static_cast<int>(k + 1) <= MaxLevel()) continue;
            if (total >= RequiredSpecials[k]) _playerData.unlockedLevels.try_emplace(MaxLevel());
            break;
        }
    }
    SavePlayerData();
}

bool DataManager::TryClaimSticker() {
    auto it = _playerData.unlockedLevels.find(CurrentLevel());
    if (it == _playerData.unlockedLevels.end() || it->second.isRewardReceived) return false;
    // Marked before SaveSticker, whose one write then stores both the mark and the five stickers.
    it->second.UpdateRewardState();
    SaveSticker(5);
    return true;
}

void DataManager::SaveSticker(int amount) {
    // Held in range however large a saved amount is.
    _playerData.sticker = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{_playerData.sticker} + amount, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max()));
    SavePlayerData();
    // Raised after the write, so a listener that reads the store finds the new amount.
    OnStickerChanged(amount);
}

// This and the two setters below keep one order: memory, store, event. A handler may therefore
// read either and find the new value.
void DataManager::SaveMusic(float volume) {
    _settingData.musicVolume = volume;
    SaveSettingData();
    OnMusicChanged(volume);
}

void DataManager::SaveSound(float volume) {
    _settingData.soundVolume = volume;
    SaveSettingData();
    OnSoundChanged(volume);
}

void DataManager::SaveHaptic(bool enabled) {
    _settingData.hapticOn = enabled;
    SaveSettingData();
    OnHapticChanged(enabled);
}

void DataManager::SavePlayerData() {
    engine::SaveStore::Main().SetRecord(kPlayerDataKey, _playerData);
}

void DataManager::SaveSettingData() {
    engine::SaveStore::Main().SetRecord(kSettingDataKey, _settingData);
}

int DataManager::TotalStar() const {
    // Summed in 64 bits and limited only at the end, so the sum can't overflow on the way.
    std::int64_t total = 0;
    for (const auto& [number, level] : _playerData.unlockedLevels) total += level.star;
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

int DataManager::CurrentStar() const {
    auto it = _playerData.unlockedLevels.find(CurrentLevel());
    return it == _playerData.unlockedLevels.end() ? 0 : it->second.star;
}
