#pragma once
// A 2D rigid body. Dynamic bodies are moved by the simulation and write their pose back to the
// transform after each step; kinematic and static bodies follow their transform.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class Collider2D;
class Physics2DSystem;
struct PhysicsWorld2D;

// Dynamic: moved by forces; kinematic: moved by code only; static: never moves.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Force: applied over the step; impulse: a change of momentum at once.
enum class ForceMode2D { Force, Impulse };

// A 2D body: its colliders (here and below) move with it.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _type; }  // dynamic, kinematic or static
    // Switching to kinematic stops the body (velocity and angular velocity become zero).
    void SetBodyType(RigidbodyType2D type);
    // BodyType() is kinematic.
    bool isKinematic() const { return _type == RigidbodyType2D::Kinematic; }
    // Kinematic when true, dynamic when false.
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    float gravityScale() const { return _gravityScale; }  // how much gravity moves it (1: fully)
    void SetGravityScale(float scale);                    // sets it
    float mass() const { return _mass; }                  // in kilograms
    void SetMass(float mass);                             // sets it
    float drag() const { return _drag; }                  // linear damping
    void SetDrag(float drag);                             // sets it
    float angularDrag() const { return _angularDrag; }    // angular damping
    void SetAngularDrag(float drag);                      // sets it

    Vector2 velocity() const;     // world units per second
    void SetVelocity(Vector2 v);  // sets it
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);  // sets it
    // Pushes it at its centre of mass.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);  // turns it

    bool IsSleeping() const;                        // the simulation put it to rest
    bool IsAwake() const { return !IsSleeping(); }  // !IsSleeping()
    void Sleep();                                   // puts it to rest now
    void WakeUp();                                  // wakes it now

    // The body's pose in the simulation.
    Vector2 position() const;  // in world space
    float rotation() const;    // degrees

    void OnEnable() override;   // joins the simulation
    void OnDisable() override;  // leaves it

private:
    friend class Physics2DSystem;
    b2Body* Body() const;  // built on demand

    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    float _gravityScale = 1;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    Vector2 _velocity;  // kept while there is no body
    float _angularVelocity = 0;

    bool _registered = false;
    bool _massDirty = true;
    PhysicsWorld2D* _world = nullptr;
    b2Body* _body = nullptr;
    std::vector<Collider2D*> _attached;
    std::vector<std::pair<const Transform*, unsigned>> _chain;
};

}  // namespace engine
