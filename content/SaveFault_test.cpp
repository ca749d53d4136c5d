// A run whose progress can't be saved says so on every screen, not only in the log.
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "content/Startup.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SceneLoaderManager.h"
#include "engine/platform/Fakes.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/SaveStore.h"
#include "tests/support/EngineFixture.h"
#include "ui/HomePanel.h"
#include "ui/UIController.h"

using namespace engine;

namespace {

// Fixture for a run that starts with an unusable data folder. It drives the real start-up as far
// as the home scene, so a test begins with Home loaded. A derived fixture can change `problem`
// before calling this SetUp.
class SaveFault : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The problem is set before the engine and the game start, so the run meets it from its
        // first step.
        SaveStore::SetFolderProblem(problem);
        EngineFixture::SetUp();
        fakes = std::make_unique<engine::platform::FakeServices>();
        Startup::Begin(engine());
        // Both conditions are needed: the home scene can already be the active one while the
        // loader still reports a load in progress.
        ASSERT_TRUE(StepUntil(
            [] {
                return SceneManager::GetActiveScene()->name() == Scenes::kHomeScene &&
                       !SceneLoaderManager::Instance()->IsLoading();
            },
            900));
    }
    void TearDown() override {
        fakes.reset();
        EngineFixture::TearDown();
        // The folder problem is static state that outlives the fixture, so it is cleared for the
        // tests that follow.
        SaveStore::SetFolderProblem("");
    }
    // Gives the text on screen, or an empty string when the controller or its text is missing or
    // the text's object is inactive in the hierarchy.
    static std::string ShownFault() {
        UIController* ui = FindObjectOfType<UIController>();
        Text* text = ui ? ui->saveFaultText() : nullptr;
        return text && text->gameObject()->activeInHierarchy() ? text->text : "";
    }
    std::unique_ptr<engine::platform::FakeServices> fakes;
    // As the app finds it when its data folder is unusable.
    std::string problem = "/home/player/.minigames is a file, not a folder";
};

TEST_F(SaveFault, HomeAndTheLevelsShowWhyProgressIsNotSaved) {
    const std::string line = "Progress can't be saved: /home/player/.minigames is a file, not a folder";
    EXPECT_FALSE(SaveStore::Main().onDisk());
    ExpectLog(line);
    EXPECT_EQ(ShownFault(), line);
    Step();
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(dataDir + "/home_save_fault.png"));

    // The scene name is built as "Level" plus the record's id, the form under which the level
    // scenes are listed.
    const LevelSO* level = DataManager::Instance()->LevelConfigs().front().get();
    SceneLoaderManager::Instance()->LoadScene("Level" + std::to_string(level->id));
    ASSERT_TRUE(StepUntil(
        [&] {
            return SceneManager::GetActiveScene()->name() != Scenes::kHomeScene &&
                   !SceneLoaderManager::Instance()->IsLoading();
        },
        600));
    // ShownFault searches again, so this reads the level scene's own controller and not the one
    // found on Home.
    EXPECT_EQ(ShownFault(), line);
}

class HealthySave : public SaveFault {
protected:
    // The problem must be emptied before the base SetUp, which hands it to the store.
    void SetUp() override {
        problem.clear();
        SaveFault::SetUp();
    }
};

TEST_F(HealthySave, ShowsNoLine) {
    EXPECT_TRUE(SaveStore::Main().onDisk());
    EXPECT_EQ(SaveStore::Main().fault(), "");
    UIController* ui = FindObjectOfType<UIController>();
    ASSERT_NE(ui, nullptr);
    // The text must be absent altogether; ShownFault would give the same empty string for a hidden
    // one.
    EXPECT_EQ(ui->saveFaultText(), nullptr);
}

}  // namespace
