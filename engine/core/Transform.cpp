/*
 * Keeps local poses and derives world poses from them on demand. A setter stores the local value
 * and calls Touch, which marks the subtree dirty; the next world read rebuilds the cached matrix,
 * ancestors first. World setters convert their value into the parent's space and then take the
 * same path. Hierarchy changes also update the sibling or root lists and tell the engine, so that
 * activation follows the new place.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineInternal.h"

namespace engine {

void Transform::SetLocalPosition(const Vector3& p) {
    _localPosition = p;
    Touch();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    _localRotation = q;
    Touch();
}
void Transform::SetLocalScale(const Vector3& s) {
    _localScale = s;
    Touch();
}

void Transform::MarkWorldDirty(bool force) {
    if (_worldDirty && !force) return;
    _worldDirty = true;
    for (Transform* c : _children) c->MarkWorldDirty(force);
}

// Reading the parent's matrix and rotation brings the parent up to date first, which keeps the
// rule that a clean transform has clean ancestors. Rotation is composed apart from the matrix, so
// scale never enters it. The inverse is only marked stale here.
void Transform::UpdateWorld() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        _world = _parent->World() * local;
        _worldRotation = _parent->rotation() * _localRotation;
    } else {
        _world = local;
        _worldRotation = _localRotation;
    }
    _worldDirty = false;
    _inverseDirty = true;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    return World();
}

Vector3 Transform::position() const {
    // Needs only the parent's matrix, so this transform's own cache is neither rebuilt nor marked
    // clean.
    return _parent ? _parent->World().MultiplyPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& p) {
    _localPosition = _parent ? _parent->WorldInverse().MultiplyPoint(p) : p;
    Touch();
}

Quaternion Transform::rotation() const {
    if (_worldDirty) UpdateWorld();
    return _worldRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // Cancels the parent's rotation, so that parent rotation times local rotation gives q again.
    _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * q : q;
    Touch();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    // Multiplies local scales axis by axis and ignores rotation: x scale 2 under a parent of 3
    // gives 6.
    for (Transform* p = _parent; p; p = p->_parent) s = Vector3::Scale(s, p->_localScale);
    return s;
}

void Transform::Translate(const Vector3& delta, bool self) {
    // TransformDirection rotates without scaling, so delta keeps its length in world units.
    SetPosition(position() + (self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& e, bool self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (self)
        SetLocalRotation(_localRotation * Quaternion::Euler(e));
    else
        SetRotation(Quaternion::Euler(e) * rotation());
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds", this);
        return nullptr;
    }
    return _children[index];
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // IsChildOf also counts the transform itself, so this rejects both self-parenting and cycles,
    // which would make the upward walks endless.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("A transform can't become a child of itself or of its descendants", this);
        return;
    }
    Engine& e = Engine::Get();
    GameObject* go = gameObject();
    // Scene, activity and world pose must be read before relinking, because all of them depend on
    // the old parent.
    Scene* oldScene = EngineInternal::SceneOf(e, go);
    bool wasLive = oldScene && oldScene->isLoaded();
    bool wasActive = go->activeInHierarchy();
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();

    if (_parent)
        std::erase(_parent->_children, this);
    else
        EngineInternal::DetachRoot(e, go);
    _parent = parent;
    if (parent)
        parent->_children.push_back(this);
    else
        EngineInternal::AttachRoot(e, go, oldScene ? oldScene : e.targetScene());

    if (worldPositionStays) {
        _localPosition = parent ? parent->worldToLocalMatrix().MultiplyPoint(wp) : wp;
        _localRotation = parent ? Quaternion::Inverse(parent->rotation()) * wr : wr;
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // A zero parent scale can't be divided out, so the world value is kept as the local one.
        // Otherwise world 6 under parent 3 gives 2.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        _localScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Marks the cached pose stale even when the local values were kept, since the parent has
    // changed. It precedes the activation calls below, so they see the new pose.
    Touch();
    EngineInternal::OnHierarchyChanged(e);

    Scene* newScene = EngineInternal::SceneOf(e, go);
    bool nowLive = newScene && newScene->isLoaded();
    bool nowActive = go->activeInHierarchy();
    // Within live scenes only a change of activity matters. An object coming from a scene that is
    // not live is woken instead.
    if (wasLive && nowLive) {
        if (wasActive && !nowActive)
            EngineInternal::Deactivate(e, go, true);
        else if (!wasActive && nowActive)
            EngineInternal::Activate(e, go);
    } else if (!wasLive && nowLive) {
        EngineInternal::Wake(e, go);
    }
    OnParentChanged();
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = _parent ? &_parent->_children : nullptr;
    if (list) {
        auto it = std::find(list->begin(), list->end(), this);
        return static_cast<int>(it - list->begin());
    }
    // A root has no parent list, so its place is looked up in its scene's roots.
    if (Scene* s = gameObject()->scene()) {
        auto& roots = s->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return static_cast<int>(it - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the erase, so index is the final place: in A, B, C, moving A to 2 gives B,
        // C, A, and so does any larger index.
        int i = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + i, item);
    };
    if (_parent) {
        move(_parent->_children, this);
    } else if (Scene* s = gameObject()->scene()) {
        move(const_cast<std::vector<GameObject*>&>(s->GetRootGameObjects()), gameObject());
    }
    if (Engine* e = Engine::current()) EngineInternal::OnHierarchyChanged(*e);
    OnParentChanged();
}

void Transform::SetAsLastSibling() {
    // Far above any real child count; the clamp turns it into the end.
    SetSiblingIndex(1 << 30);
}

// Takes one name per round, so "a/b" looks for a and then b below it. Among equal names the first
// sibling wins, and later ones are not tried if the rest of the path fails. An empty path returns
// this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->_children)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

void Transform::TakeOver(Transform& old) {
    _localPosition = old._localPosition;
    _localRotation = old._localRotation;
    _localScale = old._localScale;
    _parent = old._parent;
    _children = std::move(old._children);
    old._children.clear();
    // Replacing in place keeps the sibling order. A root needs no such step, as the root list
    // holds game objects.
    if (_parent) std::replace(_parent->_children.begin(), _parent->_children.end(), &old, this);
    for (Transform* c : _children) c->_parent = this;
    // A new transform starts out dirty, so an unforced walk would stop here and leave clean
    // children with stale world poses.
    MarkWorldDirty(true);
}

}  // namespace engine
