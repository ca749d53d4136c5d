/*
 * Checks the release rule by calling CompleteOnRelease from a tool's own selection event, as a
 * level does, before, in and after the tool's step, and then with a null tool or level.
 */
#include "kit/ToolRelease.h"

#include "kit/ToolFixture.h"

namespace kit_test {
namespace {

using Games::Common::CompleteOnRelease;
using Games::Common::DraggableTool;

class ToolReleaseTest : public ToolFixture {};

TEST_F(ToolReleaseTest, DoneInItsStepShowsTheResultCompletesTheStepAndSendsTheToolBack) {
    struct Case {
        const char* what;
        int step;  // the tool is right in step 2
        bool done;
    } cases[] = {{"in its step", 2, true}, {"before its step", 1, false}, {"after its step", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves the level at step 3, so going back to 1 builds a fresh controller;
        // the listener below reads `level` when it runs.
        SetStep(1);
        SetStep(c.step);
        const Vector3 tray{0, -3, 0};
        auto* tool = MakeTool<DraggableTool>("Tool", tray);
        tool->_showPos = tray;
        tool->_activeSteps = {2};
        Go(tool);
        int results = 0;
        // The event also fires at pick-up with true; only the release may ask for completion.
        tool->onSelected.Add([&](bool selected) {
            if (!selected && CompleteOnRelease(tool, level, [&] { ++results; })) {
                EXPECT_EQ(results, 1);
            }
        });
        finger.Drag(tray, {0, 1, 0}, 6);
        StepSeconds(0.5, true);
        EXPECT_EQ(results, c.done ? 1 : 0);
        EXPECT_EQ(CleaningController::CurrentStep(), c.done ? c.step + 1 : c.step);
        EXPECT_NEAR(tool->transform()->position().y, tray.y, 1e-3f) << "back in the tray";
        EXPECT_TRUE(Interactable(tool));
        // The next case puts its tool in the same tray place, where the finger must not find this
        // one.
        Object::DestroyImmediate(tool->gameObject());
    }
}

TEST_F(ToolReleaseTest, AMissingToolOrLevelDoesNothing) {
    auto* tool = MakeTool<DraggableTool>("Tool", {0, -3, 0});
    Go(tool);
    int results = 0;
    EXPECT_FALSE(CompleteOnRelease(nullptr, level, [&] { ++results; }));
    EXPECT_FALSE(CompleteOnRelease(tool, nullptr, [&] { ++results; }));
    EXPECT_EQ(results, 0);
    EXPECT_EQ(CleaningController::CurrentStep(), 1);
}

}  // namespace
}  // namespace kit_test
