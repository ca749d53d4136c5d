// The accelerated backend against the software rasteriser: the same draw lists through both, the
// accelerated one on SDL's own software renderer drawing into a surface. Edges and sampling may differ by
// a pixel; whatever a feature paints (its cuts, wraps, fills and clips) must land where the software frame
// has it.
#include "engine/render/AcceleratedRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

constexpr int kW = 256, kH = 192;

// A surface with SDL's software renderer on it.
struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Target(int w = kW, int h = kH) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~Target() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // The pixel at (x, y) with y up, as the frame has it.
    Color32 At(int x, int y) const {
        SDL_RenderFlush(renderer);
        const auto* row = static_cast<const uint8_t*>(surface->pixels) +
                          static_cast<size_t>(surface->h - 1 - y) * surface->pitch;
        Color32 c;
        std::memcpy(&c, row + x * 4, 4);
        return c;
    }
};

struct Difference {
    double share = 0;  // of pixels with no match within the tolerance in the other picture's 3×3 around them
    int worst = 0;     // the largest channel difference at the same pixel
};

// Edges may fall a pixel apart; a pixel counts as different only when nothing next to it in the other
// picture is close to it.
Difference Compare(const Target& t, const Framebuffer& fb, int tolerance = 12) {
    Framebuffer acc;
    acc.Resize(fb.width, fb.height);
    for (int y = 0; y < fb.height; ++y)
        for (int x = 0; x < fb.width; ++x) acc.pixels[static_cast<size_t>(y) * fb.width + x] = t.At(x, y);
    auto gap = [](Color32 a, Color32 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    };
    auto unmatched = [&](const Framebuffer& from, const Framebuffer& in, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int nx = std::clamp(x + dx, 0, fb.width - 1), ny = std::clamp(y + dy, 0, fb.height - 1);
                if (gap(from.At(x, y), in.At(nx, ny)) <= tolerance) return false;
            }
        return true;
    };
    Difference d;
    int off = 0;
    for (int y = 0; y < fb.height; ++y)
        for (int x = 0; x < fb.width; ++x) {
            d.worst = std::max(d.worst, gap(acc.At(x, y), fb.At(x, y)));
            if (unmatched(acc, fb, x, y) || unmatched(fb, acc, x, y)) ++off;
        }
    d.share = static_cast<double>(off) / (fb.width * fb.height);
    return d;
}

// 96×72 texels in 24×24 blocks of distinct colours; one block row is half transparent, and some blocks
// are holes, so a wrong texel mapping shows as whole blocks out of place. (SDL's software renderer maps
// triangles to whole texels, so the scenes draw about one texel to a pixel, where that costs a pixel.)
std::shared_ptr<Texture2D> Blocks() {
    auto tex = Texture2D::Create(96, 72);
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 96; ++x) {
            int bx = x / 24, by = y / 24;
            uint8_t a = by == 1 ? 128 : (bx + by) % 3 == 2 ? 0 : 255;
            tex->SetPixel32(x, y,
                            {static_cast<uint8_t>(40 + bx * 60), static_cast<uint8_t>(220 - by * 80),
                             static_cast<uint8_t>((bx * 97 + by * 51) % 256), a});
        }
    tex->Apply();
    return tex;
}

ScreenQuad Turned(Vector2 centre, Vector2 size, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    Vector2 ax{std::cos(a) * size.x / 2, std::sin(a) * size.x / 2};
    Vector2 ay{-std::sin(a) * size.y / 2, std::cos(a) * size.y / 2};
    return {{centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay}};
}

struct Scene {
    std::string name;
    std::function<void(DrawList&, const Texture2D*)> build;
};

QuadPaint Textured(const Texture2D* t) {
    QuadPaint p;
    p.texture = t;
    return p;
}

const Scene kScenes[] = {
    {"solid, textured, tinted and translucent",
     [](DrawList& l, const Texture2D* t) {
         QuadPaint solid;
         solid.tint = Color(0.9f, 0.2f, 0.1f, 1);
         l.Add(QuadOfRect(10, 10, 100, 70), solid, l.frame());
         solid.tint = Color(0.1f, 0.3f, 1, 0.5f);
         l.Add(QuadOfRect(60, 40, 120, 90), solid, l.frame());
         l.Add(QuadOfRect(130, 20, 80, 60), Textured(t), l.frame());
         QuadPaint tinted = Textured(t);
         tinted.tint = Color(1, 0.6f, 0.3f, 0.7f);
         l.Add(QuadOfRect(20, 100, 96, 72), tinted, l.frame());
     }},
    {"turned and mirrored",
     [](DrawList& l, const Texture2D* t) {
         l.Add(Turned({80, 96}, {112, 84}, 30), Textured(t), l.frame());
         ScreenQuad mirrored = QuadOfRect(140, 50, 96, 96);
         std::swap(mirrored.p[0], mirrored.p[1]), std::swap(mirrored.p[2], mirrored.p[3]);
         l.Add(mirrored, Textured(t), l.frame());
     }},
    {"clip rectangles",
     [](DrawList& l, const Texture2D* t) {
         l.Add(QuadOfRect(0, 0, 256, 192), Textured(t), {40, 30, 150, 110});
         QuadPaint solid;
         solid.tint = Color(0.2f, 0.9f, 0.3f, 0.8f);
         l.Add(Turned({170, 100}, {150, 90}, -20), solid, {120, 60, 230, 180});
         l.Add(QuadOfRect(10, 150, 60, 30), solid, {0, 0, 0, 0});  // an empty clip draws nothing
     }},
    {"u/v ranges and a source region",
     [](DrawList& l, const Texture2D* t) {
         QuadPaint part = Textured(t);
         part.u0 = 0.2f, part.u1 = 0.7f, part.v0 = 0.1f, part.v1 = 0.9f;
         l.Add(Turned({70, 100}, {120, 120}, 15), part, l.frame());
         QuadPaint region = Textured(t);
         region.source = Rect(12, 12, 48, 36);
         l.Add(QuadOfRect(150, 40, 72, 54), region, l.frame());
     }},
    {"radial fills",
     [](DrawList& l, const Texture2D* t) {
         const float shares[] = {0.1f, 0.3f, 0.62f, 0.9f};
         for (int i = 0; i < 4; ++i) {
             QuadPaint p = i % 2 ? Textured(t) : QuadPaint{};
             if (!p.texture) p.tint = Color(0.95f, 0.8f, 0.1f, 1);
             p.radial = shares[i];
             l.Add(QuadOfRect(8.0f + 62 * i, 60, 56, 80), p, l.frame());
         }
     }},
    {"a level surface in a turned vessel",
     [](DrawList& l, const Texture2D* t) {
         ScreenQuad q = Turned({90, 96}, {100, 150}, 35);
         QuadPaint liquid = Textured(t);
         liquid.belowY = LevelSurfaceY(q, 0.4f);
         l.Add(q, liquid, l.frame());
         QuadPaint solid;
         solid.tint = Color(0.3f, 0.5f, 1, 1);
         ScreenQuad r = QuadOfRect(170, 20, 70, 160);
         solid.belowY = LevelSurfaceY(r, 0.7f);
         l.Add(r, solid, l.frame());
     }},
    {"scrolled textures wrap",
     [](DrawList& l, const Texture2D* t) {
         QuadPaint scrolled = Textured(t);
         scrolled.uvOffset = {0.3f, 0.6f};
         l.Add(QuadOfRect(10, 20, 112, 84), scrolled, l.frame());
         scrolled.uvOffset = {-0.25f, 1.4f};
         l.Add(Turned({180, 120}, {100, 100}, 25), scrolled, l.frame());
         scrolled.uvOffset = {0.5f, 0};
         scrolled.u0 = 0.25f, scrolled.u1 = 0.9f;
         l.Add(QuadOfRect(20, 120, 96, 64), scrolled, l.frame());
     }},
};

class AcceleratedRendererTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(target.renderer) << SDL_GetError(); }
    // Draws the list both ways; what the accelerated side drew is in `target`.
    Framebuffer Both(AcceleratedRenderer& acc, const DrawList& list) {
        acc.Draw(list);
        Framebuffer fb;
        RasteriseDrawList(list, fb);
        return fb;
    }
    Target target;
};

TEST_F(AcceleratedRendererTest, ScenesLookLikeTheSoftwareFrame) {
    auto tex = Blocks();
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        AcceleratedRenderer acc(target.renderer);
        DrawList list;
        list.Reset(kW, kH, {30, 30, 40, 255});
        scene.build(list, tex.get());
        Framebuffer fb = Both(acc, list);
        Difference d = Compare(target, fb);
        // Only edge pixels may differ, and only a few of them.
        EXPECT_LT(d.share, 0.02) << "worst channel difference " << d.worst;
    }
}

TEST_F(AcceleratedRendererTest, AChangedTextureIsUploadedAgainRowsOnlyWhenKnown) {
    auto tex = Blocks();
    AcceleratedRenderer acc(target.renderer);
    DrawList list;
    list.Reset(kW, kH, {0, 0, 0, 255});
    list.Add(QuadOfRect(0, 0, 160, 120), Textured(tex.get()), list.frame());
    Both(acc, list);
    EXPECT_EQ(acc.rowsUploaded(), 72);

    // A paint stroke across ten rows: those rows (and one either side, whose clear texels take colour
    // from them) go up again, and the window shows the stroke.
    for (int y = 20; y < 30; ++y)
        for (int x = 10; x < 80; ++x) tex->SetPixel32(x, y, {255, 255, 255, 255});
    tex->ApplyRows(20, 30);
    Framebuffer fb = Both(acc, list);
    EXPECT_EQ(acc.rowsUploaded(), 84);
    EXPECT_LT(Compare(target, fb).share, 0.01);
    EXPECT_EQ(target.At(75, 41), (Color32{255, 255, 255, 255}));

    // Nothing changed: nothing is sent.
    Both(acc, list);
    EXPECT_EQ(acc.rowsUploaded(), 84);

    // More changes than are remembered, or a change of the whole image, send it all.
    for (int i = 0; i < 20; ++i) tex->ApplyRows(0, 1);
    Both(acc, list);
    EXPECT_EQ(acc.rowsUploaded(), 156);
    tex->Fill({0, 0, 255, 255});
    tex->Apply();
    fb = Both(acc, list);
    EXPECT_EQ(acc.rowsUploaded(), 228);
    EXPECT_EQ(target.At(75, 41), (Color32{0, 0, 255, 255}));
}

TEST_F(AcceleratedRendererTest, ANewTextureIsNeverTakenForAFreedOne) {
    // A freed texture's memory is often handed to the next one made: it must not show the old picture.
    AcceleratedRenderer acc(target.renderer);
    DrawList list;
    for (Color32 c : {Color32{255, 0, 0, 255}, Color32{0, 255, 0, 255}, Color32{0, 0, 255, 255}}) {
        auto tex = Texture2D::Create(8, 8, c);
        list.Reset(kW, kH, {0, 0, 0, 255});
        list.Add(QuadOfRect(0, 0, 64, 64), Textured(tex.get()), list.frame());
        acc.Draw(list);
        EXPECT_EQ(target.At(32, 32), c);
    }
}

TEST_F(AcceleratedRendererTest, TexturesNoLongerDrawnAreLetGo) {
    AcceleratedRenderer acc(target.renderer);
    auto kept = Blocks(), dropped = Blocks();
    DrawList list;
    list.Reset(kW, kH, {0, 0, 0, 255});
    list.Add(QuadOfRect(0, 0, 32, 32), Textured(kept.get()), list.frame());
    list.Add(QuadOfRect(40, 0, 32, 32), Textured(dropped.get()), list.frame());
    acc.Draw(list);
    EXPECT_EQ(acc.texturesHeld(), 2u);
    list.commands.pop_back();
    for (int i = 0; i < 300; ++i) acc.Draw(list);
    EXPECT_EQ(acc.texturesHeld(), 1u);
}

// The window's path through the engine: the render phase hands the frame's list over, the list draws as
// the software frame of the same frame, and nothing is rasterised unless read.
class AcceleratedFrameTest : public testing_support::EngineFixture {};

TEST_F(AcceleratedFrameTest, TheRenderPhaseHandsOverTheFrameAsTheSoftwareRasteriserDrawsIt) {
    Screen::SetSize(kW, kH);
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color(0.2f, 0.3f, 0.4f, 1);
    RandomStream rng(5);
    for (int i = 0; i < 12; ++i) {
        auto* go = GameObject::Create("Shape");
        go->transform()->SetPosition({rng.Range(-1.5f, 1.5f), rng.Range(-3.5f, 3.5f), 0});
        go->transform()->SetLocalEulerAngles({0, 0, rng.Range(0.0f, 90.0f)});
        auto* r = go->AddComponent<SpriteRenderer>();
        ShapeSpec spec;
        spec.kind = i % 2 ? ShapeKind::Ellipse : ShapeKind::RoundedRectangle;
        spec.size = {1.2f, 0.9f};
        spec.color = Color(rng.Range(0.0f, 1.0f), rng.Range(0.0f, 1.0f), rng.Range(0.0f, 1.0f), 1);
        r->sprite = MakeShapeSprite(spec);
        r->sortingOrder = i;
        if (i == 3) {
            r->material()->shader = Material::kLiquidShader;
            r->material()->SetFloat("_FillAmount", 0.1f);
        }
        if (i == 6) r->material()->SetTextureOffset("_MainTex", {0.4f, 0.2f});
    }
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, -4, 0}, {0, 0, 0}, {2, 3, 0}});
    line->startWidth = 0.3f, line->endWidth = 0.1f;

    Target target(kW, kH);
    ASSERT_TRUE(target.renderer);
    AcceleratedRenderer acc(target.renderer);
    Framebuffer fromList;
    int handed = 0;
    RenderSystem::Get().drawListHandler = [&](const DrawList& list) {
        ++handed;
        acc.Draw(list);
        RasteriseDrawList(list, fromList);
    };
    long long rasterised = RenderSystem::Get().framesDrawn();
    Step(2);
    EXPECT_EQ(handed, 2);
    EXPECT_EQ(RenderSystem::Get().framesDrawn(), rasterised);  // nobody read a pixel
    EXPECT_LT(Compare(target, fromList).share, 0.02);
    // A read in the same frame gets the very frame the list describes.
    EXPECT_EQ(RenderSystem::Get().DrawnFrame().pixels, fromList.pixels);
    RenderSystem::Get().drawListHandler = nullptr;
    Screen::Reset();
}

}  // namespace
