/*
 * Runs the data manager against a real save store in a fresh folder, with either the game's own
 * level records or small ones written by the test. A test creates the manager itself, so it can
 * first put a record in the store or change the content path. Results are checked both in memory
 * and in the stored text, and destroying the manager and creating another stands for the next run
 * of the game.
 */
#include "core/DataManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "core/CoreFixture.h"
#include "engine/store/SaveStore.h"

using namespace engine;

namespace {

// The helpers work on `data`, so a test has to set it before using them. Level goes by position
// and ById by id; the two agree only while the levels stand in their loaded order.
class DataManagerTest : public CoreFixture {
protected:
    // Uses at(), so a number outside the list throws instead of reading past its end.
    const LevelSO* Level(int number) { return data->LevelConfigs().at(number - 1).get(); }
    const LevelSO* ById(int id) {
        for (auto& l : data->LevelConfigs())
            if (l->id == id) return l.get();
        return nullptr;
    }
    std::vector<int> Order() {
        std::vector<int> ids;
        for (auto& l : data->LevelConfigs()) ids.push_back(l->id);
        return ids;
    }
    // Reads what was really written, not the manager's memory. A missing or unreadable record
    // gives an empty value, so the comparison fails and the test goes on.
    Json::Value Saved(const char* key) {
        auto text = SaveStore::Main().GetJson(key);
        return text ? Json::Parse(*text).value_or(Json::Value()) : Json::Value();
    }
    // Leaves the level selected, which is why CurrentStar and TryClaimSticker can be called right
    // after it.
    void Play(int number, int star) {
        data->SaveLevelSelect(Level(number));
        data->SaveLevelComplete(star);
    }

    DataManager* data = nullptr;
};

// Both ends are included: Iota(1, 3) gives 1, 2, 3.
std::vector<int> Iota(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

TEST_F(DataManagerTest, AFreshInstallStartsAtLevelOneWithTheSpecialLevelsOpen) {
    data = CreateDataManager();
    EXPECT_EQ(data->MaxLevel(), 65);
    EXPECT_EQ(Order(), Iota(1, 65));  // file-name order
    EXPECT_EQ(data->CurrentGame(), Level(1));
    EXPECT_EQ(data->CurrentLevel(), 1);
    EXPECT_EQ(data->CurrentSticker(), 0);
    EXPECT_TRUE(data->PlayerData().levelPlayCounts.empty());
    std::vector<int> unlocked;
    for (auto& [number, level] : data->PlayerData().unlockedLevels) {
        unlocked.push_back(number);
        EXPECT_EQ(level.star, 0);
        EXPECT_FALSE(level.isRewardReceived);
    }
    // Level 1 is open by default in a new record; the others come from Start, which stops at 63
    // because 72 lies beyond the 65 levels.
    EXPECT_EQ(unlocked, (std::vector<int>{1, 9, 18, 27, 36, 45, 54, 63}));
    EXPECT_EQ(data->SettingData().musicVolume, 1.0f);
    EXPECT_EQ(data->SettingData().soundVolume, 1.0f);
    EXPECT_TRUE(data->SettingData().hapticOn);
    EXPECT_EQ(data->CurrentPage, 1.0f);
    EXPECT_EQ(Level(1)->levelName, "Desk cleaning");
    EXPECT_EQ(Level(1)->capture, "Level1_capture");
    EXPECT_EQ(Level(1)->hintCapture, "Level1_hint");
    ExpectNoErrors();
}

TEST_F(DataManagerTest, RecordsAreSavedUnderTheirKeysAndReadBackWithMissingFieldsDefaulted) {
    data = CreateDataManager();
    data->SaveSticker(12);
    data->SaveLevelUnlock(Level(2), false);
    Play(2, 2);
    data->SaveSound(0.25f);

    Json::Value player = Saved("player_data");
    EXPECT_EQ(player["sticker"], 12);
    EXPECT_EQ(player["unlockedLevels"]["2"]["star"], 2);
    EXPECT_EQ(player["unlockedLevels"]["2"]["isRewardReceived"], false);
    EXPECT_TRUE(player["levelPlayCounts"].is_object());
    Json::Value setting = Saved("setting_data");
    EXPECT_EQ(setting["soundVolume"], 0.25);
    EXPECT_EQ(setting["musicVolume"], 1.0);
    EXPECT_EQ(setting["hapticOn"], true);

    // The next run reads them back; fields the stored records lack keep their defaults.
    Object::Destroy(data->gameObject());
    // The step lets the destruction take effect, so that the next manager is not turned away as a
    // duplicate.
    Step();
    // Replaces the record that held a sound volume of 0.25, so the 1.0 expected below can only be
    // the default.
    SaveStore::Main().SetJson("setting_data", R"({"musicVolume":0.5})");
    data = CreateDataManager();
    EXPECT_EQ(data->CurrentSticker(), 12);
    EXPECT_EQ(data->PlayerData().unlockedLevels.at(2).star, 2);
    EXPECT_EQ(data->SettingData().musicVolume, 0.5f);
    EXPECT_EQ(data->SettingData().soundVolume, 1.0f);
    EXPECT_TRUE(data->SettingData().hapticOn);

    Object::Destroy(data->gameObject());
    Step();
    // This record has no unlockedLevels, and level 1 must still be open, or a player with such a
    // record would have no ordinary level to start from.
    SaveStore::Main().SetJson("player_data", R"({"sticker":3})");
    data = CreateDataManager();
    EXPECT_EQ(data->CurrentSticker(), 3);
    EXPECT_TRUE(data->PlayerData().unlockedLevels.contains(1));
}

TEST_F(DataManagerTest, TheRemoteListPutsItsLevelsFirstAndABadListKeepsTheLoadOrder) {
    struct Case {
        const char* text;
        std::vector<int> front;  // the ids expected first; the rest follow in load order
        bool warns;
    };
    // Covers the ways a list can go wrong: text that isn't JSON, an object, a fraction, a string
    // and a nested array. An empty array is a sound list and must not warn, while empty text must.
    const Case cases[] = {
        {"[5,3]", {5, 3}, false}, {"[7,2,7,4,2]", {7, 2, 4}, false},  // a repeated id keeps its first place
        {"[99,65]", {65}, false},                                     // unknown ids are ignored
        {"[]", {}, false},        {"", {}, true},
        {"not json", {}, true},   {R"({"1":2})", {}, true},
        {"[1.5,2]", {}, true},    {R"(["3"])", {}, true},
        {"[[1]]", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (data) {
            Object::Destroy(data->gameObject());
            Step();
        }
        log().Clear();
        data = CreateDataManager();
        // A level other than the first is selected, so the checks below show that the sorting
        // itself moved the selection back, for good and bad lists alike.
        data->SaveLevelSelect(Level(10));
        std::string text = c.text;
        // Captures a copy, because the source is class-wide and stays set after this pass of the
        // loop; the fixture puts the original back.
        DataManager::LevelOrderSource = [text] { return text; };
        data->UpdateSortingLevel();

        std::vector<int> expected = c.front;
        // Builds the rest of the order from the ids the list did not name. For [5,3] that is 5, 3,
        // 1, 2, 4, 6 and so on.
        for (int id : Iota(1, 65))
            if (std::find(c.front.begin(), c.front.end(), id) == c.front.end()) expected.push_back(id);
        EXPECT_EQ(Order(), expected);
        // Level(1) is looked up after the sorting, so for [5,3] this expects the level with id 5.
        EXPECT_EQ(data->CurrentGame(), Level(1));
        EXPECT_EQ(data->CurrentLevel(), 1);
        EXPECT_EQ(log().Contains(LogType::Warning, "list_level_index"), c.warns);
    }
}

TEST_F(DataManagerTest, LevelNumbersFollowTheNewOrderAndPlayCountsFollowTheId) {
    data = CreateDataManager();
    std::int64_t count = 0;
    // Nothing has been selected yet, so this counts for the level the manager chose on waking, the
    // one with id 1.
    data->SaveLevelPlayCount(count);
    EXPECT_EQ(count, 1);
    data->SaveLevelPlayCount(count);
    EXPECT_EQ(count, 2);

    DataManager::LevelOrderSource = [] { return std::string("[5,3]"); };
    data->UpdateSortingLevel();
    EXPECT_EQ(data->GetLevel(ById(5)), 1);
    // The order is now 5, 3, 1, 2 and so on, which puts id 1 at number 3. Number 3 was never
    // opened, so the level that was open before now reads as locked.
    EXPECT_EQ(data->GetLevel(ById(1)), 3);
    int star = -1;
    EXPECT_TRUE(data->IsLevelUnlocked(ById(5), star));  // number 1 is open
    EXPECT_FALSE(data->IsLevelUnlocked(ById(1), star));
    EXPECT_EQ(star, 0);

    data->SaveLevelSelect(ById(1));
    data->SaveLevelPlayCount(count);
    // The count goes on from 2 although the level's number has changed, and it is still stored
    // under the id. A single entry shows that no second count was started for number 3.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Saved("player_data")["levelPlayCounts"]["1"], 3);
    EXPECT_EQ(data->PlayerData().levelPlayCounts.size(), 1u);
}

TEST_F(DataManagerTest, UnlockingAddsTheLevelOnceAndSelectsItOnlyWhenAsked) {
    data = CreateDataManager();
    data->SaveLevelUnlock(Level(2), false);
    EXPECT_EQ(data->CurrentGame(), Level(1));
    EXPECT_TRUE(Saved("player_data")["unlockedLevels"].contains("2"));
    // Here the level is also selected, unlike level 2 above, where the selection had to stay on
    // level 1.
    data->SaveLevelUnlock(Level(3), true);
    EXPECT_EQ(data->CurrentGame(), Level(3));

    // Unlocking again is an error and changes nothing, not even the selection.
    Play(2, 2);
    // Level 1 is selected first, so that a change to level 2 by the refused unlock would be
    // noticed.
    data->SaveLevelSelect(Level(1));
    data->SaveLevelUnlock(Level(2), true);
    EXPECT_EQ(log().Count("Level 2 has been unlocked!"), 1);
    EXPECT_TRUE(log().Contains(LogType::Error, "Level 2 has been unlocked!"));
    EXPECT_EQ(data->CurrentGame(), Level(1));
    EXPECT_EQ(data->PlayerData().unlockedLevels.at(2).star, 2);
    int star = 0;
    EXPECT_TRUE(data->IsLevelUnlocked(Level(2), star));
    EXPECT_EQ(star, 2);
}

TEST_F(DataManagerTest, AWorseReplayKeepsTheBestStarsAndStillWritesTheRecord) {
    data = CreateDataManager();
    Play(1, 3);
    EXPECT_EQ(data->CurrentStar(), 3);
    // Empties the stored record behind the manager's back. The best result of 3 can return to the
    // store only if the worse replay writes the record again from memory.
    SaveStore::Main().SetJson("player_data", "{}");
    Play(1, 1);
    EXPECT_EQ(data->CurrentStar(), 3);
    EXPECT_EQ(Saved("player_data")["unlockedLevels"]["1"]["star"], 3);
    EXPECT_EQ(data->TotalStar(), 3);

    // Without a current level nothing is recorded.
    SaveStore::Main().DeleteKey("player_data");
    // The key was deleted first, so its absence afterwards shows that completing without a level
    // wrote nothing at all.
    data->SaveLevelSelect(nullptr);
    data->SaveLevelComplete(3);
    EXPECT_FALSE(SaveStore::Main().HasKey("player_data"));
}

// Saved counts no level can give are brought into range on read; sums and increments stay in range.
TEST_F(DataManagerTest, SavedCountsAtTheirLimitsStayInRange) {
    SaveStore::Main().SetJson("player_data", R"({"sticker": 2147483647,
        "levelPlayCounts": {"1": 2147483647},
        "unlockedLevels": {"1": {"star": 2147483647}, "2": {"star": 2147483647}, "3": {"star": -4}}})");
    data = CreateDataManager();
    ExpectLog("Saved level 1 holds 2147483647 stars; kept as 3");
    ExpectLog("Saved level 3 holds -4 stars; kept as 0");
    // Levels 1 and 2 count 3 each after the correction and level 3 counts 0; the special levels
    // opened on start add nothing.
    EXPECT_EQ(data->TotalStar(), 6);
    data->SaveSticker(5);
    // 2147483647 + 5 does not fit an int, so the amount has to stay at the limit instead of
    // turning negative.
    EXPECT_EQ(data->CurrentSticker(), INT32_MAX);
    data->SaveLevelSelect(ById(1));
    std::int64_t plays = 0;
    data->SaveLevelPlayCount(plays);
    // One more play on a count already at the limit leaves it there, in memory and in the store.
    EXPECT_EQ(plays, INT32_MAX);
    EXPECT_EQ(Saved("player_data")["levelPlayCounts"]["1"], INT32_MAX);
    // The corrected count reached the store with the saves above, so the next run reads 3.
    EXPECT_EQ(Saved("player_data")["unlockedLevels"]["2"]["star"], 3);
}

TEST_F(DataManagerTest, ReachingTheThresholdBeyondTheListOpensTheLastLevel) {
    // With 65 levels the first special level beyond the list is 72, whose threshold is 178.
    data = CreateDataManager();
    // Skips the levels already open, as unlocking one again would log an error. `star` is here
    // only because the query needs somewhere to put it.
    for (int number = 2; number <= 60; ++number)
        if (int star; !data->IsLevelUnlocked(Level(number), star))
            data->SaveLevelUnlock(Level(number), false);
    // 59 levels at 3 stars make 177, one short of the threshold of 178.
    for (int number = 1; number <= 59; ++number) Play(number, 3);
    EXPECT_EQ(data->TotalStar(), 177);
    EXPECT_FALSE(data->PlayerData().unlockedLevels.contains(65));
    // A single star is enough to reach 178, which shows that the threshold itself counts and need
    // not be passed.
    Play(60, 1);
    EXPECT_EQ(data->TotalStar(), 178);
    EXPECT_TRUE(data->PlayerData().unlockedLevels.contains(65));
    EXPECT_TRUE(Saved("player_data")["unlockedLevels"].contains("65"));
    // Only the last level opens; the one before it stays locked.
    EXPECT_FALSE(data->PlayerData().unlockedLevels.contains(64));
}

TEST_F(DataManagerTest, TheStickerRewardIsCreditedOncePerLevel) {
    data = CreateDataManager();
    std::vector<int> changes;
    // The event is class-wide, so the listener is tied to this scope and removed at its end,
    // before `changes` goes away.
    Listening<int> listen(DataManager::OnStickerChanged, [&](int d) { changes.push_back(d); });
    EXPECT_EQ(data->GetNearestLevel(), 1);

    Play(1, 3);
    EXPECT_TRUE(data->TryClaimSticker());
    // Completing the level again must not open its reward a second time.
    Play(1, 3);
    EXPECT_FALSE(data->TryClaimSticker());
    EXPECT_EQ(data->CurrentSticker(), 5);
    EXPECT_EQ(changes, std::vector<int>{5});
    Json::Value saved = Saved("player_data");
    EXPECT_EQ(saved["sticker"], 5);
    EXPECT_EQ(saved["unlockedLevels"]["1"]["isRewardReceived"], true);
    // Levels 2 to 8 are still locked, so the next open reward is that of the special level 9.
    EXPECT_EQ(data->GetNearestLevel(), 9);

    data->SaveSticker(-3);
    EXPECT_EQ(data->CurrentSticker(), 2);
    // The event carries the signed amount, so spending arrives as a negative number.
    EXPECT_EQ(changes, (std::vector<int>{5, -3}));

    // Once every open level has paid out there is no nearest level.
    for (int number : {9, 18, 27, 36, 45, 54, 63}) {
        data->SaveLevelSelect(Level(number));
        // These levels were opened on start and never played: a claim needs an unlocked level, not
        // a completed one.
        EXPECT_TRUE(data->TryClaimSticker());
    }
    EXPECT_EQ(data->GetNearestLevel(), 0);
    // A locked level has no reward to claim.
    data->SaveLevelSelect(Level(2));
    // Level 2 has no entry in the record, and the claim must fail without making one.
    EXPECT_FALSE(data->TryClaimSticker());
}

TEST_F(DataManagerTest, TheNextLevelWrapsToTheFirstAfterTheLast) {
    data = CreateDataManager();
    struct Case {
        int current;
        int next;
        bool unlocked;
    };
    // Opens level 4 so that the table has an ordinary next level that is open, beside 9, which is
    // open because it is special.
    data->SaveLevelUnlock(Level(4), false);
    const Case cases[] = {{1, 2, false}, {3, 4, true}, {8, 9, true}, {64, 65, false}, {65, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        data->SaveLevelSelect(Level(c.current));
        // Starts as the opposite of the expected answer, so the check passes only if the call
        // really writes it.
        bool unlocked = !c.unlocked;
        EXPECT_EQ(data->GetNextLevel(unlocked), Level(c.next));
        EXPECT_EQ(unlocked, c.unlocked);
        EXPECT_EQ(data->GetNextLevel(), Level(c.next));
    }
}

TEST_F(DataManagerTest, SettingsAreWrittenAndAnnounced) {
    data = CreateDataManager();
    std::vector<std::string> heard;
    Listening<float> music(DataManager::OnMusicChanged,
                           [&](float v) { heard.push_back("music " + Format("{0}", v)); });
    Listening<float> sound(DataManager::OnSoundChanged, [&](float v) {
        // Handlers run inside the save: the record is already written.
        EXPECT_EQ(Saved("setting_data")["soundVolume"], v);
        heard.push_back("sound " + Format("{0}", v));
    });
    Listening<bool> haptic(DataManager::OnHapticChanged,
                           [&](bool on) { heard.push_back(on ? "on" : "off"); });
    data->SaveMusic(0.5f);
    data->SaveSound(0.0f);
    data->SaveHaptic(false);
    // The calls are heard in the order they were made, and once each. A volume of 0 and a haptic
    // setting of off are announced like other values.
    EXPECT_EQ(heard, (std::vector<std::string>{"music 0.5", "sound 0", "off"}));
    Json::Value saved = Saved("setting_data");
    EXPECT_EQ(saved["musicVolume"], 0.5);
    EXPECT_EQ(saved["soundVolume"], 0.0);
    EXPECT_EQ(saved["hapticOn"], false);
    EXPECT_EQ(data->SettingData().musicVolume, 0.5f);
}

TEST_F(DataManagerTest, APersistentManagerKeepsTheOrderAndSelectionAcrossScenes) {
    SceneManager::AddToBuildList("First", [] {
        // The flag is set while the scene is being built, so the manager is already marked when
        // the next scene loads.
        GameObject::Create("DataManager")->AddComponent<DataManager>()->m_IsPersistent = true;
    });
    SceneManager::AddToBuildList("Home", [] {});
    ASSERT_TRUE(LoadScene("First"));
    data = DataManager::Instance();
    DataManager::LevelOrderSource = [] { return std::string("[12]"); };
    data->UpdateSortingLevel();
    // Selected after the sorting, which would otherwise move the selection back to the first
    // level.
    data->SaveLevelSelect(ById(4));
    data->CurrentPage = 0.4f;
    ASSERT_TRUE(LoadScene("Home"));
    // The same pointer shows that the manager itself lived on; a new one would have loaded the
    // levels in file order again.
    ASSERT_EQ(DataManager::Instance(), data);
    EXPECT_EQ(Order().front(), 12);
    EXPECT_EQ(data->CurrentGame()->id, 4);
    EXPECT_EQ(data->CurrentPage, 0.4f);
}

TEST_F(DataManagerTest, LevelRecordsLoadInFileNameOrderAndUnreadableOnesAreSkipped) {
    namespace fs = std::filesystem;
    fs::path content = fs::path(dataDir) / "content";
    fs::create_directories(content / "Levels");
    // Written out of order, so the order expected below has to come from the file names. The
    // padded numbers make text order and number order agree: "Level02" comes before "Level10".
    std::ofstream(content / "Levels/Level10.json") << R"({"id":10,"levelName":"Ten"})";
    std::ofstream(content / "Levels/Level02.json") << R"({"id":2,"levelName":"Two"})";
    std::ofstream(content / "Levels/Level05.json") << "{ broken";
    std::ofstream(content / "Levels/notes.txt") << "not a level";
    Application::contentPath = content.string();
    data = CreateDataManager();
    // The broken record and the text file leave no gap: ids 2 and 10 become the levels 1 and 2.
    EXPECT_EQ(Order(), (std::vector<int>{2, 10}));
    EXPECT_EQ(data->CurrentGame()->levelName, "Two");
    ExpectLog("Level05.json");
}

TEST_F(DataManagerTest, LevelRecordsWithoutASoundIdOfTheirOwnAreLeftOutByName) {
    namespace fs = std::filesystem;
    fs::path content = fs::path(dataDir) / "content";
    fs::create_directories(content / "Levels");
    struct Case {
        const char* file;
        const char* text;
        const char* warning;  // "" for a record that loads
    };
    // 4294967297 is 2^32 + 1 and would become the valid id 1 if cut to 32 bits, so it must be
    // refused by its full value. 7.0 is a whole number and is accepted. Of two records with the
    // same id, the first in file-name order stays.
    const Case cases[] = {
        {"Level01.json", R"({"id": 1, "levelName": "One"})", ""},
        {"Level02.json", R"({"id": "2", "levelName": "Text id"})",
         "Level record Level02.json has an id that is not a whole number in range: \"2\"; left out"},
        {"Level03.json", R"({"id": 4294967297, "levelName": "Overflowing id"})",
         "Level record Level03.json has an id that is not a whole number in range: 4294967297; left out"},
        {"Level04.json", R"({"id": 1, "levelName": "Duplicate"})",
         "Level record Level04.json has the id 1 of an earlier record; left out"},
        {"Level05.json", R"({"id": -5, "levelName": "Negative"})",
         "Level record Level05.json has the id -5, not a positive number; left out"},
        {"Level06.json", R"({"levelName": "No id"})", "Level record Level06.json has no id; left out"},
        {"Level07.json", R"({"id": 7.0, "levelName": "Seven"})", ""},
        {"Level08.json", "[8]", "Could not read level record Level08.json from JSON: not an object"},
    };
    for (const Case& c : cases) std::ofstream(content / "Levels" / c.file) << c.text;
    // Its name looks like a record's but it has no text to read; the records around it must still
    // load.
    fs::create_directories(content / "Levels/Level09.json");  // a folder with a record's name
    Application::contentPath = content.string();
    data = CreateDataManager();
    EXPECT_EQ(Order(), (std::vector<int>{1, 7}));
    // The warnings must name the file and the reason, so that whoever edits the records can find
    // the right one.
    for (const Case& c : cases)
        if (*c.warning) ExpectLog(c.warning);
}

TEST_F(DataManagerTest, AnEmptyLevelFolderIsReportedAndNothingBreaks) {
    Application::contentPath = dataDir;  // no "Levels" folder here
    // With no records the manager returns early from waking, so the calls below run without a
    // current level and with an empty list.
    data = CreateDataManager();
    EXPECT_TRUE(log().Contains(LogType::Error, "No level records"));
    EXPECT_EQ(data->CurrentGame(), nullptr);
    data->SaveLevelComplete(3);
    // Starts at -1, so the 0 below shows that the call sets the count even when there is no level
    // to count for.
    std::int64_t count = -1;
    data->SaveLevelPlayCount(count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(data->GetNextLevel(), nullptr);
    EXPECT_FALSE(data->TryClaimSticker());
    // Sorting ends by selecting the first level, which an empty list does not have; the selection
    // must stay null.
    data->UpdateSortingLevel();
    EXPECT_EQ(data->CurrentGame(), nullptr);
}

}  // namespace
