// What a level that borrows the step check relies on: a tool held outside its own step reports the
// first touch of its check layer to the level controller, once per grab, and never in its own step.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "kit/DragTranslate.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/CheckableFailedStep.h"
#include "tests/support/LevelFixture.h"

using namespace engine;
using Games::PizzaMaking::CheckableFailedStep;

namespace {

// A level controller that keeps its own step and counts the failures it is told of.
class SteppedLevel : public LevelController, public ILevelStepCheckable {
public:
    int CurrentStep() const override { return step; }
    void SetCurrentStep(int value) override { step = value; }
    void HandleStepFailed() override { ++failures; }
    int step = 0;
    int failures = 0;
};

const Vector3 kToolStart{-3, -5, 0};
const Vector3 kWrongPlace{0, 0, 0};  // a 2 x 2 box on the check layer
const Vector3 kOtherPlace{3, 3, 0};  // a 2 x 2 box on another layer
constexpr int kOwnStep = 2;

class CheckableFailedStepTest : public testing_support::LevelFixture {
protected:
    // The scene: the level controller (none that keeps a step when `stepped` is false), the tool, and the
    // two places.
    void Load(float checkSize, bool stepped = true) {
        ASSERT_TRUE(LoadLevel(1, [&, checkSize, stepped] {
            LevelScene::Create();
            auto* levelObject = GameObject::Create("Level");
            if (stepped)
                level = levelObject->AddComponent<SteppedLevel>();
            else
                levelObject->AddComponent<LevelController>();
            const int wrongLayer = Layers::Define("WrongForTool");
            auto* wrong = GameObject::Create("Wrong");
            wrong->SetLayer(wrongLayer);
            wrong->transform()->SetPosition(kWrongPlace);
            wrong->AddComponent<BoxCollider2D>()->SetSize({2, 2});
            auto* other = GameObject::Create("Other");
            other->transform()->SetPosition(kOtherPlace);
            other->AddComponent<BoxCollider2D>()->SetSize({2, 2});

            auto* tool = GameObject::Create("Tool");
            tool->transform()->SetPosition(kToolStart);
            tool->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
            tool->AddComponent<FingerSelectable>();
            tool->AddComponent<Games::Common::DragTranslate>();
            checker = tool->AddComponent<CheckableFailedStep>();
            checker->_checkLayer = 1 << wrongLayer;
            checker->_checkSize = checkSize;
            checker->_ignoreStep = kOwnStep;
        }));
        FirstTouchAt({100, 100});
    }
    Vector3 ToolPosition() const { return checker->transform()->position(); }
    // One grab: picked up where the tool is, carried along `path`, let go.
    void Grab(const std::vector<Vector3>& path, int frames = 20) {
        finger.Press(ToolPosition());
        finger.DragAlong(path, frames);
        finger.Release();
    }

    SteppedLevel* level = nullptr;
    CheckableFailedStep* checker = nullptr;
};

TEST_F(CheckableFailedStepTest, OutsideItsStepAGrabReportsItsFirstTouchOnly) {
    Load(0);
    finger.Press(ToolPosition());
    finger.MoveTo({-2, -2, 0}, 5);
    EXPECT_EQ(level->failures, 0);
    EXPECT_FALSE(checker->IsFailed());
    finger.MoveTo(kWrongPlace, 5);
    EXPECT_EQ(level->failures, 1);
    EXPECT_TRUE(checker->IsFailed());
    // Staying, leaving and coming back in the same grab: nothing more.
    finger.DragAlong({{-2, -2, 0}, kWrongPlace, {-2, -2, 0}}, 20);
    finger.Release();
    EXPECT_EQ(level->failures, 1);
    EXPECT_TRUE(checker->IsFailed()) << "it stays set until the next pick-up";

    // The next grab starts clean and reports again.
    finger.Press(ToolPosition());
    EXPECT_FALSE(checker->IsFailed());
    finger.MoveTo({-2, 2, 0}, 3);
    finger.MoveTo(kWrongPlace, 3);
    finger.Release();
    EXPECT_EQ(level->failures, 2);
}

TEST_F(CheckableFailedStepTest, InItsOwnStepItNeverReports) {
    Load(0.5f);
    level->step = kOwnStep;
    for (int grab = 0; grab < 2; ++grab) Grab({kWrongPlace, {0.8f, -0.8f, 0}, kWrongPlace});
    EXPECT_EQ(level->failures, 0);
    EXPECT_FALSE(checker->IsFailed());
    // Steps on either side of its own are wrong ones.
    for (int step : {kOwnStep - 1, kOwnStep + 1}) {
        SCOPED_TRACE(step);
        level->step = step;
        int before = level->failures;
        Grab({kWrongPlace, {-3, 0, 0}});
        EXPECT_EQ(level->failures, before + 1);
    }
}

TEST_F(CheckableFailedStepTest, APickUpOverTheWrongPlaceReportsAtOnce) {
    Load(0);
    checker->transform()->SetPosition({0.2f, 0.2f, 0});
    finger.Press(ToolPosition());
    EXPECT_EQ(level->failures, 1);
    finger.Release();
}

struct ProbeCase {
    const char* name;
    float checkSize;
    Vector3 passBy;  // the closest the tool comes
    bool reports;
};

class CheckableFailedStepProbeTest : public CheckableFailedStepTest,
                                     public testing::WithParamInterface<ProbeCase> {};

TEST_P(CheckableFailedStepProbeTest, TheProbeIsACircleOfCheckSizeOrThePoint) {
    const ProbeCase& c = GetParam();
    Load(c.checkSize);
    // Up from below, clear of the wrong box on the way.
    const Vector3 below{c.passBy.x, -3, 0};
    Grab({below, c.passBy, below});
    EXPECT_EQ(level->failures, c.reports ? 1 : 0);
    EXPECT_EQ(checker->IsFailed(), c.reports);
}

// The wrong box's right edge is at x = 1; the other box spans 2..4 on both axes.
INSTANTIATE_TEST_SUITE_P(Probes, CheckableFailedStepProbeTest,
                         testing::Values(ProbeCase{"PointInside", 0, {0.9f, 0, 0}, true},
                                         ProbeCase{"PointBeside", 0, {1.3f, 0, 0}, false},
                                         ProbeCase{"NegativeSizeIsAPoint", -1, {1.3f, 0, 0}, false},
                                         ProbeCase{"CircleReachesIn", 0.5f, {1.3f, 0, 0}, true},
                                         ProbeCase{"CircleShortOfIt", 0.2f, {1.3f, 0, 0}, false},
                                         ProbeCase{"OtherLayersDoNotCount", 0.5f, kOtherPlace, false}),
                         [](const testing::TestParamInfo<ProbeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(CheckableFailedStepTest, ALetGoToolIsNoLongerWatched) {
    Load(0);
    Grab({{-2, -2, 0}});
    // Moved onto the wrong place by something else once let go.
    checker->transform()->SetPosition(kWrongPlace);
    Step(5);
    EXPECT_EQ(level->failures, 0);
    EXPECT_FALSE(checker->IsFailed());
}

TEST_F(CheckableFailedStepTest, WithoutASteppedControllerItSaysSoAndNeverReports) {
    Load(0, false);
    ExpectLog("CheckableFailedStep: the level controller keeps no step");
    Grab({kWrongPlace});
    EXPECT_FALSE(checker->IsFailed());
}

}  // namespace
