// Trigger and collision callbacks: every body pairing, switching colliders, sleep, frozen time.
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Writes every callback it hears as "phase:other".
class Recorder : public Component {
public:
    // Kept in order of arrival, so the tests can compare the whole sequence; stays come at each
    // step and are just counted.
    std::vector<std::string> events;
    int stays = 0;
    void OnTriggerEnter2D(Collider2D* o) override { events.push_back("enter:" + o->gameObject()->name()); }
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
    void OnTriggerExit2D(Collider2D* o) override { events.push_back("exit:" + o->gameObject()->name()); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Names the other object first and then the recorder's own: in c, otherCollider is the
        // collider on the side that receives the call. A doll landing on the floor records
        // "hit:floor/doll".
        events.push_back("hit:" + c.gameObject()->name() + "/" + c.otherCollider->gameObject()->name());
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        events.push_back("unhit:" + c.gameObject()->name());
    }
};

// None stands for a collider whose object has no Rigidbody2D.
enum class Body { None, Static, Kinematic, Dynamic };
const char* Name(Body b) {
    switch (b) {
        case Body::None:
            return "none";
        case Body::Static:
            return "static";
        case Body::Kinematic:
            return "kinematic";
        case Body::Dynamic:
            return "dynamic";
    }
    return "";
}

class TriggerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Dynamic bodies would otherwise fall out of the zone; tests that need falling switch
        // gravity back on.
        Physics2D::SetGravity({0, 0});
    }
    static Recorder* Make(const std::string& name, Vector3 pos, Body body, bool trigger) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        if (body != Body::None) {
            auto* rb = go->AddComponent<Rigidbody2D>();
            // The type is set before the collider is added, so the collider starts out on a body
            // of the wanted type.
            rb->SetBodyType(body == Body::Static      ? RigidbodyType2D::Static
                            : body == Body::Kinematic ? RigidbodyType2D::Kinematic
                                                      : RigidbodyType2D::Dynamic);
        }
        go->AddComponent<BoxCollider2D>()->SetIsTrigger(trigger);
        return go->AddComponent<Recorder>();
    }
    // Enough frames for at least one fixed step.
    void Steps() { Step(2); }
};

TEST_F(TriggerTest, EveryPairOfBodyTypesReportsEnterStayAndExit) {
    // All 16 pairings are run. Box2D makes no contact between two bodies when neither is dynamic,
    // so the 9 pairings without a dynamic body would report nothing if the callbacks came from its
    // contacts alone.
    const Body kinds[] = {Body::None, Body::Static, Body::Kinematic, Body::Dynamic};
    for (Body a : kinds)
        for (Body b : kinds) {
            SCOPED_TRACE(std::string("trigger ") + Name(a) + ", other " + Name(b));
            Recorder* zone = Make("zone", {0, 0, 0}, a, true);
            Recorder* visitor = Make("visitor", {5, 0, 0}, b, false);
            Steps();
            EXPECT_TRUE(zone->events.empty());
            // The boxes are 1 wide, so centres 0.5 apart overlap by half; at 5 they are well
            // clear.
            visitor->transform()->SetPosition({0.5f, 0, 0});
            Steps();
            EXPECT_EQ(zone->events, std::vector<std::string>{"enter:visitor"});
            EXPECT_EQ(visitor->events, std::vector<std::string>{"enter:zone"});
            // Counts from here, because the steps above may already have added stays.
            int before = zone->stays;
            Step(6);  // 0.1 s: five fixed steps
            EXPECT_EQ(zone->stays - before, 5);
            // Both sides hear the same number of stays, whichever of them is the trigger.
            EXPECT_EQ(visitor->stays, zone->stays);
            visitor->transform()->SetPosition({5, 0, 0});
            Steps();
            EXPECT_EQ(zone->events, (std::vector<std::string>{"enter:visitor", "exit:visitor"}));
            EXPECT_EQ(visitor->events, (std::vector<std::string>{"enter:zone", "exit:zone"}));
            // Both objects go before the next pairing, which creates new ones with the same names
            // at the same places.
            Object::DestroyImmediate(zone->gameObject());
            Object::DestroyImmediate(visitor->gameObject());
            Step();
        }
}

TEST_F(TriggerTest, SwitchingCollidersAndObjectsEntersAndExits) {
    Recorder* zone = Make("zone", {0, 0, 0}, Body::None, true);
    Recorder* item = Make("item", {0.2f, 0, 0}, Body::None, false);
    auto* zoneCollider = zone->GetComponent<Collider2D>();
    // Switched off before any step has run, so the overlap has not been reported yet.
    zoneCollider->SetEnabled(false);
    Steps();
    EXPECT_TRUE(zone->events.empty());

    // Switched on late with something already inside: enter on the next step.
    zoneCollider->SetEnabled(true);
    EXPECT_TRUE(zone->events.empty()) << "not inside the switch";
    Steps();
    EXPECT_EQ(zone->events, std::vector<std::string>{"enter:item"});

    struct Case {
        const char* what;
        std::function<void()> off, on;
    };
    auto* itemCollider = item->GetComponent<Collider2D>();
    const Case cases[] = {
        {"trigger collider switched off", [&] { zoneCollider->SetEnabled(false); },
         [&] { zoneCollider->SetEnabled(true); }},
        {"other collider switched off", [&] { itemCollider->SetEnabled(false); },
         [&] { itemCollider->SetEnabled(true); }},
        {"other object deactivated", [&] { item->gameObject()->SetActive(false); },
         [&] { item->gameObject()->SetActive(true); }},
    };
    // Each case starts with the item inside and reported, as the on() of the case before leaves it
    // that way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zone->events.clear();
        c.off();
        // The exit comes during the switch itself, with no step in between, whereas the enter
        // after on() waits for a step.
        EXPECT_EQ(zone->events, std::vector<std::string>{"exit:item"});
        Steps();
        EXPECT_EQ(zone->events, std::vector<std::string>{"exit:item"}) << "no stay or enter while off";
        c.on();
        Steps();
        EXPECT_EQ(zone->events, (std::vector<std::string>{"exit:item", "enter:item"}));
    }

    // The last case left the item inside, so destroying it has an enter to answer.
    zone->events.clear();
    Object::Destroy(item->gameObject());
    Step();  // the frame's own step ran before the destroy; the destroy lands at the frame's end
    EXPECT_EQ(zone->events, std::vector<std::string>{"exit:item"});
    // More steps must not report the exit a second time.
    Steps();
    EXPECT_EQ(zone->events, std::vector<std::string>{"exit:item"});
    ExpectNoErrors();
}

TEST_F(TriggerTest, StayKeepsComingWhileTheBodySleepsOnTheFloor) {
    Physics2D::SetGravity({0, -9.81f});
    auto* floor = GameObject::Create("floor");
    floor->transform()->SetPosition({0, -1, 0});
    // The top of the floor is at -1 + 0.5 = -0.5, so a doll with a half height of 0.5 comes to
    // rest with its centre near 0.
    floor->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    Make("zone", {0, 0, 0}, Body::None, true);
    // At 0.5 the doll already overlaps the zone, which reaches from -0.5 to 0.5, so it enters the
    // zone before it hits the floor.
    Recorder* doll = Make("doll", {0, 0.5f, 0}, Body::Dynamic, false);
    auto* rb = doll->GetComponent<Rigidbody2D>();
    StepSeconds(3);
    // The point of the test: the count below has to grow although the body no longer moves.
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_LT(rb->velocity().sqrMagnitude(), 1e-10f);
    EXPECT_NEAR(doll->transform()->position().y, -0.5f + 0.5f, 0.02f) << "resting on the floor";
    int before = doll->stays;
    Step(30);
    // 30 frames are half a second, or 25 fixed steps of 0.02 s, with one stay in each.
    EXPECT_EQ(doll->stays - before, 25);
    // Still one enter and one hit: falling asleep must not look like an exit followed by a new
    // enter.
    EXPECT_EQ(doll->events, (std::vector<std::string>{"enter:zone", "hit:floor/doll"}));
}

TEST_F(TriggerTest, FrozenTimeRunsNoStepsAndNoCallbacks) {
    Recorder* zone = Make("zone", {0, 0, 0}, Body::None, true);
    Recorder* item = Make("item", {5, 0, 0}, Body::Kinematic, false);
    engine().SetTimeScale(0);
    // The move is made while time stands still, so no step can notice it until the time scale is
    // back at 1.
    item->transform()->SetPosition({0, 0, 0});
    Step(10);
    EXPECT_TRUE(zone->events.empty());
    EXPECT_EQ(zone->stays, 0);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u) << "queries still see the move";
    engine().SetTimeScale(1);
    Steps();
    // The overlap made during the freeze is reported once steps run again.
    EXPECT_EQ(zone->events, std::vector<std::string>{"enter:item"});
}

// Freezes its own body when it lands, from inside the callback.
class FreezeOnLanding : public Component {
public:
    int hits = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Reacts to the tagged floor and ignores hits with other things.
        if (!c.collider->CompareTag("Finish")) return;
        ++hits;
        auto* rb = GetComponent<Rigidbody2D>();
        // Box2D does not allow bodies or fixtures to be created or destroyed while its world is
        // stepping. Changing the type and toggling the collider here therefore needs callbacks
        // that arrive outside that phase, or changes that are put off until after it.
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        GetComponent<Collider2D>()->SetEnabled(false);
        GetComponent<Collider2D>()->SetEnabled(true);
    }
};

TEST_F(TriggerTest, CollisionEnterReachesBothSidesAndHandlersMayChangeBodies) {
    Physics2D::SetGravity({0, -9.81f});
    auto* floor = GameObject::Create("floor");
    floor->SetTag("Finish");
    floor->transform()->SetPosition({0, -2, 0});
    floor->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    auto* floorRecorder = floor->AddComponent<Recorder>();
    Recorder* ball = Make("ball", {0, 2, 0}, Body::Dynamic, false);
    auto* freeze = ball->gameObject()->AddComponent<FreezeOnLanding>();
    // The ball's centre falls from 2 to -1, where it rests on the floor's top at -1.5; that takes
    // about 0.8 s.
    StepUntil([&] { return freeze->hits > 0; }, 300);
    // Switching the collider off and on inside the handler must not count as a second landing.
    ASSERT_EQ(freeze->hits, 1);
    // Looks at the first event alone, since the toggle in the ball's handler can add others after
    // it. The floor is the receiver here, so its own name comes second.
    EXPECT_EQ(floorRecorder->events.front(), "hit:ball/floor");
    auto* rb = ball->GetComponent<Rigidbody2D>();
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->velocity(), Vector2::zero());
    float y = ball->transform()->position().y;
    Step(30);
    // Gravity is still on, so an unchanged height shows that the body stayed kinematic after the
    // callback.
    EXPECT_EQ(ball->transform()->position().y, y) << "a kinematic body stays put";
    ExpectNoErrors();
}

}  // namespace
