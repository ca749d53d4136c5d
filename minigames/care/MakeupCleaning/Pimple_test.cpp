// The pimple pieces as the face and leg levels use them: the pimple's states and looks, the tools that
// advance them, and the cream's heal.
#include <gtest/gtest.h>

#include <vector>

#include "kit/ToolFixture.h"
#include "minigames/care/MakeupCleaning/Pimple.h"
#include "minigames/care/MakeupCleaning/PimpleHealer.h"
#include "minigames/care/MakeupCleaning/PimpleTool.h"

namespace Games::MakeupCleaning {
namespace {

using namespace engine;

// Builds the pimples and tools for the tests below and records each state event in `heard`,
// together with whether the pimple counted as healed at that moment.
class PimpleTest : public kit_test::ToolFixture {
protected:
    // A pimple with its three looks (the cream one hidden), heard by `heard`.
    Pimple* MakePimple(Vector3 pos, const std::string& layer = "Pimple") {
        GameObject* go = GameObject::Create("Pimple");
        go->transform()->SetPosition(pos);
        go->SetLayer(layer);
        go->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        auto* pimple = go->AddComponent<Pimple>();
        // The order matters, as Pimple addresses its looks by index: 0 is the bump, 1 the part
        // that peeling hides, 2 the cream.
        for (const char* name : {"Bump", "Head", "Cream"})
            pimple->_steps.emplace_back(GameObject::Create(name, go));
        pimple->_steps[2]->SetActive(false);
        // The raw pointer stays good for as long as the listener can be called, because the event
        // is a member of the very pimple it points to.
        pimple->onStateChanged.Add([this, pimple](PimpleState s) {
            heard.push_back({s, pimple->IsHealed()});
        });
        return pimple;
    }
    static std::vector<bool> Looks(const Pimple* p) {
        return {p->_steps[0]->activeSelf(), p->_steps[1]->activeSelf(), p->_steps[2]->activeSelf()};
    }
    // A tool in the tray at (x, -3) whose tip is its pivot.
    PimpleTool* MakeTool(float x, PimpleState target, std::vector<int> steps) {
        // The qualified name reaches the fixture's template, which this MakeTool would otherwise
        // hide.
        auto* tool = ToolFixture::MakeTool<PimpleTool>("Tool", {x, -3, 0}, {0.3f, 0.3f});
        tool->_showPos = {x, -3, 0};
        tool->_head = tool->transform();
        tool->_layerMask = Layers::GetMask({"Pimple"});
        tool->_targetState = target;
        tool->_activeSteps = std::move(steps);
        tool->_checkStepFailed = false;
        Go(tool);
        return tool;
    }
    // Picks the tool up where it stands, drags it along the given points and lets go. The time run
    // at the end lets it settle, so the next pass can press it in the tray again.
    void Pass(PimpleTool* tool, const std::vector<Vector3>& over) {
        finger.Press(tool->transform()->position());
        finger.DragAlong(over, 40);
        finger.Release();
        // Back to the tray, as the levels send it.
        tool->OnBack(true);
        StepSeconds(0.4, true);
    }

    struct Heard {
        PimpleState state;
        bool healed;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
};

TEST_F(PimpleTest, EachUpdateMovesOneStateOnWithItsLook) {
    using S = PimpleState;
    struct Case {
        int before;  // updates already made
        S to;
        std::vector<bool> looks;  // pimple, peel part, cream
    } cases[] = {
        {0, S::Peeled, {true, false, false}},
        {1, S::Applied, {true, false, true}},
        {2, S::Completed, {true, false, true}},
    };
    // Each row gets a new pimple, brought to its starting state by `before` updates. For the last
    // row two updates reach Applied, `heard` is cleared, and the third update must give the single
    // event {Completed, false}.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.to));
        Pimple* p = MakePimple({0, 0, 0});
        for (int i = 0; i < c.before; ++i) p->UpdateState();
        heard.clear();
        p->UpdateState();
        EXPECT_EQ(p->CurrentState(), c.to);
        EXPECT_EQ(Looks(p), c.looks);
        EXPECT_EQ(heard, (std::vector<Heard>{{c.to, false}}));
        EXPECT_FALSE(p->IsHealed()) << "only the heal heals";
        // Removed at once so that pimples from earlier rows do not pile up on the same spot.
        Object::DestroyImmediate(p->gameObject());
    }
}

TEST_F(PimpleTest, ACompletedPimpleStaysAndSaysSo) {
    Pimple* p = MakePimple({0, 0, 0});
    // Three updates go through Peeled and Applied to Completed, so the one after the clear is the
    // first that must be refused.
    for (int i = 0; i < 3; ++i) p->UpdateState();
    heard.clear();
    p->UpdateState();
    EXPECT_EQ(p->CurrentState(), PimpleState::Completed);
    EXPECT_TRUE(heard.empty());
    ExpectLog("Pimple is completed!");
}

TEST_F(PimpleTest, HealingHidesThePimpleAndItsCreamAndRepeatsTheState) {
    Pimple* p = MakePimple({0, 0, 0});
    p->UpdateState();
    p->UpdateState();
    heard.clear();
    p->OnCompleted();
    EXPECT_TRUE(p->IsHealed());
    // Two updates led to Applied, and OnCompleted must repeat that state in its event rather than
    // move it on.
    EXPECT_EQ(p->CurrentState(), PimpleState::Applied) << "healing is not a state";
    EXPECT_EQ(Looks(p), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(heard, (std::vector<Heard>{{PimpleState::Applied, true}}));
}

TEST_F(PimpleTest, AToolAdvancesEachPimpleInItsTargetStateOncePerPass) {
    Pimple* a = MakePimple({-1, 1, 0});
    Pimple* b = MakePimple({1, 1, 0});
    Pimple* other = MakePimple({0, 1, 0}, "Default");  // not on the tool's layers
    PimpleTool* pop = MakeTool(-1.5f, PimpleState::None, {1});
    PimpleTool* cream = MakeTool(1.5f, PimpleState::Peeled, {1});
    // The path runs out and back at the pimples' height, so each pimple is crossed twice in one
    // pass. A tool that ignored its target state would advance them twice.
    const std::vector<Vector3> across{{-1.5f, 1, 0}, {1.5f, 1, 0}, {-1.5f, 1, 0}};

    // The cream finds nothing peeled yet.
    Pass(cream, across);
    EXPECT_EQ(a->CurrentState(), PimpleState::None);

    // There and back over both: one step each.
    Pass(pop, across);
    EXPECT_EQ(a->CurrentState(), PimpleState::Peeled);
    EXPECT_EQ(b->CurrentState(), PimpleState::Peeled);
    EXPECT_EQ(other->CurrentState(), PimpleState::None);

    // Both pimples are Peeled now, which is not the popper's target; without the state check this
    // pass would bring them to Applied.
    Pass(pop, across);
    EXPECT_EQ(a->CurrentState(), PimpleState::Peeled) << "a peeled pimple is not popped again";

    Pass(cream, across);
    EXPECT_EQ(a->CurrentState(), PimpleState::Applied);
    EXPECT_EQ(b->CurrentState(), PimpleState::Applied);
}

TEST_F(PimpleTest, AToolWorksOnlyWhileHeldInItsSteps) {
    Pimple* p = MakePimple({0, 1, 0});
    // The tool works in step 2 only and the level has not been set to it yet, so the first pass
    // crosses the pimple without effect.
    PimpleTool* pop = MakeTool(0, PimpleState::None, {2});
    Pass(pop, {{0, 1, 0}});
    EXPECT_EQ(p->CurrentState(), PimpleState::None) << "picked up out of its step";

    SetStep(2);
    finger.Press(pop->transform()->position());
    // The drag ends at y = -1, well short of the pimple at y = 1 with its radius of 0.2, so the
    // move itself cannot pop it.
    finger.MoveTo(Vector3{0, -1, 0}, 5);
    finger.Release();
    // Let go: a pimple brought under its tip now stays as it is.
    p->transform()->SetPosition(pop->transform()->position());
    Step(5);
    EXPECT_EQ(p->CurrentState(), PimpleState::None);

    Pass(pop, {p->transform()->position()});
    EXPECT_EQ(p->CurrentState(), PimpleState::Peeled);
}

TEST_F(PimpleTest, TheCreamHealsAfterItSoaksInCompletedFirst) {
    Pimple* p = MakePimple({0, 0, 0});
    auto* healer = p->gameObject()->AddComponent<PimpleHealer>();
    // The checks fall at about 0.4 and 0.6 seconds, one on each side of this half second.
    healer->_healTime = 0.5f;
    // Lets the healer's Start run and subscribe first; it would not hear a change to Applied made
    // before that.
    Step();
    p->UpdateState();
    p->UpdateState();
    heard.clear();
    StepSeconds(0.4, true);
    EXPECT_FALSE(p->IsHealed());
    StepSeconds(0.2, true);
    EXPECT_TRUE(p->IsHealed());
    EXPECT_EQ(p->CurrentState(), PimpleState::Completed);
    // Listeners waiting for a healed, completed pimple hear it last.
    EXPECT_EQ(heard, (std::vector<Heard>{{PimpleState::Completed, false}, {PimpleState::Completed, true}}));
    ExpectNoErrors();
}

}  // namespace
}  // namespace Games::MakeupCleaning
