#pragma once
// Position, rotation and scale in a hierarchy. Local values are stored; world values are derived.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;

    // Local pose.
    const Vector3& localPosition() const { return _localPosition; }     // position relative to the parent
    void SetLocalPosition(const Vector3& p);                            // sets it
    const Quaternion& localRotation() const { return _localRotation; }  // rotation relative to the parent
    void SetLocalRotation(const Quaternion& q);                         // sets it
    // The local rotation in degrees, and setting it from degrees.
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    const Vector3& localScale() const { return _localScale; }  // scale relative to the parent
    void SetLocalScale(const Vector3& s);                      // sets it

    // World pose.
    Vector3 position() const;                                         // in world space
    void SetPosition(const Vector3& p);                               // moves it to a world point
    Quaternion rotation() const;                                      // in world space
    void SetRotation(const Quaternion& q);                            // turns it to a world rotation
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }  // the world rotation in degrees
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }  // sets it from degrees
    Vector3 lossyScale() const;  // the world scale (approximate under rotation)

    Vector3 up() const { return rotation() * Vector3::up(); }            // its world +y
    Vector3 right() const { return rotation() * Vector3::right(); }      // its world +x
    Vector3 forward() const { return rotation() * Vector3::forward(); }  // its world +z

    Matrix4x4 localToWorldMatrix() const;  // local space to world space
    // World space to local space.
    Matrix4x4 worldToLocalMatrix() const { return WorldInverse(); }
    // A local point in world space.
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint(p); }
    // A world point in local space.
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    // A local direction in world space (rotation only).
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    // A world direction in local space (rotation only).
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    // A local vector in world space (rotation and scale).
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    // A world vector in local space (rotation and scale).
    Vector3 InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

    // Moves along world axes, or the object's own axes when `self` is true.
    void Translate(const Vector3& delta, bool self = true);
    // Turns by Euler degrees about the world axes, or its own axes when `self` is true.
    void Rotate(const Vector3& eulerDegrees, bool self = true);

    // Hierarchy.
    Transform* parent() const { return _parent; }  // null for a root
    // Keeps the world pose when `worldPositionStays` (non-uniform scale under rotation is approximated).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;  // the topmost ancestor (itself for a root)
    int childCount() const { return static_cast<int>(_children.size()); }  // how many children it has
    Transform* GetChild(int index) const;  // the child at `index`, null when out of range
    const std::vector<Transform*>& children() const { return _children; }  // its children in sibling order
    int GetSiblingIndex() const;                      // its place among its parent's children
    void SetSiblingIndex(int index);                  // moves it to that place
    void SetAsFirstSibling() { SetSiblingIndex(0); }  // moves it first among its siblings
    void SetAsLastSibling();                          // moves it last among its siblings
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;  // whether `other` is it or one of its ancestors

    // Bumped on every change of this transform's local pose; cheap change detection for the engine.
    unsigned version() const { return _version; }
    // Bumped on every local change of any transform: lets a facility skip its sync when nothing moved.
    static unsigned long long globalVersion() { return s_globalVersion; }
    // Whether it is a RectTransform: UI walks ask of every object, so it is known without a cast.
    bool isRectTransform() const { return _isRect; }

protected:
    struct RectKind {};
    explicit Transform(RectKind) : _isRect(true) {}  // the RectTransform's
    // RectTransform and others copy pose and hierarchy when they replace a plain transform.
    void TakeOver(Transform& old);
    virtual void OnTransformChanged() {}  // after any change of the local pose
    virtual void OnParentChanged() {}     // after SetParent

private:
    friend class GameObject;
    friend class Engine;
    void Touch() {
        ++_version;
        ++s_globalVersion;
        MarkWorldDirty();
        OnTransformChanged();
    }
    // A clean transform always has clean ancestors, so a dirty one already has a dirty subtree and the
    // walk stops there; `force` walks anyway, for a subtree that was just moved under another parent.
    void MarkWorldDirty(bool force = false);
    void UpdateWorld() const;  // brings the cached world pose up to date, ancestors first
    const Matrix4x4& World() const {
        if (_worldDirty) UpdateWorld();
        return _world;
    }
    const Matrix4x4& WorldInverse() const {
        if (_worldDirty) UpdateWorld();
        if (_inverseDirty) {
            _worldInverse = _world.inverse();
            _inverseDirty = false;
        }
        return _worldInverse;
    }
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    unsigned _version = 0;
    // Beside the version, so a move writes the cache lines of the local pose only.
    mutable bool _worldDirty = true;
    mutable bool _inverseDirty = true;
    bool _isRect = false;
    // The world pose, derived from the local one and the parent's; rebuilt on the first read after a change.
    mutable Matrix4x4 _world;
    mutable Quaternion _worldRotation;
    mutable Matrix4x4 _worldInverse;  // made on demand: most transforms never need it
    inline static unsigned long long s_globalVersion = 0;
};

}  // namespace engine
