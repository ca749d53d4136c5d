/*
 * Keeps the shared table of layer names and handles the creation, activation, component ownership
 * and teardown of scene objects. An object owns its components directly and its children through
 * the transform tree, so deleting one deletes the whole subtree. Changes that matter to a running
 * scene are handed to EngineInternal, while AttachComponent calls Awake and OnEnable itself.
 */
#include "engine/core/GameObject.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/EngineInternal.h"

namespace engine {

namespace {
// One table for the whole process, so a layer defined once keeps its number from then on.
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& n = LayerNames();
    for (int i = 0; i < 32; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}
std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? LayerNames()[layer] : std::string();
}
int Layers::Define(std::string_view name) {
    int existing = NameToLayer(name);
    if (existing >= 0) return existing;
    auto& n = LayerNames();
    // The search starts at 8, so the unnamed slots 3, 6 and 7 are not handed out.
    for (int i = 8; i < 32; ++i)
        if (n[i].empty()) {
            n[i] = std::string(name);
            return i;
        }
    Debug::LogError("No free layer for '" + std::string(name) + "'");
    // A full table falls back to layer 0, "Default", after logging.
    return 0;
}
int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // Unknown names add no bit. "Water" and "UI" give 1<<4 | 1<<5 = 48.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

GameObject::GameObject(std::string name) {
    SetName(std::move(name));
    auto t = std::make_unique<Transform>();
    t->_gameObject = this;
    _transform = t.get();
    // The transform must stay at index 0: ReplaceTransform overwrites that slot, and the
    // destructor pops from the back so that it goes last.
    _components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first; they unlink from nothing since the whole tree goes.
    for (Transform* child : _transform->_children) delete child->gameObject();
    _transform->_children.clear();
    while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& e = Engine::Get();
    auto* go = new GameObject(std::move(name));
    if (parent) {
        go->_transform->_parent = parent;
        go->_transform->MarkWorldDirty(true);
        parent->_children.push_back(go->_transform);
        EngineInternal::OnHierarchyChanged(e);
    } else {
        EngineInternal::AttachRoot(e, go, e.targetScene());
    }
    EngineInternal::Wake(e, go);
    return go;
}

Scene* GameObject::scene() const {
    return Engine::current() ? EngineInternal::SceneOf(*Engine::current(), this) : nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g;) {
        if (!g->_activeSelf) return false;
        Transform* p = g->_transform->parent();
        g = p ? p->gameObject() : nullptr;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Hierarchy state is compared before and after the flag changes, so a toggle under an inactive
    // ancestor is stored but triggers no activation.
    bool was = activeInHierarchy();
    _activeSelf = active;
    bool now = activeInHierarchy();
    Engine* e = Engine::current();
    if (!e || _destroyPending || !alive() || was == now) return;
    Scene* s = scene();
    if (!s || !s->isLoaded()) return;
    if (now)
        EngineInternal::Activate(*e, this);
    else
        EngineInternal::Deactivate(*e, this, true);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    Engine* e = Engine::current();
    if (!e) return;
    EngineInternal::OnHierarchyChanged(*e);
    Scene* s = scene();
    if (s && s->isLoaded() && activeInHierarchy() && alive()) {
        // Set before the call, so code run from Awake already sees the component as awoken.
        raw->_awoken = true;
        raw->Awake();
        // Awake may have destroyed, disabled or deactivated this component, or already led to its
        // OnEnable, so every condition is tested afresh.
        if (raw->alive() && raw->_enabled && activeInHierarchy() && !raw->_enableNotified) {
            raw->_enableNotified = true;
            raw->OnEnable();
        }
        EngineInternal::QueueStart(*e, raw);
    }
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = _transform;
    t->_gameObject = this;
    t->TakeOver(*old);
    // The new transform carries on the old one's lifecycle; the engine forgets the old one before it goes.
    t->_awoken = old->_awoken;
    t->_enabled = old->_enabled;
    t->_enableNotified = old->_enableNotified;
    t->_started = old->_started;
    if (Engine* e = Engine::current()) {
        // Read before the engine forgets the old transform, so that a pending Start passes to the
        // new one.
        bool queued = old->_queuedForStart;
        EngineInternal::ForgetComponent(*e, old);
        if (queued) EngineInternal::QueueStart(*e, t.get());
    }
    old->MarkDead();
    _transform = t.get();
    _components[0] = std::move(t);  // frees the old one
    if (Engine* e = Engine::current()) EngineInternal::OnHierarchyChanged(*e);
}

}  // namespace engine
