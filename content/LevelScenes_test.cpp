// Level scenes resolve through the namespace on each level record.
#include "content/LevelScenes.h"

#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "core/DataManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class LevelSceneList : public testing_support::EngineFixture {
protected:
    // The build list lives as long as the program: the game's own scenes come first, as in a run.
    void SetUp() override {
        EngineFixture::SetUp();
        Scenes::RegisterScenes();
    }
    void TearDown() override {
        LevelScenes::Remove("DeskCleaning");
        LevelScenes::Remove("PicturePuzzle");
        LevelScenes::Remove("NoSuchGame");
        EngineFixture::TearDown();
    }
    static std::shared_ptr<LevelSO> Record(int id, std::string nameSpace) {
        auto level = std::make_shared<LevelSO>();
        level->id = id;
        level->nameSpace = std::move(nameSpace);
        return level;
    }
};

TEST_F(LevelSceneList, OnlyLevelsWhoseNamespaceHasASceneJoinTheBuildList) {
    // Ids no real level has, so the rooms that exist do not get in the way.
    int built = 0;
    LevelScenes::Add("DeskCleaning", [&] {
        ++built;
        GameObject::Create("Desk");
    });
    LevelScenes::Add("NoSuchGame", [] {});  // a scene no record names
    auto added =
        LevelScenes::AddToBuildList({Record(907, "DeskCleaning"), Record(908, "Elsewhere"), Record(909, "")});
    EXPECT_EQ(added, std::vector<std::string>{"Level907"});
    EXPECT_TRUE(SceneManager::HasScene("Level907"));
    EXPECT_FALSE(SceneManager::HasScene("Level908"));
    EXPECT_FALSE(SceneManager::HasScene("Level909"));
    ExpectLog("No scene yet for the levels 908, 909");

    ASSERT_TRUE(LoadScene("Level907"));
    EXPECT_EQ(built, 1);
    EXPECT_NE(FindGameObject("Desk"), nullptr);
}

TEST_F(LevelSceneList, TheGamesRecordsNameTheirScenesByIdAndTheFirstSceneStaysFirst) {
    LevelScenes::Add("DeskCleaning", [] { GameObject::Create("Desk"); });
    LevelScenes::Add("PicturePuzzle", [] { GameObject::Create("Picture"); });
    Scenes::RegisterScenes();
    EXPECT_EQ(SceneManager::SceneNameAt(0), Scenes::kFirstScene);
    EXPECT_EQ(SceneManager::SceneNameAt(1), Scenes::kHomeScene);
    // The records in content/ name the desk cleaning game for level 1 and the picture puzzle for 65.
    EXPECT_TRUE(SceneManager::HasScene("Level1"));
    EXPECT_TRUE(SceneManager::HasScene("Level65"));
    // A record whose game has no scene yet stays out (whichever record that is as the games arrive).
    for (const auto& level : LevelSO::LoadAll(DataManager::kLevelsFolder)) {
        if (LevelScenes::Has(level->nameSpace)) continue;
        EXPECT_FALSE(SceneManager::HasScene(LevelScenes::SceneName(*level))) << level->id;
        break;
    }
    ASSERT_TRUE(LoadScene("Level65"));
    EXPECT_NE(FindGameObject("Picture"), nullptr);
}

}  // namespace
