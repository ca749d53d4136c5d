// A brush stamp on a big layer watched by two change counters, against recounting the whole layer.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/paint/Paint.h"

using namespace engine;

namespace {

struct PaintScene {
    PaintScene() {
        Debug::SetStderrEnabled(false);
        engine = std::make_unique<Engine>();
        GameObject* go = GameObject::Create("Dirt");
        layer = go->AddComponent<PaintableTexture>();
        layer->sprite =
            Sprite::Create(Texture2D::Create(1, 1), Rect(0, 0, 1024, 1024), {0.5f, 0.5f}, 1024.0f);
        layer->baseColor = Color(0.4f, 0.3f, 0.2f, 1);
        layer->texture();
        dirtLeft = go->AddComponent<ChangeCounter>();  // against clean
        againstPattern = go->AddComponent<ChangeCounter>();
        auto pattern = Texture2D::Create(1024, 1024);
        for (int i = 0; i < 1024 * 1024; ++i)
            pattern->pixels()[i] = (i & 1) ? Color32{255, 0, 0, 255} : Color32{0, 0, 0, 0};
        againstPattern->SetReferenceTexture(pattern);
    }
    ~PaintScene() {
        engine.reset();
        Debug::SetStderrEnabled(true);
    }
    std::unique_ptr<Engine> engine;
    PaintableTexture* layer;
    ChangeCounter* dirtLeft;
    ChangeCounter* againstPattern;
};

// The worst case: each stamp erases or repaints the disc the one before it left, so every one of its
// ~3200 texels changes and both counters update for each.
void BM_StampRadius32TwoCounters(benchmark::State& state) {
    PaintScene scene;
    int i = 0;
    for (auto _ : state) {
        int spot = i / 2;
        float x = 40.0f + (spot * 7) % 944, y = 40.0f + ((spot * 7) / 944 * 13) % 944;
        BlendMode mode = i % 2 ? BlendMode::Paint : BlendMode::Erase;
        bool changed = scene.layer->Stamp({{x, y}, 32, 32}, {102, 77, 51, 255}, mode);
        benchmark::DoNotOptimize(changed);
        ++i;
    }
    benchmark::DoNotOptimize(scene.dirtLeft->Ratio());
    state.counters["ratio"] = scene.dirtLeft->Ratio();
}
BENCHMARK(BM_StampRadius32TwoCounters)->Unit(benchmark::kMicrosecond);

void BM_RecountWholeLayerTwoCounters(benchmark::State& state) {
    PaintScene scene;
    for (auto _ : state) {
        scene.dirtLeft->Recount();
        scene.againstPattern->Recount();
        benchmark::DoNotOptimize(scene.againstPattern->Ratio());
    }
}
BENCHMARK(BM_RecountWholeLayerTwoCounters)->Unit(benchmark::kMicrosecond);

void BM_RatioRead(benchmark::State& state) {
    PaintScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.dirtLeft->Ratio());
}
BENCHMARK(BM_RatioRead);

}  // namespace
