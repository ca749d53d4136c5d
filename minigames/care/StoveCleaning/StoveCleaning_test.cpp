// The stove cleaned with the finger: the things taken off, each piece foamed and scrubbed in turn, the
// clean things put back in their order. Beside it: a tool let go before its work is done goes back, the
// stove takes things only in slot order, the things taken off cannot restart the level's steps, and a
// wrong tool does nothing.
#include <string>
#include <vector>

#include "core/CleaningController.h"
#include "engine/input/FingerSelectable.h"
#include "minigames/care/StoveCleaning/StoveBox.h"
#include "minigames/care/StoveCleaning/StoveCleaningController.h"
#include "tests/support/LevelFixture.h"
#include "ui/SettingPopup.h"

namespace {

using namespace Games::StoveCleaning;
using engine::Vector3;
using Games::Common::CleaningTool;
using Games::Common::Item;

constexpr int kLevel = 24;
const Vector3 kCounterSpots[] = {{-3.6f, -4.4f, 0}, {0, -4.4f, 0}, {3.6f, -4.4f, 0}};

// Where each piece lies on its stage and how far to scrub around it.
struct Area {
    Vector3 center;
    float halfWidth, halfHeight;
};
const Area kSmallPan{{0, 2.5f, 0}, 2.1f, 2.1f};
const Area kBigPan{{0, 3.0f, 0}, 2.9f, 2.9f};
const Area kStand{{0, 1.0f, 0}, 4.0f, 2.0f};
const Area kStove{{0, 1.0f, 0}, 4.7f, 2.8f};

class StoveCleaningTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    StoveCleaningController* controller() const { return engine::FindObjectOfType<StoveCleaningController>(); }
    static int Step() { return CleaningController::CurrentStep(); }
    Vector3 At(engine::Component* c) const { return c->transform()->position(); }
    Item* First(int i) const { return controller()->_firstItems.at(static_cast<size_t>(i)).get(); }
    Item* Final(int i) const { return controller()->_finalItems.at(static_cast<size_t>(i)).get(); }
    CleaningTool* Spray() const { return controller()->_cleaningSpray.get(); }
    CleaningTool* Brush() const { return controller()->_cleaningBrush.get(); }
    CleaningTool* Sponge() const { return controller()->_sponge.get(); }

    void TakeOffEverything() {
        // The pans first: they lie on the stand.
        for (int i : {2, 1, 0}) {
            finger.Drag(At(First(i)), kCounterSpots[i], 12);
            StepSeconds(0.5, true);
        }
        StepSeconds(0.8, true);  // the small pan slides in, the spray comes up
    }
    // Over the whole area in rows, then lifted (or not) where it ends.
    void Scrub(CleaningTool* tool, const Area& a, bool release = true, float coverage = 1.0f) {
        finger.Press(At(tool));
        std::vector<Vector3> path;
        const float bottom = a.center.y - a.halfHeight, height = 2 * a.halfHeight * coverage;
        int row = 0;
        for (float y = bottom; y <= bottom + height + 1e-3f; y += 0.6f, ++row) {
            float from = row % 2 ? a.halfWidth : -a.halfWidth;
            path.push_back({a.center.x + from, y, 0});
            path.push_back({a.center.x - from, y, 0});
        }
        finger.MoveTo(path.front(), 10);
        finger.DragAlong(path, static_cast<int>(path.size()) * 14);
        if (!release) return;
        finger.Release();
        StepSeconds(0.6, true);
    }
    // Foam and scrub one piece; the next one is on stage when this returns.
    void Clean(CleaningTool* foamTool, const Area& a) {
        int step = Step();
        Scrub(foamTool, a);
        ASSERT_EQ(Step(), step + 1) << foamTool->gameObject()->name() << " did not lay the foam";
        StepSeconds(0.3, true);  // the sponge has come up
        Scrub(Sponge(), a);
        ASSERT_EQ(Step(), step + 2) << "the sponge did not clean it";
        StepSeconds(2.2, true);  // the next piece slides in
    }
    void PutBack(int i) {
        finger.Drag(At(Final(i)), At(controller()->_finalStep.get()) + Vector3{0, 1.7f, 0}, 12);
        StepSeconds(0.6, true);
    }
};

TEST_F(StoveCleaningTest, PlayedToItsWin) {
    Open();
    Screenshot("stove_start");
    TakeOffEverything();
    ASSERT_EQ(Step(), 2);
    Scrub(Spray(), kSmallPan);
    ASSERT_EQ(Step(), 3);
    Screenshot("stove_small_pan_foamed");
    StepSeconds(0.3, true);
    Scrub(Sponge(), kSmallPan);
    ASSERT_EQ(Step(), 4);
    StepSeconds(2.2, true);
    Clean(Spray(), kBigPan);
    Clean(Brush(), kStand);
    ASSERT_EQ(Step(), 8);
    Scrub(Brush(), kStove);
    ASSERT_EQ(Step(), 9);
    Screenshot("stove_foamed");
    StepSeconds(0.3, true);
    Scrub(Sponge(), kStove);
    ASSERT_EQ(Step(), 10);
    StepSeconds(2.4, true);  // the clean stove slides in
    EXPECT_LT(controller()->_finalStep->localPosition().magnitude(), 1e-3f);
    for (int i : {0, 1, 2}) {
        EXPECT_FALSE(game()->IsFinished()) << "won before thing " << i << " was back";
        PutBack(i);
        EXPECT_TRUE(Final(i)->IsHolded()) << i;
    }
    ExpectWin();
    Screenshot("stove_win");
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

// Step 1 opens only once nothing is left on the stove: a thing put back keeps it open.
TEST_F(StoveCleaningTest, PuttingAThingBackKeepsTheFirstStepOpen) {
    Open();
    finger.Drag(At(First(2)), kCounterSpots[2], 12);
    StepSeconds(0.5, true);
    finger.Drag(At(First(1)), kCounterSpots[1], 12);
    StepSeconds(0.5, true);
    finger.Drag(At(First(1)), {-2.3f, 1.8f, 0}, 12);  // back on its burner
    StepSeconds(0.5, true);
    EXPECT_TRUE(First(1)->IsHolded());
    finger.Drag(At(First(0)), kCounterSpots[0], 12);
    StepSeconds(0.5, true);
    EXPECT_EQ(Step(), 1) << "the big pan is still on";
    finger.Drag(At(First(1)), kCounterSpots[1], 12);
    StepSeconds(0.5, true);
    EXPECT_EQ(Step(), 2);
}

// The things taken off are out of the game once the cleaning starts: touching them again never completes
// another step (else every later release would pass a step, and nine drops would win).
TEST_F(StoveCleaningTest, TheThingsTakenOffCannotPassMoreSteps) {
    Open();
    TakeOffEverything();
    ASSERT_EQ(Step(), 2);
    for (int i : {0, 1, 2}) {
        EXPECT_FALSE(First(i)->gameObject()->activeInHierarchy()) << i;
        finger.Drag(kCounterSpots[i], kCounterSpots[i] + Vector3{0.5f, 0.5f, 0}, 6);
        StepSeconds(0.4, true);
    }
    EXPECT_EQ(Step(), 2);
    EXPECT_FALSE(game()->IsFinished());
}

// A tool released before its work is done goes back to its place, the step stays; released half-way or
// used on the wrong step, likewise.
struct EarlyRelease {
    const char* what;
    float coverage;
};

TEST_F(StoveCleaningTest, AToolLetGoBeforeItsWorkIsDoneGoesBack) {
    Open();
    TakeOffEverything();
    const EarlyRelease cases[] = {{"a third of the pan foamed", 0.3f}, {"released at once", 0.0f}};
    for (const EarlyRelease& c : cases) {
        Scrub(Spray(), kSmallPan, true, c.coverage);
        EXPECT_EQ(Step(), 2) << c.what;
        EXPECT_LT((Spray()->transform()->localPosition() - Spray()->_showPos).magnitude(), 1e-3f) << c.what;
    }
    // Finished after all: the foam covers the pan and the sponge comes up.
    Scrub(Spray(), kSmallPan);
    EXPECT_EQ(Step(), 3);
    // The sponge scrubbing half the pan is not enough either.
    StepSeconds(0.3, true);
    Scrub(Sponge(), kSmallPan, true, 0.4f);
    EXPECT_EQ(Step(), 3);
    Scrub(Sponge(), kSmallPan);
    EXPECT_EQ(Step(), 4);
}

// The clean things go back in order: a pan dropped on the stove before the stand is refused and goes back
// to the counter; the stand is never held back.
TEST_F(StoveCleaningTest, TheStoveTakesThingsOnlyInSlotOrder) {
    Open();
    TakeOffEverything();
    Clean(Spray(), kSmallPan);
    Clean(Spray(), kBigPan);
    Clean(Brush(), kStand);
    Scrub(Brush(), kStove);
    StepSeconds(0.3, true);
    Scrub(Sponge(), kStove);
    StepSeconds(2.4, true);
    ASSERT_EQ(Step(), 10);
    Vector3 counter = Final(2)->transform()->localPosition();
    PutBack(2);  // the small pan before the big one
    EXPECT_FALSE(Final(2)->IsHolded());
    EXPECT_LT((Final(2)->transform()->localPosition() - counter).magnitude(), 1e-3f);
    PutBack(1);  // the big pan before the stand
    EXPECT_FALSE(Final(1)->IsHolded());
    PutBack(0);
    EXPECT_TRUE(Final(0)->IsHolded());
    PutBack(2);  // the small pan with only the stand in
    EXPECT_FALSE(Final(2)->IsHolded());
    PutBack(1);
    EXPECT_TRUE(Final(1)->IsHolded());
    EXPECT_FALSE(game()->IsFinished());
    PutBack(2);
    EXPECT_TRUE(Final(2)->IsHolded());
    ExpectWin();
}

// A pause while one piece makes way for the next holds the slides; they finish after the resume.
TEST_F(StoveCleaningTest, APauseHoldsTheStagesWhileTheyChange) {
    Open();
    TakeOffEverything();
    Scrub(Spray(), kSmallPan);
    StepSeconds(0.3, true);
    Scrub(Sponge(), kSmallPan);
    ASSERT_EQ(Step(), 4);
    TapUI(panel()->_backButton.get());
    LevelFixture::Step();
    ASSERT_EQ(state(), GameState::Pausing);
    StepSeconds(3.0);
    engine::Transform* bigPan = controller()->_bigPan->transform();
    EXPECT_GT(bigPan->localPosition().x, 11.9f) << "the big pan came in under the pause";
    TapUI(dynamic_cast<SettingPopup*>(panel()->_pausePopup.get())->_closeButton.get());
    LevelFixture::Step();
    ASSERT_EQ(state(), GameState::Playing);
    StepSeconds(1.0, true);
    EXPECT_LT(bigPan->localPosition().magnitude(), 1e-3f);
    EXPECT_GT(controller()->_smallPan->transform()->localPosition().x, 11.9f);
    EXPECT_LT((Spray()->transform()->localPosition() - Spray()->_showPos).magnitude(), 1e-3f);
    Clean(Spray(), kBigPan);
    EXPECT_EQ(Step(), 6);
}

TEST_F(StoveCleaningTest, AStoveBoxWithAThingWithoutSlotsReportsItAndRefusesIt) {
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        LevelScene::Create();
        auto* box = engine::GameObject::Create("Box")->AddComponent<StoveBox>();
        box->id = "Stove";
        box->_slots.resize(2);
    }));
    auto* box = engine::FindObjectOfType<StoveBox>();
    auto* item = engine::GameObject::Create("Pan")->AddComponent<Item>();
    item->_boxId = "Stove";
    Games::Common::SlotData* slot = nullptr;
    EXPECT_FALSE(box->TryAddItem(item, slot));
    EXPECT_EQ(slot, nullptr);
    ExpectLog("Level24: Pan has no allowed slot for Stove");
}

TEST_F(StoveCleaningTest, AWrongStepCountIsReportedAndTheLevelsOwnUsed) {
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        LevelScene::Create();
        engine::GameObject::Create("C")->AddComponent<StoveCleaningController>()->_maxStep = 6;
    }));
    ExpectLog("StoveCleaning: _maxStep 6 does not match the level's 10 steps; using 10");
    EXPECT_EQ(controller()->_maxStep, 10);
    ExpectLog("StoveCleaning: _firstItems is empty");
}

}  // namespace
