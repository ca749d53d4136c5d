// Frame-loop costs of the engine core: updating behaviours, resuming routines, and allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Core.h"

// Counting allocations means replacing the global allocator; GCC flags the malloc/free pairing it can't see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

class Spinner : public Component {
public:
    void Update() override {
        transform()->SetLocalPosition(transform()->localPosition() + Vector3(0.001f, 0, 0));
    }
};
// Moves itself in world space: reads and sets its world position, as a drag or a follow does.
class WorldMover : public Component {
public:
    void Update() override { transform()->SetPosition(transform()->position() + Vector3(0.001f, 0, 0)); }
};
class Counter : public Component {
public:
    int n = 0;
    void Update() override { ++n; }
};
class Waiter : public Component {
public:
    int n = 0;
    Routine Loop() {
        for (;;) {
            ++n;
            co_await nullptr;
        }
    }
};

// Times one frame (the benchmark's Time column) and reports allocations per frame after a warm-up.
template <typename Setup>
void RunFrames(benchmark::State& state, Setup setup) {
    Debug::SetStderrEnabled(false);
    Engine engine;
    setup();
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 60.0);  // starts and warm-up
    long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames));
}

void BM_UpdateBehaviours(benchmark::State& state) {
    RunFrames(state, [] {
        for (int i = 0; i < 2000; ++i) {
            auto* g = GameObject::Create("Object");
            g->AddComponent<Spinner>();
            g->AddComponent<Counter>();
            g->AddComponent<Counter>();
        }
    });
}
BENCHMARK(BM_UpdateBehaviours)->Unit(benchmark::kMillisecond);

// The same 2,000 moving objects, each four levels deep under its own chain of parents.
void BM_UpdateBehavioursNested(benchmark::State& state) {
    RunFrames(state, [] {
        for (int i = 0; i < 2000; ++i) {
            Transform* parent = nullptr;
            for (int depth = 0; depth < 3; ++depth) parent = GameObject::Create("Parent", parent)->transform();
            auto* g = GameObject::Create("Object", parent);
            g->AddComponent<Spinner>();
            g->AddComponent<Counter>();
            g->AddComponent<Counter>();
        }
    });
}
BENCHMARK(BM_UpdateBehavioursNested)->Unit(benchmark::kMillisecond);

// 2,000 objects moving in world space, each four levels deep under its own still chain of parents
// (a parent turned and scaled, so the world pose is not a plain offset); the flat case beside it.
void BM_MoveNestedInWorldSpace(benchmark::State& state) {
    RunFrames(state, [] {
        for (int i = 0; i < 2000; ++i) {
            Transform* parent = nullptr;
            for (int depth = 0; depth < 3; ++depth) {
                parent = GameObject::Create("Parent", parent)->transform();
                parent->SetLocalPosition({1, 2, 0});
                parent->SetLocalEulerAngles({0, 0, 10});
                parent->SetLocalScale({1.1f, 1.1f, 1});
            }
            GameObject::Create("Object", parent)->AddComponent<WorldMover>();
        }
    });
}
BENCHMARK(BM_MoveNestedInWorldSpace)->Unit(benchmark::kMicrosecond);

void BM_MoveFlatInWorldSpace(benchmark::State& state) {
    RunFrames(state, [] {
        for (int i = 0; i < 2000; ++i) GameObject::Create("Object")->AddComponent<WorldMover>();
    });
}
BENCHMARK(BM_MoveFlatInWorldSpace)->Unit(benchmark::kMicrosecond);

void BM_RoutinesNextFrame(benchmark::State& state) {
    RunFrames(state, [] {
        for (int i = 0; i < 1000; ++i) {
            auto* w = GameObject::Create("Waiter")->AddComponent<Waiter>();
            w->StartCoroutine(w->Loop());
        }
    });
}
BENCHMARK(BM_RoutinesNextFrame)->Unit(benchmark::kMillisecond);

// Destroying every one of n objects (each with a behaviour) in one frame; per_object should stay flat
// as n grows.
void BM_DestroyAllInOneFrame(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    std::vector<GameObject*> objects;
    objects.reserve(static_cast<size_t>(n));
    for (auto _ : state) {
        objects.clear();
        for (int i = 0; i < n; ++i) {
            auto* g = GameObject::Create("Object");
            g->AddComponent<Counter>();
            objects.push_back(g);
        }
        engine.Frame(1.0 / 60.0);
        auto start = std::chrono::steady_clock::now();
        for (GameObject* g : objects) Object::Destroy(g);
        engine.Frame(1.0 / 60.0);
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["per_object"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DestroyAllInOneFrame)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->ArgName("objects")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A component lookup on each of 2,000 objects of four components, as per-frame code and the UI walks make
// them: one found last on its object and one absent; beside it the same walk with dynamic_cast.
struct IAbsent {
    virtual ~IAbsent() = default;
};
template <typename T>
T* FindByDynamicCast(GameObject* g) {
    for (auto& c : g->components())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}
template <bool kDynamicCast>
void Lookups(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    Engine engine;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 2000; ++i) {
        auto* g = GameObject::Create("Object");
        g->AddComponent<Counter>();
        g->AddComponent<Spinner>();
        g->AddComponent<Waiter>();
        objects.push_back(g);
    }
    for (auto _ : state)
        for (GameObject* g : objects) {
            if constexpr (kDynamicCast) {
                benchmark::DoNotOptimize(FindByDynamicCast<Waiter>(g));
                benchmark::DoNotOptimize(FindByDynamicCast<IAbsent>(g));
            } else {
                benchmark::DoNotOptimize(g->GetComponent<Waiter>());
                benchmark::DoNotOptimize(g->GetComponent<IAbsent>());
            }
        }
    state.counters["per_lookup"] = benchmark::Counter(static_cast<double>(2 * objects.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
void BM_GetComponent(benchmark::State& state) {
    Lookups<false>(state);
}
BENCHMARK(BM_GetComponent)->Unit(benchmark::kMicrosecond);
void BM_GetComponentByDynamicCast(benchmark::State& state) {
    Lookups<true>(state);
}
BENCHMARK(BM_GetComponentByDynamicCast)->Unit(benchmark::kMicrosecond);

}  // namespace
