#pragma once
// Test support for level scenes: the persistent managers the start-up scene would leave behind, fake
// outside services, and a level scene loaded from its builder and played from the first touch.
//
//   TEST_F(DeskCleaningTest, PlayedToItsWin) {
//       ASSERT_TRUE(LoadLevel(1));  // the scene registered for level 1's namespace
//       FirstTouch();
//       finger.Drag(...);
//       ExpectWin();
//   }
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/LevelScenes.h"
#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/LevelController.h"
#include "content/LevelScene.h"
#include "engine/platform/Fakes.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteConfigControl.h"
#include "tests/support/EngineFixture.h"
#include "ui/GameplayPanel.h"
#include "ui/UIController.h"

namespace testing_support {

class LevelFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fakes = std::make_unique<engine::platform::FakeServices>();
        CleanStatics();
        // What the start-up leaves behind: the data and game managers, and the service managers the level
        // flow calls (remote values as cached, or the defaults).
        auto* managers = engine::GameObject::Create("Managers");
        managers->SetActive(false);
        data = managers->AddComponent<DataManager>();
        gameManager = managers->AddComponent<GameManager>();
        remoteConfig = managers->AddComponent<RemoteConfigControl>();
        analytics = managers->AddComponent<AnalyticsManager>();
        ads = managers->AddComponent<AdsManager>();
        engine::DontDestroyOnLoad(managers);
        managers->SetActive(true);
        Step();
    }
    void TearDown() override {
        fakes.reset();
        EngineFixture::TearDown();
        CleanStatics();
    }

    // Registers `builder` as the scene "Level<id>", selects the level record with that id and loads the
    // scene. False when there is no such record or the scene did not load.
    template <typename Builder>
    bool LoadLevel(int levelId, Builder builder) {
        const LevelSO* record = nullptr;
        for (const auto& level : data->LevelConfigs())
            if (level->id == levelId) record = level.get();
        if (!record) return false;
        data->SaveLevelSelect(record);
        std::string name = "Level" + std::to_string(levelId);
        engine::SceneManager::AddToBuildList(name, builder);
        return LoadScene(name);
    }
    // Selects the level record with that id and loads the scene its namespace registered (the mini-game
    // library must be linked whole, as the mini-game tests are).
    bool LoadLevel(int levelId) {
        for (const auto& level : data->LevelConfigs()) {
            if (level->id != levelId) continue;
            if (LevelScenes::AddToBuildList({level}).empty()) return false;
            data->SaveLevelSelect(level.get());
            return LoadScene(LevelScenes::SceneName(*level));
        }
        return false;
    }
    // A plain level scene: the managers and a bare level controller.
    bool LoadPlainLevel(int levelId = 1) {
        return LoadLevel(levelId, [] {
            LevelScene::Create();
            engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
        });
    }

    // Taps the middle of the screen, clear of the buttons: the level starts.
    void FirstTouch() { FirstTouchAt(engine::Vector2{540, 960}); }
    void FirstTouchAt(engine::Vector2 screen) {
        finger.PressScreen(screen);
        finger.Release();
    }

    // Taps a UI element (a button) at its centre.
    void TapUI(engine::Component* element) {
        auto* canvas = element->GetComponentInParent<engine::Canvas>();
        finger.PressScreen(canvas->WorldToScreen(element->transform()->position()));
        finger.Release();
    }

    // Picks `piece` up where it stands and carries the point held `lift` above the finger along `path`:
    // to its start in `approach` frames, then the whole of it in `frames`. The finger stays down.
    void CarryAlong(engine::Component* piece, const std::vector<engine::Vector3>& path, float lift, int frames,
                    int approach = 10) {
        const engine::Vector3 up{0, lift, 0};
        finger.Press(piece->transform()->position());
        finger.MoveTo(path.front() - up, approach);
        std::vector<engine::Vector3> fingerPath;
        fingerPath.reserve(path.size());
        for (const engine::Vector3& p : path) fingerPath.push_back(p - up);
        finger.DragAlong(fingerPath, frames);
    }
    // Back-and-forth rows over a `w` × `h` area centred on `c`, `gap` apart.
    static std::vector<engine::Vector3> Rows(engine::Vector3 c, float w, float h, float gap) {
        std::vector<engine::Vector3> path;
        int i = 0;
        for (float y = c.y - h / 2; y <= c.y + h / 2 + 1e-3f; y += gap, ++i) {
            path.push_back({c.x + (i % 2 ? w / 2 : -w / 2), y, 0});
            path.push_back({c.x + (i % 2 ? -w / 2 : w / 2), y, 0});
        }
        return path;
    }

    // Runs frames until the level has been won.
    bool StepUntilWin(int maxFrames = 6000) {
        return StepUntil([this] { return game() && game()->IsFinished(); }, maxFrames);
    }
    void ExpectWin(int maxFrames = 6000) { EXPECT_TRUE(StepUntilWin(maxFrames)) << "the level was not won"; }
    // Runs frames until the end sequence opens the level-complete popup.
    bool StepUntilResult(int maxFrames = 6000) {
        return StepUntil(
            [this] {
                GameplayPanel* p = panel();
                return p && p->_completePopup && p->_completePopup->gameObject()->activeSelf();
            },
            maxFrames);
    }

    // The best stars saved for the level with that id (0 when it is not unlocked or has none).
    int SavedStars(int levelId) const {
        for (const auto& level : data->LevelConfigs()) {
            if (level->id != levelId) continue;
            int star = 0;
            return data->IsLevelUnlocked(level.get(), star) ? star : 0;
        }
        return 0;
    }

    // Captures the screen as `name`.png, in $LEVEL_SHOTS_DIR when set (to look at it), else in the test's
    // data folder. True when written.
    bool Screenshot(const std::string& name) const {
        const char* dir = std::getenv("LEVEL_SHOTS_DIR");
        return engine::ScreenCapture::CaptureScreenshot((dir && *dir ? std::string(dir) : dataDir) + "/" + name +
                                                        ".png");
    }

    GameController* game() const { return engine::FindObjectOfType<GameController>(); }
    LevelController* level() const { return engine::FindObjectOfType<LevelController>(); }
    GameplayPanel* panel() const {
        UIController* ui = engine::FindObjectOfType<UIController>();
        return ui ? ui->Get<GameplayPanel>() : nullptr;
    }
    GameState state() const { return gameManager->CurrentState(); }

    // The analytics events sent so far, by name, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& call : fakes->analytics.calls.calls())
            if (call.name == "LogEvent") names.push_back(call.args[0].get<std::string>());
        return names;
    }

    std::unique_ptr<engine::platform::FakeServices> fakes;
    DataManager* data = nullptr;
    GameManager* gameManager = nullptr;
    RemoteConfigControl* remoteConfig = nullptr;
    AnalyticsManager* analytics = nullptr;
    AdsManager* ads = nullptr;

private:
    static void CleanStatics() { GameManager::OnGameStateChanged.Clear(); }
};

}  // namespace testing_support
