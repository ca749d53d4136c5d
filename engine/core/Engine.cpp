/*
 * Runs the game loop and the lifecycle of objects, scenes, routines and timers. Frame calls the
 * passes in a fixed order. Destroying has two stages: a request marks objects dead at once, and
 * the sweep near the end of the frame runs the hooks and frees the memory, so that earlier passes
 * can hold raw pointers. Game callbacks may change the lists being walked, hence the swapped
 * batches, copies and index loops. The build list and the templates are process-wide and outlive
 * any one engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <span>
#include <unordered_set>

#include "engine/core/EngineInternal.h"
#include "engine/core/RoutineInternal.h"

namespace engine {

Engine* Engine::s_current = nullptr;

// Takes the next number of a process-wide count from 0. The counter is atomic, so two threads
// asking at once get different slots.
std::size_t Engine::NextSystemSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

namespace {
struct SceneEntry {
    std::string name;
    SceneBuilder builder;
};
// A static inside a function is built on first use, so scenes can be registered from static
// initialisers in other files whatever order those run in.
std::vector<SceneEntry>& BuildList() {
    static std::vector<SceneEntry> list;
    return list;
}
std::map<std::string, Template>& Templates() {
    static std::map<std::string, Template> map;
    return map;
}
// Gives -1 for an unknown name. AddToBuildList replaces by name, so at most one entry can match.
int BuildIndexOf(const std::string& name) {
    auto& list = BuildList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}
bool IsLive(const Scene* s) {
    return s && s->isLoaded();
}
}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Engine lifetime

Engine::Engine() {
    // A constructor that throws runs no destructor of its own, so s_current keeps pointing at the
    // first engine.
    if (s_current) throw std::logic_error("only one engine can run at a time");
    s_current = this;
    _persistent = std::make_unique<Scene>();
    _persistent->_name = "DontDestroyOnLoad";
    // Live without a load, so that an object moved here can wake at once.
    _persistent->_live = true;
    _active = std::make_unique<Scene>();
    _active->_name = "Untitled";
    _active->_live = true;
}

// Scenes go first, because their hooks and OnSceneUnloading still need the systems. Systems are
// then removed from the back, newest first, and s_current is cleared last so that code run during
// the teardown can still reach the engine.
Engine::~Engine() {
    if (_active) UnloadScene(*_active);
    UnloadScene(*_persistent);
    // Objects taken by DestroyNow since the last sweep still wait here for their memory to be
    // freed.
    for (GameObject* g : _graveyard) FreeTree(g);
    _graveyard.clear();
    _waiting.clear();
    _fresh.clear();
    _endOfFrame.clear();
    _timers.clear();
    _active.reset();
    _persistent.reset();
    while (!_systems.empty()) _systems.pop_back();
    _systemSlots.clear();
    MainThread::Clear();
    s_current = nullptr;
}

Engine& Engine::Get() {
    // Callers that may run without an engine test current() instead, as Component does.
    if (!s_current) throw std::logic_error("no engine is running");
    return *s_current;
}

Scene* Engine::targetScene() {
    // The innermost build wins: a template built inside a scene builder fills its own stage, and
    // the scene becomes the target again when that build is popped.
    if (!_building.empty()) return _building.back();
    return _active.get();
}

// The scene is read from the root of the tree, so the climb costs one step per level.
Scene* Engine::SceneOf(const GameObject* go) const {
    while (go && go->transform()->parent()) go = go->transform()->parent()->gameObject();
    return go ? go->_scene : nullptr;
}

void Engine::StartGame() {
    if (_started) return;
    _started = true;
    // The hooks run before the list is checked, so a hook can still add the first scene.
    for (auto& hook : _bootstrap) hook();
    if (BuildList().empty()) {
        Debug::LogError("No scene in the build list");
        return;
    }
    // This only queues the load; the scene is built at the end of a frame, in ActivatePendingLoad.
    RequestLoad(BuildList()[0].name, true);
}

// ---------------------------------------------------------------------------------------------------------
// The frame

void Engine::RunPhase(FramePhase p) {
    // Index loop: a system may create another on first use.
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnPhase(p);
}

void Engine::Frame(double realDelta) {
    ++_frame;
    if (realDelta < 0) realDelta = 0;
    _unscaledDeltaTime = static_cast<float>(realDelta);
    // The cap comes before the scale. With a cap of 0.1, a scale of 0.5 and a frame of 0.3
    // seconds, game time moves by 0.05 and unscaled time by 0.3.
    float capped = std::min(static_cast<float>(realDelta), Time::maximumDeltaTime);
    _deltaTime = capped * _timeScale;
    _time += _deltaTime;
    _unscaledTime += realDelta;

    MainThread::Drain();  // 1
    AdvanceLoads();
    RunPhase(FramePhase::DrainQueue);
    RunPhase(FramePhase::PollInput);  // 2
    // RunUpdate skips components that haven't started, so this pass lets waiting ones join this
    // frame's Update.
    RunStartPass();                   // 3
    RunPhase(FramePhase::Physics);    // 4
    RunUpdate(false);                 // 5
    ResumeRoutines();                 // 6
    RunTimers();
    // Components made by Update, a routine or a timer start here, in time for this frame's
    // LateUpdate.
    RunStartPass();                // 7
    RunPhase(FramePhase::Tweens);  // 8
    RunUpdate(true);               // 9
    RunPhase(FramePhase::Render);  // 10
    ResumeEndOfFrame();            // 11
    RunPhase(FramePhase::Layout);  // 12
    // Freed only after the passes that walk components, since those hold raw pointers across
    // callbacks.
    Sweep();                       // 13
    // Comes last, so the old scene is torn down while no pass is walking its components.
    ActivatePendingLoad();         // 14
}

void Engine::RebuildOrder() {
    _order.clear();
    // Depth first: an object's components come before those of its children, and the active scene
    // before the persistent one.
    auto walk = [this](auto&& self, GameObject* g) -> void {
        for (auto& c : g->_components) _order.push_back(c.get());
        for (Transform* child : g->transform()->children()) self(self, child->gameObject());
    };
    for (Scene* s : {_active.get(), _persistent.get()})
        if (s)
            for (GameObject* root : s->_roots) walk(walk, root);
    // Numbered before the sort, so _orderIndex is the place in the hierarchy and not the place in
    // the run order. RunStartPass breaks ties with it.
    for (size_t i = 0; i < _order.size(); ++i) _order[i]->_orderIndex = static_cast<int>(i);
    // Stable, so equal priorities keep hierarchy order: priorities 0, -5, 0 at places 0, 1, 2 run
    // as 1, 0, 2.
    std::stable_sort(_order.begin(), _order.end(),
                     [](Component* a, Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
    _orderDirty = false;
}

void Engine::RunStartPass() {
    // A component queued by a Start runs in the next round of the same pass. The limit of 32 keeps
    // an endless chain from hanging the frame; what is left waits for the next pass.
    for (int round = 0; round < 32 && !_pendingStart.empty(); ++round) {
        // The sort below needs up-to-date _orderIndex values.
        if (_orderDirty) RebuildOrder();
        // Swapped out so that a Start can queue more components without touching the batch being
        // walked.
        _startBatch.swap(_pendingStart);
        _pendingStart.clear();
        std::stable_sort(_startBatch.begin(), _startBatch.end(), [](Component* a, Component* b) {
            int pa = a->ExecutionOrder(), pb = b->ExecutionOrder();
            return pa != pb ? pa < pb : a->_orderIndex < b->_orderIndex;
        });
        for (Component* c : _startBatch) {
            // ForgetComponent leaves a null in place of a component that went away during the
            // batch.
            if (!c) continue;
            c->_queuedForStart = false;
            if (c->_started || !c->alive()) continue;
            // Disabled or inactive at its turn: it starts when first enabled.
            if (!c->_enableNotified) continue;
            c->_started = true;
            c->Start();
        }
        _startBatch.clear();
    }
}

void Engine::RunUpdate(bool late) {
    if (_orderDirty) RebuildOrder();
    // New components join at the next rebuild; none is freed before the sweep.
    const size_t n = _order.size();
    // The size is read again at each step because FreeTrees can empty the list during the walk,
    // for example when a template builds nothing.
    for (size_t i = 0; i < n && i < _order.size(); ++i) {
        Component* c = _order[i];
        // _enableNotified stands for both the component's own flag and its object being active,
        // which saves a climb up the hierarchy for each call.
        if (!c || !c->_started || !c->_enableNotified || !c->alive()) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Lifecycle

void Engine::QueueStart(Component* c) {
    // The flag keeps a component from standing in the queue twice; RunStartPass clears it when its
    // turn comes.
    if (c->_started || c->_queuedForStart) return;
    c->_queuedForStart = true;
    _pendingStart.push_back(c);
}

void Engine::ForgetComponent(Component* c) {
    std::erase(_pendingStart, c);
    std::erase(_componentDestroyQueue, c);
    // Loops in progress skip the hole; the next rebuild drops it.
    std::replace(_startBatch.begin(), _startBatch.end(), c, static_cast<Component*>(nullptr));
    std::replace(_order.begin(), _order.end(), c, static_cast<Component*>(nullptr));
    _orderDirty = true;
}

void Engine::Wake(GameObject* root) {
    Wake(std::vector<GameObject*>{root});
}

// Collects the active parts of all the trees first and sorts them together, so ExecutionOrder
// holds across the whole batch and not just within one object.
void Engine::Wake(const std::vector<GameObject*>& roots) {
    std::vector<Component*> batch;
    auto collect = [&](auto&& self, GameObject* g) -> void {
        // An inactive branch is left asleep; Activate wakes it later.
        if (!g->_activeSelf) return;
        for (auto& c : g->_components) batch.push_back(c.get());
        for (Transform* child : g->transform()->children()) self(self, child->gameObject());
    };
    // Roots in a scene still under construction are passed over. ActivatePendingLoad marks the
    // scene live and then wakes them together.
    for (GameObject* root : roots)
        if (root && root->activeInHierarchy() && IsLive(SceneOf(root))) collect(collect, root);
    std::stable_sort(batch.begin(), batch.end(),
                     [](Component* a, Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
    // Pointers stay valid: nothing is freed before the sweep.
    for (Component* c : batch) {
        // An Awake earlier in the batch may have destroyed this component or already woken it by
        // activating its object.
        if (c->_awoken || !c->alive() || c->_destroyPending) continue;
        GameObject* g = c->_gameObject;
        if (!g->activeInHierarchy()) continue;  // deactivated by an earlier Awake: wakes on activation
        // Set before the call, so that activation from inside Awake can't run it a second time.
        c->_awoken = true;
        c->Awake();
        // Tested after Awake, which may have destroyed or disabled the component or deactivated
        // its object.
        if (c->alive() && c->_enabled && g->activeInHierarchy() && !c->_enableNotified) {
            c->_enableNotified = true;
            c->OnEnable();
        }
        // Queued even when disabled. RunStartPass then drops it, and the next enabling queues it
        // again.
        QueueStart(c);
    }
    OnHierarchyChanged();
}

// Goes object by object, parent first, and unlike Wake doesn't sort by ExecutionOrder.
void Engine::Activate(GameObject* go) {
    if (!go->alive()) return;
    // An index loop, because a hook may add components to this object and move the list in memory.
    for (size_t i = 0; i < go->_components.size(); ++i) {
        Component* c = go->_components[i].get();
        if (!c->alive() || c->_destroyPending) continue;
        // A hook of an earlier component may have switched the object off again; the rest then
        // waits for the next activation.
        if (!go->activeInHierarchy()) return;
        if (!c->_awoken) {
            c->_awoken = true;
            c->Awake();
        }
        if (c->alive() && c->_enabled && go->activeInHierarchy() && !c->_enableNotified) {
            c->_enableNotified = true;
            c->OnEnable();
        }
        QueueStart(c);
    }
    if (!go->activeInHierarchy()) return;
    // Copied because the hooks may add, remove or reparent children. The test below skips a child
    // that has left in the meantime.
    std::vector<Transform*> children = go->transform()->children();
    for (Transform* child : children)
        if (child->parent() == go->transform() && child->gameObject()->_activeSelf)
            Activate(child->gameObject());
}

// _awoken and _started stay set, so a later Activate runs OnEnable again but not Awake or Start.
// Timers are left alone.
void Engine::Deactivate(GameObject* go, bool stopRoutines) {
    for (size_t i = 0; i < go->_components.size(); ++i) {
        Component* c = go->_components[i].get();
        if (c->_enableNotified) {
            // Cleared before the call, so that a nested deactivation from OnDisable doesn't run
            // the hook again.
            c->_enableNotified = false;
            c->OnDisable();
        }
        if (stopRoutines) StopRoutinesOf(c);
    }
    std::vector<Transform*> children = go->transform()->children();
    for (Transform* child : children)
        if (child->parent() == go->transform() && child->gameObject()->_activeSelf)
            Deactivate(child->gameObject(), stopRoutines);
}

void Engine::EnableComponent(Component* c) {
    GameObject* g = c->_gameObject;
    // Nothing is lost by returning here: _enabled is already stored, and Wake or Activate reads it
    // later.
    if (!g || !c->alive() || !g->activeInHierarchy() || !IsLive(SceneOf(g))) return;
    if (!c->_awoken) {
        c->_awoken = true;
        c->Awake();
    }
    if (c->alive() && c->_enabled && !c->_enableNotified) {
        c->_enableNotified = true;
        c->OnEnable();
    }
    QueueStart(c);
}

// Runs OnDisable at most once for each OnEnable, so the destroy paths can call it without checking
// the state first.
void Engine::DisableComponent(Component* c) {
    if (c->_enableNotified) {
        c->_enableNotified = false;
        c->OnDisable();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Destruction

void Engine::RequestDestroy(Object* o, float delay) {
    if (!o) {
        Debug::LogError("Destroy was called on a null object");
        return;
    }
    if (!o->alive()) {
        Debug::LogError("Destroy was called on an object that is already destroyed");
        return;
    }
    if (delay > 0) {
        // The life handle is kept beside the raw pointer so that RunTimers can tell whether the
        // object went away before the delay ran out. Until then the object stays alive.
        _delayedDestroys.push_back({o->life(), o, delay});
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(o)) {
        // Set on the requested object alone for now; Sweep looks for it on ancestors to find trees
        // that lie inside other dying trees.
        g->_destroyPending = true;
        // Every handle into the dying tree reads null from now on.
        auto mark = [](auto&& self, GameObject* x) -> void {
            x->MarkDead();
            for (auto& c : x->_components) c->MarkDead();
            for (Transform* child : x->transform()->children()) self(self, child->gameObject());
        };
        mark(mark, g);
        _destroyQueue.push_back(g);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (c->_gameObject && c == c->_gameObject->_transform) {
            Debug::LogError("The transform of an object can't be destroyed; destroy the object instead");
            return;
        }
        // Dead to handles at once, but OnDisable and OnDestroy wait for Sweep.
        c->MarkDead();
        c->_destroyPending = true;
        _componentDestroyQueue.push_back(c);
    } else {
        // Anything that is neither an object nor a component has no place in the sweep, so it is
        // told straight away.
        o->MarkDead();
        o->OnDestroyRequested();
    }
}

// Runs OnDisable over the whole tree before the first OnDestroy, parents first, so an OnDestroy
// finds its whole tree already disabled.
void Engine::DestroyHooks(GameObject* root, bool markDead) {
    std::vector<GameObject*> tree;
    auto collect = [&](auto&& self, GameObject* g) -> void {
        tree.push_back(g);
        for (Transform* child : g->transform()->children()) self(self, child->gameObject());
    };
    collect(collect, root);
    for (GameObject* g : tree) {
        g->_destroyPending = true;
        for (size_t i = 0; i < g->_components.size(); ++i) {
            Component* c = g->_components[i].get();
            if (c->_enableNotified) {
                c->_enableNotified = false;
                c->OnDisable();
            }
        }
    }
    for (GameObject* g : tree)
        for (size_t i = 0; i < g->_components.size(); ++i) {
            Component* c = g->_components[i].get();
            StopRoutinesOf(c);
            if (c->_awoken) {
                // Clearing the flag keeps OnDestroy to one call if another destroy path meets the
                // component again.
                c->_awoken = false;
                c->OnDestroy();
            }
            // Stopped a second time because OnDestroy may start a routine while the component is
            // still alive.
            StopRoutinesOf(c);
        }
    // UnloadScene passes false, so that objects stay readable for the hooks of the other roots;
    // FreeTree marks them afterwards.
    if (markDead)
        for (GameObject* g : tree) {
            g->MarkDead();
            for (auto& c : g->_components) c->MarkDead();
        }
}

void Engine::FreeTree(GameObject* go) {
    FreeTrees(std::span<GameObject* const>(&go, 1));
}

void Engine::FreeTrees(std::span<GameObject* const> roots) {
    if (roots.empty()) return;
    // Forget every raw pointer into the trees before they are freed, in one pass over each queue.
    std::vector<Component*> comps;
    auto collect = [&](auto&& self, GameObject* g) -> void {
        g->MarkDead();
        for (auto& c : g->_components) {
            c->MarkDead();
            comps.push_back(c.get());
        }
        for (Transform* child : g->transform()->children()) self(self, child->gameObject());
    };
    for (GameObject* go : roots) collect(collect, go);
    // Sorted so that each queue entry needs a binary search and not a scan of all the dying
    // components.
    std::sort(comps.begin(), comps.end());
    auto dying = [&](Component* c) { return std::binary_search(comps.begin(), comps.end(), c); };
    std::erase_if(_pendingStart, dying);
    std::erase_if(_componentDestroyQueue, dying);
    // Emptied whole, since the next Start or Update pass rebuilds it from the hierarchy.
    _order.clear();
    _orderDirty = true;
    for (GameObject* go : roots) delete go;
}

void Engine::DestroyNow(Object* o) {
    if (!o || !o->alive()) {
        Debug::LogError("DestroyImmediate was called on a null or destroyed object");
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(o)) {
        // The hooks run now, but the memory goes to the graveyard until the next Sweep, so callers
        // further up the stack can still hold the pointer.
        DestroyHooks(g, true);
        if (g->transform()->parent()) {
            auto& siblings = g->transform()->parent()->_children;
            std::erase(siblings, g->transform());
            g->transform()->_parent = nullptr;
            g->transform()->MarkWorldDirty(true);
        } else {
            DetachRoot(g);
        }
        _graveyard.push_back(g);
        OnHierarchyChanged();
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        // Marks and queues the component before its hooks run here. Sweep then finds
        // _enableNotified and _awoken cleared and only has to free it.
        RequestDestroy(c, 0);
        DisableComponent(c);
        StopRoutinesOf(c);
        if (c->_awoken) {
            c->_awoken = false;
            c->OnDestroy();
        }
    } else {
        RequestDestroy(o, 0);
    }
}

void Engine::Sweep() {
    // Hooks may ask for more destruction, which the next round picks up. After 16 rounds the rest
    // waits for the next frame.
    for (int round = 0; round < 16; ++round) {
        if (_componentDestroyQueue.empty() && _destroyQueue.empty()) break;
        std::vector<Component*> comps;
        comps.swap(_componentDestroyQueue);
        // The hooks of the whole batch run before any component in it is freed, so they can still
        // read each other.
        for (Component* c : comps) {
            DisableComponent(c);
            StopRoutinesOf(c);
            if (c->_awoken) {
                c->_awoken = false;
                c->OnDestroy();
            }
        }
        if (!comps.empty()) {
            // A sorted copy serves the searches, while comps keeps the order of the requests.
            std::vector<Component*> sorted = comps;
            std::sort(sorted.begin(), sorted.end());
            std::erase_if(_pendingStart,
                          [&](Component* c) { return std::binary_search(sorted.begin(), sorted.end(), c); });
            _order.clear();
            _orderDirty = true;
        }
        for (Component* c : comps) {
            GameObject* g = c->_gameObject;
            auto& list = g->_components;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    list.erase(it);
                    break;
                }
        }
        std::vector<GameObject*> batch;
        // Taken after the component hooks, so an object destroyed by one of them goes in this same
        // round.
        batch.swap(_destroyQueue);
        // An object whose ancestor dies too goes with it.
        std::vector<GameObject*> roots;
        std::unordered_set<GameObject*> seen;
        seen.reserve(batch.size());
        for (GameObject* g : batch) {
            // If a parent and its child are both queued, the child is covered by the parent's
            // tree; listing it as well would free it twice.
            bool covered = false;
            for (Transform* p = g->transform()->parent(); p; p = p->parent())
                if (p->gameObject()->_destroyPending) covered = true;
            if (!covered && seen.insert(g).second) roots.push_back(g);
        }
        // Done before any unlinking, so an OnDestroy still sees its parent and scene.
        for (GameObject* g : roots) DestroyHooks(g, true);
        // Unlinked in one pass per scene and per parent, so that destroying many at once stays linear.
        std::vector<GameObject*> sceneRoots;
        std::unordered_set<Transform*> parents;
        for (GameObject* g : roots) {
            if (g->transform()->parent())
                parents.insert(g->transform()->parent());
            else if (g->_scene)
                sceneRoots.push_back(g);
        }
        for (Transform* p : parents)
            std::erase_if(p->_children, [&](Transform* t) { return seen.count(t->gameObject()) != 0; });
        for (GameObject* g : roots) {
            if (!g->transform()->_parent) continue;
            g->transform()->_parent = nullptr;
            g->transform()->MarkWorldDirty(true);
        }
        if (!sceneRoots.empty()) {
            std::unordered_set<Scene*> scenes;
            // Collected as a set, so each scene's root list is filtered once however many of its
            // roots die.
            for (GameObject* g : sceneRoots) scenes.insert(g->_scene);
            for (Scene* sc : scenes)
                std::erase_if(sc->_roots, [&](GameObject* g) { return seen.count(g) != 0; });
            for (GameObject* g : sceneRoots) g->_scene = nullptr;
            OnHierarchyChanged();
        }
        FreeTrees(roots);
    }
    // The hooks of these objects ran in DestroyNow; only their memory is left to free.
    for (GameObject* g : _graveyard) FreeTree(g);
    _graveyard.clear();
}

// ---------------------------------------------------------------------------------------------------------
// Scenes

std::shared_ptr<AsyncOperation> Engine::RequestLoad(const std::string& name, bool immediate) {
    // Refusing unknown names here lets ActivatePendingLoad index the build list directly, since
    // entries are never removed from it.
    if (BuildIndexOf(name) < 0) {
        Debug::LogError("Scene '" + name +
                        "' couldn't be loaded because it has not been added to the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->_scene = name;
    op->_requestFrame = _frame;
    // Loads are served in the order they were asked for, at most one per frame.
    _loads.push_back({op, immediate});
    return op;
}

void Engine::AdvanceLoads() {
    if (_loads.empty()) return;
    auto& op = *_loads.front().op;
    // Progress moves in two steps: a load requested in frame 5 shows 0.9 from frame 6, and 1 once
    // its scene is active. Only the front of the queue advances.
    if (_frame > op._requestFrame && op._progress < 0.9f) op._progress = 0.9f;
}

void Engine::UnloadScene(Scene& scene) {
    // Systems hear of it first, while the scene's objects are still intact.
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnSceneUnloading(scene);
    // A copy, because the hooks may add or remove roots.
    std::vector<GameObject*> roots = scene._roots;
    // Every old object gets OnDisable, then every one OnDestroy, while all of them are still readable.
    for (GameObject* g : roots) {
        auto disable = [&](auto&& self, GameObject* x) -> void {
            x->_destroyPending = true;
            for (size_t i = 0; i < x->_components.size(); ++i) DisableComponent(x->_components[i].get());
            for (Transform* child : x->transform()->children()) self(self, child->gameObject());
        };
        disable(disable, g);
    }
    for (GameObject* g : roots) DestroyHooks(g, false);
    // Walks the current list and not the copy. Roots added by the hooks are freed too, and those
    // that DestroyNow moved to the graveyard aren't freed twice.
    for (GameObject* g : scene._roots) {
        g->_scene = nullptr;
        FreeTree(g);
    }
    scene._roots.clear();
    scene._live = false;
}

void Engine::ActivatePendingLoad() {
    if (_loads.empty()) return;
    Load& front = _loads.front();
    AsyncOperation& op = *front.op;
    // An immediate load can go through in the frame that asked for it. Any other needs a later
    // frame and allowSceneActivation, and holds back the loads behind it until then.
    if (!front.immediate && !(_frame > op._requestFrame && op.allowSceneActivation)) return;
    // pop_front drops the queue's reference, and op must stay valid to the end of this method.
    auto opHold = front.op;
    _loads.pop_front();

    if (_active) UnloadScene(*_active);
    auto scene = std::make_unique<Scene>();
    scene->_name = op._scene;
    scene->_buildIndex = BuildIndexOf(op._scene);
    Scene* raw = scene.get();
    _active = std::move(scene);
    // Makes targetScene() answer the new scene while its builder runs.
    _building.push_back(raw);
    BuildList()[raw->_buildIndex].builder();
    _building.pop_back();
    // Set only after the builder is done, because Wake skips scenes that aren't live.
    raw->_live = true;
    std::vector<GameObject*> roots = raw->_roots;
    // One batch: the whole scene exists before the first Awake.
    Wake(roots);
    // Systems are told after the Awake and OnEnable calls but before any Start, which waits for
    // the next frame.
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnSceneActivated(*raw);
    op._progress = 1.0f;
    op._done = true;
}

void Engine::AttachRoot(GameObject* go, Scene* scene) {
    go->_scene = scene;
    if (scene) scene->_roots.push_back(go);
    OnHierarchyChanged();
}

void Engine::DetachRoot(GameObject* go) {
    if (go->_scene) std::erase(go->_scene->_roots, go);
    go->_scene = nullptr;
    OnHierarchyChanged();
}

void Engine::MovePersistent(GameObject* go) {
    while (go->transform()->parent()) go = go->transform()->parent()->gameObject();
    if (go->_scene == _persistent.get()) return;
    // Read before DetachRoot, which clears _scene.
    bool wasLive = IsLive(go->_scene);
    DetachRoot(go);
    AttachRoot(go, _persistent.get());
    // An object taken from a scene under construction hasn't woken yet, and its new scene is
    // already live, so it has to be woken here.
    if (!wasLive) Wake(go);
}

GameObject* Engine::BuildTemplate(const Template& t, Transform* parent) {
    if (!t.valid()) {
        Debug::LogError("Instantiate: the template '" + t.name() + "' is unknown or empty");
        return nullptr;
    }
    // A temporary scene that isn't live, so the parts stay asleep until the whole template is
    // built and placed.
    Scene stage;
    stage._name = "__stage";
    _building.push_back(&stage);
    GameObject* root = t._build();
    _building.pop_back();
    if (!root) {
        // The builder may have made objects and still returned null; they are freed with the
        // stage.
        for (GameObject* g : stage._roots) FreeTree(g);
        Debug::LogError("Instantiate: the template '" + t.name() + "' built nothing");
        return nullptr;
    }
    // Copied because DetachRoot edits the stage's list.
    std::vector<GameObject*> roots = stage._roots;
    for (GameObject* g : roots) DetachRoot(g);
    Scene* target = parent ? nullptr : targetScene();
    for (GameObject* g : roots) {
        // Only the returned root goes under the parent. Other roots the builder made become roots
        // of the parent's scene.
        if (parent && g == root) {
            g->transform()->_parent = parent;
            g->transform()->MarkWorldDirty(true);
            parent->_children.push_back(g->transform());
            OnHierarchyChanged();
        } else {
            AttachRoot(g, parent ? SceneOf(parent->gameObject()) : target);
        }
    }
    // Woken after placing, so that Awake sees the final parent and scene.
    Wake(roots);
    return root;
}

// Lists components in hierarchy order, the active scene before the persistent one. An inactive or
// dead object cuts off its whole branch.
void Engine::CollectComponents(std::vector<Component*>& out, bool includeInactive) {
    auto walk = [&](auto&& self, GameObject* g) -> void {
        if (!includeInactive && !g->_activeSelf) return;
        if (!g->alive()) return;
        for (auto& c : g->_components)
            if (c->alive() && !c->_destroyPending) out.push_back(c.get());
        for (Transform* child : g->transform()->children()) self(self, child->gameObject());
    };
    for (Scene* s : {_active.get(), _persistent.get()})
        if (s)
            for (GameObject* r : s->_roots) walk(walk, r);
}

// ---------------------------------------------------------------------------------------------------------
// Routines and timers

void Engine::RegisterRoutine(RoutineState* raw) {
    // The owner's list holds the routine; find its shared handle there.
    std::shared_ptr<RoutineState> s;
    for (auto& r : raw->owner->_routines)
        if (r.get() == raw) {
            s = r;
            break;
        }
    if (!s) return;
    // During ResumeRoutines new waits go to _fresh and are appended at the end, behind the
    // routines that were still waiting.
    if (raw->wait.kind == Wait::Kind::EndOfFrame)
        _endOfFrame.push_back(std::move(s));
    else if (_inRoutinePass)
        _fresh.push_back(std::move(s));
    else
        _waiting.push_back(std::move(s));
}

bool Engine::Ready(RoutineState& s) {
    // A wait lasts at least until the next frame, even when its time or condition is already met.
    if (_frame <= s.yieldFrame) return false;
    switch (s.wait.kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::Seconds:
            s.accumulated += _deltaTime;
            // With game time stopped even a wait of 0 seconds holds. At 0.02 per frame, a wait of
            // 0.05 ends on the third check, at 0.06.
            return _deltaTime > 0 && s.accumulated >= s.wait.seconds;
        case Wait::Kind::RealSeconds:
            s.accumulated += _unscaledDeltaTime;
            return s.accumulated >= s.wait.seconds;
        case Wait::Kind::Condition:
            return !s.wait.done || s.wait.done();
        case Wait::Kind::EndOfFrame:
            return true;
    }
    return true;
}

void Engine::Resume(const std::shared_ptr<RoutineState>& s) {
    if (!s->handle || s->finished || s->stopped) return;
    s->wait.done = nullptr;
    // While this is set, StopRoutine and ~Component leave the executing frame alone; the cleanup
    // below takes care of it.
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.done() || s->stopped) {
        s->finished = s->finished || s->handle.done();
        s->handle.destroy();
        s->handle = {};
        if (s->owner) {
            auto& list = s->owner->_routines;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == s.get()) {
                    list.erase(it);
                    break;
                }
        }
    }
}

void Engine::ResumeRoutines() {
    _inRoutinePass = true;
    // The batch is swapped out, so routines that aren't ready can be pushed back onto _waiting
    // during the walk.
    _scratch.swap(_waiting);
    for (auto& s : _scratch) {
        if (!s->handle || s->finished || s->stopped) continue;
        if (s->owner && !s->owner->alive()) {  // its object is being destroyed
            StopRoutine(s);
            continue;
        }
        if (Ready(*s)) {
            // A reference of its own keeps the state alive when Resume erases it from the owner's
            // list.
            auto keep = std::move(s);
            Resume(keep);
        } else {
            _waiting.push_back(std::move(s));
        }
    }
    _scratch.clear();
    for (auto& s : _fresh) _waiting.push_back(std::move(s));
    _fresh.clear();
    _inRoutinePass = false;
}

void Engine::ResumeEndOfFrame() {
    // A routine that waits for the end of the frame again lands in the emptied list and runs next
    // frame, not in this loop.
    _endScratch.swap(_endOfFrame);
    for (auto& s : _endScratch) {
        auto keep = std::move(s);
        if (keep->owner && !keep->owner->alive()) {
            StopRoutine(keep);
            continue;
        }
        Resume(keep);
    }
    _endScratch.clear();
}

void Engine::StopRoutine(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->finished || s->stopped) return;
    s->stopped = true;
    if (s->running) return;  // stopped from inside: ends when it next suspends
    // The entry in _waiting or _endOfFrame stays behind; a later pass sees the stopped flag and
    // drops it.
    if (s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
    if (s->owner) {
        auto& list = s->owner->_routines;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == s.get()) {
                list.erase(it);
                break;
            }
    }
}

void Engine::StopRoutinesOf(Component* c) {
    if (c->_routines.empty()) return;
    // Copied because StopRoutine erases from the owner's list.
    auto copy = c->_routines;
    for (auto& s : copy) StopRoutine(s);
}

void Engine::AddTimer(Component* owner, std::function<void()> fn, float delay, float rate, std::string name) {
    _timers.push_back({owner, owner->life(), std::move(fn), delay, rate, std::move(name), false, _frame});
}

void Engine::CancelTimers(Component* owner, const std::string* name) {
    // Only marked, so a callback can cancel timers while RunTimers is walking them; the erase
    // comes after its loop.
    for (auto& t : _timers)
        if (t.owner == owner && (!name || t.name == *name)) t.cancelled = true;
}

bool Engine::HasTimer(const Component* owner, const std::string* name) const {
    for (auto& t : _timers)
        if (!t.cancelled && t.owner == owner && t.life->object && (!name || t.name == *name)) return true;
    return false;
}

void Engine::RunTimers() {
    // Timers added by a callback lie past this count and wait for the next frame.
    const size_t n = _timers.size();
    for (size_t i = 0; i < n; ++i) {
        Timer& t = _timers[i];
        if (t.cancelled || !t.life->object) {
            t.cancelled = true;
            continue;
        }
        if (t.frame == _frame) continue;  // never inside the frame that made it
        t.remaining -= _deltaTime;
        // With game time stopped, a single call with delay 0 still fires, while a repeating timer
        // standing at exactly 0 waits.
        if (t.remaining > 0 || (_deltaTime <= 0 && t.remaining >= 0 && t.rate >= 0)) continue;
        // A repeating timer carries its overshoot: at rate 0.5 and 0.1 late, the next call is 0.4
        // away. A rate of 0 adds back the frame's delta, so it fires every frame.
        if (t.rate < 0)
            t.cancelled = true;
        else
            t.remaining += t.rate > 0 ? t.rate : _deltaTime;
        auto fn = t.fn;  // the vector may grow inside the call
        fn();
    }
    std::erase_if(_timers, [](const Timer& t) { return t.cancelled; });

    if (!_delayedDestroys.empty()) {
        // Moved out, so entries not yet due can be pushed back while this batch is walked. The
        // delays count in game time.
        auto pending = std::move(_delayedDestroys);
        _delayedDestroys.clear();
        for (auto& d : pending) {
            if (!d.life->object) continue;
            d.remaining -= _deltaTime;
            if (d.remaining <= 0)
                RequestDestroy(d.object, 0);
            else
                _delayedDestroys.push_back(d);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Static facades

void SceneManager::AddToBuildList(const std::string& name, SceneBuilder builder) {
    auto& list = BuildList();
    int i = BuildIndexOf(name);
    // Adding a known name swaps its builder but keeps its build index.
    if (i >= 0)
        list[i].builder = std::move(builder);
    else
        list.push_back({name, std::move(builder)});
}
bool SceneManager::HasScene(const std::string& name) {
    return BuildIndexOf(name) >= 0;
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(BuildList().size());
}
std::string SceneManager::SceneNameAt(int i) {
    auto& list = BuildList();
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].name : std::string();
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return EngineInternal::RequestLoad(Engine::Get(), name, false);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string name = SceneNameAt(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return nullptr;
    }
    return LoadSceneAsync(name);
}
void SceneManager::LoadScene(const std::string& name) {
    EngineInternal::RequestLoad(Engine::Get(), name, true);
}
Scene* SceneManager::GetActiveScene() {
    return Engine::Get().activeScene();
}

void Template::Register(const Template& t) {
    Templates()[t.name()] = t;
}
Template Template::Find(const std::string& name) {
    auto it = Templates().find(name);
    // The unknown name is kept in a template without a builder, so that BuildTemplate can report
    // it.
    if (it == Templates().end()) return Template(name, nullptr);
    return it->second;
}

GameObject* Instantiate(const Template& t, Transform* parent) {
    return EngineInternal::BuildTemplate(Engine::Get(), t, parent);
}
GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    GameObject* g = EngineInternal::BuildTemplate(Engine::Get(), t, parent);
    if (g) {
        // Set after the build, so an Awake that ran during it saw the pose the builder gave.
        g->transform()->SetPosition(position);
        g->transform()->SetRotation(rotation);
    }
    return g;
}
GameObject* Instantiate(const std::string& name, Transform* parent) {
    return Instantiate(Template::Find(name), parent);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->alive()) {
        Debug::LogError("DontDestroyOnLoad was called on a null object");
        return;
    }
    EngineInternal::MovePersistent(Engine::Get(), object);
}
void DontDestroyOnLoad(Component* c) {
    if (!c || !c->alive()) {
        Debug::LogError("DontDestroyOnLoad was called on a null object");
        return;
    }
    DontDestroyOnLoad(c->gameObject());
}

std::vector<Component*> FindAllComponents(bool includeInactive) {
    std::vector<Component*> out;
    if (Engine* e = Engine::current()) EngineInternal::CollectComponents(*e, out, includeInactive);
    return out;
}

GameObject* FindGameObject(std::string_view name) {
    // Testing for the transform looks at an object once and not once per component. The first
    // match in hierarchy order wins.
    for (Component* c : FindAllComponents())
        if (dynamic_cast<Transform*>(c) && c->gameObject()->name() == name) return c->gameObject();
    return nullptr;
}
GameObject* FindGameObjectWithTag(std::string_view tag) {
    for (Component* c : FindAllComponents())
        if (dynamic_cast<Transform*>(c) && c->gameObject()->CompareTag(tag)) return c->gameObject();
    return nullptr;
}

}  // namespace engine
