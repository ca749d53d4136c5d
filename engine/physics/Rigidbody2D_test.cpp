// Bodies: falling and writing back, gravity scale, forces, the kinematic switch, bodies on parents.
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Rigidbody2DTest : public testing_support::EngineFixture {
protected:
    static Rigidbody2D* Ball(Vector3 pos) {
        auto* go = GameObject::Create("ball");
        go->transform()->SetPosition(pos);
        go->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        return go->AddComponent<Rigidbody2D>();
    }
};

TEST_F(Rigidbody2DTest, DynamicBodiesFallWithTheirGravityScaleAndWriteBack) {
    auto* normal = Ball({0, 10, 3});
    auto* half = Ball({2, 10, 0});
    half->SetGravityScale(0.5f);
    auto* floating = Ball({4, 10, 0});
    floating->SetGravityScale(0);
    // With these numbers the drop is 9.81 * 0.0004 * 1275 = 5.003. The exact formula g * t² / 2
    // would give 4.905, which the 0.01 tolerance tells apart.
    StepSeconds(1);  // 50 fixed steps
    // Semi-implicit Euler over 50 steps of 0.02 s: drop = g * dt^2 * n(n+1)/2.
    float drop = 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
    EXPECT_NEAR(normal->transform()->position().y, 10 - drop, 0.01f);
    EXPECT_NEAR(half->transform()->position().y, 10 - drop / 2, 0.01f);
    EXPECT_EQ(floating->transform()->position().y, 10);
    EXPECT_EQ(normal->transform()->position().z, 3) << "z is kept";
    // Velocity grows by g * dt in a step: 50 * 0.02 * 9.81 = 9.81.
    EXPECT_NEAR(normal->velocity().y, -9.81f, 0.01f);
    // The body sits at z = 3 and the query still finds it, as the simulation works in x and y.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 10 - drop}), normal->GetComponent<Collider2D>());
}

TEST_F(Rigidbody2DTest, SwitchingToKinematicStopsTheBodyAndItFollowsItsTransform) {
    auto* ball = Ball({0, 10, 0});
    ball->SetAngularVelocity(90);
    StepSeconds(0.5);
    // Makes sure there is motion to stop; half a second of falling gives about -4.9.
    ASSERT_LT(ball->velocity().y, -1);
    ball->SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(ball->velocity(), Vector2::zero());
    EXPECT_EQ(ball->angularVelocity(), 0);
    Vector3 held = ball->transform()->position();
    StepSeconds(0.5);
    // An exact comparison: gravity is still on, but a kinematic body must not drift at all.
    EXPECT_EQ(ball->transform()->position(), held);
    // Moved by code (a drag, a tween): the body follows.
    ball->transform()->SetPosition({3, 3, 0});
    Step(2);
    EXPECT_EQ(ball->position(), Vector2(3, 3));
    EXPECT_EQ(ball->transform()->position(), Vector3(3, 3, 0));
    // Falls from where code put it and from rest, since the switch to kinematic cleared the
    // velocity.
    ball->SetBodyType(RigidbodyType2D::Dynamic);
    StepSeconds(0.2);
    EXPECT_LT(ball->transform()->position().y, 3) << "falls again";
}

TEST_F(Rigidbody2DTest, ForcesImpulsesAndSleep) {
    // Without gravity the velocities below come from the forces alone.
    Physics2D::SetGravity({0, 0});
    auto* pushed = Ball({0, 0, 0});
    pushed->SetMass(2);
    pushed->AddForce({100, 0});  // made this frame, before its body exists
    Step(2);
    // One step of force: a = F/m = 50, v = a * dt = 1.
    EXPECT_NEAR(pushed->velocity().x, 1, 1e-4f);
    pushed->AddForce({0, 4}, ForceMode2D::Impulse);
    // No step is needed in between: the impulse adds 4 / 2 = 2 at once.
    EXPECT_NEAR(pushed->velocity().y, 2, 1e-4f);
    pushed->Sleep();
    EXPECT_TRUE(pushed->IsSleeping());
    // Box2D zeroes a body's velocity when it is put to sleep.
    EXPECT_EQ(pushed->velocity(), Vector2::zero());
    Vector3 at = pushed->transform()->position();
    Step(10);
    EXPECT_EQ(pushed->transform()->position(), at);
    // A velocity other than zero wakes a Box2D body, with no WakeUp() call.
    pushed->SetVelocity({1, 0});
    EXPECT_TRUE(pushed->IsAwake());
}

TEST_F(Rigidbody2DTest, ChildCollidersMoveWithTheBodyOfTheirParent) {
    auto* root = GameObject::Create("cart");
    root->transform()->SetPosition({0, 5, 0});
    auto* rb = root->AddComponent<Rigidbody2D>();
    auto* wheel = GameObject::Create("wheel", root);
    wheel->transform()->SetLocalPosition({1, 0, 0});
    auto* c = wheel->AddComponent<CircleCollider2D>();
    // The wheel has no body of its own, so its collider attaches to the one on its parent.
    EXPECT_EQ(c->attachedRigidbody(), rb);
    StepSeconds(0.5);
    float y = root->transform()->position().y;
    // 25 steps drop the cart by 9.81 * 0.0004 * 325 = 1.28, from 5 to about 3.72. The wheel keeps
    // its local offset of 1 in x.
    EXPECT_LT(y, 4);
    EXPECT_EQ(Physics2D::OverlapPoint({1, y}), c);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);

    // Taken off the body: it becomes a static collider where it is.
    wheel->transform()->SetParent(nullptr);
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    Vector3 p = wheel->transform()->position();
    StepSeconds(0.5);
    // Still found at the same point half a second later, so it no longer falls with the cart.
    EXPECT_EQ(Physics2D::OverlapPoint({p.x, p.y}), c);
}

}  // namespace
