// The pond cleaned with the finger: leaves netted, the plug pulled, the moss swept, the mud hosed, the
// things put back and the tap opened wins; the tools only act in their own turn, a tool let go too early
// goes back to its tray, and the things and the tap take touches only in their own step.
#include <string>
#include <vector>

#include "core/CleaningController.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "minigames/care/PondCleanup/Leaves.h"
#include "minigames/care/PondCleanup/PondCleanupController.h"
#include "minigames/care/PondCleanup/PondCleanupScene.h"
#include "tests/support/LevelFixture.h"
#include "ui/SettingPopup.h"

namespace {

using namespace Games::PondCleanup;
using engine::Vector3;

constexpr int kLevel = 22;
const Vector3 kLift{0, kToolLift, 0};

class PondCleanupTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
        StepSeconds(0.6, true);  // the net slides in
    }
    static engine::GameObject* Object(const std::string& name) {
        engine::GameObject* go = engine::FindGameObject(name);
        if (!go) ADD_FAILURE() << "no object " << name;
        return go;
    }
    static Vector3 At(const std::string& name) { return Object(name)->transform()->position(); }
    static int CurrentStep() { return CleaningController::CurrentStep(); }
    static std::vector<std::string> LeafNames() { return {"Leaf1", "Leaf2", "Leaf3", "Leaf4"}; }

    // Holds the net's middle over each leaf in turn; releases unless told not to.
    void Net(const std::vector<std::string>& leaves, bool release = true) {
        finger.Press(At("Net"));
        for (const std::string& leaf : leaves) {
            finger.MoveTo(At(leaf) - kLift, 10);
            finger.Hold(2);
        }
        if (!release) return;
        finger.Release();
        StepSeconds(0.6, true);
    }
    void PullPlug() {
        finger.Drag(At("Valve"), {-1.5f, -6.4f, 0}, 10);
        StepSeconds(2.8, true);  // the water drains and the broom comes up
    }
    // Sweeps a tool's tip row by row over a world rectangle, then lets go.
    void Wipe(const char* tool, float x0, float x1, float y0, float y1, bool release = true) {
        std::vector<Vector3> path;
        bool right = true;
        for (float y = y0; y <= y1 + 1e-3f; y += 0.5f) {
            path.push_back(Vector3{right ? x0 : x1, y, 0} - kLift);
            path.push_back(Vector3{right ? x1 : x0, y, 0} - kLift);
            right = !right;
        }
        finger.Press(At(tool));
        finger.DragAlong(path, 200);
        finger.Hold(2);
        if (!release) return;
        finger.Release();
        StepSeconds(0.7, true);
    }
    void Sweep() { Wipe("Broom", -4.2f, 0.2f, -1.6f, 3.6f); }
    void Hose() { Wipe("Hose", -0.2f, 4.0f, -1.6f, 3.6f); }
    void PutBack() {
        for (auto [thing, spot] : {std::pair{"Frog", "FrogSpot"}, {"Lily", "LilySpot"}, {"Duck", "DuckSpot"}}) {
            finger.Drag(At(thing), At(spot), 10);
            StepSeconds(0.5, true);
        }
    }
    void UpToTheTap() {
        Net(LeafNames());
        PullPlug();
        Sweep();
        Hose();
        PutBack();
    }
    // The tap's running water (an inactive object, out of reach of a search by name).
    static bool StreamShown() {
        return engine::FindObjectOfType<WaterTapTool>(true)->_activeEffects.at(0)->activeSelf();
    }
};

TEST_F(PondCleanupTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("pond_cleanup_start"));
    Net(LeafNames());
    EXPECT_EQ(CurrentStep(), 2) << "the net did not catch every leaf";
    PullPlug();
    EXPECT_EQ(CurrentStep(), 3);
    EXPECT_TRUE(Screenshot("pond_cleanup_drained"));
    Sweep();
    EXPECT_EQ(CurrentStep(), 4) << "the moss was not swept";
    Hose();
    EXPECT_EQ(CurrentStep(), 5) << "the mud was not hosed off";
    PutBack();
    EXPECT_EQ(CurrentStep(), 6);
    EXPECT_FALSE(game()->IsFinished());
    finger.Tap(At("Tap"));
    EXPECT_TRUE(StreamShown());
    StepSeconds(2.8, true);
    EXPECT_FALSE(game()->IsFinished()) << "won before the pond was full";
    ExpectWin(30);
    EXPECT_FALSE(StreamShown()) << "the tap is still running";
    EXPECT_TRUE(Screenshot("pond_cleanup_win"));
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

TEST_F(PondCleanupTest, NothingMovesOutOfItsTurn) {
    Open();
    struct Case {
        const char* what;
        const char* piece;
        Vector3 to;
    };
    const Case cases[] = {
        {"a thing dragged to its spot in step 1", "Frog", At("FrogSpot")},
        {"the broom, still below the screen", "Broom", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 before = At(c.piece);
        finger.Drag(before, c.to, 10);
        StepSeconds(0.5, true);
        EXPECT_NEAR((At(c.piece) - before).magnitude(), 0, 1e-3f) << c.what;
    }
    finger.Tap(At("Tap"));
    StepSeconds(0.2, true);
    EXPECT_FALSE(StreamShown()) << "the tap ran in step 1";
    // The plug pulled in the net's step drains nothing; pulled again in its own step it does.
    PullPlug();
    EXPECT_EQ(CurrentStep(), 1);
    Net(LeafNames());
    ASSERT_EQ(CurrentStep(), 2);
    PullPlug();
    EXPECT_EQ(CurrentStep(), 3);
    EXPECT_FALSE(game()->IsFinished());
    ExpectNoErrors();
}

TEST_F(PondCleanupTest, AToolLetGoTooEarlyGoesBackToItsTrayWithWhatItHolds) {
    Open();
    Vector3 tray = At("Net");
    Net({"Leaf1", "Leaf2"});
    EXPECT_EQ(CurrentStep(), 1);
    EXPECT_NEAR((At("Net") - tray).magnitude(), 0, 1e-3f) << "the net is not back in its tray";
    EXPECT_EQ(Object("Leaf1")->transform()->parent(), Object("Net")->transform()) << "a caught leaf fell out";
    Net({"Leaf3", "Leaf4"});
    EXPECT_EQ(CurrentStep(), 2);

    PullPlug();
    tray = At("Broom");
    Wipe("Broom", -4.2f, -2.6f, -1.6f, 3.6f);  // a third of the moss
    EXPECT_EQ(CurrentStep(), 3);
    EXPECT_NEAR((At("Broom") - tray).magnitude(), 0, 1e-3f);
    Sweep();
    EXPECT_EQ(CurrentStep(), 4);
    ExpectNoErrors();
}

TEST_F(PondCleanupTest, TheNetCatchesOnlyNearItsMiddleAndEachLeafDrawsAboveTheLast) {
    Open();
    finger.Press(At("Net"));
    // Inside the net's square probe, but farther from its middle than it catches.
    finger.MoveTo(At("Leaf1") - kLift + Vector3{0.7f, 0, 0}, 10);
    finger.Hold(3);
    EXPECT_TRUE(Object("Leaf1")->GetComponent<engine::Collider2D>()->enabled()) << "caught from too far";
    finger.MoveTo(At("Leaf1") - kLift, 4);
    finger.Hold(2);
    finger.MoveTo(At("Leaf2") - kLift, 10);
    finger.Hold(2);
    finger.Release();
    EXPECT_EQ(Object("Leaf1")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 11);
    EXPECT_EQ(Object("Leaf2")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 12);
}

// The things count as done whenever all sit in their spots on a release: once their step is over they
// take no touches, so putting one back again cannot finish the tap's step.
TEST_F(PondCleanupTest, PuttingAThingBackAfterItsStepDoesNotWin) {
    Open();
    UpToTheTap();
    ASSERT_EQ(CurrentStep(), 6);
    Vector3 frog = At("Frog");
    finger.Drag(frog, {-1, -5, 0}, 10);
    StepSeconds(0.5, true);
    EXPECT_NEAR((At("Frog") - frog).magnitude(), 0, 1e-3f) << "the frog moved after its step";
    finger.Drag(At("Frog"), At("FrogSpot"), 10);
    StepSeconds(1.0, true);
    EXPECT_FALSE(game()->IsFinished());
    EXPECT_EQ(CurrentStep(), 6);
}

TEST_F(PondCleanupTest, APauseWhileThePondFillsHoldsTheWin) {
    Open();
    UpToTheTap();
    finger.Tap(At("Tap"));
    StepSeconds(1.5, true);
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Pausing);
    StepSeconds(5.0, true);
    EXPECT_FALSE(game()->IsFinished()) << "the pond went on filling under the pause";
    TapUI(dynamic_cast<SettingPopup*>(panel()->_pausePopup.get())->_closeButton.get());
    ExpectWin(400);
}

TEST_F(PondCleanupTest, AWrongLastStepIsLoggedAndPutRight) {
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        BuildPondCleanupScene();
        engine::FindObjectOfType<PondCleanupController>()->_maxStep = 4;
    }));
    Step();
    EXPECT_TRUE(log().Contains("Level22 (PondCleanup): _maxStep is 4, but the tap's step is 6; using 6"));
    EXPECT_EQ(engine::FindObjectOfType<PondCleanupController>()->_maxStep, 6);
}

}  // namespace
