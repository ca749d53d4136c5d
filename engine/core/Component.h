#pragma once
// Components: the behaviours on game objects, with the lifecycle hooks the game overrides.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// The base of every behaviour.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }  // the object it is on
    Transform* transform() const;                           // its object's transform
    const std::string& name() const override;               // its object's name
    void SetName(std::string name) override;                // renames its object
    const std::string& tag() const;                         // its object's tag
    bool CompareTag(std::string_view tag) const;            // whether its object's tag is `tag`

    bool enabled() const { return _enabled; }  // its own enabled flag
    // Runs OnEnable / OnDisable synchronously when the object is active.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;  // enabled, on an object active in the hierarchy

    // Lifecycle hooks. Overrides call the base first.
    virtual void Awake() {}       // once, when first active
    virtual void OnEnable() {}    // after Awake, and on each enabling
    virtual void Start() {}       // once, before the first Update
    virtual void Update() {}      // every frame while active and enabled
    virtual void LateUpdate() {}  // every frame, after every Update
    virtual void OnDisable() {}   // on each disabling, and before OnDestroy
    virtual void OnDestroy() {}   // once, when destroyed after it woke

    // Physics callbacks (2D triggers and collisions).
    virtual void OnTriggerEnter2D(Collider2D*) {}           // a trigger began to overlap
    virtual void OnTriggerStay2D(Collider2D*) {}            // still overlapping, each physics step
    virtual void OnTriggerExit2D(Collider2D*) {}            // stopped overlapping
    virtual void OnCollisionEnter2D(const Collision2D&) {}  // a solid contact began
    virtual void OnCollisionStay2D(const Collision2D&) {}   // still touching, each physics step
    virtual void OnCollisionExit2D(const Collision2D&) {}   // stopped touching

    // Per-type execution priority: lower runs earlier (Awake in a batch, Start, Update, LateUpdate).
    virtual int ExecutionOrder() const { return 0; }

    // Routines: run synchronously to the first wait. On an inactive object: an error and a null handle.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);  // stops one of its routines (a finished one: nothing)
    void StopAllCoroutines();                      // stops every routine it started

    // Calls `action` after `delay` seconds of game time (optionally repeating). Survives deactivation;
    // dropped when this component is destroyed.
    void Invoke(std::function<void()> action, float delay, const std::string& name = {});
    // Calls `action` after `delay`, then every `rate` seconds until cancelled.
    void InvokeRepeating(std::function<void()> action, float delay, float rate, const std::string& name = {});
    void CancelInvoke();                             // drops every pending Invoke
    void CancelInvoke(const std::string& name);      // drops the pending Invokes of that name
    bool IsInvoking() const;                         // whether any Invoke is pending
    bool IsInvoking(const std::string& name) const;  // whether one of that name is pending

    // Lookups on this component's object.
    template <typename T>
    T* GetComponent() const;  // GameObject::GetComponent
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;  // GameObject::GetComponentInChildren
    template <typename T>
    T* GetComponentInParent() const;  // GameObject::GetComponentInParent
    // GameObject::GetComponentsInChildren
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool awoken() const { return _awoken; }    // its Awake ran
    bool started() const { return _started; }  // its Start ran

private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;
    friend class Routine;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableNotified = false;  // OnEnable ran and OnDisable has not
    bool _queuedForStart = false;
    bool _destroyPending = false;
    int _orderIndex = 0;
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

using Behaviour = Component;  // the other names the game uses
using MonoBehaviour = Component;

namespace detail {
// What dynamic_cast<T*> gave for each dynamic type met so far, as the step from the Component inside an
// object to the T inside it. An object's layout is fixed by its dynamic type, so one real cast per type
// answers every later one.
class CastTable {
public:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;  // the type is no T

    // The step for `type`; false when the type has not been met.
    bool Find(const std::type_info* type, std::ptrdiff_t& step) const {
        if (_slots.empty()) return false;
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
            const Slot& s = _slots[i];
            if (s.type == type) {
                step = s.step;
                return true;
            }
            if (!s.type) return false;
        }
    }
    void Add(const std::type_info* type, std::ptrdiff_t step);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t step = 0;
    };
    static std::size_t Hash(const std::type_info* type) {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type) >> 3);
        return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> 32);
    }
    std::vector<Slot> _slots;  // open addressing, a power of two long, at most half full
    std::size_t _count = 0;
};

template <typename T>
inline thread_local CastTable castTable;
}  // namespace detail

// dynamic_cast<T*>(component), without the cast after the first component of each type: lookups test
// every component of every object they visit, and a cast that fails walks the whole class tree.
template <typename T>
T* ComponentCast(Component* c) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<U, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        auto& table = detail::castTable<U>;
        const std::type_info* type = &typeid(*c);
        std::ptrdiff_t step;
        if (!table.Find(type, step)) {
            U* t = dynamic_cast<U*>(c);
            step = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::CastTable::kNone;
            table.Add(type, step);
        }
        if (step == detail::CastTable::kNone) return nullptr;
        return reinterpret_cast<U*>(reinterpret_cast<char*>(c) + step);
    }
}
template <typename T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine
