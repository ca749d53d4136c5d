// Software rendering of a full portrait frame: 300 sprites and a full UI canvas, and the cost of a
// headless frame that nobody reads.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace {

using namespace engine;

// The scene's twelve shapes: the three kinds in turn, random colours, a label on every other one.
std::vector<std::shared_ptr<Sprite>> BenchSprites(RandomStream& rng) {
    const ShapeKind kinds[] = {ShapeKind::Rectangle, ShapeKind::RoundedRectangle, ShapeKind::Ellipse};
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Twelve is a multiple of both 3 and 2, so each kind comes four times, twice with a label and
    // twice without. The colours come from the caller's stream, so whatever the caller draws next
    // depends on this having run first.
    for (int i = 0; i < 12; ++i) {
        ShapeSpec s;
        s.kind = kinds[i % 3];
        s.size = {0.8f, 0.8f};
        s.color = Color(rng.Range(0.0f, 1.0f), rng.Range(0.0f, 1.0f), rng.Range(0.0f, 1.0f), 1);
        s.label = i % 2 ? "Item" : "";
        sprites.push_back(MakeShapeSprite(s));
    }
    return sprites;
}

void BuildScene() {
    Screen::SetSize(720, 1280);
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    // A fixed seed gives the same scene on each run, which keeps timings comparable.
    RandomStream rng(7);
    const std::vector<std::shared_ptr<Sprite>> sprites = BenchSprites(rng);
    for (int i = 0; i < 300; ++i) {
        auto* go = GameObject::Create("Sprite");
        go->transform()->SetPosition({rng.Range(-2.5f, 2.5f), rng.Range(-4.5f, 4.5f), 0});
        // Every fourth sprite is turned, 75 of the 300. The others draw no angle from the stream,
        // so changing this share also moves the sprites that follow.
        go->transform()->SetLocalEulerAngles({0, 0, i % 4 == 0 ? rng.Range(0.0f, 360.0f) : 0.0f});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = sprites[i % sprites.size()];
        // Orders 0 to 6 repeat, so the drawing order differs from the order of creation.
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
        // Two columns, ten rows: i / 2 is a whole-number division, so buttons 0 and 1 share y =
        // 800 and buttons 18 and 19 share y = 800 - 160 * 9 = -640.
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

// Times a frame together with reading its pixels. One frame is run and read before the loop, so
// first-time work stays out of the figures. The inner block ends the engine before the screen size
// is reset.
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

// The same scene and frame call without DrawnFrame(), so the gap to BM_DrawFullFrame is the price
// of reading the picture. The counter reports how many frames were drawn all the same.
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

// The full frame's kinds of fill, straight into a portrait frame: what each kind of fill costs on its own.
enum class Fill {
    Clear,
    TranslucentBackdrop,
    OpaqueButtons,
    UprightSprites,
    TurnedSprites,
    FadedSprites,
    Labels
};

void BM_DrawFill(benchmark::State& state) {
    // The benchmark argument is the enum's number, so the order of the enumerators decides which
    // run is which.
    const auto fill = static_cast<Fill>(state.range(0));
    Debug::SetStderrEnabled(false);
    Framebuffer fb;
    fb.Resize(720, 1280);
    fb.Clear({40, 60, 80, 255});
    // The clip is the whole frame. Sprite centres may lie right at its edge: an upright one
    // centred at x = 10 reaches from -41.2 to 61.2, and the part left of 0 is cut.
    const ClipRect all = ClipRect::Of(fb);
    // The full frame's placeholder shapes: 80 texels wide, seen at 102.4 pixels.
    std::vector<std::shared_ptr<Sprite>> sprites;
    const ShapeKind kinds[] = {ShapeKind::Rectangle, ShapeKind::RoundedRectangle, ShapeKind::Ellipse};
    for (int i = 0; i < 12; ++i) {
        ShapeSpec s;
        s.kind = kinds[i % 3];
        s.size = {0.8f, 0.8f};
        s.color = Color(0.1f * i, 0.5f, 1 - 0.05f * i, 1);
        s.label = i % 2 ? "Item" : "";
        sprites.push_back(MakeShapeSprite(s));
    }
    std::vector<std::shared_ptr<Texture2D>> labels;
    for (int i = 0; i < 20; ++i) labels.push_back(Fonts::RenderText(Format("Lv. {0}", i + 1), 36));
    RandomStream rng(7);
    // Quads are built before the timed loop, so only the filling is measured. Their paints hold
    // plain pointers to textures, which `sprites` and `labels` must keep alive until the loop
    // ends.
    struct Item {
        ScreenQuad quad;
        QuadPaint paint;
    };
    std::vector<Item> items;
    auto sprite = [&](int i, float angle, Color tint) {
        const float size = 102.4f;
        float ang = angle * Mathf::Deg2Rad;
        Vector2 c{rng.Range(0.0f, 720.0f), rng.Range(0.0f, 1280.0f)};
        // `ax` is half a side along the turned x axis and `ay` is the same vector turned by 90
        // degrees. At angle 0 they are (51.2, 0) and (0, 51.2), and the four sums give the corners
        // in order round the square.
        Vector2 ax{std::cos(ang) * size / 2, std::sin(ang) * size / 2}, ay{-ax.y, ax.x};
        Item it{{{c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay}}, {}};
        it.paint.texture = sprites[i % sprites.size()]->texture.get();
        it.paint.source = sprites[i % sprites.size()]->rect;
        it.paint.tint = tint;
        items.push_back(it);
    };
    switch (fill) {
        // No items: the clear inside the timed loop is the work measured.
        case Fill::Clear:
            break;
        case Fill::TranslucentBackdrop: {
            Item it{QuadOfRect(0, 0, 720, 1280), {}};
            it.paint.tint = Color(0, 0, 0, 0.3f);
            items.push_back(it);
            break;
        }
        case Fill::OpaqueButtons:
            for (int i = 0; i < 20; ++i) {
                // Columns span x 10 to 350 and 370 to 710. Buttons in one column are 122 apart and
                // 102 high, so none overlap, and the last starts at y = 1180 - 61 * 19 = 21.
                Item it{QuadOfRect(i % 2 ? 370.0f : 10.0f, 1180 - 61.0f * i, 340, 102), {}};
                it.paint.tint = Color(1, 0.8f, 0.2f, 1);
                items.push_back(it);
            }
            break;
        case Fill::UprightSprites:
            // 225 upright here and 75 turned below are the shares the full frame has among its 300
            // sprites.
            for (int i = 0; i < 225; ++i) sprite(i, 0, Color::white());
            break;
        case Fill::TurnedSprites:
            // The angle is drawn before the call and the centre inside it, so each sprite takes
            // its angle from the stream first.
            for (int i = 0; i < 75; ++i) sprite(i, rng.Range(0.0f, 360.0f), Color::white());
            break;
        case Fill::FadedSprites:
            // Even sprites are half transparent and odd ones opaque, all under a coloured tint, so
            // both blended and tinted texels are met.
            for (int i = 0; i < 75; ++i) sprite(i, 0, Color(1, 0.5f, 0.8f, i % 2 ? 1.0f : 0.5f));
            break;
        case Fill::Labels:
            for (int i = 0; i < 20; ++i) {
                const Texture2D& t = *labels[i];
                // Each quad has exactly its texture's size, one pixel to a texel.
                Item it{QuadOfRect(i % 2 ? 480.0f : 120.0f, 1200 - 61.0f * i, t.width() * 1.0f,
                                   t.height() * 1.0f),
                        {}};
                it.paint.texture = &t;
                it.paint.tint = Color::black();
                items.push_back(it);
            }
            break;
    }
    for (auto _ : state) {
        // Only the clear case wipes the frame on each pass. The others paint over the last pass's
        // pixels, which keeps the cost of clearing out of their times.
        if (fill == Fill::Clear) fb.Clear({40, 60, 80, 255});
        for (const Item& it : items) DrawQuad(fb, it.quad, it.paint, all);
        // Together these make the compiler treat the pixels as read, so it can't drop the writes.
        benchmark::DoNotOptimize(fb.pixels.data());
        benchmark::ClobberMemory();
    }
    ClearShapeCache();
}
// The range ends at Labels, so a new kind has to go before it, or the end here must change too.
BENCHMARK(BM_DrawFill)
    ->ArgName("fill")
    ->DenseRange(0, static_cast<int>(Fill::Labels))
    ->Unit(benchmark::kMicrosecond);

// The full frame's content as one list (the clear, 300 sprites of which a quarter turned, the translucent
// backdrop, twenty buttons with labels): drawn quad by quad, or through DrawQuads, which leaves out what a
// later opaque quad paints over.
void BM_DrawFrameList(benchmark::State& state) {
    // Argument 0 draws quad by quad and 1 hands over the whole list; both use the same quads, so
    // the two times compare directly.
    const bool asList = state.range(0) == 1;
    Debug::SetStderrEnabled(false);
    Framebuffer fb;
    fb.Resize(720, 1280);
    RandomStream rng(7);
    const std::vector<std::shared_ptr<Sprite>> sprites = BenchSprites(rng);
    std::vector<std::shared_ptr<Texture2D>> labels;
    std::vector<QuadDraw> list;
    const ClipRect all = ClipRect::Of(fb);
    // The clear is an ordinary opaque quad at the head of the list, so each pass starts by
    // repainting the frame and DrawQuads can weigh it against the quads above it.
    QuadDraw clear{QuadOfRect(0, 0, 720, 1280), {}, all};
    clear.paint.tint = Color(0.2f, 0.3f, 0.4f, 1);
    list.push_back(clear);
    for (int i = 0; i < 300; ++i) {
        const float size = 102.4f, ang = i % 4 == 0 ? rng.Range(0.0f, 360.0f) * Mathf::Deg2Rad : 0.0f;
        // World units become pixels at 128 each around the centre (360, 640), so x runs from 40 to
        // 680 and y from 64 to 1216. By the same scale a 0.8 unit sprite is 102.4 pixels wide.
        Vector2 c{360 + rng.Range(-2.5f, 2.5f) * 128, 640 + rng.Range(-4.5f, 4.5f) * 128};
        Vector2 ax{std::cos(ang) * size / 2, std::sin(ang) * size / 2}, ay{-ax.y, ax.x};
        QuadDraw d{{{c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay}}, {}, all};
        d.paint.texture = sprites[i % sprites.size()]->texture.get();
        d.paint.source = sprites[i % sprites.size()]->rect;
        list.push_back(d);
    }
    QuadDraw backdrop{QuadOfRect(0, 0, 720, 1280), {}, all};
    backdrop.paint.tint = Color(0, 0, 0, 0.3f);
    // Its place matters: after the sprites, which it darkens, and before the buttons, which stay
    // bright.
    list.push_back(backdrop);
    for (int i = 0; i < 20; ++i) {
        // 400 by 120 canvas units at two thirds of a pixel each, as the canvas scales them.
        const float x = 360 + (i % 2 ? 220.0f : -220.0f) * 2 / 3 - 133.3f,
                    y = 640 + (800 - 160.0f * (i / 2)) * 2 / 3 - 40;
        QuadDraw b{QuadOfRect(x, y, 266.7f, 80), {}, all};
        b.paint.tint = Color(1, 0.8f, 0.2f, 1);
        list.push_back(b);
        // Size 32 is the scene's 48 at the same two thirds. `labels` may move its pointers as it
        // grows, but the textures stay where they are, so addresses already in the list hold.
        labels.push_back(Fonts::RenderText(Format("Lv. {0}", i + 1), 32));
        const Texture2D& t = *labels.back();
        // Centres the label on its button by taking half the texture's size from the button's
        // middle.
        QuadDraw l{QuadOfRect(x + 133.3f - t.width() / 2.0f, y + 40 - t.height() / 2.0f,
                              static_cast<float>(t.width()), static_cast<float>(t.height())),
                   {},
                   all};
        l.paint.texture = &t;
        l.paint.tint = Color::black();
        list.push_back(l);
    }
    for (auto _ : state) {
        if (asList) {
            DrawQuads(fb, list.data(), list.size());
        } else {
            for (const QuadDraw& d : list) DrawQuad(fb, d.quad, d.paint, d.clip);
        }
        benchmark::DoNotOptimize(fb.pixels.data());
        benchmark::ClobberMemory();
    }
    ClearShapeCache();
}
BENCHMARK(BM_DrawFrameList)->ArgName("list")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
