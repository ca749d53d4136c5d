#pragma once
// The engine's own operations for objects, components and the facilities: waking, activating and
// destroying trees, queuing starts, routines and timers, scene roots and loads. Engine code only; game
// code uses the public headers (a check in the test suite keeps it so).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class EngineInternal {
public:
    // Marks the execution order for a rebuild (a component or an object was added, moved or removed).
    static void OnHierarchyChanged(Engine& e) { e.OnHierarchyChanged(); }
    // Runs the batch Awake / OnEnable for a newly live tree (or several).
    static void Wake(Engine& e, GameObject* root) { e.Wake(root); }
    static void Wake(Engine& e, const std::vector<GameObject*>& roots) { e.Wake(roots); }
    // The SetActive(true) cascade: wakes what never woke, enables the rest.
    static void Activate(Engine& e, GameObject* go) { e.Activate(go); }
    // The SetActive(false) cascade: OnDisable down the tree, optionally stopping its routines.
    static void Deactivate(Engine& e, GameObject* go, bool stopRoutines) { e.Deactivate(go, stopRoutines); }
    // A behaviour's `enabled` switched on or off.
    static void EnableComponent(Engine& e, Component* c) { e.EnableComponent(c); }
    static void DisableComponent(Engine& e, Component* c) { e.DisableComponent(c); }
    // Destroy at the end of the frame (or after `delay` seconds), or at once.
    static void RequestDestroy(Engine& e, Object* o, float delay) { e.RequestDestroy(o, delay); }
    static void DestroyNow(Engine& e, Object* o) { e.DestroyNow(o); }
    // Queues a component's Start for the next start pass.
    static void QueueStart(Engine& e, Component* c) { e.QueueStart(c); }
    // Drops every pending reference to a component freed outside the sweep (a replaced transform).
    static void ForgetComponent(Engine& e, Component* c) { e.ForgetComponent(c); }
    // A routine that yielded for the first time joins the waiting list.
    static void RegisterRoutine(Engine& e, RoutineState* s) { e.RegisterRoutine(s); }
    // Stops one routine, or every routine of a component.
    static void StopRoutine(Engine& e, const std::shared_ptr<RoutineState>& s) { e.StopRoutine(s); }
    static void StopRoutinesOf(Engine& e, Component* c) { e.StopRoutinesOf(c); }
    // Invoke / InvokeRepeating (rate < 0: once), CancelInvoke and IsInvoking; a null name means all.
    static void AddTimer(Engine& e, Component* owner, std::function<void()> fn, float delay, float rate,
                         std::string name) {
        e.AddTimer(owner, std::move(fn), delay, rate, std::move(name));
    }
    static void CancelTimers(Engine& e, Component* owner, const std::string* name) {
        e.CancelTimers(owner, name);
    }
    static bool HasTimer(const Engine& e, const Component* owner, const std::string* name) {
        return e.HasTimer(owner, name);
    }
    // Starts loading a build-list scene; `immediate` activates it at the next frame boundary.
    static std::shared_ptr<AsyncOperation> RequestLoad(Engine& e, const std::string& name, bool immediate) {
        return e.RequestLoad(name, immediate);
    }
    // A root joins a scene, leaves its scene, or moves to the persistent set.
    static void AttachRoot(Engine& e, GameObject* go, Scene* scene) { e.AttachRoot(go, scene); }
    static void DetachRoot(Engine& e, GameObject* go) { e.DetachRoot(go); }
    static void MovePersistent(Engine& e, GameObject* root) { e.MovePersistent(root); }
    // Builds a template's tree under `parent` (or as a root of the target scene), then wakes it.
    static GameObject* BuildTemplate(Engine& e, const Template& t, Transform* parent) {
        return e.BuildTemplate(t, parent);
    }
    // Every component of the loaded scenes and the persistent set, in hierarchy order.
    static void CollectComponents(Engine& e, std::vector<Component*>& out, bool includeInactive) {
        e.CollectComponents(out, includeInactive);
    }
    // The scene an object's root belongs to, or null.
    static Scene* SceneOf(const Engine& e, const GameObject* go) { return e.SceneOf(go); }
};

}  // namespace engine
