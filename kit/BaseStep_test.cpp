/*
 * Runs steps, a tool and the toolbox through the fixture's level, finger and clock. The first test
 * chains two steps through the level controller and checks which step a tool is judged by, the
 * second fixes the order of the finish events, and the third times the toolbox's slides. The
 * level's step change event is static, so a listener added in a test has to be removed there.
 */
#include "kit/BaseStep.h"

#include "kit/DraggableTool.h"
#include "kit/ToolFixture.h"
#include "kit/Toolbox.h"

namespace kit_test {
namespace {

using Games::Common::BaseStep;
using Games::Common::DraggableTool;
using Games::Common::Toolbox;

class BaseStepTest : public ToolFixture {};

// Two steps wired to the level the way cleaning scenes wire them: each completion moves the level on,
// the next step shows, and the tools are judged against the step they were picked up in.
TEST_F(BaseStepTest, CompletedStepsChainThroughTheLevel) {
    std::vector<BaseStep*> steps;
    for (int n : {1, 2}) {
        GameObject* go = GameObject::Create("Step" + std::to_string(n));
        auto* step = go->AddComponent<BaseStep>();
        step->_step = n;
        step->onCompleted.Add(level, &CleaningController::HandleStepCompleted);
        step->onFailed.Add(level, &CleaningController::HandleStepFailed);
        steps.push_back(step);
    }
    // Step 2 starts hidden, so finding it active later proves that the listener showed it.
    steps[1]->Hide();
    // The lambda refers to the local steps, so its token must be removed before the test returns.
    // It swaps the steps only on 2; the last completion moves the level to 3 and is ignored.
    int token = CleaningController::OnStepChanged.Add([&](int now) {
        if (now < 2 || now > 2) return;
        steps[0]->Hide();
        steps[1]->Show();
    });
    auto* comb = MakeTool<DraggableTool>("Comb", {0, -3, 0});
    comb->_activeSteps = {2};
    Go(comb);

    // This grab happens in step 1 while the comb lists only step 2. Moving the level on does not
    // judge it again; it takes the second tap, made in step 2.
    finger.Tap(Vector3{0, -3, 0});
    EXPECT_FALSE(comb->IsCompleted()) << "step 1 is not the comb's";
    steps[0]->OnStepCompleted();
    EXPECT_EQ(CleaningController::CurrentStep(), 2);
    EXPECT_FALSE(steps[0]->gameObject()->activeSelf());
    EXPECT_TRUE(steps[1]->gameObject()->activeSelf());
    EXPECT_FALSE(comb->IsCompleted()) << "judged by the step of its grab";
    finger.Tap(Vector3{0, -3, 0});
    EXPECT_TRUE(comb->IsCompleted());

    steps[1]->OnStepFailed();
    EXPECT_EQ(CleaningController::CurrentStep(), 2) << "a failure keeps the step";
    EXPECT_EQ(HeavyHaptics(), 1);
    steps[1]->OnStepCompleted();
    EXPECT_EQ(CleaningController::CurrentStep(), 3);
    CleaningController::OnStepChanged.Remove(token);
}

TEST_F(BaseStepTest, AFinishedStepRaisesItsHiddenEventThenItsNumber) {
    auto* step = GameObject::Create("Step")->AddComponent<BaseStep>();
    step->_step = 0;  // some levels count from 0
    std::vector<std::string> order;
    // Both listeners write to one list, so the order between two separate events can be compared.
    step->_onHided.AddListener([&] { order.push_back("hided"); });
    step->onFinished.Add([&](int n) { order.push_back("finished " + std::to_string(n)); });
    step->OnStepFinished();
    EXPECT_EQ(order, (std::vector<std::string>{"hided", "finished 0"}));
}

TEST_F(BaseStepTest, TheToolboxSlidesAfterItsDelayAndMovesDoNotStopEachOther) {
    auto* box = GameObject::Create("Toolbox")->AddComponent<Toolbox>();
    box->transform()->SetLocalPosition({0, -7, 0});
    box->_showPos = {0, -4, 0};
    box->_hidePos = {0, -7, 0};
    box->OnShow(0.5f);
    StepSeconds(0.5, true);
    EXPECT_EQ(box->transform()->localPosition(), (Vector3{0, -7, 0})) << "waits half a second";
    StepSeconds(0.25, true);
    float y = box->transform()->localPosition().y;
    EXPECT_GT(y, -7.0f);
    EXPECT_LT(y, -4.0f);
    // The clock now stands at 1.05 s, just past the half-second delay and the slide that follows
    // it.
    StepSeconds(0.3, true);
    EXPECT_EQ(box->transform()->localPosition(), (Vector3{0, -4, 0})) << "there after one second";

    // A hide started while showing runs alongside the show; the later one ends last and wins.
    box->OnShow(0.0f);
    // Taking half a second for each slide, the show runs from 0 to 0.5 s and the hide from 0.2 to
    // 0.7 s, so 0.8 s outlasts both.
    box->OnHide(0.2f);
    StepSeconds(0.8, true);
    EXPECT_EQ(box->transform()->localPosition(), (Vector3{0, -7, 0}));
}

}  // namespace
}  // namespace kit_test
