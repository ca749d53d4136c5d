// Golden frames: the software rasteriser must draw these scenes byte for byte as it always has, so a
// faster fill can't shift a pixel. Each frame is reduced to an FNV-1a hash of its pixels; a change to the
// drawing that is meant to change the picture updates the hash here on purpose.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "tests/support/LevelFixture.h"

using namespace engine;

namespace {

// Hashes a frame's bytes, r, g, b, a for each pixel in storage order, then the low byte of the
// width and of the height (257 x 191 adds 1 and 191). One test fills a frame straight through
// DrawQuad; another builds sprites and UI, steps the engine once and reads the frame from
// RenderSystem. The parameterised test loads real levels and steps them before reading that same
// frame. The two built scenes draw their random values from fixed seeds, so adding, dropping or
// moving a draw shifts all later ones and changes the hash.
uint64_t Fnv1a(const Framebuffer& fb) {
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&](uint8_t b) { h = (h ^ b) * 0x100000001b3ull; };
    for (const Color32& c : fb.pixels) mix(c.r), mix(c.g), mix(c.b), mix(c.a);
    mix(static_cast<uint8_t>(fb.width)), mix(static_cast<uint8_t>(fb.height));
    return h;
}

// Every path of DrawQuad straight into a frame: solid and textured, opaque and translucent texels,
// tinted, rotated, scaled up and down, clipped, cut by u/v ranges, scrolled, radial, under a surface.
Framebuffer QuadsFrame() {
    Framebuffer fb;
    fb.Resize(257, 191);  // odd sizes so no span lines up with four-pixel groups by chance
    fb.Clear({20, 40, 60, 255});
    auto tex = Texture2D::Create(37, 29);
    RandomStream rng(11);
    for (int y = 0; y < tex->height(); ++y)
        for (int x = 0; x < tex->width(); ++x) {
            uint32_t r = rng.NextU32();
            // Transparent texels win over translucent ones: (1,4) gets alpha 0, (2,1) takes the
            // random top byte, (1,0) is opaque. The random number is drawn for each texel,
            // whichever case applies.
            uint8_t a = (x + y) % 5 == 0 ? 0 : (x * 3 + y) % 7 == 0 ? static_cast<uint8_t>(r >> 24) : 255;
            tex->SetPixel32(x, y, {static_cast<uint8_t>(r), static_cast<uint8_t>(r >> 8),
                                   static_cast<uint8_t>(r >> 16), a});
        }
    tex->Apply();
    const ClipRect all = ClipRect::Of(fb);
    for (int i = 0; i < 60; ++i) {
        float x = rng.Range(-40.0f, 250.0f), y = rng.Range(-40.0f, 180.0f);
        float w = rng.Range(3.0f, 120.0f), h = rng.Range(3.0f, 120.0f);
        float ang = i % 3 == 0 ? rng.Range(0.0f, 6.28f) : 0.0f;
        // c is the centre, ax and ay the half edges turned by ang. At ang 0 the corners run (x,
        // y), (x+w, y), (x+w, y+h), (x, y+h).
        Vector2 c{x + w / 2, y + h / 2}, ax{std::cos(ang) * w / 2, std::sin(ang) * w / 2},
            ay{-std::sin(ang) * h / 2, std::cos(ang) * h / 2};
        ScreenQuad q{{c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay}};
        QuadPaint p;
        // The options have different periods so that they also meet in one quad: i = 26 is
        // textured, tinted, translucent and radial at once.
        if (i % 4 != 3) p.texture = tex.get();
        if (i % 5 == 1) p.tint = Color(rng.Range(0.0f, 1.0f), rng.Range(0.0f, 1.0f), rng.Range(0.0f, 1.0f), 1);
        // Must follow the tint line, which sets a whole colour with alpha 1 and would wipe this
        // alpha at i = 26 and 56.
        if (i % 6 == 2) p.tint.a = rng.Range(0.1f, 0.9f);
        if (i % 7 == 3) p.source = Rect(4, 3, 20, 17);
        if (i % 8 == 4) p.u0 = 0.2f, p.u1 = 0.7f, p.v0 = 0.1f, p.v1 = 0.9f;
        if (i % 9 == 5) p.uvOffset = {0.3f, 0.6f};
        if (i % 10 == 6) p.radial = rng.Range(0.1f, 0.9f);
        if (i % 11 == 7) p.belowY = LevelSurfaceY(q, 0.4f);
        ClipRect clip = i % 4 == 1 ? ClipRect{30, 20, 200, 150} : all;
        DrawQuad(fb, q, p, clip);
    }
    // Texel for pixel, magnified and mirrored, at whole and half pixel offsets, over the frame's edge.
    const float scales[] = {1, 1, 2, 3, 2.5f, -1, -2};
    for (int i = 0; i < 7; ++i) {
        // Only the width keeps the sign, so a negative scale mirrors left to right and never
        // upside down.
        float w = 37 * scales[i], h = 29 * std::fabs(scales[i]);
        float x = -10.0f + 36 * i + (i % 2 ? 0.5f : 0.0f), y = i % 3 == 0 ? -7.0f : 150.0f + 0.25f * i;
        QuadPaint p;
        p.texture = tex.get();
        // A mirrored quad starts at its right edge: at i = 5, x is 170.5 and w is -37, so it
        // starts at 207.5 and runs back to 170.5.
        DrawQuad(fb, QuadOfRect(w < 0 ? x - w : x, y, w, h), p, all);
    }
    return fb;
}

// Three hundred sprites and a canvas of buttons with labels, as the render benchmark draws.
void BuildSpritesAndUI() {
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color(0.2f, 0.3f, 0.4f, 1);
    RandomStream rng(7);
    const ShapeKind kinds[] = {ShapeKind::Rectangle, ShapeKind::RoundedRectangle, ShapeKind::Ellipse};
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 12; ++i) {
        ShapeSpec s;
        // Kinds repeat every 3 and labels every 2, so each kind appears both with and without a
        // label.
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
        float scale = i % 5 == 0 ? rng.Range(0.3f, 3.0f) : 1.0f;
        go->transform()->SetLocalScale({scale, scale, 1});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = sprites[i % sprites.size()];
        // Seven orders against twelve sprites share no factor, so every sprite turns up in every
        // order, and the drawing order differs from the order of creation.
        r->sortingOrder = i % 7;
        if (i % 6 == 1) r->color = Color(1, 0.5f, 0.8f, 1);
        if (i % 6 == 3) r->color = Color(1, 1, 1, 0.5f);
        r->flipX = i % 9 == 2;
    }
    RectTransform* root = CreateUIObject("Canvas");
    root->gameObject()->AddComponent<Canvas>();
    root->gameObject()->AddComponent<GraphicRaycaster>();
    RectTransform* backdrop = CreateUIObject("Backdrop", root);
    // Anchors on opposite corners with no extra size stretch the backdrop over its whole parent;
    // the labels below fill their buttons the same way.
    backdrop->SetAnchors({0, 0}, {1, 1});
    backdrop->SetSizeDelta({0, 0});
    backdrop->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.3f);
    for (int i = 0; i < 20; ++i) {
        RectTransform* b = CreateUIObject("Button", root);
        b->SetSizeDelta({400, 120});
        // Two columns and ten rows: i / 2 is a whole-number division, so buttons 0 and 1 share y =
        // 800 and 18 and 19 share y = -640. The gap is 40 both ways.
        b->SetAnchoredPosition({(i % 2 ? 220.0f : -220.0f), 800 - 160.0f * (i / 2)});
        b->gameObject()->AddComponent<Image>()->color = Color(1, 0.8f, 0.2f, i % 3 ? 1.0f : 0.6f);
        b->gameObject()->AddComponent<Button>();
        RectTransform* l = CreateUIObject("Label", b);
        l->SetAnchors({0, 0}, {1, 1});
        l->SetSizeDelta({0, 0});
        auto* t = l->gameObject()->AddComponent<Text>();
        t->text = Format("Lv. {0}", i + 1);
        t->fontSize = 48;
    }
}

class DrawnFrames : public testing_support::LevelFixture {};

TEST_F(DrawnFrames, QuadsDrawAsBefore) {
    EXPECT_EQ(Fnv1a(QuadsFrame()), 0xbd306cab32919c99ull);
}

TEST_F(DrawnFrames, SpritesAndUIDrawAsBefore) {
    // Set before the scene is built and stepped, as the expected hash belongs to a 720 x 1280
    // frame.
    Screen::SetSize(720, 1280);
    BuildSpritesAndUI();
    Step();
    EXPECT_EQ(Fnv1a(RenderSystem::Get().DrawnFrame()), 0x3a0b3e58cebb39ddull);
    // The screen size is static and would outlive this test. EXPECT_EQ doesn't return on a
    // mismatch, so the reset is still reached.
    Screen::Reset();
}

struct LevelFrame {
    int level;
    uint64_t hash;
};

class DrawnLevelFrames : public testing_support::LevelFixture,
                         public testing::WithParamInterface<LevelFrame> {};

TEST_P(DrawnLevelFrames, LevelDrawsAsBefore) {
    // ASSERT ends the test when the load fails, so no hash is compared for a level that isn't
    // there.
    ASSERT_TRUE(LoadLevel(GetParam().level));
    // The step count is part of the expected picture: whatever moves in the level is caught at
    // this frame, so another count may need new hashes.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(Fnv1a(RenderSystem::Get().DrawnFrame()), GetParam().hash) << "level " << GetParam().level;
}

// Each entry runs as a test of its own, named by its index from 0 and not by its level, which is
// why the failure message prints the level.
INSTANTIATE_TEST_SUITE_P(Levels, DrawnLevelFrames,
                         testing::Values(LevelFrame{1, 0xbb4c4f6a99b033f2ull}, LevelFrame{12, 0x24800294a07500f3ull},
                                         LevelFrame{60, 0x65d523349d13e3daull},
                                         LevelFrame{64, 0xb2fe9ee9b1dbbb82ull}));

}  // namespace
