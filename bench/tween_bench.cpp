// Tween costs: 10,000 running move tweens per frame, and the allocations of steady-state frames that
// create, run and complete 10,000 tweens.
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
    // Seconds per tween per frame (printed with an SI prefix: 40n = 40 ns).
    state.counters["per_tween"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_RunningMoveTweens)
    ->Args({2000, 0})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->ArgNames({"tweens", "whole_frame"})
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
    for (int i = 0; i < 3; ++i) wave();  // warm-up: the pool grows to its size
    long long before = g_allocations.load();
    long long waves = 0;
    for (auto _ : state) {
        wave();
        ++waves;
    }
    long long allocs = g_allocations.load() - before;
    if (DOTween::TotalPlayingTweens() != 0) state.SkipWithError("tweens left running");
    state.counters["allocs_per_wave"] = static_cast<double>(allocs) / static_cast<double>(waves);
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
    state.counters["per_call"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KillByTarget)->Arg(500)->Arg(2000)->Arg(8000)->ArgName("targets")->Unit(benchmark::kMicrosecond);

}  // namespace
