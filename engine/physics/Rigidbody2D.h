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

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _type; }
    // Switching to kinematic stops the body (velocity and angular velocity become zero).
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _type == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float mass() const { return _mass; }
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void Sleep();
    void WakeUp();

    // The body's pose in the simulation.
    Vector2 position() const;
    float rotation() const;  // degrees

    void OnEnable() override;
    void OnDisable() override;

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
