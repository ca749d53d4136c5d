/*
 * Exercises two tools with the simulated finger: a drop tool whose circle probe judges the place
 * of release, and a switchable tool that is on while held and does not follow the finger. The drop
 * tests record both the events and the subclass hook, so order and result can be compared. The
 * last part of each story disables the component to see which calls still arrive.
 */
#include "kit/DropTool.h"

#include "kit/SwitchableTool.h"
#include "kit/ToolFixture.h"

namespace kit_test {
namespace {

using Games::Common::DropTool;
using Games::Common::SwitchableTool;

// Keeps what its subclass hook was told.
class CreamTube : public DropTool {
public:
    std::vector<bool> results;
    void PerformDropCorrect(bool result) override { results.push_back(result); }
};

class DropToolTest : public ToolFixture {};

TEST_F(DropToolTest, TheProbeAtTheUnrotatedOffsetJudgesTheDrop) {
    Zone("Cake", {0, 2, 0}, {1, 0.4f}, "Cake");
    // The cake spans x -0.5 to 0.5 and y 1.8 to 2.2, and the probe sits 1 above the release point.
    // Released at (0.6, 1), it is at (0.6, 2), 0.1 from the edge and within the radius of 0.15;
    // released at (0, 2), it is at (0, 3), 0.8 too high. An offset turned by 90 degrees would miss
    // in the first case.
    struct Case {
        const char* what;
        Vector3 release;
        bool correct;
    } cases[] = {
        {"the point over the target", {0, 1, 0}, true},
        {"the body over it, the point above", {0, 2, 0}, false},
        {"beside it", {1.5f, 1, 0}, false},
        {"within the radius of its edge", {0.6f, 1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* tube = MakeTool<CreamTube>("Tube", {0, -3, 0});
        tube->_activeSteps = {1};
        tube->offsetPointCheck = {0, 1};
        tube->radiusCheck = 0.15f;
        tube->correctMask = Layers::GetMask({"Cake"});
        tube->_selectedRot = {0, 0, 90};  // turned on its side while held: the offset still points up
        std::vector<std::string> order;
        tube->onSelected.Add([&](bool s) { order.push_back(s ? "picked" : "released"); });
        tube->OnDrop.Add([&](bool ok) { order.push_back(ok ? "drop:true" : "drop:false"); });
        Go(tube);
        finger.Press(Vector3{0, -3, 0});
        StepSeconds(0.35, true);
        finger.MoveTo(c.release, 10);
        finger.Release();
        std::string drop = c.correct ? "drop:true" : "drop:false";
        EXPECT_EQ(order, (std::vector<std::string>{"picked", "released", drop}));
        EXPECT_EQ(tube->results, std::vector<bool>{c.correct});
        EXPECT_TRUE(tube->CheckValidStep());
        Object::DestroyImmediate(tube->gameObject());
    }
}

// Raises OnDrop directly, without a finger. The true sent while disabled leaves no entry, and the
// single false after enabling again shows that the listener was added back once, not twice.
TEST_F(DropToolTest, ADisabledTubeNoLongerActsOnItsDrops) {
    auto* tube = MakeTool<CreamTube>("Tube", {0, -3, 0});
    Go(tube);
    tube->OnDrop.Invoke(true);
    tube->SetEnabled(false);
    tube->OnDrop.Invoke(true);
    tube->SetEnabled(true);
    tube->OnDrop.Invoke(false);
    EXPECT_EQ(tube->results, (std::vector<bool>{true, false}));
}

class SwitchableToolTest : public ToolFixture {};

TEST_F(SwitchableToolTest, OnWhileHeldOffAtEveryRelease) {
    GameObject* go = GameObject::Create("Dryer");
    // Built inactive, so its effects are assigned before the tool first runs.
    go->SetActive(false);
    go->transform()->SetPosition({1, 1, 0});
    go->AddComponent<BoxCollider2D>();
    go->AddComponent<FingerSelectable>();
    auto* dryer = go->AddComponent<SwitchableTool>();
    GameObject* air = GameObject::Create("Air", go);
    air->SetActive(false);
    dryer->_activeEffects = {air};
    Go(dryer);

    finger.Press(Vector3{1, 1, 0});
    EXPECT_TRUE(dryer->IsActivated());
    EXPECT_TRUE(air->activeSelf());
    finger.MoveTo(Vector3{2, 2, 0}, 5);
    EXPECT_EQ(go->transform()->position(), (Vector3{1, 1, 0})) << "not dragged";
    finger.Release();
    EXPECT_FALSE(dryer->IsActivated());
    EXPECT_FALSE(air->activeSelf());

    // Switched off while held, its release never comes: the scene turns it off.
    finger.Press(Vector3{1, 1, 0});
    dryer->SetEnabled(false);
    finger.Release();
    // The missed release leaves the tool activated, so TurnOff has real work to do below.
    EXPECT_TRUE(dryer->IsActivated());
    dryer->TurnOff();
    EXPECT_FALSE(dryer->IsActivated());
    EXPECT_FALSE(air->activeSelf());
}

}  // namespace
}  // namespace kit_test
