#pragma once
// The engine: owns the scenes, the frame loop, routines, timers and the facilities' systems.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

// One running game: scenes, frame loop, clocks and facilities.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The one running engine (null when none).
    static Engine* current() { return s_current; }
    // The running engine; throws std::logic_error when none runs.
    static Engine& Get();

    // Runs one frame of `realDelta` seconds of real time, in the fixed frame order.
    void Frame(double realDelta);

    // Runs once before the first scene loads (the services object is made here).
    void AddBootstrap(std::function<void()> hook) { _bootstrap.push_back(std::move(hook)); }
    // Loads build-list scene 0 (after the bootstrap hooks) at the end of the first frame.
    void StartGame();

    // Facilities: created on first use, updated in their frame phases in creation order.
    template <typename T>
    T& GetSystem() {
        const std::size_t slot = SystemSlot<T>();
        if (slot < _systemSlots.size() && _systemSlots[slot]) return *static_cast<T*>(_systemSlots[slot]);
        auto s = std::make_unique<T>();  // may make the facilities it builds on first
        T* raw = s.get();
        if (slot >= _systemSlots.size()) _systemSlots.resize(slot + 1, nullptr);
        _systemSlots[slot] = raw;
        _systems.push_back(std::move(s));
        return *raw;
    }
    // The facility of type T, or null when it was never made.
    template <typename T>
    T* FindSystem() {
        const std::size_t slot = SystemSlot<T>();
        return slot < _systemSlots.size() ? static_cast<T*>(_systemSlots[slot]) : nullptr;
    }

    // Clocks.
    float deltaTime() const { return _deltaTime; }                  // this frame's game seconds (scaled)
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }  // this frame's real seconds
    double time() const { return _time; }                           // game seconds since the start
    double unscaledTime() const { return _unscaledTime; }           // real seconds since the start
    float timeScale() const { return _timeScale; }                  // how fast game time runs (0: frozen)
    void SetTimeScale(float s) { _timeScale = s < 0 ? 0 : s; }      // sets it; below 0 counts as 0
    long long frameCount() const { return _frame; }                 // frames run so far

    Scene* activeScene() { return _active.get(); }          // the loaded scene (null before the first)
    Scene* persistentScene() { return _persistent.get(); }  // the DontDestroyOnLoad set
    // The scene being built right now (new roots go there), else the active one.
    Scene* targetScene();
    bool isLoadingScene() const { return !_loads.empty(); }  // whether a scene load is under way

    // How many allocations the frame loop makes is measured by the benchmark; keep this path lean.
    size_t routineCount() const { return _waiting.size() + _endOfFrame.size(); }

private:
    // The operations objects, components and facilities call; they reach them through EngineInternal
    // (engine/core/EngineInternal.h), which game code does not include.
    friend class EngineInternal;
    void OnHierarchyChanged() { _orderDirty = true; }
    void Wake(GameObject* root);  // batch Awake / OnEnable for a newly live tree
    void Wake(const std::vector<GameObject*>& roots);
    void Activate(GameObject* go);  // SetActive cascade (on)
    void Deactivate(GameObject* go, bool stopRoutines);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void RequestDestroy(Object* o, float delay);
    void DestroyNow(Object* o);
    void QueueStart(Component* c);
    // Drops every pending reference to a component that is freed outside the sweep (a replaced transform).
    void ForgetComponent(Component* c);
    void RegisterRoutine(RoutineState* s);
    void StopRoutine(const std::shared_ptr<RoutineState>& s);
    void StopRoutinesOf(Component* c);
    void AddTimer(Component* owner, std::function<void()> fn, float delay, float rate, std::string name);
    void CancelTimers(Component* owner, const std::string* name);
    bool HasTimer(const Component* owner, const std::string* name) const;
    std::shared_ptr<AsyncOperation> RequestLoad(const std::string& name, bool immediate);
    void AttachRoot(GameObject* go, Scene* scene);
    void DetachRoot(GameObject* go);
    void MovePersistent(GameObject* root);
    GameObject* BuildTemplate(const Template& t, Transform* parent);
    void CollectComponents(std::vector<Component*>& out, bool includeInactive);
    Scene* SceneOf(const GameObject* go) const;

    void RunStartPass();
    void RunUpdate(bool late);
    void ResumeRoutines();
    void ResumeEndOfFrame();
    void RunTimers();
    void Sweep();
    void AdvanceLoads();
    void ActivatePendingLoad();
    void UnloadScene(Scene& scene);
    void RebuildOrder();
    void Resume(const std::shared_ptr<RoutineState>& s);
    bool Ready(RoutineState& s);
    void RunPhase(FramePhase p);
    void FreeTree(GameObject* go);
    void FreeTrees(std::span<GameObject* const> roots);  // several trees, each queue walked once
    void DestroyHooks(GameObject* root, bool markDead);

    static Engine* s_current;

    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::vector<Scene*> _building;  // scenes and template stages being built, innermost last

    std::vector<std::unique_ptr<EngineSystem>> _systems;
    // Facilities by a number each facility type draws once: every frame asks for them many times.
    std::vector<EngineSystem*> _systemSlots;
    static std::size_t NextSystemSlot();
    template <typename T>
    static std::size_t SystemSlot() {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }

    // Execution order: all components, pre-order over the scenes, sorted by priority.
    std::vector<Component*> _order;
    bool _orderDirty = true;
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _startBatch;

    // Routines in the order they last yielded.
    std::vector<std::shared_ptr<RoutineState>> _waiting;
    std::vector<std::shared_ptr<RoutineState>> _fresh;
    std::vector<std::shared_ptr<RoutineState>> _scratch;
    std::vector<std::shared_ptr<RoutineState>> _endOfFrame;
    std::vector<std::shared_ptr<RoutineState>> _endScratch;
    bool _inRoutinePass = false;
    bool _inEndOfFramePass = false;

    struct Timer {
        Component* owner;
        std::shared_ptr<Object::Life> life;
        std::function<void()> fn;
        double remaining;
        float rate;  // < 0: once
        std::string name;
        bool cancelled = false;
        long long frame = 0;  // the frame it was made in
    };
    std::vector<Timer> _timers;

    struct DelayedDestroy {
        std::shared_ptr<Object::Life> life;
        Object* object;
        double remaining;
    };
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    std::vector<GameObject*> _graveyard;  // unlinked trees freed at the sweep

    struct Load {
        std::shared_ptr<AsyncOperation> op;
        bool immediate;
    };
    std::deque<Load> _loads;
    std::vector<std::function<void()>> _bootstrap;
    bool _started = false;

    float _deltaTime = 0, _unscaledDeltaTime = 0, _timeScale = 1;
    double _time = 0, _unscaledTime = 0;
    long long _frame = 0;
};

}  // namespace engine
