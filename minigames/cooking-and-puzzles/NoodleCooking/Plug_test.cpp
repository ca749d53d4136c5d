// The plug as the jam and juice levels borrow it: on its own in a bare scene with a socket.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/LineRenderer.h"
#include "kit/KitFixture.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Plug.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Scissor.h"

using namespace engine;
using Games::NoodleCooking::Plug;
using Games::NoodleCooking::Scissor;

namespace {

// World positions. Under a parent at (0.5, 0.5) the socket is at local (1.5, 1.5), so a mix-up of
// local and world space shows up as an error of half a unit.
const Vector3 kSocket{2, 2, 0};
const Vector3 kStart{-2, -2, 0};

// Each test starts with a loose plug at kStart, already wired to its rope, its socket mask and two
// listeners. The tests drive it only through the finger and read back state, position and the
// recorded event codes.
class PlugTest : public Games::Common::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        GameObject* socket = GameObject::Create("Socket");
        socket->SetLayer("Socket");
        socket->transform()->SetPosition(kSocket);
        socket->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        // A decoy on another layer: only the socket's layer counts.
        GameObject* decoy = GameObject::Create("Decoy");
        decoy->transform()->SetPosition(kDecoy);
        decoy->AddComponent<BoxCollider2D>()->SetSize({1, 1});

        // Under a moved parent, so the plug's positions are seen to be local.
        GameObject* appliance = GameObject::Create("Appliance");
        appliance->transform()->SetPosition(kParent);
        GameObject* go = GameObject::Create("Plug", appliance->transform());
        // Set after parenting and in world space, so the finger can press at kStart although the
        // local position is (-2.5, -2.5).
        go->transform()->SetPosition(kStart);
        auto* sprite = go->AddComponent<SpriteRenderer>();
        sprite->sprite = MakeShapeSprite(ShapeSpec{});
        sprite->SetSortingLayerName("DeselectedItem");
        go->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.6f});
        go->AddComponent<FingerSelectable>();
        go->AddComponent<Games::Common::DragTranslate>();
        plug = go->AddComponent<Plug>();
        rope = GameObject::Create("Cable")->AddComponent<LineRenderer>();
        plug->_ropeLR = rope;
        plug->_socketLayer = Layers::GetMask({"Socket"});
        // The resting place in the socket is given in the parent's space: (2, 2) minus (0.5, 0.5)
        // is (1.5, 1.5).
        plug->_adaptPos = kSocket - kParent;
        // Plugged runs while the event is being raised, so the code also catches the order of
        // things. 11 is a plugged event with the state already true and 20 a drop with it already
        // false; 10 or 21 would mean the event came before the state changed.
        plug->_onPlugged.AddListener([this] { events.push_back(Plugged(true)); });
        plug->_onDropped.AddListener([this] { events.push_back(Plugged(false)); });
        Step();
    }
    // What the listeners saw: the event, and IsPlugged as it read at that moment.
    int Plugged(bool pluggedEvent) const { return (pluggedEvent ? 10 : 20) + (plug->IsPlugged() ? 1 : 0); }
    Vector3 Position() const { return plug->transform()->position(); }
    // Drags from wherever the plug now is, then lets the tweens end, so that the next press at
    // kSocket lands on it.
    void PlugIn() {
        finger.Drag(Position(), kSocket, 8);
        Settle();
    }

    const Vector3 kParent{0.5f, 0.5f, 0};
    const Vector3 kDecoy{-2, 2, 0};
    Plug* plug = nullptr;
    LineRenderer* rope = nullptr;
    std::vector<int> events;
};

// The checks between the release and the last Settle matter most: state, event and sorting layers
// must change with the release itself, while position and scale may take their time.
TEST_F(PlugTest, ReleasedOverTheSocketItIsPluggedAtOnceAndSettlesInIt) {
    EXPECT_FALSE(plug->IsPlugged());
    finger.Press(kStart);
    finger.MoveTo(kSocket, 8);
    EXPECT_EQ(rope->sortingLayerName(), "SelectedItem");
    EXPECT_EQ(plug->GetComponent<SpriteRenderer>()->sortingLayerName(), "SelectedItem");
    Settle();
    // The held size, reached only after the pick-up tween has run, hence the Settle before it.
    EXPECT_NEAR(plug->transform()->localScale().x, 1.2f, 1e-3f);
    finger.Release();
    EXPECT_TRUE(plug->IsPlugged());
    EXPECT_EQ(events, (std::vector<int>{11})) << "raised at once, already plugged";
    EXPECT_EQ(rope->sortingLayerName(), "DeselectedItem");
    EXPECT_EQ(plug->GetComponent<SpriteRenderer>()->sortingLayerName(), "DeselectedItem");
    Settle();
    // Compared in local space: had _adaptPos been used as a world position, the plug would rest at
    // local (1, 1).
    ExpectNear(plug->transform()->localPosition(), kSocket - kParent);
    EXPECT_NEAR(plug->transform()->localScale().x, 1.0f, 1e-3f);
}

// The pick-up clears the state without raising an event: the list ends as two 11s with no 20
// between them. A listener that must know about the pull itself has to read IsPlugged.
TEST_F(PlugTest, PickingItUpUnplugsItWhereverItIsLetGo) {
    PlugIn();
    ASSERT_TRUE(plug->IsPlugged());
    finger.Press(kSocket);
    EXPECT_FALSE(plug->IsPlugged()) << "pulled out on the pick-up, before any release";
    finger.Release();  // let go over the socket again
    EXPECT_TRUE(plug->IsPlugged());
    EXPECT_EQ(events, (std::vector<int>{11, 11}));
}

TEST_F(PlugTest, DroppedAwayFromTheSocketItGoesBackOnlyWhenAskedTo) {
    struct Case {
        bool backWhenDeselected;
        Vector3 dropAt;
        Vector3 endsAt;
    };
    // Clear of both colliders: the socket covers 1.5 to 2.5 on each axis, and the decoy lies at
    // negative x.
    const Vector3 floor{1.5f, -1.5f, 0};
    const Case cases[] = {
        {true, floor, kStart},
        {false, floor, floor},
        {true, kDecoy, kStart},  // over a collider on another layer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.backWhenDeselected << " " << c.dropAt.x);
        plug->_backWhenDeselected = c.backWhenDeselected;
        // The second case leaves the plug on the floor, so every case is put back to the same
        // start first.
        plug->transform()->SetPosition(kStart);
        PlugIn();
        // Drops the 11 raised by PlugIn, so only the event of the drag under test is left.
        events.clear();
        finger.Drag(kSocket, c.dropAt, 8);
        EXPECT_FALSE(plug->IsPlugged());
        EXPECT_EQ(events, (std::vector<int>{20}));
        Settle();
        // The plug was last picked up at the socket, yet it must return to kStart: home is not the
        // place of the latest pick-up.
        ExpectNear(Position(), c.endsAt);
        EXPECT_NEAR(plug->transform()->localScale().x, 1.0f, 1e-3f);
    }
}

// The same drag is made twice, first switched off and then on. The second one pulls the plug out,
// which proves that the first failed because of the switch and not because the finger missed.
TEST_F(PlugTest, SwitchedOffItCannotBePulledOut) {
    PlugIn();
    plug->EnableSelectable(false);
    finger.Drag(kSocket, kStart, 8);
    Settle();
    EXPECT_TRUE(plug->IsPlugged());
    ExpectNear(Position(), kSocket);
    EXPECT_EQ(events, (std::vector<int>{11}));

    plug->EnableSelectable(true);
    finger.Drag(kSocket, kStart, 8);
    EXPECT_FALSE(plug->IsPlugged());
}

// The scissors start inactive, as they are between crossings, so Cut itself has to switch them on.
class ScissorTest : public Games::Common::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        GameObject* go = GameObject::Create("Scissor");
        scissor = go->AddComponent<Scissor>();
        scissor->_duration = 1.0f;
        go->SetActive(false);
        Step();
    }
    Scissor* scissor = nullptr;
};

TEST_F(ScissorTest, ACrossingCutsOnceAtTheFirstStepAtOrPastThePoint) {
    const Vector3 point{1.3f, 2.0f, 0};
    std::vector<float> cutAt;
    float previousX = 0;
    scissor->Cut(point, [&] { cutAt.push_back(scissor->transform()->position().x); });
    EXPECT_TRUE(scissor->gameObject()->activeSelf());
    ExpectNear(scissor->transform()->position(), {-15, 2, 0});
    // The scissors switch themselves off at the end of the crossing, which ends the loop. Until
    // the cut, previousX keeps the x from before each step, so it ends as the last position short
    // of the point; the frame limit stops a crossing that never finishes.
    while (scissor->gameObject()->activeSelf()) {
        float x = scissor->transform()->position().x;
        if (cutAt.empty()) previousX = x;
        Step();
        ASSERT_LT(engine::Time::frameCount(), 1000);
    }
    ASSERT_EQ(cutAt.size(), 1u);
    EXPECT_GE(cutAt[0], point.x);
    EXPECT_LT(previousX, point.x) << "the step before did not reach the point";
    EXPECT_NEAR(scissor->transform()->position().x, 15.0f, 1e-3f);
}

TEST_F(ScissorTest, ASecondCutRestartsFromTheLeftEdge) {
    int first = 0, second = 0;
    scissor->Cut({0, 1, 0}, [&] { ++first; });
    // Long enough to pass x = 0 but short of the full second, so the second Cut interrupts a
    // crossing still under way. The later 1.2 seconds outlast a whole one.
    StepSeconds(0.7, true);
    ASSERT_EQ(first, 1);
    scissor->Cut({-5, -3, 0}, [&] { ++second; });
    ExpectNear(scissor->transform()->position(), {-15, -3, 0});
    StepSeconds(1.2, true);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(scissor->gameObject()->activeSelf());
}

TEST_F(ScissorTest, ACutKilledMidwayNeverCalls) {
    int first = 0, second = 0;
    scissor->Cut({10, 0, 0}, [&] { ++first; });
    StepSeconds(0.3, true);
    // The second crossing also passes x = 10, so a callback left over from the first would be
    // called there and counted.
    scissor->Cut({-14, 0, 0}, [&] { ++second; });
    StepSeconds(1.2, true);
    EXPECT_EQ(first, 0) << "the first crossing was killed before it reached its point";
    EXPECT_EQ(second, 1);
}

}  // namespace
