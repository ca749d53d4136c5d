#pragma once
// Spawning and despawning of templates, reusing despawned clones. Pools belong to the active scene and
// are dropped when it unloads; they grow as needed.
//
// Spawn: take a despawned clone of the template (or build a new one), put it under the parent at the
// world position and rotation with the template's own scale, activate it (Awake the first time, then
// OnEnable), then call OnSpawn on its components. Despawn: OnDespawn, deactivate, park it under the
// scene's pool root. The pool kills nothing of the object's own (tweens, timers): components do that in
// their hooks.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"

namespace engine {

// Components of pooled objects that want to hear about spawns and despawns.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() {}    // after the object was taken out and activated
    virtual void OnDespawn() {}  // before it is deactivated and parked
};

// The pools of the active scene.
class ObjectPool {
public:
    // A clone of `t` taken from its pool (or built), placed and activated.
    static GameObject* Spawn(const Template& t, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);
    // The same, returning the clone's component of type T (or null).
    template <typename T>
    static T* Spawn(const Template& t, const Vector3& position, const Quaternion& rotation,
                    Transform* parent = nullptr) {
        GameObject* g = Spawn(t, position, rotation, parent);
        return g ? g->GetComponent<T>() : nullptr;
    }
    // Now, or after `delay` seconds of real time. An object the pool didn't spawn is destroyed; a second
    // despawn of the same spawn is ignored with a warning.
    static void Despawn(GameObject* object, float delay = 0);
    // The same, for a component's object.
    static void Despawn(Component* component, float delay = 0) {
        Despawn(component ? component->gameObject() : nullptr, delay);
    }
    // Whether the object is out of the pool right now.
    static bool IsSpawned(const GameObject* object);
};

// The per-engine pools behind ObjectPool.
class PoolSystem : public EngineSystem {
public:
    void OnPhase(FramePhase phase) override;       // runs the delayed despawns
    void OnSceneUnloading(Scene& scene) override;  // drops the scene's pools

    // ObjectPool::Spawn.
    GameObject* Spawn(const Template& t, const Vector3& position, const Quaternion& rotation,
                      Transform* parent);
    void Despawn(GameObject* object, float delay);   // ObjectPool::Despawn
    bool IsSpawned(const GameObject* object) const;  // ObjectPool::IsSpawned
    // Despawned clones waiting for reuse, for tests.
    int freeCount(const std::string& templateName) const;

private:
    struct Entry {
        Ref<GameObject> object;
        std::string templateName;
        bool spawned = false;
        unsigned generation = 0;  // bumped on every spawn
    };
    struct Pool {
        Vector3 scale = Vector3::one();
        std::vector<Ref<GameObject>> free;
    };
    struct Delayed {
        Ref<GameObject> object;
        unsigned generation;
        double remaining;
        long long frame;
    };
    Entry* Find(const GameObject* object);
    const Entry* Find(const GameObject* object) const;
    void DespawnNow(GameObject* object);
    Transform* Root();
    static void CallHooks(GameObject* object, bool spawn);

    std::unordered_map<std::string, Pool> _pools;
    std::unordered_map<const GameObject*, Entry> _entries;
    std::vector<Delayed> _delayed, _delayedScratch;
    Ref<GameObject> _root;
};

}  // namespace engine
