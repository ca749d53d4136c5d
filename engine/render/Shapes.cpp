/*
 * Rasterises shape specs into textures and hands out sprites that share them. MakeShapeSprite asks
 * the cache for a drawing; on a miss Draw sizes the texture, fills the outline with an even-odd
 * scanline fill, stamps the label over it and converts the outline to world units around the
 * pivot. The cache finds drawings by a byte key of the spec and drops the least recently used when
 * their pixels exceed a budget. One mutex guards it, and has to be held for as long as a reference
 * returned by Get is in use.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <mutex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Fills the span [x0, x1) of row y.
void FillSpan(Texture2D& tex, int y, float x0, float x1, Color32 c) {
    // A pixel is filled when its centre lies in the span: from 1.2 to 3.5 the bounds are ceil(0.7)
    // = 1 and ceil(3.0) = 3, filling pixels 1 and 2. Shapes that share an edge therefore neither
    // overlap nor leave a gap. Only x is clamped; y must be a valid row.
    int a = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f)));
    int b = std::min(tex.width(), static_cast<int>(std::ceil(x1 - 0.5f)));
    auto& px = tex.pixels();
    for (int x = a; x < b; ++x) px[static_cast<size_t>(y) * tex.width() + x] = c;
}

// Even-odd scanline fill of a polygon given in pixels.
void FillPolygon(Texture2D& tex, const std::vector<Vector2>& pts, Color32 c) {
    std::vector<float> xs;
    for (int y = 0; y < tex.height(); ++y) {
        float cy = y + 0.5f;
        xs.clear();
        for (size_t i = 0, n = pts.size(); i < n; ++i) {
            Vector2 a = pts[i], b = pts[(i + 1) % n];
            // The test is true when the edge's ends lie on different sides of the row's centre
            // line. Counting a point on the line as below makes a vertex there count once for an
            // edge passing through, so crossings stay paired. Level edges fail the test, which
            // also keeps the division from being by zero.
            if ((a.y <= cy) != (b.y <= cy)) xs.push_back(a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) FillSpan(tex, y, xs[i], xs[i + 1], c);
    }
}

std::vector<Vector2> EllipsePoints(Vector2 centre, Vector2 radius, int segments) {
    std::vector<Vector2> out;
    for (int i = 0; i < segments; ++i) {
        float a = 2 * Mathf::PI * i / segments;
        out.push_back({centre.x + radius.x * std::cos(a), centre.y + radius.y * std::sin(a)});
    }
    return out;
}

std::vector<Vector2> RoundedPoints(Vector2 size, float r, int perCorner) {
    // A radius over half the shorter side would make the corner arcs overlap.
    r = std::clamp(r, 0.0f, std::min(size.x, size.y) * 0.5f);
    std::vector<Vector2> out;
    const Vector2 centres[4] = {{size.x - r, r}, {size.x - r, size.y - r}, {r, size.y - r}, {r, r}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= perCorner; ++i) {
            // Corner 0 sweeps from -90 to 0 degrees, corner 1 from 0 to 90 and so on, matching the
            // order of the centres, so the points run once around the shape. With perCorner 6 that
            // is 7 points a corner, 28 in total.
            float a = (c * 90.0f - 90.0f + 90.0f * i / perCorner) * Mathf::Deg2Rad;
            out.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
        }
    return out;
}

void StampLabel(Texture2D& tex, const std::string& label, Color colour) {
    int size = std::max(8, std::min(tex.height() * 2 / 5, 64));
    std::shared_ptr<Texture2D> text;
    // Shrinks until it fits the width.
    for (; size >= 8; size = size * 4 / 5) {
        // A texture 100 pixels high starts at size 40 and tries 32, 25, 20, 16, 12 and 9. If even
        // the last is too wide it is used anyway, and the bounds check below cuts off what sticks
        // out.
        text = Fonts::RenderText(label, size);
        if (!text || text->width() <= tex.width() * 9 / 10) break;
    }
    if (!text) return;
    int ox = (tex.width() - text->width()) / 2, oy = (tex.height() - text->height()) / 2;
    Color32 lc = Color32::From(colour);
    for (int y = 0; y < text->height(); ++y)
        for (int x = 0; x < text->width(); ++x) {
            // The glyph's coverage scaled by the label's alpha. With a = 128, a white label over a
            // channel of 100 gives (255 * 128 + 100 * 127) / 255 = 177.
            uint32_t a = text->GetPixel32(x, y).a * lc.a / 255;
            if (a == 0) continue;
            int tx = ox + x, ty = oy + y;
            if (tx < 0 || ty < 0 || tx >= tex.width() || ty >= tex.height()) continue;
            Color32 d = tex.GetPixel32(tx, ty);
            auto mix = [a](uint8_t s, uint8_t dd) {
                return static_cast<uint8_t>((s * a + dd * (255 - a)) / 255);
            };
            tex.SetPixel32(tx, ty,
                           {mix(lc.r, d.r), mix(lc.g, d.g), mix(lc.b, d.b),
                            static_cast<uint8_t>(a + d.a * (255 - a) / 255)});
        }
}

// What a drawn shape gives every sprite made from it; the texture is shared and never written again.
struct DrawnShape {
    std::shared_ptr<Texture2D> texture;
    Vector2 pivot;
    float pixelsPerUnit;
    std::vector<Vector2> outline;
};

DrawnShape Draw(const ShapeSpec& spec) {
    const float ppu = spec.pixelsPerUnit > 0 ? spec.pixelsPerUnit : 100.0f;
    Vector2 size = spec.size;
    Vector2 pivot = spec.pivot;
    Vector2 minP;
    if (spec.kind == ShapeKind::Polygon && spec.points.size() >= 3) {
        Vector2 mn = spec.points[0], mx = spec.points[0];
        for (auto p : spec.points) mn = Vector2::Min(mn, p), mx = Vector2::Max(mx, p);
        size = mx - mn;
        minP = mn;
        // The points are around the pivot, so the pivot sits where the origin is.
        pivot = {size.x > 0 ? -mn.x / size.x : 0.5f, size.y > 0 ? -mn.y / size.y : 0.5f};
    }
    // At least one pixel, since a tiny size can round to 0.
    int w = std::max(1, static_cast<int>(std::lround(size.x * ppu)));
    int h = std::max(1, static_cast<int>(std::lround(size.y * ppu)));
    auto tex = Texture2D::Create(w, h);
    Color32 c = Color32::From(Color(Mathf::Clamp01(spec.color.r), Mathf::Clamp01(spec.color.g),
                                    Mathf::Clamp01(spec.color.b), Mathf::Clamp01(spec.color.a)));
    Vector2 px{static_cast<float>(w), static_cast<float>(h)};
    std::vector<Vector2> outlinePx;
    switch (spec.kind) {
        case ShapeKind::Rectangle:
            tex->Fill(c);
            outlinePx = {{0, 0}, {px.x, 0}, {px.x, px.y}, {0, px.y}};
            break;
        case ShapeKind::RoundedRectangle:
            outlinePx = RoundedPoints(px, spec.cornerRadius * ppu, 6);
            FillPolygon(*tex, outlinePx, c);
            break;
        case ShapeKind::Ellipse:
            outlinePx = EllipsePoints(px * 0.5f, px * 0.5f, 48);
            // The fill takes more segments as the ellipse grows, 100 for 200 pixels, while the
            // stored outline stays at 48 points.
            FillPolygon(*tex, EllipsePoints(px * 0.5f, px * 0.5f, std::clamp(std::max(w, h) / 2, 24, 256)),
                        c);
            break;
        case ShapeKind::Polygon:
            for (auto p : spec.points) outlinePx.push_back((p - minP) * ppu);
            if (outlinePx.size() >= 3) FillPolygon(*tex, outlinePx, c);
            break;
        case ShapeKind::Star: {
            // Points up; the inner corners at 0.44 of the outer radius read as a star even when small.
            const float outer = std::min(px.x, px.y) * 0.5f, inner = outer * 0.44f;
            // Even steps are tips and odd ones inner corners, 36 degrees apart, starting from the
            // top.
            for (int i = 0; i < 10; ++i) {
                float angle = Mathf::PI / 2 + static_cast<float>(i) * Mathf::PI / 5;
                float r = i % 2 == 0 ? outer : inner;
                outlinePx.push_back({px.x * 0.5f + r * std::cos(angle), px.y * 0.5f + r * std::sin(angle)});
            }
            FillPolygon(*tex, outlinePx, c);
            break;
        }
    }
    if (!spec.label.empty()) StampLabel(*tex, spec.label, spec.labelColor);
    tex->SetName(spec.name);
    DrawnShape out{tex, pivot, ppu, {}};
    Vector2 origin{pivot.x * w, pivot.y * h};
    // For a 200 by 100 pixel rectangle at 100 pixels per unit with a centred pivot, corner (0, 0)
    // becomes (-1, -0.5).
    for (auto p : outlinePx) out.outline.push_back((p - origin) / ppu);
    return out;
}

// Everything that changes the drawing, as bytes (the name does not).
std::string CacheKey(const ShapeSpec& spec) {
    // Fields go in one by one because a whole struct could carry padding bytes. The point count
    // comes before the points and the label goes last, so different specs cannot run together into
    // the same bytes. A new field that affects Draw must be added here, or different looks would
    // share a texture.
    std::string key;
    auto put = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    put(spec.kind);
    put(spec.size.x), put(spec.size.y);
    put(spec.color.r), put(spec.color.g), put(spec.color.b), put(spec.color.a);
    put(spec.cornerRadius);
    put(spec.labelColor.r), put(spec.labelColor.g), put(spec.labelColor.b), put(spec.labelColor.a);
    put(spec.pixelsPerUnit);
    put(spec.pivot.x), put(spec.pivot.y);
    put(spec.points.size());
    for (auto p : spec.points) put(p.x), put(p.y);
    key += spec.label;
    return key;
}

// Drawn shapes by what they draw, most recently used first. Scenes and Home visits ask for the same
// looks again and again; beyond the budget the least recently used are let go (their users keep them).
class ShapeCache {
public:
    static constexpr size_t kBudgetBytes = 16u << 20;

    // The reference points into the list and holds until its entry is dropped. The newest entry
    // stays even when it alone exceeds the budget, so the result is valid on return.
    const DrawnShape& Get(const ShapeSpec& spec) {
        std::string key = CacheKey(spec);
        auto found = _index.find(key);
        if (found != _index.end()) {
            auto entry = found->second;
            if (entry->shape.texture->alive()) {
                // Splicing moves the node without invalidating iterators, so the index needs no
                // update.
                _entries.splice(_entries.begin(), _entries, entry);
                return entry->shape;
            }
            Forget(entry);
        }
        _entries.push_front({key, Draw(spec)});
        auto entry = _entries.begin();
        _index.emplace(std::move(key), entry);
        _bytes += Bytes(entry->shape);
        while (_bytes > kBudgetBytes && _entries.size() > 1) Forget(std::prev(_entries.end()));
        return entry->shape;
    }

    void Clear() {
        _entries.clear();
        _index.clear();
        _bytes = 0;
    }

private:
    struct Entry {
        std::string key;
        DrawnShape shape;
    };
    using Iterator = std::list<Entry>::iterator;

    static size_t Bytes(const DrawnShape& s) {
        return static_cast<size_t>(s.texture->width()) * s.texture->height() * sizeof(Color32);
    }
    void Forget(Iterator entry) {
        _bytes -= Bytes(entry->shape);
        // The index goes first, because the key it is looked up by lives in the list entry.
        _index.erase(entry->key);
        _entries.erase(entry);
    }

    std::list<Entry> _entries;
    std::unordered_map<std::string, Iterator> _index;
    size_t _bytes = 0;
};

ShapeCache& Cache() {
    static ShapeCache cache;
    return cache;
}

std::mutex& CacheMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

std::shared_ptr<Sprite> MakeShapeSprite(const ShapeSpec& spec) {
    // Held until the outline is copied, since another thread's Get could evict the entry
    // meanwhile. Drawing happens under the lock too, so two threads asking for one new look draw
    // it once.
    std::lock_guard lock(CacheMutex());
    const DrawnShape& shape = Cache().Get(spec);
    const auto& tex = shape.texture;
    // Each caller gets a sprite of its own, so changing its outline or collision shapes stays its own.
    auto sprite = Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
                                 shape.pivot, shape.pixelsPerUnit, spec.name);
    sprite->outline = shape.outline;
    return sprite;
}

void ClearShapeCache() {
    std::lock_guard lock(CacheMutex());
    Cache().Clear();
}


}  // namespace engine
