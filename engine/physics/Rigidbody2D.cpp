/*
 * Keeps a body's settings as component fields and mirrors them into a Box2D body while one exists.
 * Setters write the field first and then the live body, so a value set early is still there when a
 * body is built; getters of motion and pose prefer the live body. Physics2DSystem owns the link:
 * enabling registers the component, disabling unregisters it, and the destructor makes the system
 * forget it.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Physics2DSystem.h"

namespace engine {

// Find() may give null, and then there is nothing to leave; the same goes for OnDisable.
Rigidbody2D::~Rigidbody2D() {
    if (auto* s = Physics2DSystem::Find()) s->Forget(this);
}

void Rigidbody2D::OnEnable() {
    Physics2DSystem::Get().Register(this);
}
void Rigidbody2D::OnDisable() {
    if (auto* s = Physics2DSystem::Find()) s->Unregister(this);
}

// Null while the component is not registered. Calls that have no field to store their effect in,
// such as forces and sleep, go through here instead of reading _body.
b2Body* Rigidbody2D::Body() const {
    auto* self = const_cast<Rigidbody2D*>(this);
    return _registered ? Physics2DSystem::Get().BodyOf(self) : nullptr;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _type = type;
    // Clears the stored values too, so the old motion does not return when the body becomes
    // dynamic again.
    if (type == RigidbodyType2D::Kinematic) {
        _velocity = {};
        _angularVelocity = 0;
    }
    if (_body) Physics2DSystem::Get().ApplyBodySettings(this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    _mass = mass;
    _massDirty = true;
    if (_body) Physics2DSystem::Get().ApplyBodySettings(this);
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = drag;
    if (_body) _body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_body) _body->SetAngularDamping(drag);
}

Vector2 Rigidbody2D::velocity() const {
    if (!_body) return _velocity;
    b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    _velocity = v;
    // A static body takes no velocity; the field still remembers it.
    if (_body && _type != RigidbodyType2D::Static) _body->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    // Box2D works in radians, this class in degrees: 90 degrees are about 1.571 radians.
    return _body ? _body->GetAngularVelocity() * Mathf::Rad2Deg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (_body && _type != RigidbodyType2D::Static)
        _body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b || _type != RigidbodyType2D::Dynamic) return;
    // A force acts over the coming step, an impulse changes the velocity at once by impulse /
    // mass. The true argument wakes a sleeping body.
    if (mode == ForceMode2D::Force)
        b->ApplyForceToCenter({force.x, force.y}, true);
    else
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b || _type != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force)
        b->ApplyTorque(torque, true);
    else
        b->ApplyAngularImpulse(torque, true);
}

bool Rigidbody2D::IsSleeping() const {
    // Without a body this is false, so IsAwake() reports true.
    return _body && !_body->IsAwake();
}

void Rigidbody2D::Sleep() {
    if (b2Body* b = Body()) b->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = Body()) b->SetAwake(true);
}

Vector2 Rigidbody2D::position() const {
    if (!_body) {
        Vector3 p = transform()->position();
        return {p.x, p.y};
    }
    b2Vec2 p = _body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return _body ? _body->GetAngle() * Mathf::Rad2Deg : transform()->eulerAngles().z;
}

}  // namespace engine
