/*
 * Holds a layer's texels on the CPU, edits them and keeps watching counters and the sprite overlay
 * in step. The layer is made by the first call to texture(), which the public edits go through.
 * Stamps and scripted paint write row by row, report each changed range to the watchers, then
 * upload the affected rows and mark the counters once per edit. Fill and Replace rewrite
 * everything, so they upload the whole layer and have the counters recount. The private helpers
 * PaintSpan and ChangedAll use _layer directly and need it to exist.
 */
#include "engine/paint/PaintableTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintSystem.h"
#include "engine/paint/Paintable.h"

namespace engine {

namespace {

uint8_t Mul8(int a, int b) {
    // Adding 127 rounds to nearest, and 255 acts as exactly one: Mul8(200, 255) is 200, Mul8(128,
    // 128) is 64.
    return static_cast<uint8_t>((a * b + 127) / 255);
}

bool Same(Color32 a, Color32 b) {
    uint32_t x, y;
    // Compares all four channels as one word; memcpy does this without breaking aliasing rules.
    std::memcpy(&x, &a, 4);
    std::memcpy(&y, &b, 4);
    return x == y;
}

Color32 Tint(Color32 c, Color32 t) {
    return {Mul8(c.r, t.r), Mul8(c.g, t.g), Mul8(c.b, t.b), Mul8(c.a, t.a)};
}

// The brush over one texel.
Color32 Blend(Color32 dst, Color32 src, BlendMode mode) {
    int sa = src.a;
    if (mode == BlendMode::Erase) {
        // Only alpha shrinks; the colour channels stay as they were, even at alpha 0.
        dst.a = Mul8(dst.a, 255 - sa);
        return dst;
    }
    if (sa == 255) return src;
    if (sa == 0) return dst;
    int da = dst.a;
    // Colours are stored unpremultiplied, so each channel is a weighted average divided by the
    // resulting alpha. Red at alpha 128 over opaque white gives keep = 255 * 127 = 32385 and
    // outA255 = 65025, so the result is (255, 127, 127, 255).
    int keep = da * (255 - sa);  // dst weight, scaled by 255
    int outA255 = sa * 255 + keep;
    if (outA255 == 0) return {0, 0, 0, 0};
    auto ch = [&](int s, int d) {
        return static_cast<uint8_t>((s * sa * 255 + d * keep + outA255 / 2) / outA255);
    };
    return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b),
            static_cast<uint8_t>((outA255 + 127) / 255)};
}

// Nearest-texel resample of `src` onto a w × h buffer, tinted.
void Resample(const Texture2D& src, int w, int h, Color32 tint, Color32* out) {
    const bool white = tint == Color32{255, 255, 255, 255};
    const auto& px = src.GetPixels32();
    const int sw = src.width(), sh = src.height();
    std::vector<int> xs(w);
    // Maps the centre of each target texel into the source. From 2 texels to 4 the columns are 0,
    // 0, 1, 1; from 4 to 2 they are 1 and 3. Since 2x + 1 < 2w, the index stays below sw, and the
    // 64-bit product can't overflow.
    for (int x = 0; x < w; ++x) xs[x] = static_cast<int>((2LL * x + 1) * sw / (2LL * w));
    for (int y = 0; y < h; ++y) {
        const Color32* row = px.data() + static_cast<size_t>((2LL * y + 1) * sh / (2LL * h)) * sw;
        Color32* o = out + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) o[x] = white ? row[xs[x]] : Tint(row[xs[x]], tint);
    }
}

}  // namespace

const std::shared_ptr<Texture2D>& PaintableTexture::texture() {
    // Besides saving work, this return ends the recursion: Replace and Fill below call texture()
    // again, so _layer must be assigned before them.
    if (_layer) return _layer;
    int w = width, h = height;
    // Both sizes must be set to count; with only one positive, both come from the sprite or base
    // texture.
    if (w <= 0 || h <= 0) {
        if (sprite) {
            w = static_cast<int>(std::lround(sprite->rect.width));
            h = static_cast<int>(std::lround(sprite->rect.height));
        } else if (baseTexture) {
            w = baseTexture->width(), h = baseTexture->height();
        }
    }
    if (w <= 0 || h <= 0) {
        Debug::LogWarning("PaintableTexture: no size, no base texture and no sprite; using 1x1", this);
        w = h = 1;
    }
    _layer = Texture2D::Create(w, h);
    _layer->SetName(name() + " (paint)");
    Replace(nullptr, baseColor);
    AttachOverlay();
    return _layer;
}

void PaintableTexture::AttachOverlay() {
    // The object's sprite renderer draws the layer over its sprite, tinted by the material colour.
    SpriteRenderer* r = GetComponent<SpriteRenderer>();
    if (!r) return;
    r->AddOverlay(_layer, _materialColor);
    // Remembered so that later tint changes and the removal reach the same renderer that got the
    // overlay.
    _overlayOn = r;
}

void PaintableTexture::SetMaterialColor(const Color& color) {
    // Stored even when no overlay exists yet; AttachOverlay passes it on when the layer is made.
    _materialColor = color;
    if (SpriteRenderer* r = _overlayOn.get()) r->SetOverlayTint(_layer.get(), color);
}

void PaintableTexture::OnDestroy() {
    if (SpriteRenderer* r = _overlayOn.get()) r->RemoveOverlay(_layer.get());
    _overlayOn.Reset();
}

// The layer is made on first use, not at wake-up: a component added at run time wakes inside
// AddComponent, before its sprite and size are set.
void PaintableTexture::OnEnable() {
    PaintSystem::Get().Register(this);
}

void PaintableTexture::OnDisable() {
    // PaintSystem::Get goes through the engine, which may already be gone when a component is
    // disabled at shutdown.
    if (Engine::current()) PaintSystem::Get().Unregister(this);
}

void PaintableTexture::SetBaseColor(const Color& color) {
    if (color == baseColor) return;
    // Existing texels stay as they are until the next Clear; a layer not made yet starts with the
    // new colour.
    baseColor = color;
}

// The edits here don't check this themselves, so whoever paints on a player's behalf has to ask
// first.
bool PaintableTexture::acceptsPaint() const {
    if (!isActiveAndEnabled()) return false;
    const Paintable* model = gameObject()->GetComponent<Paintable>();
    return !model || model->activated();
}

void PaintableTexture::Fill(const Color& color) {
    auto& px = texture()->pixels();
    std::fill(px.begin(), px.end(), Color32::From(color));
    ChangedAll();
}

void PaintableTexture::Replace(const std::shared_ptr<Texture2D>& tex, const Color& tint) {
    Texture2D& layer = *texture();
    // A null texture falls back to the base texture, and with neither the layer becomes flat tint.
    const std::shared_ptr<Texture2D>& src = tex ? tex : baseTexture;
    if (!src) {
        Fill(tint);
        return;
    }
    Resample(*src, layer.width(), layer.height(), Color32::From(tint), layer.pixels().data());
    ChangedAll();
}

void PaintableTexture::ChangedAll() {
    _layer->Apply();
    for (ChangeCounter* c : _watchers) {
        // Any texel may differ now, so counters start over instead of being told a range.
        c->Recount();
        c->MarkUpdated();
    }
}

void PaintableTexture::Fade(float toAlpha, float duration, float delay, std::function<void()> onComplete) {
    PaintSystem::Get().AddFade(this, toAlpha, duration, delay, std::move(onComplete));
}

void PaintableTexture::RemoveWatcher(ChangeCounter* c) {
    auto it = std::find(_watchers.begin(), _watchers.end(), c);
    if (it != _watchers.end()) _watchers.erase(it);
}

bool PaintableTexture::WorldToTexel(const Vector3& world, Vector2& texel) {
    if (!sprite) return false;
    // Called for its side effect: _layer must exist before its size is read.
    texture();
    Rect b = sprite->localBounds();
    if (b.width <= 0 || b.height <= 0) return false;
    Vector3 local = transform()->InverseTransformPoint(world);
    // A point outside the sprite still returns true, with coordinates beyond the layer. With
    // bounds from -0.5 to 0.5 and 64 texels, local x 0.25 gives 0.75 * 64 = 48.
    texel = {(local.x - b.x) / b.width * _layer->width(), (local.y - b.y) / b.height * _layer->height()};
    return true;
}

Vector2 PaintableTexture::texelsPerWorldUnit() {
    if (!sprite) return {0, 0};
    texture();
    Rect b = sprite->localBounds();
    Vector3 s = transform()->lossyScale();
    // The absolute value keeps mirrored scales positive, and a collapsed axis reports 0 instead of
    // dividing by zero.
    float sx = std::fabs(b.width * s.x), sy = std::fabs(b.height * s.y);
    return {sx > 0 ? _layer->width() / sx : 0.0f, sy > 0 ? _layer->height() / sy : 0.0f};
}

bool PaintableTexture::Stamp(const TexelStamp& stamp, Color32 color, BlendMode mode, const Texture2D* decal) {
    Texture2D& layer = *texture();
    const int w = layer.width(), h = layer.height();
    // Thinner than a texel still paints the texel under the centre.
    const float rx = std::max(stamp.radiusX, 0.5f), ry = std::max(stamp.radiusY, 0.5f);
    const float cx = stamp.center.x, cy = stamp.center.y;
    // These bounds are generous by up to a texel and clipped to the layer; the loops below test
    // texel centres exactly.
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - ry)));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(cy + ry)));
    if (y0 > y1 || cx + rx < 0 || cx - rx > w) return false;
    bool changed = false;

    if (!decal) {
        for (int y = y0; y <= y1; ++y) {
            float dy = (y + 0.5f - cy) / ry;
            if (dy < -1.0f || dy > 1.0f) continue;
            // Half the ellipse's width at this row's centre. With centre (10, 10) and both radii
            // 2, row 10 has dy = 0.25 and half about 1.94, so x runs from 8 to 11, the texels
            // whose centres lie inside.
            float half = rx * std::sqrt(1.0f - dy * dy);
            int x0 = std::max(0, static_cast<int>(std::ceil(cx - half - 0.5f)));
            int x1 = std::min(w - 1, static_cast<int>(std::floor(cx + half - 0.5f)));
            if (x0 <= x1) changed |= PaintSpan(static_cast<size_t>(y) * w, x0, x1, color, mode);
        }
    } else {
        // The decal stretched over the ellipse's box; its alpha is the shape.
        const int dw = decal->width(), dh = decal->height();
        const auto& dp = decal->GetPixels32();
        const bool white = Same(color, Color32{255, 255, 255, 255});
        const int x0 = std::max(0, static_cast<int>(std::floor(cx - rx)));
        const int x1 = std::min(w - 1, static_cast<int>(std::ceil(cx + rx)));
        Color32* px = layer.pixels().data();
        for (int y = y0; y <= y1; ++y) {
            float v = (y + 0.5f - (cy - ry)) / (2 * ry);
            // Keeping v and u in [0, 1) also keeps the decal indices below dh and dw.
            if (v < 0 || v >= 1) continue;
            const Color32* drow = dp.data() + static_cast<size_t>(v * dh) * dw;
            size_t row = static_cast<size_t>(y) * w;
            // Starts as an empty range, first beyond last, and grows around the texels that really
            // change.
            int first = x1 + 1, last = x0 - 1;
            for (int x = x0; x <= x1; ++x) {
                float u = (x + 0.5f - (cx - rx)) / (2 * rx);
                if (u < 0 || u >= 1) continue;
                Color32 d = drow[static_cast<int>(u * dw)];
                if (d.a == 0) continue;
                Color32 next = Blend(px[row + x], white ? d : Tint(d, color), mode);
                if (Same(next, px[row + x])) continue;
                px[row + x] = next;
                first = std::min(first, x);
                last = x;
            }
            if (first > last) continue;
            changed = true;
            // Sent after the row is written, as a half-open range that may include unchanged
            // texels between the changed ones.
            TellWatchers(row + first, row + last + 1);
        }
    }
    if (changed) {
        layer.ApplyRows(y0, y1 + 1);  // only the stamp's rows need uploading again
        for (ChangeCounter* c : _watchers) c->MarkUpdated();
    }
    return changed;
}

// Doesn't clip: x0 and x1 must already lie within the row. Uploading and MarkUpdated are left to
// the caller, so a many-row edit does them once.
bool PaintableTexture::PaintSpan(size_t row, int x0, int x1, Color32 color, BlendMode mode) {
    Color32* p = _layer->pixels().data() + row;
    int first = x1 + 1, last = x0 - 1;  // the changed texels lie in [first, last]
    auto mark = [&](int x) {
        first = std::min(first, x);
        last = x;
    };
    // The opaque brushes (nearly all of them) in tight loops; the rest blends.
    if (mode == BlendMode::Paint && color.a == 255) {
        for (int x = x0; x <= x1; ++x)
            if (!Same(p[x], color)) {
                p[x] = color;
                mark(x);
            }
    } else if (mode == BlendMode::Erase && color.a == 255) {
        for (int x = x0; x <= x1; ++x)
            if (p[x].a != 0) {
                // Gives what Blend would for an opaque eraser, leaving the colour channels in
                // place.
                p[x].a = 0;
                mark(x);
            }
    } else {
        for (int x = x0; x <= x1; ++x) {
            Color32 next = Blend(p[x], color, mode);
            if (Same(next, p[x])) continue;
            p[x] = next;
            mark(x);
        }
    }
    if (first > last) return false;
    TellWatchers(row + first, row + last + 1);
    return true;
}

void PaintableTexture::PaintRows(int x0, int x1, int y0, int y1, Color32 color, BlendMode mode,
                                 long long limit) {
    Texture2D& layer = *texture();
    const int w = layer.width();
    bool changed = false;
    for (int y = y0; y <= y1 && limit > 0; ++y) {
        // The limit counts texels visited, changed or not, and may end mid-row. On a 64-wide layer
        // a limit of 100 takes all of row 0, then texels 0 to 35 of row 1.
        int last = static_cast<int>(std::min<long long>(x1, x0 + limit - 1));
        changed |= PaintSpan(static_cast<size_t>(y) * w, x0, last, color, mode);
        limit -= last - x0 + 1;
    }
    if (changed) {
        layer.ApplyRows(y0, y1 + 1);
        for (ChangeCounter* c : _watchers) c->MarkUpdated();
    }
}

void PaintableTexture::PaintRect(const Rect& uv, const Color& color, BlendMode mode) {
    Texture2D& layer = *texture();
    const int w = layer.width(), h = layer.height();
    // Texels whose centres fall inside the rectangle.
    int x0 = std::max(0, static_cast<int>(std::ceil(uv.xMin() * w - 0.5f)));
    // The far edge is exclusive, so rectangles that share an edge never paint a texel twice. At
    // width 64, 0 to 0.5 covers columns 0 to 31 and 0.5 to 1 covers 32 to 63.
    int x1 = std::min(w - 1, static_cast<int>(std::ceil(uv.xMax() * w - 0.5f)) - 1);
    int y0 = std::max(0, static_cast<int>(std::ceil(uv.yMin() * h - 0.5f)));
    int y1 = std::min(h - 1, static_cast<int>(std::ceil(uv.yMax() * h - 0.5f)) - 1);
    if (x0 > x1 || y0 > y1) return;
    PaintRows(x0, x1, y0, y1, Color32::From(color), mode, static_cast<long long>(w) * h);
}

void PaintableTexture::PaintFraction(float fraction, const Color& color, BlendMode mode) {
    Texture2D& layer = *texture();
    const long long total = static_cast<long long>(layer.width()) * layer.height();
    // Rounded to whole texels: 0.25 of a 64 by 64 layer is 1024, the first 16 rows, while 0.0001
    // rounds to 0 and paints nothing.
    long long n = std::llround(Mathf::Clamp01(fraction) * static_cast<double>(total));
    if (n <= 0) return;
    PaintRows(0, layer.width() - 1, 0, layer.height() - 1, Color32::From(color), mode, n);
}

}  // namespace engine
