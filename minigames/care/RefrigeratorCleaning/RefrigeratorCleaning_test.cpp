// The refrigerator played with the finger: the door tapped open, the rubbish binned, the shelves wiped
// with the towel and the food put back on them, each scene following the last through the scene's wiring.
#include <string>
#include <vector>

#include "core/PaintableTexture.h"
#include "kit/ItemBox.h"
#include "minigames/care/RefrigeratorCleaning/RefrigeratorCleaningController.h"
#include "minigames/care/RefrigeratorCleaning/RefrigeratorCleaningScene.h"
#include "minigames/care/RefrigeratorCleaning/Towel.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::RefrigeratorCleaning;
using engine::Vector3;

constexpr int kLevelId = 15;
const engine::Vector2 kClearOfEverything{540, 1850};  // the screen's bottom edge, below the bin and towel

class RefrigeratorCleaningTest : public testing_support::LevelFixture {
protected:
    // The first touch starts play, so it lands where it can't also tap the door or grab something.
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouchAt(kClearOfEverything);
        ASSERT_EQ(state(), GameState::Playing);
    }
    RefrigeratorCleaningController* controller() const {
        return engine::FindObjectOfType<RefrigeratorCleaningController>();
    }
    // Finds a scene by its dynamic type, so the tests don't depend on its index. The name hides
    // the fixture's own Step, which the using-declaration brings back.
    template <typename T>
    T* Step() const {
        for (auto& s : controller()->_steps)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    using LevelFixture::Step;
    // Includes inactive objects, since the later scenes and the notices are switched off when the
    // level loads.
    static engine::GameObject* Named(const char* name) {
        for (auto* t : engine::FindObjectsOfType<engine::Transform>(true))
            if (t->gameObject()->name() == name) return t->gameObject();
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    static Vector3 At(const char* name) { return Named(name)->transform()->position(); }
    Towel* towel() const { return engine::FindObjectOfType<Towel>(true); }
    float DirtLeft() const { return towel()->_changeCounter->Ratio(); }

    void OpenDoor() {
        finger.Tap(At("Door"));
        // Outlasts the door's 0.6 s slide, at whose end the next scene is shown.
        StepSeconds(0.8, true);
    }
    void BinRubbish() {
        for (const char* name : {"Can", "Peel", "Carton"}) {
            finger.Drag(At(name), At("Bin"), 12);
            StepSeconds(0.4, true);
        }
    }
    // Rows across the inside of the refrigerator, close enough for the towel's wipe to leave nothing.
    std::vector<Vector3> WipePath() const {
        std::vector<Vector3> path{At("Towel")};
        const Vector3 c = At("WipeArea");
        bool right = true;
        // Offsets from the area's centre: 4.4 down to -3.7 in steps of 0.9 gives ten rows,
        // alternating in direction. The wipe's radius is 0.8, so neighbouring rows overlap.
        for (float y = 4.4f; y >= -4.4f; y -= 0.9f, right = !right) {
            path.push_back(c + Vector3(right ? -2.8f : 2.8f, y, 0));
            path.push_back(c + Vector3(right ? 2.8f : -2.8f, y, 0));
        }
        return path;
    }
    void Wipe() {
        // The path begins at the towel itself, so the drag continues from the press without a
        // jump.
        finger.Press(At("Towel"));
        finger.DragAlong(WipePath(), 240);
        finger.Release();
    }
    void Restock() {
        auto* box = engine::FindObjectOfType<Games::Common::ItemBox>();
        int slot = 0;
        for (const char* name : {"Milk", "Cheese", "Salad"}) {
            // Slots are stored local to the box, so they are turned into world points first. Milk
            // goes to slot 0, Cheese to 1 and Salad to 2.
            finger.Drag(At(name), box->transform()->TransformPoint(box->_slots.at(static_cast<size_t>(slot++)).position), 12);
            StepSeconds(0.5, true);
        }
    }
};

TEST_F(RefrigeratorCleaningTest, PlayedToItsWin) {
    Open();
    Screenshot("refrigerator_start");
    OpenDoor();
    EXPECT_EQ(controller()->CurrentStep(), 1);
    EXPECT_FLOAT_EQ(DirtLeft(), 1.0f) << "the counter reads the full layer at load";
    BinRubbish();
    Screenshot("refrigerator_binned");
    Wipe();
    EXPECT_LT(DirtLeft(), 0.1f);
    EXPECT_TRUE(towel()->IsCompleted());
    // Covers the 1.5 s between the finished wipe and the change of scene.
    StepSeconds(2.0, true);
    EXPECT_EQ(controller()->CurrentStep(), 2);
    StepSeconds(0.6, true);  // the tray slides in
    Restock();
    ExpectWin();
    Screenshot("refrigerator_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(RefrigeratorCleaningTest, ASecondTapOnTheDoorOpensItOnce) {
    Open();
    int finished = 0;
    // Listens alongside the scene's own wiring. A second finish would also call NextStep again and
    // move the index from 1 to 2, which the checks at the end would catch.
    Step<Step1>()->onFinishEvent.AddListener([&] { ++finished; });
    finger.Tap(At("Door"));
    StepSeconds(0.2, true);
    // The position is read afresh, so this tap aims at where the door is 0.2 s into its 0.6 s
    // slide.
    finger.Tap(At("Door"));  // still sliding
    StepSeconds(1.0, true);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(controller()->CurrentStep(), 1) << "the rubbish-and-wiping scene was skipped";
    EXPECT_TRUE(Named("Step2")->activeSelf());
    EXPECT_FALSE(Named("Step3")->activeSelf());
}

TEST_F(RefrigeratorCleaningTest, WipingWithRubbishLeftFailsOncePerGrabAndWipesNothing) {
    Open();
    OpenDoor();
    int failed = 0;
    towel()->onStepFailed.AddListener([&] { ++failed; });
    finger.Drag(At("Can"), At("Bin"), 12);  // one of three out
    StepSeconds(0.4, true);
    // Two grabs, one failure each: the check has to start again with a new grab but stay silent
    // within the same one.
    for (int grab = 1; grab <= 2; ++grab) {
        finger.Press(At("Towel"));
        finger.DragAlong(WipePath(), 120);
        // Keeps the towel over the interior after the failure, where a check still running would
        // raise it again on later frames.
        finger.Hold(30);
        finger.Release();
        StepSeconds(0.4, true);
        EXPECT_EQ(failed, grab);
        EXPECT_TRUE(Named("Failed")->activeSelf());
        EXPECT_FLOAT_EQ(DirtLeft(), 1.0f) << "wiped while rubbish was left";
        EXPECT_FALSE(towel()->IsCompleted());
        EXPECT_NEAR(At("Towel").x, 3.4f, 1e-3) << "a towel let go too early goes back";
    }
    // Rubbish dropped outside the bin comes back and still counts as inside.
    const Vector3 peel = At("Peel");
    // This point misses the bin, which spans x from -4.5 to -2.3.
    finger.Drag(peel, {0, -8.0f, 0}, 12);
    StepSeconds(0.4, true);
    EXPECT_NEAR(At("Peel").x, peel.x, 1e-3);
    EXPECT_TRUE(Named("Peel")->activeSelf());
    finger.Drag(At("Peel"), At("Bin"), 12);
    finger.Drag(At("Carton"), At("Bin"), 12);
    StepSeconds(0.4, true);
    // A grab after the last rubbish is out wipes; released half-way it is not done and goes back.
    finger.Press(At("Towel"));
    std::vector<Vector3> path = WipePath();
    // The path has 21 points, so 10 remain: the towel, four full rows and the start of the fifth.
    // That leaves the dirt well above the 0.1 at which the wipe counts as done.
    path.resize(path.size() / 2);
    finger.DragAlong(path, 120);
    finger.Release();
    StepSeconds(0.4, true);
    EXPECT_EQ(failed, 2);
    EXPECT_LT(DirtLeft(), 0.9f);
    EXPECT_GT(DirtLeft(), 0.1f);
    EXPECT_FALSE(towel()->IsCompleted());
    EXPECT_NEAR(At("Towel").x, 3.4f, 1e-3);
    // A further grab can finish the job, because the dirt already erased stays erased.
    Wipe();
    EXPECT_TRUE(towel()->IsCompleted());
    // Long enough for the bin's 0.5 s exit but short of the 1.5 s delay; the 1.2 s added later
    // brings the total to 1.8 s.
    StepSeconds(0.6, true);
    EXPECT_LT(At("Bin").x, -10.0f) << "the bin leaves once the wipe is done";
    EXPECT_EQ(controller()->CurrentStep(), 1) << "the next scene waits 1.5 s";
    StepSeconds(1.2, true);
    EXPECT_EQ(controller()->CurrentStep(), 2);
}

TEST_F(RefrigeratorCleaningTest, NextStepOnTheLastSceneChangesNothing) {
    Open();
    OpenDoor();
    BinRubbish();
    Wipe();
    // Covers the 1.5 s delay and then the tray's 0.5 s slide.
    StepSeconds(2.6, true);
    ASSERT_EQ(controller()->CurrentStep(), 2);
    // At index 2 the call returns before it hides anything, so Step3 stays on. The win hangs on
    // Step3's finish event, which hasn't been raised.
    controller()->NextStep();
    EXPECT_EQ(controller()->CurrentStep(), 2);
    EXPECT_TRUE(Named("Step3")->activeSelf());
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
