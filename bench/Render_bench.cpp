// Software rendering of a full portrait frame: 300 sprites and a full UI canvas, and the cost of a
// headless frame that nobody reads.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace {

using namespace engine;

void BuildScene() {
    Screen::SetSize(720, 1280);
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    RandomStream rng(7);
    const ShapeKind kinds[] = {ShapeKind::Rectangle, ShapeKind::RoundedRectangle, ShapeKind::Ellipse};
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 12; ++i) {
        ShapeSpec s;
        s.kind = kinds[i % 3];
        s.size = {0.8f, 0.8f};
        s.color = Color(rng.Range(0.0f, 1.0f), rng.Range(0.0f, 1.0f), rng.Range(0.0f, 1.0f), 1);
        s.label = i % 2 ? "Item" : "";
        sprites.push_back(MakeShapeSprite(s));
    }
    for (int i = 0; i < 300; ++i) {
        auto* go = GameObject::Create("Sprite");
        go->transform()->SetPosition({rng.Range(-2.5f, 2.5f), rng.Range(-4.5f, 4.5f), 0});
        go->transform()->SetLocalEulerAngles({0, 0, i % 4 == 0 ? rng.Range(0.0f, 360.0f) : 0.0f});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = sprites[i % sprites.size()];
        r->sortingOrder = i % 7;
    }
    // The UI: a translucent backdrop, a header, twenty buttons with labels.
    RectTransform* root = CreateUIObject("Canvas");
    root->gameObject()->AddComponent<Canvas>();
    root->gameObject()->AddComponent<GraphicRaycaster>();
    RectTransform* backdrop = CreateUIObject("Backdrop", root);
    backdrop->SetAnchors({0, 0}, {1, 1});
    backdrop->SetSizeDelta({0, 0});
    backdrop->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.3f);
    for (int i = 0; i < 20; ++i) {
        RectTransform* b = CreateUIObject("Button", root);
        b->SetSizeDelta({400, 120});
        b->SetAnchoredPosition({(i % 2 ? 220.0f : -220.0f), 800 - 160.0f * (i / 2)});
        b->gameObject()->AddComponent<Image>()->color = Color(1, 0.8f, 0.2f, 1);
        b->gameObject()->AddComponent<Button>();
        RectTransform* l = CreateUIObject("Label", b);
        l->SetAnchors({0, 0}, {1, 1});
        l->SetSizeDelta({0, 0});
        auto* t = l->gameObject()->AddComponent<Text>();
        t->text = Format("Lv. {0}", i + 1);
        t->fontSize = 48;
    }
}

void BM_DrawFullFrame(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    {
        Engine engine;
        BuildScene();
        engine.Frame(1.0 / 60);
        RenderSystem::Get().DrawnFrame();  // glyphs rendered once
        for (auto _ : state) {
            engine.Frame(1.0 / 60);
            benchmark::DoNotOptimize(RenderSystem::Get().DrawnFrame().pixels.data());
        }
    }
    Screen::Reset();
}
BENCHMARK(BM_DrawFullFrame)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrameNobodyReads(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    {
        Engine engine;
        BuildScene();
        for (auto _ : state) engine.Frame(1.0 / 60);
        state.counters["frames_rasterised"] = static_cast<double>(RenderSystem::Get().framesDrawn());
    }
    Screen::Reset();
}
BENCHMARK(BM_HeadlessFrameNobodyReads)->Unit(benchmark::kMicrosecond);

}  // namespace
