// The rasteriser's fills against frames drawn before they were made faster: every combination of
// sampling (texel for pixel, magnified, minified, mirrored, turned) with every kind of tint (none, colour,
// colour and alpha, alpha alone), over a frame that is not one colour, so a blend that rounds differently
// or a span that starts a pixel late changes the hash.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/Rasterizer.h"

namespace {

using namespace engine;

uint64_t Fnv1a(const Framebuffer& fb) {
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&](uint8_t b) { h = (h ^ b) * 0x100000001b3ull; };
    for (const Color32& c : fb.pixels) mix(c.r), mix(c.g), mix(c.b), mix(c.a);
    return h;
}

// Rows of long opaque and clear runs (as a drawn shape has), and rows of mixed and half-covered texels.
std::shared_ptr<Texture2D> MixedTexture(RandomStream& rng) {
    auto tex = Texture2D::Create(23, 19);
    for (int y = 0; y < tex->height(); ++y)
        for (int x = 0; x < tex->width(); ++x) {
            uint32_t r = rng.NextU32();
            uint8_t a = y % 3 == 0   ? (x < 4 || x > 18 ? 0 : 255)
                        : y % 3 == 1 ? (x % 6 == 0   ? 0
                                        : x % 6 == 1 ? static_cast<uint8_t>(r >> 24)
                                                     : 255)
                                     : static_cast<uint8_t>(r >> 24);
            tex->SetPixel32(
                x, y,
                {static_cast<uint8_t>(r), static_cast<uint8_t>(r >> 8), static_cast<uint8_t>(r >> 16), a});
        }
    tex->Apply();
    return tex;
}

Framebuffer SampledAndTintedFrame() {
    Framebuffer fb;
    fb.Resize(203, 157);
    RandomStream rng(23);
    for (Color32& c : fb.pixels) {
        uint32_t r = rng.NextU32();
        c = {static_cast<uint8_t>(r), static_cast<uint8_t>(r >> 8), static_cast<uint8_t>(r >> 16),
             static_cast<uint8_t>(r >> 24)};
    }
    auto tex = MixedTexture(rng);
    const float scales[] = {1, 1.28f, 2.5f, 0.6f, -1, -1.7f};
    const float angles[] = {0, 0.5f};
    const Color tints[] = {Color::white(), Color(0.9f, 0.4f, 0.2f, 1), Color(0.3f, 0.7f, 1, 0.45f),
                           Color(1, 1, 1, 0.8f)};
    const ClipRect all = ClipRect::Of(fb), inner{17, 11, 180, 140};
    int n = 0;
    for (float scale : scales)
        for (float angle : angles)
            for (const Color& tint : tints) {
                float w = 23 * scale, h = 19 * std::fabs(scale);
                Vector2 c{rng.Range(-5.0f, 208.0f), rng.Range(-5.0f, 162.0f)};
                if (n % 2) c = {std::round(c.x) + 0.5f * (n % 4 == 1), std::round(c.y)};  // on the pixel grid
                Vector2 ax{std::cos(angle) * w / 2, std::sin(angle) * w / 2},
                    ay{-std::sin(angle) * h / 2, std::cos(angle) * h / 2};
                QuadPaint p;
                p.texture = tex.get();
                p.tint = tint;
                DrawQuad(fb, {{c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay}}, p,
                         n % 3 == 2 ? inner : all);
                ++n;
            }
    // Solid fills at every alpha kind, on widths that leave every remainder of four.
    for (int i = 0; i < 8; ++i) {
        QuadPaint p;
        p.tint = Color(0.1f * i, 0.6f, 0.9f - 0.1f * i, i % 2 ? 1.0f : 0.15f * i);
        DrawQuad(fb, QuadOfRect(3.5f + 9 * i, 2.0f + 17 * i, 61.0f + i, 23.0f), p, i % 3 == 2 ? inner : all);
    }
    return fb;
}

TEST(Rasterizer, SampledAndTintedQuadsDrawAsBefore) {
    EXPECT_EQ(Fnv1a(SampledAndTintedFrame()), 0xec5b65cf574103c1ull);
}

// Scrolled textures wrap u and v pixel by pixel: small, negative, whole, and very large offsets, upright
// and turned, tinted and not.
Framebuffer ScrolledFrame() {
    Framebuffer fb;
    fb.Resize(181, 133);
    fb.Clear({70, 50, 30, 255});
    RandomStream rng(31);
    auto tex = MixedTexture(rng);
    const Vector2 offsets[] = {{0.3f, 0}, {-0.45f, 0.2f}, {2, -1},          {-7.125f, 0.5f},
                               {1e7f, 0}, {0.001f, 3e7f}, {-0.999f, -0.5f}, {12.75f, 0.0625f}};
    int n = 0;
    for (const Vector2& offset : offsets)
        for (float angle : {0.0f, 0.7f}) {
            const float w = rng.Range(9.0f, 90.0f), h = rng.Range(9.0f, 70.0f);
            const Vector2 c{rng.Range(0.0f, 181.0f), rng.Range(0.0f, 133.0f)};
            Vector2 ax{std::cos(angle) * w / 2, std::sin(angle) * w / 2},
                ay{-std::sin(angle) * h / 2, std::cos(angle) * h / 2};
            QuadPaint p;
            p.texture = tex.get();
            p.uvOffset = offset;
            if (n % 3 == 1) p.tint = Color(0.8f, 0.3f, 0.9f, n % 2 ? 0.6f : 1.0f);
            if (n % 4 == 2) p.source = Rect(3, 2, 13, 11);
            DrawQuad(fb, {{c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay}}, p, ClipRect::Of(fb));
            ++n;
        }
    return fb;
}

TEST(Rasterizer, ScrolledQuadsDrawAsBefore) {
    EXPECT_EQ(Fnv1a(ScrolledFrame()), 0xa1772ace2cc85145ull);
}

// A frame's list of every kind of quad, piled up so that most of them hide parts of others.
std::vector<QuadDraw> PiledQuads(RandomStream& rng, const std::vector<std::shared_ptr<Texture2D>>& textures) {
    std::vector<QuadDraw> list;
    for (int i = 0; i < 160; ++i) {
        const float w = rng.Range(2.0f, 120.0f), h = rng.Range(2.0f, 90.0f);
        const Vector2 c{rng.Range(-20.0f, 220.0f), rng.Range(-20.0f, 175.0f)};
        const int kind = rng.Range(0, 10);
        const float angle = kind == 0 ? rng.Range(0.0f, 6.28f) : 0.0f;
        const float flip = kind == 1 ? -1.0f : 1.0f;
        Vector2 ax{std::cos(angle) * w / 2 * flip, std::sin(angle) * w / 2 * flip},
            ay{-std::sin(angle) * h / 2, std::cos(angle) * h / 2};
        QuadDraw d{{{c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay}}, {}, {}};
        if (i % 5 != 4) d.paint.texture = textures[static_cast<size_t>(i) % textures.size()].get();
        if (i % 4 == 1)
            d.paint.tint = Color(rng.Range(0.0f, 1.0f), rng.Range(0.0f, 1.0f), rng.Range(0.0f, 1.0f), 1);
        if (i % 6 == 2) d.paint.tint.a = rng.Range(0.2f, 0.9f);
        if (i % 13 == 3) d.paint.source = Rect(2, 3, 15, 11);
        if (i % 11 == 5) d.paint.u0 = 0.2f, d.paint.v1 = 0.7f;
        if (i % 17 == 6) d.paint.uvOffset = {0.25f, 0.5f};
        if (i % 19 == 7) d.paint.radial = 0.6f;
        if (i % 23 == 8) d.paint.belowY = LevelSurfaceY(d.quad, 0.5f);
        d.clip = i % 7 == 3 ? ClipRect{25, 15, 170, 130} : ClipRect{0, 0, 203, 157};
        list.push_back(d);
    }
    return list;
}

// A drawn shape (opaque inside, soft edge, clear corners), the mixed texture, and one all opaque.
std::vector<std::shared_ptr<Texture2D>> PileTextures(RandomStream& rng) {
    auto shape = Texture2D::Create(31, 27);
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 31; ++x) {
            float dx = (x - 15) / 15.5f, dy = (y - 13) / 13.5f, r = dx * dx + dy * dy;
            uint8_t a = r < 0.8f ? 255 : r < 1 ? static_cast<uint8_t>((1 - r) * 1200) : 0;
            shape->SetPixel32(x, y, {static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 9), 90, a});
        }
    auto solid = Texture2D::Create(9, 7, {200, 30, 60, 255});
    return {shape, MixedTexture(rng), solid};
}

int Differing(const Framebuffer& a, const Framebuffer& b) {
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        differing += std::memcmp(&a.pixels[i], &b.pixels[i], sizeof(Color32)) != 0;
    return differing;
}

TEST(Rasterizer, AListDrawsAsItsQuadsOneByOne) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        RandomStream rng(seed);
        const std::vector<std::shared_ptr<Texture2D>> textures = PileTextures(rng);
        const std::vector<QuadDraw> list = PiledQuads(rng, textures);

        Framebuffer one, all;
        one.Resize(203, 157), all.Resize(203, 157);
        one.Clear({10, 20, 30, 255}), all.Clear({10, 20, 30, 255});
        for (const QuadDraw& d : list) DrawQuad(one, d.quad, d.paint, d.clip);
        DrawQuads(all, list.data(), list.size());
        EXPECT_EQ(Differing(one, all), 0) << "seed " << seed;
    }
}

// Bands of rows drawn on several threads at once, cut anywhere (one row, rows through the middle of a
// quad's edge, the frame's last row), give the frame one thread draws.
TEST(Rasterizer, AListDrawnInBandsOnThreadsIsTheListDrawnWhole) {
    const std::vector<int> cuts{0, 1, 2, 30, 31, 77, 78, 120, 156, 157};
    RasterWorkers workers(3);
    for (uint32_t seed : {5u, 6u, 7u}) {
        RandomStream rng(seed);
        const std::vector<std::shared_ptr<Texture2D>> textures = PileTextures(rng);
        const std::vector<QuadDraw> list = PiledQuads(rng, textures);

        Framebuffer whole, banded;
        whole.Resize(203, 157), banded.Resize(203, 157);
        whole.Clear({10, 20, 30, 255});
        DrawQuads(whole, list.data(), list.size());
        std::vector<int> runs(cuts.size() - 1, 0);
        workers.Run(static_cast<int>(runs.size()), [&](int band) {
            ++runs[static_cast<size_t>(band)];
            banded.ClearRows({10, 20, 30, 255}, cuts[static_cast<size_t>(band)],
                             cuts[static_cast<size_t>(band) + 1]);
            DrawQuads(banded, list.data(), list.size(), cuts[static_cast<size_t>(band)],
                      cuts[static_cast<size_t>(band) + 1]);
        });
        EXPECT_EQ(runs, std::vector<int>(runs.size(), 1)) << "every band drawn once";
        EXPECT_EQ(Differing(whole, banded), 0) << "seed " << seed;
    }
}

}  // namespace
