// A run from the program's start to the home screen: the services object, the loading bar, the remote
// level order and the curtain, on the real first and home scenes.
#include "content/Startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/Scenes.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SceneLoaderManager.h"
#include "engine/platform/Fakes.h"
#include "engine/ui/FacilityHooks.h"
#include "services/AdsManager.h"
#include "tests/support/EngineFixture.h"
#include "ui/LoadingPanel.h"
#include "ui/UIMessage.h"

using namespace engine;
using engine::platform::FetchOutcome;

namespace {

// Fixture for whole runs. A test either starts on the engine that the base fixture made or calls
// NewRun to replace it, and installs fake services where it needs scripted answers.
class StartUp : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // The fakes go before the engine is torn down, the same order as in NewRun.
        fakes.reset();
        EngineFixture::TearDown();
    }

    // A fresh install and a new run; with `server` set, the remote values come from a scripted service.
    void NewRun(std::optional<std::map<std::string, std::string>> server) {
        // The old run is taken apart first, fakes before engine, and the data folder is emptied
        // before the new engine exists, so nothing saved by an earlier case can reach the next
        // one.
        fakes.reset();
        _engine.reset();
        MainThread::Clear();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        std::filesystem::create_directories(dataDir, ec);
        _engine = std::make_unique<Engine>();
        // The hooks are installed again because the engine has just been replaced.
        InstallFacilityHooks();
        // An empty optional leaves the fakes uninstalled, while an empty map would install them
        // with a fetch that succeeds and brings no values.
        if (server) {
            fakes = std::make_unique<engine::platform::FakeServices>();
            FetchOutcome outcome;
            outcome.values = *server;
            fakes->remoteConfig.fetch.Ok(outcome);
        }
    }
    // True once Home is the active scene and the game state is Start. HasInstance is asked first,
    // so that polling during the loading bar doesn't reach for a game manager that isn't there
    // yet.
    static bool AtHome() {
        return SceneManager::GetActiveScene()->name() == Scenes::kHomeScene && GameManager::HasInstance() &&
               GameManager::Instance()->CurrentState() == GameState::Start;
    }
    // Ids of the first n levels in their current order, or of all of them if there are fewer than
    // n.
    static std::vector<int> FirstIds(size_t n) {
        std::vector<int> ids;
        for (const auto& level : DataManager::Instance()->LevelConfigs())
            if (ids.size() < n) ids.push_back(level->id);
        return ids;
    }

    std::unique_ptr<engine::platform::FakeServices> fakes;
};

TEST_F(StartUp, TheFirstSceneFillsTheBarAndHandsOverToHomeWithTheStateStart) {
    Startup::Begin(engine());
    EXPECT_EQ(SceneManager::SceneNameAt(0), Scenes::kFirstScene);
    Step();
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), Scenes::kFirstScene);
    ASSERT_NE(FindGameObject("Services"), nullptr) << "made before the first scene";
    ASSERT_NE(FindObjectOfType<LoadingPanel>(), nullptr);
    std::vector<GameState> changes;
    // The listener captures a local vector by reference, so it is removed by its token before the
    // test ends.
    int token =
        GameManager::OnGameStateChanged.Add([&](GameState, GameState now) { changes.push_back(now); });

    double startedAt = engine().time();
    ASSERT_TRUE(StepUntil(AtHome, 600));
    GameManager::OnGameStateChanged.Remove(token);
    // The bar lasts three seconds of game time; the small allowance absorbs rounding in the summed
    // step times.
    EXPECT_GE(engine().time() - startedAt, 3.0 - 1e-3) << "not before the bar's duration";
    // Exactly one change is expected, from None straight to Start.
    EXPECT_EQ(changes, std::vector<GameState>{GameState::Start});
    EXPECT_EQ(GameManager::Instance()->PreviousState(), GameState::None);

    // What the run carries on with.
    Scene* persistent = engine().persistentScene();
    EXPECT_EQ(DataManager::Instance()->gameObject()->scene(), persistent);
    EXPECT_EQ(DataManager::Instance()->MaxLevel(), 65);
    EXPECT_EQ(DataManager::Instance()->CurrentGame()->id, 1);
    EXPECT_EQ(SceneLoaderManager::Instance()->gameObject()->scene(), persistent);
    EXPECT_FALSE(SceneLoaderManager::Instance()->IsLoading());
    EXPECT_FALSE(SceneLoaderManager::Instance()->_fadingTransition->gameObject()->activeSelf());
    EXPECT_EQ(FindObjectOfType<LoadingPanel>(), nullptr);
    EXPECT_NE(FindGameObject("Services"), nullptr);
    int appOpen = 0;
    // The comparison with 0 holds when the message begins with this text, and each match adds one
    // to the count.
    for (auto& e : log().entries()) appOpen += e.message.find("App open advert asked for (first time: false)") == 0;
    EXPECT_EQ(appOpen, 1) << "the end of the bar asks the facade for its app-open advert once";
    ExpectNoErrors();

    // The home screen's UI shows the floating message when an advert finds no connection.
    AdsManager::OnDisconnected();
    auto* message = FindObjectOfType<UIMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->_messageText->text, "No internet connection");
}

TEST_F(StartUp, TheRemoteLevelOrderIsAppliedAtTheEndOfTheBarAndABadOneKeepsTheLoadOrder) {
    // One scripted value for the remote level list, the first four ids expected from it, and
    // whether a warning about its form is expected.
    struct Case {
        const char* listLevelIndex;
        std::vector<int> firstIds;
        bool warned;
    };
    // Listed ids come first, without repeats, and the rest follow in load order: [65,65,2] gives
    // 65, 2, then 1 and 3. An empty array is valid and changes nothing, whereas a wrong element
    // such as "two" rejects the whole list, including the valid 1 before it.
    const std::vector<Case> cases = {
        {"[3,1]", {3, 1, 2, 4}, false},      {"[65,65,2]", {65, 2, 1, 3}, false},
        {"[]", {1, 2, 3, 4}, false},         {"not a list", {1, 2, 3, 4}, true},
        {"[1,\"two\"]", {1, 2, 3, 4}, true}, {"{\"a\":1}", {1, 2, 3, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listLevelIndex);
        NewRun(std::map<std::string, std::string>{{"list_level_index", c.listLevelIndex}});
        // The log is cleared for each case, so a warning from the previous one can't satisfy the
        // check below.
        log().Clear();
        Startup::Begin(engine());
        ASSERT_TRUE(StepUntil(AtHome, 600));
        EXPECT_EQ(FirstIds(4), c.firstIds);
        EXPECT_EQ(DataManager::Instance()->MaxLevel(), 65);
        // The current game follows the new order: with [3,1] it is level 3, not level 1.
        EXPECT_EQ(DataManager::Instance()->CurrentGame()->id, c.firstIds.front());
        EXPECT_EQ(log().Contains(LogType::Warning, "list_level_index is not a JSON array"), c.warned);
        EXPECT_EQ(fakes->mediation.calls.Count("HideMRec"), 2)
            << "the one load asked the facade once, and the home screen once as it started";
    }
}

TEST_F(StartUp, TheBarStandsStillWhileTheConsentStepHoldsTheTimeScaleAtZero) {
    // A consent platform that never answers: the consent step holds the game until its real-time limit.
    fakes = std::make_unique<engine::platform::FakeServices>();
    // The fallback reply is Never, so the update request stays unanswered and the step can end
    // only by its own limit.
    fakes->consent.update.SetFallback(engine::platform::Reply<engine::platform::FakeConsent::State>::Never());
    Startup::Begin(engine());
    Step(2);
    Ref<LoadingPanel> panel = FindObjectOfType<LoadingPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Twenty seconds of steps pass with the time scale at zero, far longer than the bar's three
    // seconds, yet it must not move because it runs on game time.
    StepSeconds(20);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->_progressText->text, "0%");
    EXPECT_FLOAT_EQ(panel->_progressSlider->value(), 0.0f);
    EXPECT_FALSE(SceneLoaderManager::Instance()->IsLoading());

    // Released after its limit, the bar fills and hands over as usual.
    ASSERT_TRUE(StepUntil(AtHome, 60 * 20));
    // The consent step must also put the time scale back to one, or the game would arrive at Home
    // frozen.
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
