/*
 * Drives a cleaning tool with a simulated finger over paintable layers and checks its progress,
 * its completion and the switching of its brush and effects. The tests fill in the tool's fields
 * first, then call Go, then press, since the step is taken at pick-up. Some tests paint by
 * dragging a brush; the table tests force the counters' ratios directly, so that exact percentages
 * can be compared.
 */
#include "kit/CleaningTool.h"

#include "kit/ToolFixture.h"
#include "tests/support/Painting.h"

namespace kit_test {
namespace {

using Games::Common::CleaningTool;

// The pointers stay null until SetUpSponge runs; tests that build their own tool leave them
// unused.
class CleaningToolTest : public ToolFixture {
protected:
    // A sponge in the tray at (0, -3) whose brush foams a 1×1 layer at (0, 2) in step 1.
    void SetUpSponge() {
        foam = Layer("Foam", {0, 2, 0});
        sponge = MakeTool<CleaningTool>("Sponge", {0, -3, 0});
        sponge->_activeSteps = {1};
        brush = Brush(sponge, 0.4f);
        sponge->_painters = {brush};
        sponge->_changeCounters = {foam};
        // Completion is sampled inside the deselect event, the moment at which a game would judge
        // the tool. The flag keeps its last value, and stays false if no release is ever reported.
        sponge->onSelected.Add([this](bool selected) {
            if (!selected) completedAtRelease = sponge->IsCompleted();
        });
        Go(sponge);
    }
    // Rows across the layer, `rows` of them from y = 1.6 upwards, 0.2 apart.
    std::vector<Vector3> Rows(int rows) {
        std::vector<Vector3> path;
        for (int i = 0; i < rows; ++i) {
            float y = 1.6f + 0.2f * i;
            // Even rows run left to right and odd rows right to left, so the finger goes from one
            // row to the next by a 0.2 rise alone. Rows(5) gives ten points at y = 1.6, 1.8, 2.0,
            // 2.2 and 2.4, and x = ±0.7 overshoots the layer's edges at ±0.5.
            path.push_back({i % 2 ? 0.7f : -0.7f, y, 0});
            path.push_back({i % 2 ? -0.7f : 0.7f, y, 0});
        }
        return path;
    }

    ChangeCounter* foam = nullptr;
    CleaningTool* sponge = nullptr;
    GameObject* brush = nullptr;
    bool completedAtRelease = false;
};

TEST_F(CleaningToolTest, ScrubbingTheWholeLayerPassesTheMark) {
    SetUpSponge();
    finger.Press(Vector3{0, -3, 0});
    EXPECT_TRUE(brush->activeSelf()) << "the step's brush is on while held";
    // Ends on the first point of Rows, so the scrub starts without a jump.
    finger.MoveTo(Vector3{-0.7f, 1.6f, 0}, 10);
    finger.DragAlong(Rows(5), 80);
    finger.Release();
    EXPECT_GE(foam->Ratio(), 0.9f);
    EXPECT_TRUE(completedAtRelease);
    EXPECT_FALSE(brush->activeSelf()) << "the brush goes off at release";
}

TEST_F(CleaningToolTest, OnePassBelowTheMarkIsNotComplete) {
    SetUpSponge();
    // Starts at a value no coverage gives, so a missing report fails the last comparison.
    float reported = -1;
    sponge->onProgressChanged.Add([&](float p) { reported = p; });
    finger.Press(Vector3{0, -3, 0});
    finger.MoveTo(Vector3{-0.7f, 2, 0}, 10);
    finger.MoveTo(Vector3{0.7f, 2, 0}, 20);
    finger.Release();
    EXPECT_GT(foam->Ratio(), 0.3f);
    EXPECT_LT(foam->Ratio(), 0.9f);
    EXPECT_FALSE(completedAtRelease);
    EXPECT_FLOAT_EQ(reported, sponge->Progress()) << "progress reported with each count";
}

TEST_F(CleaningToolTest, AGrabWithoutAnyNewPaintIsNeverComplete) {
    SetUpSponge();
    // Fills the layer before the press. The step lets the counter see the paint, and the ASSERT
    // ends the test if the setup did not take.
    foam->GetComponent<engine::PaintableTexture>()->PaintFraction(1.0f, Color::white());
    Step();
    ASSERT_FLOAT_EQ(foam->Ratio(), 1.0f);
    finger.Press(Vector3{0, -3, 0});
    finger.MoveTo(Vector3{0, -1, 0}, 10);
    finger.Release();
    EXPECT_FALSE(completedAtRelease) << "full coverage from before the grab does not count";

    // The next grab over the layer paints nothing new either: it is already full.
    finger.Press(Vector3{0, -1, 0});
    // The press before this one aims at (0, -1), where the first drag ended.
    finger.MoveTo(Vector3{0, 2, 0}, 10);
    finger.Release();
    EXPECT_FALSE(completedAtRelease);
}

TEST_F(CleaningToolTest, ABrushOnlyComesOnInItsOwnStep) {
    SetUpSponge();
    // Must come before the press, because the tool takes its step at pick-up. The sponge works in
    // step 1 only.
    SetStep(2);
    finger.Press(Vector3{0, -3, 0});
    finger.MoveTo(Vector3{0, 2, 0}, 10);
    // Checked over the layer with the finger still down, so the brush cannot be off merely because
    // of a release.
    EXPECT_FALSE(brush->activeSelf());
    finger.Release();
    EXPECT_FLOAT_EQ(foam->Ratio(), 0.0f);
    EXPECT_FALSE(completedAtRelease);
}

// Coverage for the step taken at pick-up, from ratios forced on the counters.
TEST_F(CleaningToolTest, ProgressPicksTheCountersOfTheStepAndRoundsHalvesToEven) {
    struct Case {
        const char* what;
        std::vector<int> steps;
        int step;
        std::vector<float> ratios;
        bool erasing;
        float progress;
    } cases[] = {
        {"one counter", {1}, 1, {0.5f}, false, 50},
        {"no steps: counter 0", {}, 1, {0.3f, 0.9f}, false, 30},
        {"one step: mean of all", {1}, 1, {0.2f, 0.6f}, false, 40},
        {"blocks: second step, counters 2 and 3", {1, 2}, 2, {0.0f, 0.1f, 0.5f, 0.7f}, false, 60},
        {"blocks: first step, counters 0 and 1", {1, 2}, 1, {0.2f, 0.4f, 0.9f, 0.9f}, false, 30},
        {"3 counters, 2 steps: counter 1 alone", {1, 2}, 2, {0.1f, 0.8f, 0.3f}, false, 80},
        {"89.5 rounds to 90", {1}, 1, {0.895f}, false, 90},
        {"90.5 rounds to 90", {1}, 1, {0.905f}, false, 90},
        {"91.5 rounds to 92", {1}, 1, {0.915f}, false, 92},
        {"89.4 rounds to 89", {1}, 1, {0.894f}, false, 89},
        {"a step outside its steps never passes", {1, 2}, 3, {0.9f, 1.0f, 1.0f}, false, 0},
        {"nor for an erasing tool", {1, 2}, 3, {0.0f, 0.0f, 0.0f}, true, 100},
        {"more steps than counters", {1, 2, 3}, 3, {0.0f, 0.0f}, true, 100},
    };
    int at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetStep(c.step);
        // Neighbouring cases sit 0.3 apart, wider than the 0.2 tool. The thirteenth case wraps
        // back to x = -2, which is free because each case destroys its objects.
        float x = -2.0f + 0.3f * static_cast<float>(at++ % 12);
        auto* tool = MakeTool<CleaningTool>("Tool", {x, -3, 0}, {0.2f, 0.2f});
        tool->_activeSteps = c.steps;
        tool->_isEreased = c.erasing;
        // Some rows use the tool outside its steps, so the wrong-step probe is turned off to keep
        // it out of this test.
        tool->_checkStepFailed = false;
        std::vector<ChangeCounter*> counters;
        for (size_t j = 0; j < c.ratios.size(); ++j) {
            // 1,000 texels: every ratio of the table is a whole number of them.
            counters.push_back(Layer("Layer", {x, 3.0f - j, 0}, 2.0f, 1.25f));
            tool->_changeCounters.emplace_back(counters.back());
        }
        Go(tool);
        // The tap makes the tool take up the case's step. The ratios are forced afterwards, so the
        // tap cannot alter them.
        finger.Tap(Vector3{x, -3, 0});
        for (size_t j = 0; j < counters.size(); ++j) testing_support::PaintTo(counters[j], c.ratios[j]);
        EXPECT_FLOAT_EQ(tool->Progress(), c.progress);
        Object::DestroyImmediate(tool->gameObject());
        for (ChangeCounter* counter : counters) Object::DestroyImmediate(counter->gameObject());
    }
}

// A painting tool passes at or above its mark and an erasing one at or below it, both after
// rounding. Painting 0.895 rounds to 90 and passes, while 0.894 gives 89 and fails; erasing down
// to 0.9 passes, while 0.91 fails.
TEST_F(CleaningToolTest, ThePassMarkAgainstCoverage) {
    struct Case {
        bool erasing;
        float required, ratio;
        bool complete;
    } cases[] = {
        {false, 90, 0.895f, true}, {false, 90, 0.894f, false}, {false, 90, 1.0f, true},
        {true, 90, 0.9f, true},    {true, 90, 0.91f, false},   {true, 90, 0.0f, true},
        {false, 50, 0.5f, true},   {false, 50, 0.49f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.erasing ? "erasing " : "painting ") << c.ratio);
        ChangeCounter* counter = Layer("Layer", {0, 3, 0}, 2.0f, 1.25f);
        auto* tool = MakeTool<CleaningTool>("Tool", {0, -3, 0});
        tool->_activeSteps = {1};
        tool->_isEreased = c.erasing;
        tool->_required = c.required;
        tool->_changeCounters = {counter};
        Go(tool);
        // An eraser works on a layer that starts covered.
        if (c.erasing) testing_support::PaintTo(counter, 1.0f);
        Step();
        finger.Press(Vector3{0, -3, 0});
        // The ratio changes while the tool is held, because coverage that was there before the
        // grab does not count.
        testing_support::PaintTo(counter, c.ratio);
        Step();
        EXPECT_EQ(tool->IsCompleted(), c.complete);
        finger.Release();
        Object::DestroyImmediate(tool->gameObject());
        Object::DestroyImmediate(counter->gameObject());
    }
}

TEST_F(CleaningToolTest, AnActiveZoneSwitchesOnlyTheEffects) {
    ChangeCounter* foam = Layer("Foam", {0, 2, 0});
    Zone("Tub", {0, 2, 0}, {1, 1}, "Tub");
    auto* shower = MakeTool<CleaningTool>("Shower", {0, -3, 0});
    shower->_activeSteps = {1};
    shower->_changeCounters = {foam};
    GameObject* brush = Brush(shower, 0.2f);
    shower->_painters = {brush};
    GameObject* water = GameObject::Create("Water", shower->transform());
    water->SetActive(false);
    shower->_activeEffects = {water};
    shower->_checkActiveZone = true;
    // The zone is looked for at the tool's own position. The tub spans y = 1.5 to 2.5, so the stop
    // at y = 2 is inside it and the one at y = 0 is well clear.
    shower->_activePoint = shower->transform();
    shower->_activeLayer = Layers::GetMask({"Tub"});
    shower->_checkSize = 0.1f;
    Go(shower);

    finger.Press(Vector3{0, -3, 0});
    EXPECT_FALSE(water->activeSelf()) << "no water away from the tub";
    EXPECT_TRUE(brush->activeSelf());
    finger.MoveTo(Vector3{0, 2, 0}, 10);
    EXPECT_TRUE(water->activeSelf());
    EXPECT_TRUE(shower->IsActivated());
    finger.MoveTo(Vector3{0, 0, 0}, 10);
    EXPECT_FALSE(water->activeSelf());
    EXPECT_TRUE(brush->activeSelf()) << "the zone does not touch the brush";
    finger.Release();
    EXPECT_FALSE(brush->activeSelf());
}

}  // namespace
}  // namespace kit_test
