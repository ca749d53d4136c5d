/*
 * Checks the level side of the game: the step chain of the cleaning controller, the tunes and
 * effects of the level base, and the small components that follow steps or pass on hits. A
 * cleaning scene is built with counting effects, and the fixture records each step announced.
 * Tests then complete or fail steps by calling the controller directly, and read the current step,
 * the announcements and the effect counts. The current step and its event belong to the class and
 * not to one controller, so both reach across scene loads.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/AudioController.h"
#include "core/CleaningController.h"
#include "core/EnableByStep.h"
#include "core/FailedStepChecker.h"
#include "core/HandleHitable.h"
#include "engine/audio/Haptics.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "tests/support/LevelFixture.h"

using namespace engine;

namespace {

// Counts how often an effect object is shown and hidden.
class ShowCounter : public Component {
public:
    void OnEnable() override { ++shown; }
    void OnDisable() override { ++hidden; }
    int shown = 0, hidden = 0;
};

// Returns the effect hidden. Built with the scene, it has both counts at 0 when play begins, which
// the exact counts in the tests rely on.
ShowCounter* MakeEffect(const char* name) {
    auto* go = GameObject::Create(name);
    auto* counter = go->AddComponent<ShowCounter>();
    go->SetActive(false);
    return counter;
}

struct CleaningScene {
    CleaningController* controller = nullptr;
    ShowCounter* completeFx = nullptr;
    ShowCounter* failedFx = nullptr;
    ShowCounter* levelFx = nullptr;
};

class LevelControllers : public testing_support::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Subscribed before a level is loaded, because step 1 is announced during the load.
        _token = CleaningController::OnStepChanged.Add([this](int step) { announced.push_back(step); });
    }
    void TearDown() override {
        // The event is static and outlives the test; a handler left on it would write to a
        // destroyed fixture.
        CleaningController::OnStepChanged.Remove(_token);
        LevelFixture::TearDown();
    }
    // A cleaning level of `maxStep` steps with its three effects; `extra` adds the level's pieces.
    bool LoadCleaning(int maxStep, std::function<void()> extra = {}) {
        // Cleared before the load and not after it, or the announcement of step 1 would be lost.
        announced.clear();
        return LoadLevel(1, [this, maxStep, extra] {
            LevelScene::Create();
            scene = {};
            scene.completeFx = MakeEffect("StepCompleteFx");
            scene.failedFx = MakeEffect("StepFailedFx");
            scene.levelFx = MakeEffect("CompleteVfx");
            scene.controller = GameObject::Create("Cleaning")->AddComponent<CleaningController>();
            scene.controller->_maxStep = maxStep;
            scene.controller->_stepCompleteFx = scene.completeFx->gameObject();
            scene.controller->_stepFailedFx = scene.failedFx->gameObject();
            scene.controller->_completeVfx = scene.levelFx->gameObject();
            if (extra) extra();
        });
    }
    int Completions() const {
        int n = 0;
        // The name must match in full, so the Game_Completed_1 event that goes with each win is
        // not counted and one win gives 1.
        for (const auto& e : fakes->analytics.calls.Args("LogEvent")) n += e[0] == "Game_Completed";
        return n;
    }

    std::vector<int> announced;
    CleaningScene scene;

private:
    int _token = 0;
};

TEST_F(LevelControllers, CleaningStepsChainToTheWinOnTheLastCompletion) {
    ASSERT_TRUE(LoadCleaning(3));
    EXPECT_EQ(announced, std::vector<int>{1});
    EXPECT_EQ(CleaningController::CurrentStep(), 1);
    FirstTouch();

    // With three steps, the first two completions announce 2 and 3. The third finds the step
    // already at the maximum, so it wins the level and the step stays at 3.
    scene.controller->HandleStepCompleted();
    scene.controller->HandleStepCompleted();
    EXPECT_EQ(announced, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(game()->IsFinished());
    // The step effect restarts each time: hidden while it still shows, then shown again.
    EXPECT_EQ(scene.completeFx->shown, 2);
    EXPECT_EQ(scene.completeFx->hidden, 1);

    scene.controller->HandleStepCompleted();
    EXPECT_TRUE(game()->IsFinished());
    EXPECT_EQ(CleaningController::CurrentStep(), 3);
    EXPECT_EQ(announced.size(), 3u) << "the last completion wins instead of announcing";

    // Past the last step nothing more happens.
    scene.controller->HandleStepCompleted();
    EXPECT_EQ(CleaningController::CurrentStep(), 3);
    EXPECT_EQ(Completions(), 1);

    // The completion effect shows when the end sequence completes the level.
    EXPECT_EQ(scene.levelFx->shown, 0);
    // 0.6 s lies past the half second in which the buttons fade, after which the level is
    // completed and its effect switched on.
    StepSeconds(0.6, true);
    EXPECT_EQ(scene.levelFx->shown, 1);
}

TEST_F(LevelControllers, ALevelWithAFixedStepCountCorrectsAndLogsAWrongSceneValue) {
    struct Case {
        int scene;
        bool logged;
    } cases[] = {{9, false}, {10, true}, {0, true}, {-3, true}};
    ASSERT_TRUE(LoadCleaning(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        scene.controller->_maxStep = c.scene;
        scene.controller->UseStepCount("Ears", 9);
        EXPECT_EQ(scene.controller->_maxStep, 9);
        // The scene's value is part of the text, so each round looks for a line of its own, and
        // one logged in an earlier round can't satisfy it.
        const std::string line =
            "Ears: _maxStep " + std::to_string(c.scene) + " does not match the level's 9 steps; using 9";
        if (c.logged)
            ExpectLog(line);
        else
            ExpectNoLog(line);
    }
}

TEST_F(LevelControllers, AFailedStepKeepsTheStepAndPlaysTheFailureFeedback) {
    ASSERT_TRUE(LoadCleaning(2));
    FirstTouch();
    scene.controller->HandleStepCompleted();
    // Drops whatever was recorded up to the completed step, so the two calls counted below come
    // from the two failures.
    Haptics::ClearCalls();
    scene.controller->HandleStepFailed();
    scene.controller->HandleStepFailed();
    EXPECT_EQ(CleaningController::CurrentStep(), 2);
    EXPECT_EQ(announced, (std::vector<int>{1, 2}));
    ASSERT_EQ(Haptics::calls().size(), 2u);
    EXPECT_EQ(Haptics::calls().back().preset, HapticPreset::Heavy);
    // Two shows for two failures mean the effect was hidden in between: switching on an object
    // that is already on would not count again.
    EXPECT_EQ(scene.failedFx->shown, 2);
    EXPECT_FALSE(game()->IsFinished());
}

TEST_F(LevelControllers, EveryCleaningLevelBeginsAtStepOne) {
    ASSERT_TRUE(LoadCleaning(5));
    scene.controller->HandleStepCompleted();
    scene.controller->HandleStepCompleted();
    ASSERT_EQ(CleaningController::CurrentStep(), 3);
    // A plain level has no cleaning controller to set the step, so the 1 read here was left by the
    // old controller as it went.
    ASSERT_TRUE(LoadPlainLevel());
    EXPECT_EQ(CleaningController::CurrentStep(), 1) << "back to 1 when the controller is destroyed";
    ASSERT_TRUE(LoadCleaning(5));
    EXPECT_EQ(announced, std::vector<int>{1});
}

TEST_F(LevelControllers, TheLevelStartsOneOfTheTwoLevelTunesAndMissingEffectsAreSkipped) {
    ASSERT_TRUE(LoadPlainLevel());
    AudioSource* music = AudioController::Instance()->_musicSource;
    ASSERT_TRUE(music->clip());
    const std::string name = music->clip()->name();
    EXPECT_TRUE(name == "SFX_BG_Music_1" || name == "SFX_BG_Music_2") << name;
    EXPECT_TRUE(music->isPlaying());

    FirstTouch();
    game()->GameWin();
    // No completion effect is set in this level, so running through to the result also takes
    // CompleteLevel past its empty reference.
    ASSERT_TRUE(StepUntilResult());
    ExpectNoErrors();
}

TEST_F(LevelControllers, VisitsOfALevelHearBothTunes) {
    std::set<std::string> heard;
    // Stops as soon as both tunes were heard. With even, independent draws, the chance that twelve
    // visits all play the same one is 2 in 4096, about 1 in 2000.
    for (int visit = 0; visit < 12 && heard.size() < 2; ++visit) {
        ASSERT_TRUE(LoadPlainLevel());
        heard.insert(AudioController::Instance()->_musicSource->clip()->name());
    }
    EXPECT_EQ(heard, (std::set<std::string>{"SFX_BG_Music_1", "SFX_BG_Music_2"}));
}

TEST_F(LevelControllers, FailedStepCheckerReportsOnlyAWrongStep) {
    ASSERT_TRUE(LoadPlainLevel());
    auto* checker = GameObject::Create("Checker")->AddComponent<FailedStepChecker>();
    int failed = 0;
    checker->_onStepFailed.AddPersistent([&] { ++failed; });
    Step();
    struct Case {
        const char* op;
        int checked;
        int step;
        bool fails;
    };
    // The rows build on one another, so their order matters: the step goes 0, 0, 1, 2, 3, 0, 0. A
    // check fails when its number differs from the step, whether lower (1 at step 2) or higher (3
    // at step 0).
    const Case cases[] = {
        {"start", 0, 0, false}, {"start", 1, 0, true}, {"next", 1, 1, false},  {"next", 1, 2, true},
        {"next", 3, 3, false},  {"reset", 3, 0, true}, {"reset", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " then check " + std::to_string(c.checked));
        if (std::string(c.op) == "next") checker->NextStep();
        if (std::string(c.op) == "reset") checker->ResetStep();
        EXPECT_EQ(checker->Step(), c.step);
        int before = failed;
        checker->CheckFStep(c.checked);
        EXPECT_EQ(failed - before, c.fails ? 1 : 0);
    }
}

// A piece in a part of the scene shown only after its step began follows that step as it is shown.
TEST_F(LevelControllers, EnableByStepShownMidLevelFollowsTheCurrentStepWhenAsked) {
    struct Row {
        bool applyOnEnable;
        bool selectable;
    };
    for (const Row& row : {Row{false, false}, Row{true, true}}) {
        SCOPED_TRACE(row.applyOnEnable ? "applied on enable" : "left to the next announcement");
        GameObject* part = nullptr;
        FingerSelectable* piece = nullptr;
        ASSERT_TRUE(LoadCleaning(3, [&] {
            part = GameObject::Create("Later");
            part->SetActive(false);
            auto* pieceObject = GameObject::Create("Piece", part->transform());
            pieceObject->AddComponent<BoxCollider2D>()->SetSize({2, 2});
            piece = pieceObject->AddComponent<FingerSelectable>();
            auto* pieceSwitch = pieceObject->AddComponent<EnableByStep>();
            pieceSwitch->_steps = {2};
            pieceSwitch->_applyOnEnable = row.applyOnEnable;
        }));
        scene.controller->HandleStepCompleted();
        ASSERT_EQ(CleaningController::CurrentStep(), 2);
        // Step 2 was announced while the part was hidden, and nothing is announced after it is
        // shown. Only a switch that looks up the current step on enable turns its piece on; the
        // other waits for the next announcement.
        part->SetActive(true);
        EXPECT_EQ(piece->enabled(), row.selectable);
    }
}

TEST_F(LevelControllers, EnableByStepSwitchesSelectionAndPaintWithTheSteps) {
    FingerSelectable* piece = nullptr;
    EnableByStep* pieceSwitch = nullptr;
    PaintableTexture* layer = nullptr;
    std::vector<std::string> heard;
    ASSERT_TRUE(LoadCleaning(3, [&] {
        auto* pieceObject = GameObject::Create("Piece");
        // Piece and dirt lie 6 units apart. The collider covers y from -4 to -2, so the presses at
        // (0, -3) land on the piece alone.
        pieceObject->transform()->SetPosition({0, -3, 0});
        pieceObject->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        piece = pieceObject->AddComponent<FingerSelectable>();
        pieceSwitch = pieceObject->AddComponent<EnableByStep>();
        pieceSwitch->_steps = {2};
        pieceSwitch->_onEnabled.AddPersistent([&] { heard.push_back("piece on"); });
        pieceSwitch->_onDisabled.AddPersistent([&] { heard.push_back("piece off"); });

        auto* dirt = GameObject::Create("Dirt");
        dirt->transform()->SetPosition({0, 3, 0});
        dirt->AddComponent<Paintable>();
        layer = dirt->AddComponent<PaintableTexture>();
        layer->sprite = Sprite::Create(Texture2D::Create(64, 64), Rect(0, 0, 64, 64), {0.5f, 0.5f}, 64);
        // Switched off beforehand, so the enabled layer seen after the load is the work of its
        // step switch.
        layer->SetEnabled(false);
        auto* dirtSwitch = dirt->AddComponent<EnableByStep>();
        dirtSwitch->_type = EnableByStep::EnableType::Paintable;
        // The dirt belongs to step 1 and the piece to step 2, while step 3 is in neither list.
        // Step by step that gives piece off and dirt on, piece on and dirt off, then both off.
        dirtSwitch->_steps = {1};
        dirtSwitch->_onEnabled.AddPersistent([&] { heard.push_back("dirt on"); });
        dirtSwitch->_onDisabled.AddPersistent([&] { heard.push_back("dirt off"); });
    }));
    EXPECT_EQ(heard, (std::vector<std::string>{"piece off", "dirt on"})) << "step 1 was announced at start";
    EXPECT_TRUE(layer->enabled()) << "switched on and made at wake-up";
    EXPECT_TRUE(layer->activated());
    EXPECT_TRUE(layer->acceptsPaint());

    // Step 1: the piece can't be picked up.
    finger.Press(Vector2{0, -3});
    EXPECT_FALSE(piece->IsSelected());
    finger.Release();

    heard.clear();
    scene.controller->HandleStepCompleted();
    EXPECT_EQ(heard, (std::vector<std::string>{"piece on", "dirt off"}));
    EXPECT_FALSE(layer->acceptsPaint());
    finger.Press(Vector2{0, -3});
    EXPECT_TRUE(piece->IsSelected());
    finger.Release();

    heard.clear();
    scene.controller->HandleStepCompleted();
    EXPECT_EQ(heard, (std::vector<std::string>{"piece off", "dirt off"}))
        << "announced even when nothing changes";
    EXPECT_FALSE(piece->enabled());
}

TEST_F(LevelControllers, HandleHitableRaisesItsEventForEveryPaintedHit) {
    ASSERT_TRUE(LoadPlainLevel());
    auto* dirt = GameObject::Create("Dirt");
    auto* layer = dirt->AddComponent<PaintableTexture>();
    layer->sprite = Sprite::Create(Texture2D::Create(64, 64), Rect(0, 0, 64, 64), {0.5f, 0.5f}, 64);
    int hits = 0;
    dirt->AddComponent<HandleHitable>()->onHited.AddPersistent([&] { ++hits; });
    auto* brush = GameObject::Create("Brush")->AddComponent<Painter>();
    brush->radius = 0.2f;
    // The brush rests on the layer without moving and still hits it once in each frame, so three
    // frames give three events.
    Step(3);
    EXPECT_EQ(hits, 3);
    brush->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(hits, 3);
}

}  // namespace
