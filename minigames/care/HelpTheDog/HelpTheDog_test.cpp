// The help the dog level played with the finger on its own scene, tool by tool, and its rules at the
// edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "minigames/care/HelpTheDog/HelpTheDogController.h"
#include "minigames/care/HelpTheDog/HelpTheDogScene.h"
#include "tests/support/LevelFixture.h"

namespace Games::HelpTheDog {
namespace {

using namespace engine;

constexpr int kLevelId = 32;

class HelpTheDogTest : public testing_support::LevelFixture {
protected:
    // Must run before any helper that uses `controller`, which is null until then.
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        controller = dynamic_cast<HelpTheDogController*>(level());
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        Step(2);
    }
    // The qualified name is needed: a bare CurrentStep() here would call itself.
    int CurrentStep() const { return CleaningController::CurrentStep(); }
    static Vector3 Pos(const Component* c) { return c->transform()->position(); }
    // The fur's fluffiness is read as the opacity of its sprite: 0 is flat, the dryer raises it
    // and the comb lowers it.
    float Fur() const { return controller->dogSkin->sprFur->color.a; }

    // Picks the tool up in the tray, carries its working point along `path` and lets go there.
    void Use(Common::DraggableTool* tool, const std::vector<Vector3>& path, int frames = 60,
             bool release = true) {
        // The path is given for the tool's working point, so CarryAlong gets kToolLift to allow
        // for the gap to the finger. The half second after the release lets the tool get back to
        // the tray before the next use. With `release` false the tool stays in the hand.
        CarryAlong(tool, path, kToolLift, frames);
        if (!release) return;
        finger.Release();
        StepSeconds(0.5, true);
    }
    // Back-and-forth rows over the coat, `gap` apart.
    static std::vector<Vector3> Coat(float gap) {
        // Even rows run left to right and odd rows right to left, so the step from one row to the
        // next is a short move up the same edge. With a gap of 0.5 the rows go from y = -2.4 to
        // 3.1, which makes 12 rows and 24 points; with 0.6 there are 10 rows, ending at 3.0. The
        // small tolerance keeps a last row that float rounding has pushed just past the edge.
        std::vector<Vector3> path;
        int i = 0;
        const float w = kBodySize.x - 0.6f, h = kBodySize.y - 0.6f;
        for (float y = kBody.y - h / 2; y <= kBody.y + h / 2 + 1e-3f; y += gap, ++i) {
            path.push_back({kBody.x + (i % 2 ? w / 2 : -w / 2), y, 0});
            path.push_back({kBody.x + (i % 2 ? -w / 2 : w / 2), y, 0});
        }
        return path;
    }
    // The points keep the order of bandageAreas, so index i means the same wound in both lists.
    std::vector<Vector3> Wounds() const {
        std::vector<Vector3> at;
        for (const auto& area : controller->dogSkin->bandageAreas) at.push_back(area.position);
        return at;
    }
    float Liquid() const { return controller->counterLiquid->Ratio(); }

    // The tasks as a player does them.
    void Trim() { Use(controller->shearsTool.get(), Coat(0.5f), 120); }
    // One carry and one drop for each wound, because a bandage goes on where the tool is let go.
    void Bandage() {
        for (const Vector3& w : Wounds()) Use(controller->bandageTool.get(), {w}, 10);
    }
    void Soap() { Use(controller->soapTool.get(), Coat(0.6f), 120); }
    void Rinse() { Use(controller->waterTool.get(), Coat(0.6f), 120); }
    void Towel() { Use(controller->towelTool.get(), Coat(0.6f), 120); }
    // The drying and the full combing take twice the frames of the other strokes: the fur changes
    // in timed steps, so it needs time as well as coverage.
    void Dry() { Use(controller->dryerTool.get(), Coat(0.6f), 240); }
    void Comb(int frames = 240) { Use(controller->compTool.get(), Coat(0.6f), frames); }
    void Feed() { Use(controller->foodTool.get(), {kMouth}, 10); }
    // Plays on from whatever step the level is at, so it can be called in the middle of a game.
    // Step s uses tasks[s - 1], and the bound of 7 keeps the index inside the seven tasks;
    // feeding, step 8, is left to the test. The ASSERT stops the run at the first task that does
    // not move the level on by exactly one step.
    void PlayTo(int step) {
        using Task = void (HelpTheDogTest::*)();
        // A vector, not a plain array: GCC 12's bounds check misreads an index into an array of member
        // pointers.
        const std::vector<Task> tasks = {&HelpTheDogTest::Trim,    &HelpTheDogTest::Bandage, &HelpTheDogTest::Soap,
                              &HelpTheDogTest::Rinse,   &HelpTheDogTest::Towel,   &HelpTheDogTest::Dry,
                              &HelpTheDogTest::PlayComb};
        for (int s = CurrentStep(); s < step && s <= 7; ++s) {
            (this->*tasks[s - 1])();
            ASSERT_EQ(CurrentStep(), s + 1) << "after the task of step " << s;
        }
    }
    // Gives Comb the plain void() signature that PlayTo's table needs, since a default argument
    // does not apply through a member pointer.
    void PlayComb() { Comb(); }

    HelpTheDogController* controller = nullptr;
};

TEST_F(HelpTheDogTest, PlayedToItsWin) {
    Load();
    Screenshot("Level32_start");
    EXPECT_EQ(controller->_maxStep, 8);
    Trim();
    ASSERT_EQ(CurrentStep(), 2) << "hair left: " << controller->counterDirty->Ratio();
    Bandage();
    ASSERT_EQ(CurrentStep(), 3);
    Soap();
    ASSERT_EQ(CurrentStep(), 4) << "soaped: " << Liquid();
    // The same counter reads full after soaping and again after rinsing: first it stands for the
    // lather, then for the water that has replaced it.
    EXPECT_FLOAT_EQ(Liquid(), 1.0f) << "an even lather";
    Screenshot("Level32_soaped");
    Rinse();
    ASSERT_EQ(CurrentStep(), 5) << "soap left: " << Liquid();
    EXPECT_FLOAT_EQ(Liquid(), 1.0f) << "wet all over";
    Towel();
    ASSERT_EQ(CurrentStep(), 6) << "water left: " << Liquid();
    Dry();
    ASSERT_EQ(CurrentStep(), 7) << "damp left: " << Liquid();
    EXPECT_GT(Fur(), 0.5f) << "blown up fluffy";
    Comb();
    ASSERT_EQ(CurrentStep(), 8) << "fur: " << Fur();
    Feed();
    ExpectWin(60);
    // Gives the change of face time to finish, as the checks below want exact opacities.
    StepSeconds(1.2, true);
    Screenshot("Level32_win");
    EXPECT_FLOAT_EQ(controller->dogSkin->sprHappy->color.a, 1.0f);
    EXPECT_FLOAT_EQ(controller->dogSkin->sprSad->color.a, 0.0f);
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(HelpTheDogTest, OnlyTheDropOnTheLastWoundCompletesTheBandages) {
    Load();
    // Taken as a copy of the positions, while `areas` is a reference and shows the live state
    // after each drop.
    std::vector<Vector3> wounds = Wounds();
    auto& areas = controller->dogSkin->bandageAreas;
    // Before its step: nothing is bandaged.
    Use(controller->bandageTool.get(), {wounds[0]}, 10);
    EXPECT_FALSE(areas[0].IsHandled());
    PlayTo(2);
    // The cases run in order on one level, so `handled` is a running total: the second drop on the
    // first wound leaves it at 1, and only the third different wound moves the step from 2 to 3.
    struct Case {
        const char* what;
        Vector3 at;
        int handled;
        int step;
    } cases[] = {
        {"on the coat between wounds", kBody + Vector3{-0.8f, 0.2f, 0}, 0, 2},
        {"off the dog", {3.5f, -5.0f, 0}, 0, 2},
        {"the first wound", wounds[0], 1, 2},
        {"the first wound again", wounds[0], 1, 2},
        {"the second wound", wounds[1], 2, 2},
        {"the last wound", wounds[2], 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Use(controller->bandageTool.get(), {c.at}, 10);
        int handled = 0;
        for (const auto& a : areas) handled += a.IsHandled();
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(CurrentStep(), c.step);
        EXPECT_NEAR(Pos(controller->bandageTool.get()).y, controller->bandageTool->_showPos.y, 1e-3f)
            << "back in the tray";
    }
}

TEST_F(HelpTheDogTest, TheCombCompletesOnlyOnceTheFurIsFlat) {
    Load();
    PlayTo(7);
    const float fluffed = Fur();
    ASSERT_GT(fluffed, 0.3f);
    // Combed a little: flatter, not flat.
    Comb(36);
    EXPECT_LT(Fur(), fluffed);
    EXPECT_GT(Fur(), 0.0f);
    EXPECT_EQ(CurrentStep(), 7);
    Comb();
    EXPECT_FLOAT_EQ(Fur(), 0.0f);
    EXPECT_EQ(CurrentStep(), 8);
}

TEST_F(HelpTheDogTest, TheFurChangesAtMostOnceATenthOfASecond) {
    Load();
    PlayTo(6);
    ASSERT_FLOAT_EQ(Fur(), 0.0f);
    DryerTool* dryer = controller->dryerTool.get();
    const Vector3 lift{0, kToolLift, 0};
    std::vector<Vector3> wiggle;
    // The points alternate 0.3 left and right of the body's middle, so that each frame really
    // moves the finger. Taking `lift` off puts the finger at y = -0.4, which brings the working
    // point to the body's 0.4.
    for (int i = 0; i < 25; ++i) wiggle.push_back(kBody + Vector3{(i % 2) ? 0.3f : -0.3f, 0, 0} - lift);
    finger.Press(Pos(dryer));
    // One drag event a frame over the dog: five of them are less than a tenth of a second.
    finger.MoveTo(kBody - lift, 1);
    finger.DragAlong({wiggle.begin(), wiggle.begin() + 4}, 4);
    EXPECT_FLOAT_EQ(Fur(), 0.0f);
    // Half a second of events in all: four or five changes, never more.
    finger.DragAlong(wiggle, 25);
    EXPECT_GE(Fur(), 0.2f - 1e-4f);
    EXPECT_LE(Fur(), 0.25f + 1e-4f);
    // Held still, no drag event comes and nothing changes.
    const float held = Fur();
    finger.Hold(30);
    EXPECT_FLOAT_EQ(Fur(), held);
    finger.Release();
}

TEST_F(HelpTheDogTest, APausedCombLeavesTheFurAsItIs) {
    Load();
    PlayTo(7);
    CompTool* comb = controller->compTool.get();
    const Vector3 lift{0, kToolLift, 0};
    finger.Press(Pos(comb));
    finger.MoveTo(kBody - lift, 10);
    // The game pauses while the comb is held (the pause button's state; the finger stays down).
    gameManager->UpdateState(GameState::Pausing);
    // The state is checked after a step, so the drag below is known to happen under the pause.
    Step();
    ASSERT_EQ(state(), GameState::Pausing);
    const float fur = Fur();
    std::vector<Vector3> wiggle;
    for (int i = 0; i < 60; ++i) wiggle.push_back(kBody + Vector3{(i % 2) ? 0.5f : -0.5f, 0, 0} - lift);
    finger.DragAlong(wiggle, 60);
    EXPECT_FLOAT_EQ(Fur(), fur) << "no time passes under the pause";
    finger.Release();
    gameManager->UpdateState(GameState::Playing);
    StepSeconds(0.5);
    // The fur was left as it was, so an ordinary combing must still finish the step after the
    // pause.
    Comb();
    EXPECT_EQ(CurrentStep(), 8);
}

TEST_F(HelpTheDogTest, TheFoodIsEatenOnlyAtTheMouthInItsStep) {
    Load();
    FoodTool* food = controller->foodTool.get();
    // The kibble's parent tells where it is: the food tool's transform while it sits in the bowl,
    // null once it has leapt out.
    SpriteRenderer* kibble = food->foodSpr.get();
    // Out of its step, at the mouth: the food stays in the bowl.
    Feed();
    EXPECT_EQ(kibble->transform()->parent(), food->transform());
    PlayTo(8);
    // In its step, on the coat: the same.
    Use(food, {kBody}, 10);
    EXPECT_EQ(kibble->transform()->parent(), food->transform());
    EXPECT_FALSE(game()->IsFinished());
    Feed();
    EXPECT_EQ(kibble->transform()->parent(), nullptr) << "it leaps off the bowl";
    EXPECT_NEAR(Pos(food).y, food->_showPos.y, 1e-3f) << "the bowl goes back";
    ExpectWin(60);
    StepSeconds(1.0, true);
    EXPECT_FLOAT_EQ(kibble->color.a, 0.0f) << "eaten";
}

TEST_F(HelpTheDogTest, TheShowerRunsAllItsJetsInAnyStep) {
    Load();
    WaterTool* shower = controller->waterTool.get();
    // Pressed in step 1, long before the rinsing step, so the jets depend on the tool being held
    // and not on the step. The step must still be 1 afterwards.
    finger.Press(Pos(shower));
    for (const auto& jet : shower->multiplePainter) EXPECT_TRUE(jet->activeSelf());
    finger.Release();
    for (const auto& jet : shower->multiplePainter) EXPECT_FALSE(jet->activeSelf());
    StepSeconds(0.5, true);
    EXPECT_EQ(CurrentStep(), 1);
}

TEST_F(HelpTheDogTest, AWrongStepCountIsLoggedAndTheLevelKeepsItsEight) {
    // Goes without Load because the step count has to be spoiled right after the scene is built,
    // before the controller starts and checks it. `controller` stays null here, hence the lookups
    // by type.
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildHelpTheDogScene();
        FindObjectOfType<HelpTheDogController>()->_maxStep = 0;
    }));
    Step(2);
    ExpectLog("HelpTheDog: _maxStep 0 does not match the level's 8 steps; using 8");
    EXPECT_EQ(FindObjectOfType<HelpTheDogController>()->_maxStep, 8);
}

}  // namespace
}  // namespace Games::HelpTheDog
