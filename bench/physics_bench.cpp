// One fixed physics step plus 100 point queries in a scene of 300 colliders, a third of them dynamic.
// Target: at most 0.5 ms per step with its queries.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

void BuildScene() {
    auto wall = [](Vector3 pos, Vector2 size) {
        auto* go = GameObject::Create("wall");
        go->transform()->SetPosition(pos);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
    };
    wall({0, -10, 0}, {24, 1});
    wall({-12, 0, 0}, {1, 20});
    wall({12, 0, 0}, {1, 20});
    // Static shelves and pegs, some of them triggers, spread over the box.
    for (int i = 0; i < 197; ++i) {
        auto* go = GameObject::Create("peg");
        go->transform()->SetPosition({Random::Range(-11.0f, 11.0f), Random::Range(-9.0f, 5.0f), 0});
        go->transform()->SetEulerAngles({0, 0, Random::Range(0.0f, 90.0f)});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({Random::Range(0.2f, 1.0f), 0.2f});
        box->SetIsTrigger(i % 10 == 0);
    }
    // The dynamic third rains down from the top.
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::Create("drop");
        go->transform()->SetPosition({Random::Range(-11.0f, 11.0f), Random::Range(6.0f, 9.0f), 0});
        if (i % 2)
            go->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        else
            go->AddComponent<BoxCollider2D>()->SetSize({0.35f, 0.35f});
        go->AddComponent<Rigidbody2D>();
    }
}

void BM_PhysicsStepWith100PointQueries(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    Random::InitState(7);
    Engine engine;
    BuildScene();
    engine.Frame(1.0 / 60.0);
    std::vector<Vector2> points;
    for (int i = 0; i < 100; ++i)
        points.push_back({Random::Range(-11.0f, 11.0f), Random::Range(-9.0f, 9.0f)});
    size_t found = 0;
    for (auto _ : state) {
        Physics2D::Simulate(Physics2D::kFixedTimeStep);
        for (Vector2 p : points) found += Physics2D::OverlapPoint(p) != nullptr;
    }
    benchmark::DoNotOptimize(found);
}
// 500 steps = 10 s of falling, bouncing and settling.
BENCHMARK(BM_PhysicsStepWith100PointQueries)->Iterations(500)->Unit(benchmark::kMillisecond);

// Splitting a concave outline (a star with n corners, as ragged as a dough's edge) into convex pieces.
void BM_DecomposeConvex(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Vector2> outline;
    for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        float r = i % 2 ? 1.0f : 0.6f;
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    for (auto _ : state) benchmark::DoNotOptimize(DecomposeConvex(outline));
}
BENCHMARK(BM_DecomposeConvex)->Arg(12)->Arg(24)->Arg(48)->Arg(96)->ArgName("vertices")->Unit(benchmark::kMicrosecond);

}  // namespace
