#pragma once
// Components: the behaviours on game objects, with the lifecycle hooks the game overrides.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return _enabled; }
    // Runs OnEnable / OnDisable synchronously when the object is active.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lifecycle hooks. Overrides call the base first.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics callbacks (2D triggers and collisions).
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}

    // Per-type execution priority: lower runs earlier (Awake in a batch, Start, Update, LateUpdate).
    virtual int ExecutionOrder() const { return 0; }

    // Routines: run synchronously to the first wait. On an inactive object: an error and a null handle.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Calls `action` after `delay` seconds of game time (optionally repeating). Survives deactivation;
    // dropped when this component is destroyed.
    void Invoke(std::function<void()> action, float delay, const std::string& name = {});
    void InvokeRepeating(std::function<void()> action, float delay, float rate, const std::string& name = {});
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    // Lookups on this component's object.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool awoken() const { return _awoken; }
    bool started() const { return _started; }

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

using Behaviour = Component;
using MonoBehaviour = Component;

}  // namespace engine
