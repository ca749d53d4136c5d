/*
 * Builds the objects a paint test needs and reads the layer back as exact 32-bit texels. Each
 * maker puts its component on a new GameObject and sets the fields after AddComponent. MakeLayer
 * doesn't call texture(), so the layer is still unmade on return and a test can change its size or
 * base colour before the first paint or read.
 */
#pragma once
// Shared set-up of the paint tests: a 64×64 layer on a one-unit square sprite at the origin, so one world
// unit is 64 texels and world (0, 0) is texel (32, 32).
#include "engine/core/Core.h"
#include "engine/paint/Paint.h"
#include "tests/support/EngineFixture.h"

namespace paint_test {

using namespace engine;

inline constexpr Color32 kClear{0, 0, 0, 0};
inline constexpr Color32 kRed{255, 0, 0, 255};

class PaintFixture : public testing_support::EngineFixture {
protected:
    PaintableTexture* MakeLayer(const std::string& name, Color base, int size = 64) {
        GameObject* go = GameObject::Create(name);
        auto* layer = go->AddComponent<PaintableTexture>();
        // Pixels per unit equals the size, so the quad stays one unit wide at any size.
        layer->sprite = Sprite::Create(Texture2D::Create(size, size), Rect(0, 0, size, size), {0.5f, 0.5f},
                                       static_cast<float>(size));
        layer->baseColor = base;
        return layer;
    }
    Painter* MakePainter(Vector3 at, float radius, Color color = Color::red(),
                         BlendMode mode = BlendMode::Paint) {
        GameObject* go = GameObject::Create("Painter");
        go->transform()->SetPosition(at);
        auto* p = go->AddComponent<Painter>();
        p->radius = radius;
        p->color = color;
        p->blend = mode;
        return p;
    }
    static Color32 At(PaintableTexture* layer, int x, int y) { return layer->texture()->GetPixel32(x, y); }
    static int CountWhere(PaintableTexture* layer, Color32 c) {
        int n = 0;
        // Counts exact matches only; a blended texel one step off in a channel isn't counted.
        for (const Color32& p : layer->texture()->GetPixels32()) n += p == c;
        return n;
    }
};

}  // namespace paint_test
