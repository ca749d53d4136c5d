// Tween costs: running move and value tweens per frame from 1,000 to 100,000, creating a tween and running
// it to its end, the allocations of steady-state frames that create, run and complete 10,000 tweens, and a
// lean reference (a bare loop over plain structs doing the same interpolation) to read the ratio against.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {
std::atomic<long long> g_allocations{0};
}

// Counting every allocation of the program: a steady-state frame should make none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::aligned_alloc(static_cast<std::size_t>(a), (n + static_cast<std::size_t>(a) - 1) &
                                                                      ~(static_cast<std::size_t>(a) - 1)))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return operator new(n, a);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace engine;
constexpr double kFrame = 1.0 / 60.0;

// Seconds per item per iteration (printed with an SI prefix: 40n = 40 ns).
benchmark::Counter PerItem(long long n) {
    return benchmark::Counter(static_cast<double>(n),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The list lengths a steady frame is timed at: the cost per tween should not grow with them.
void SteadySizes(benchmark::internal::Benchmark* b) {
    for (int n : {1000, 2000, 10000, 100000}) b->Arg(n);
}

// Runs `wave` three times so that the pool grows to its size, then once per iteration, and fails the run
// when tweens are left over. Returns the allocations per timed wave.
template <typename Wave>
double RunWaves(benchmark::State& state, Wave&& wave) {
    for (int i = 0; i < 3; ++i) wave();
    const long long before = g_allocations.load();
    long long waves = 0;
    for (auto _ : state) {
        wave();
        ++waves;
    }
    const long long allocs = g_allocations.load() - before;
    if (DOTween::TotalPlayingTweens() != 0) state.SkipWithError("tweens left running");
    return static_cast<double>(allocs) / static_cast<double>(waves);
}

struct World {
    World(int n) {
        Debug::SetStderrEnabled(false);
        Application::isHeadless = true;
        eng = std::make_unique<Engine>();
        for (int i = 0; i < n; ++i) {
            Transform* t = GameObject::Create("Mover")->transform();
            t->SetPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
            transforms.push_back(t);
        }
        eng->Frame(kFrame);
    }
    ~World() { eng.reset(); }
    std::unique_ptr<Engine> eng;
    std::vector<Transform*> transforms;
};

// Running move tweens: the cost of one frame's tween phase, and of the whole frame around it.
void BM_RunningMoveTweens(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World w(n);
    for (Transform* t : w.transforms)
        DOMove(t, t->position() + Vector3(3, 2, 0), 1.5f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(EaseType::InOutQuad);
    for (int i = 0; i < 10; ++i) w.eng->Frame(kFrame);  // warm-up
    TweenManager& manager = TweenManager::Get();
    long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        if (state.range(1))
            w.eng->Frame(kFrame);
        else
            manager.OnPhase(FramePhase::Tweens);
        ++frames;
    }
    long long allocs = g_allocations.load() - before;
    state.counters["per_tween"] = PerItem(n);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_RunningMoveTweens)
    ->Args({1000, 0})
    ->Args({2000, 0})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->ArgNames({"tweens", "whole_frame"})
    ->Unit(benchmark::kMicrosecond);

// Running value tweens on plain floats (OutQuad, endless restart loops) through a getter and a setter: the
// engine's counterpart of the lean reference below.
void BM_RunningFloatTweens(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World w(0);
    std::vector<float> values(static_cast<size_t>(n), 0.0f);
    for (float& v : values)
        DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, 10.0f, 1.5f).SetLoops(-1);
    for (int i = 0; i < 10; ++i) w.eng->Frame(kFrame);  // warm-up
    TweenManager& manager = TweenManager::Get();
    for (auto _ : state) manager.OnPhase(FramePhase::Tweens);
    benchmark::DoNotOptimize(values.data());
    state.counters["per_tween"] = PerItem(n);
}
BENCHMARK(BM_RunningFloatTweens)->Apply(SteadySizes)->ArgName("tweens")->Unit(benchmark::kMicrosecond);

// A plain move (no callbacks, no options) made and run to its end: each iteration makes n of them and runs
// the tween phase until they are done and back in the pool. per_tween is the whole life of one tween.
void BM_CreateToFinish(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World w(n);
    TweenManager& manager = TweenManager::Get();
    auto wave = [&] {
        for (Transform* t : w.transforms) DOMove(t, Vector3(5, 5, 0), 0.05f);
        for (int f = 0; f < 4; ++f) manager.OnPhase(FramePhase::Tweens);
    };
    state.counters["allocs_per_wave"] = RunWaves(state, wave);
    state.counters["per_tween"] = PerItem(n);
}
BENCHMARK(BM_CreateToFinish)->Arg(1000)->Arg(10000)->ArgName("tweens")->Unit(benchmark::kMicrosecond);

// The lean reference: what a minimal tween library costs for the same work, with nothing but plain structs
// in one array writing into plain floats.
struct LeanTween {
    float from, to, duration, elapsed;
    float* target;
};
inline bool LeanStep(LeanTween& tw, float dt) {
    tw.elapsed += dt;
    const bool done = tw.elapsed >= tw.duration;
    float t = done ? 1.0f : tw.elapsed / tw.duration;
    t = -t * (t - 2);  // OutQuad
    *tw.target = tw.from + (tw.to - tw.from) * t;
    return done;
}

// Steady frames of n endless lean tweens (each loop restarts).
void BM_LeanReferenceTweens(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<float> values(n, 0.0f);
    std::vector<LeanTween> tweens;
    tweens.reserve(n);
    for (size_t i = 0; i < n; ++i) tweens.push_back({0.0f, 10.0f, 1.5f, 0.0f, &values[i]});
    const float dt = static_cast<float>(kFrame);
    for (auto _ : state) {
        for (LeanTween& tw : tweens)
            if (LeanStep(tw, dt)) tw.elapsed -= tw.duration;
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(values.data());
    state.counters["per_tween"] = PerItem(n);
}
BENCHMARK(BM_LeanReferenceTweens)->Apply(SteadySizes)->ArgName("tweens")->Unit(benchmark::kMicrosecond);

// The lean reference for moves: the same loop over plain structs, each writing its position into one of
// the world's transforms, as BM_RunningMoveTweens does. Past the cache's size both pay for reaching the
// transforms.
struct LeanMove {
    Vector3 from, to;
    float duration, elapsed;
    Transform* target;
};
void BM_LeanReferenceMoves(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World w(n);
    std::vector<LeanMove> tweens;
    tweens.reserve(static_cast<size_t>(n));
    for (Transform* t : w.transforms)
        tweens.push_back({t->position(), t->position() + Vector3(3, 2, 0), 1.5f, 0, t});
    const float dt = static_cast<float>(kFrame);
    for (auto _ : state) {
        for (LeanMove& tw : tweens) {
            tw.elapsed += dt;
            if (tw.elapsed >= tw.duration) tw.elapsed -= tw.duration;
            float t = tw.elapsed / tw.duration;
            t = t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;  // InOutQuad
            tw.target->SetPosition(tw.from + (tw.to - tw.from) * t);
        }
        benchmark::ClobberMemory();
    }
    state.counters["per_tween"] = PerItem(n);
}
BENCHMARK(BM_LeanReferenceMoves)->Apply(SteadySizes)->ArgName("tweens")->Unit(benchmark::kMicrosecond);

// Lean tweens made and run to their end, the finished ones swept out in order: BM_CreateToFinish's
// counterpart.
void BM_LeanReferenceCreateToFinish(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<float> values(n, 0.0f);
    std::vector<LeanTween> tweens;
    tweens.reserve(n);
    const float dt = static_cast<float>(kFrame);
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) tweens.push_back({values[i], 5.0f, 0.05f, 0.0f, &values[i]});
        while (!tweens.empty()) std::erase_if(tweens, [dt](LeanTween& tw) { return LeanStep(tw, dt); });
        benchmark::ClobberMemory();
    }
    state.counters["per_tween"] = PerItem(n);
}
BENCHMARK(BM_LeanReferenceCreateToFinish)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("tweens")
    ->Unit(benchmark::kMicrosecond);

// Each iteration creates n tweens (moves with an OnComplete, and a third of them inside sequences or as
// delayed calls), runs them to their end over a few frames and lets the pool take them back.
void BM_CreateRunComplete(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World w(n);
    int completes = 0;
    auto wave = [&] {
        for (int i = 0; i < n; ++i) {
            Transform* t = w.transforms[static_cast<size_t>(i)];
            switch (i % 3) {
                case 0:
                    DOMoveX(t, 1, 0.05f).OnComplete([&completes] { ++completes; });
                    break;
                case 1:
                    DelayedCall(0.03f, [&completes] { ++completes; });
                    break;
                case 2:
                    DOTween::Sequence()
                        .Append(DOScale(t, 1.1f, 0.02f))
                        .AppendCallback([&completes] { ++completes; })
                        .Append(DOScale(t, 1.0f, 0.02f));
                    break;
            }
        }
        for (int f = 0; f < 4; ++f) w.eng->Frame(kFrame);
    };
    state.counters["allocs_per_wave"] = RunWaves(state, wave);
    state.counters["completes"] = completes;
}
BENCHMARK(BM_CreateRunComplete)->Arg(10000)->ArgName("tweens")->Unit(benchmark::kMillisecond);

// n targets with a move each; every iteration kills them one target at a time. per_call should stay
// flat as n grows.
void BM_KillByTarget(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World w(n);
    for (auto _ : state) {
        state.PauseTiming();
        for (Transform* t : w.transforms) DOMoveX(t, 5, 1.0f);
        w.eng->Frame(kFrame);
        state.ResumeTiming();
        for (Transform* t : w.transforms) DOTween::Kill(t);
        state.PauseTiming();
        w.eng->Frame(kFrame);  // the pool takes them back
        state.ResumeTiming();
    }
    state.counters["per_call"] = PerItem(n);
}
BENCHMARK(BM_KillByTarget)->Arg(500)->Arg(2000)->Arg(8000)->ArgName("targets")->Unit(benchmark::kMicrosecond);

}  // namespace
