/*
 * Hands out clones of templates and takes them back for reuse, with one free list per template
 * name. ObjectPool's static calls forward to the engine's PoolSystem, where an entry per clone
 * records its template, whether it is out, and a generation that rises with each spawn. Spawn pops
 * a free clone or builds one, and DespawnNow parks it again. Delayed despawns wait in a list that
 * OnPhase counts down, and they use the generation to recognise their own spawn. Hooks can run
 * game code in the middle of either path, so references are checked again after them.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject* ObjectPool::Spawn(const Template& t, const Vector3& position, const Quaternion& rotation,
                              Transform* parent) {
    return Engine::Get().GetSystem<PoolSystem>().Spawn(t, position, rotation, parent);
}

void ObjectPool::Despawn(GameObject* object, float delay) {
    Engine::Get().GetSystem<PoolSystem>().Despawn(object, delay);
}

// Answers false when there is no PoolSystem yet.
bool ObjectPool::IsSpawned(const GameObject* object) {
    PoolSystem* s = Engine::Get().FindSystem<PoolSystem>();
    return s && s->IsSpawned(object);
}

PoolSystem::Entry* PoolSystem::Find(const GameObject* object) {
    auto it = _entries.find(object);
    if (it == _entries.end()) return nullptr;
    // A destroyed clone's address may come back as another object.
    if (it->second.object.get() != object) {
        _entries.erase(it);
        return nullptr;
    }
    return &it->second;
}

// The const lookup treats a stale entry as absent but leaves it for the other Find to erase.
const PoolSystem::Entry* PoolSystem::Find(const GameObject* object) const {
    auto it = _entries.find(object);
    return it != _entries.end() && it->second.object.get() == object ? &it->second : nullptr;
}

bool PoolSystem::IsSpawned(const GameObject* object) const {
    const Entry* e = Find(object);
    return e && e->spawned;
}

int PoolSystem::freeCount(const std::string& templateName) const {
    auto it = _pools.find(templateName);
    if (it == _pools.end()) return 0;
    int n = 0;
    // References to destroyed clones stay in the list until Spawn pops them, so they are not
    // counted.
    for (auto& r : it->second.free)
        if (r) ++n;
    return n;
}

Transform* PoolSystem::Root() {
    if (!_root) {
        GameObject* root = GameObject::Create("Pool");
        root->SetActive(false);  // parked clones stay asleep under it
        _root = root;
    }
    return _root->transform();
}

GameObject* PoolSystem::Spawn(const Template& t, const Vector3& position, const Quaternion& rotation,
                              Transform* parent) {
    if (!t.valid()) {
        Debug::LogError("Spawn: the template '" + t.name() + "' is unknown or empty");
        return nullptr;
    }
    Pool& pool = _pools[t.name()];
    GameObject* go = nullptr;
    // Takes the clone parked last, discarding those destroyed or about to be while they waited.
    while (!go && !pool.free.empty()) {
        go = pool.free.back().get();
        pool.free.pop_back();
        if (go && go->destroyPending()) go = nullptr;
    }
    Entry* entry = go ? Find(go) : nullptr;
    if (!entry) {
        // Built asleep under the inactive root, so that Awake comes after the pose is set.
        go = Instantiate(t, Root());
        if (!go) return nullptr;
        // Turned off itself before it leaves the inactive root, or the SetParent below would wake
        // it before its pose is set.
        go->SetActive(false);
        // Read from the untouched clone, as the template's own scale; each later spawn restores
        // it.
        pool.scale = go->transform()->localScale();
        entry = &_entries[go];
        entry->object = go;
        entry->templateName = t.name();
    }
    Transform* tr = go->transform();
    // The parent comes first because the position and rotation are world values, to be kept under
    // that parent.
    tr->SetParent(parent, false);
    tr->SetLocalScale(pool.scale);
    tr->SetPosition(position);
    tr->SetRotation(rotation);
    entry->spawned = true;
    ++entry->generation;
    // Awake, OnEnable or OnSpawn may destroy the clone; `keep` then turns null and so does the
    // result.
    Ref<GameObject> keep = go;
    go->SetActive(true);
    if (keep) CallHooks(go, true);
    return keep.get();
}

void PoolSystem::Despawn(GameObject* object, float delay) {
    if (!object || !object->alive()) {
        Debug::LogWarning("Despawn was called on a null or destroyed object");
        return;
    }
    if (delay > 0) {
        const Entry* e = Find(object);
        // Remembers which spawn the timer is for; an object without an entry gets 0, which OnPhase
        // never compares.
        _delayed.push_back({object, e ? e->generation : 0u, delay, Engine::Get().frameCount()});
        return;
    }
    DespawnNow(object);
}

void PoolSystem::DespawnNow(GameObject* object) {
    Entry* entry = Find(object);
    if (!entry) {
        Object::Destroy(object);
        return;
    }
    if (!entry->spawned) {
        Debug::LogWarning("Despawn: '" + object->name() + "' is already back in its pool", object);
        return;
    }
    // Cleared before the hooks, so that a despawn of the same object from within OnDespawn ends at
    // the warning above instead of recursing.
    entry->spawned = false;
    std::string templateName = entry->templateName;  // hooks may spawn and grow the table
    Ref<GameObject> keep = object;
    CallHooks(object, false);
    if (!keep) return;
    object->SetActive(false);
    if (!keep) return;
    object->transform()->SetParent(Root(), false);
    // Parked last: a spawn made by a hook can't be given this clone while it is still being put
    // away.
    _pools[templateName].free.push_back(keep);
}

void PoolSystem::CallHooks(GameObject* object, bool spawn) {
    // `true` includes inactive children, so they get the pool hooks even if they never woke.
    std::vector<Component*> components = object->GetComponentsInChildren<Component>(true);
    for (Component* c : components) {
        if (!c->alive()) continue;
        if (auto* p = dynamic_cast<IPoolable*>(c)) {
            if (spawn)
                p->OnSpawn();
            else
                p->OnDespawn();
        }
    }
}

void PoolSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens || _delayed.empty()) return;
    Engine& e = Engine::Get();
    const double dt = e.unscaledDeltaTime();
    // Swapped out first, because a hook may call Despawn with a delay and grow `_delayed` during
    // the loop.
    _delayedScratch.swap(_delayed);
    for (Delayed& d : _delayedScratch) {
        GameObject* go = d.object.get();
        if (!go) continue;
        // The frame that asked for the despawn doesn't count, as its delta time passed before the
        // request.
        if (d.frame == e.frameCount()) {
            _delayed.push_back(d);
            continue;
        }
        // A delay of 0.5 at 0.2 a frame goes to 0.3, 0.1 and -0.1, so the despawn runs on the
        // third counted frame.
        d.remaining -= dt;
        if (d.remaining > 0) {
            _delayed.push_back(d);
            continue;
        }
        // A despawn meant for an earlier spawn of this clone, or one already done, is dropped.
        if (const Entry* entry = Find(go); entry && (entry->generation != d.generation || !entry->spawned))
            continue;
        DespawnNow(go);
    }
    _delayedScratch.clear();
}

void PoolSystem::OnSceneUnloading(Scene& scene) {
    // The pools belong to the active scene, so unloading another one leaves them alone.
    if (&scene != Engine::Get().activeScene()) return;
    _pools.clear();
    _entries.clear();
    _delayed.clear();
    // Forgotten with the rest, so that Root makes a new one for the next scene.
    _root = nullptr;
}

}  // namespace engine
