#include "engine/render/AcceleratedRenderer.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Points in the quad's own u, v space; every cut is made there, where the quad is the unit square.
struct UV {
    float u, v;
};

// A convex polygon in u, v. Each cut by a half-plane adds at most one corner: the deepest chain (a radial
// piece, the u/v ranges, the surface, two wrap seams a side) stays well under the room here.
struct Polygon {
    static constexpr int kRoom = 24;
    UV p[kRoom];
    int n = 0;
};

// Keeps the part of `poly` where a·u + b·v ≤ c.
void Cut(Polygon& poly, float a, float b, float c) {
    if (poly.n == 0) return;
    Polygon out;
    for (int i = 0; i < poly.n && out.n + 2 <= Polygon::kRoom; ++i) {
        UV p = poly.p[i], q = poly.p[(i + 1) % poly.n];
        float dp = a * p.u + b * p.v - c, dq = a * q.u + b * q.v - c;
        if (dp <= 0) out.p[out.n++] = p;
        if ((dp <= 0) != (dq <= 0)) {
            float t = dp / (dp - dq);
            out.p[out.n++] = {p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t};
        }
    }
    poly = out;
}

// Keeps the part inside [u0, u1] × [v0, v1].
void CutToBox(Polygon& poly, float u0, float u1, float v0, float v1) {
    Cut(poly, -1, 0, -u0);
    Cut(poly, 1, 0, u1);
    Cut(poly, 0, -1, -v0);
    Cut(poly, 0, 1, v1);
}

Polygon Box(float u0, float u1, float v0, float v1) {
    Polygon b;
    b.p[0] = {u0, v0}, b.p[1] = {u1, v0}, b.p[2] = {u1, v1}, b.p[3] = {u0, v1};
    b.n = 4;
    return b;
}

// Where the ray from the square's centre at `turn` (clockwise from the top, in radians) leaves the square.
UV Rim(float turn) {
    float s = std::sin(turn), c = std::cos(turn);
    float reach = 0.5f / std::max(std::fabs(s), std::fabs(c));
    return {0.5f + s * reach, 0.5f + c * reach};
}

// Rows [y0, y1) of `tex` with every clear texel given the colour of a visible neighbour (its alpha stays
// 0): smooth sampling then fades a shape's edge into its own colour instead of into the black of the
// clear texels around it. Nothing visible changes.
void Bleed(const Texture2D& tex, int y0, int y1, std::vector<Color32>& out) {
    const int w = tex.width(), h = tex.height();
    const Color32* px = tex.GetPixels32().data();
    out.resize(static_cast<size_t>(y1 - y0) * w);
    Color32* dst = out.data();
    for (int y = y0; y < y1; ++y) {
        const Color32* row = px + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x, ++dst) {
            Color32 c = row[x];
            if (c.a == 0) {
                const Color32* n = nullptr;
                if (x > 0 && row[x - 1].a)
                    n = &row[x - 1];
                else if (x + 1 < w && row[x + 1].a)
                    n = &row[x + 1];
                else if (y > 0 && row[x - w].a)
                    n = &row[x - w];
                else if (y + 1 < h && row[x + w].a)
                    n = &row[x + w];
                if (n) c = {n->r, n->g, n->b, 0};
            }
            *dst = c;
        }
    }
}

uint8_t Channel(float c) {
    return static_cast<uint8_t>(Mathf::Clamp01(c) * 255.0f + 0.5f);
}

}  // namespace

AcceleratedRenderer::AcceleratedRenderer(SDL_Renderer* renderer, bool smooth)
    : _renderer(renderer), _smooth(smooth) {}

AcceleratedRenderer::~AcceleratedRenderer() {
    for (auto& [id, held] : _textures)
        if (held.texture) SDL_DestroyTexture(held.texture);
}

SDL_Texture* AcceleratedRenderer::TextureFor(const Texture2D& tex) {
    const int w = tex.width(), h = tex.height();
    Held& held = _textures[tex.GetInstanceID()];
    held.lastUsed = _draws;
    if (held.width != w || held.height != h) {
        if (held.texture) SDL_DestroyTexture(held.texture);
        held = {nullptr, w, h, 0, _draws};
        held.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!held.texture) {
            // Kept as a failed entry so it is not retried every frame.
            Debug::LogWarning("Could not make a " + std::to_string(w) + "x" + std::to_string(h) +
                              " texture on the renderer: " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(held.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(held.texture, _smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    if (!held.texture) return nullptr;
    if (held.version != tex.version()) {
        // Texture rows run bottom to top and so do the SDL texture's here: the flip is in the geometry.
        int y0 = 0, y1 = h;
        if (held.version == 0 || !tex.ChangedRowsSince(held.version, y0, y1)) y0 = 0, y1 = h;
        if (y1 > y0) {
            // The rows beside a change take colour from it.
            y0 = std::max(0, y0 - 1), y1 = std::min(h, y1 + 1);
            Bleed(tex, y0, y1, _upload);
            SDL_Rect rows{0, y0, w, y1 - y0};
            SDL_UpdateTexture(held.texture, &rows, _upload.data(), w * 4);
            _rowsUploaded += y1 - y0;
        }
        held.version = tex.version();
    }
    return held.texture;
}

void AcceleratedRenderer::Flush() {
    if (!_indices.empty())
        SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
    _vertices.clear();
    _indices.clear();
}

void AcceleratedRenderer::AddQuad(const DrawCommand& cmd, const DrawList& list) {
    const int frameHeight = list.height;
    const QuadPaint& paint = cmd.paint;
    const SDL_Color tint{Channel(paint.tint.r), Channel(paint.tint.g), Channel(paint.tint.b),
                         Channel(paint.tint.a)};
    if (tint.a == 0 || paint.radial <= 0) return;
    float u0 = std::max(0.0f, paint.u0), u1 = std::min(1.0f, paint.u1);
    float v0 = std::max(0.0f, paint.v0), v1 = std::min(1.0f, paint.v1);
    if (u1 <= u0 || v1 <= v0) return;
    const ScreenQuad& q = cmd.quad;
    Vector2 o = q.p[0], e1 = q.p[1] - q.p[0], e2 = q.p[3] - q.p[0];
    if (std::fabs(e1.x * e2.y - e1.y * e2.x) < 1e-6f) return;  // seen edge-on
    // Rows are painted up to the last one whose centre lies under the surface: cut at that row's top.
    float surface = std::numeric_limits<float>::infinity();
    if (paint.belowY < surface) {  // (not a number: no surface, as in the software frame)
        if (paint.belowY == -surface) return;
        surface = std::floor(paint.belowY - 0.5f) + 1;
    }

    SDL_Texture* texture = nullptr;
    const Texture2D* tex = paint.texture;
    float sx = 0, sy = 0, sw = 1, sh = 1, tw = 1, th = 1;
    if (tex) {
        if (!tex->alive() || tex->width() == 0) return;
        texture = TextureFor(*tex);
        if (!texture) return;
        tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        sx = paint.source.x, sy = paint.source.y, sw = paint.source.width, sh = paint.source.height;
        if (sw <= 0 || sh <= 0) sx = 0, sy = 0, sw = tw, sh = th;
    }

    ClipRect clip = cmd.clip.Intersect(list.frame());
    if (clip.empty()) return;
    // The list's rows run bottom to top, the renderer's top to bottom.
    SDL_Rect rect{clip.x0, frameHeight - clip.y1, clip.x1 - clip.x0, clip.y1 - clip.y0};
    bool sameClip =
        _clipSet && rect.x == _clip.x && rect.y == _clip.y && rect.w == _clip.w && rect.h == _clip.h;
    if (texture != _batchTexture || !sameClip) {
        Flush();
        _batchTexture = texture;
        if (!sameClip) {
            SDL_RenderSetClipRect(_renderer, &rect);
            _clip = rect;
            _clipSet = true;
        }
    }

    const float ox = paint.uvOffset.x, oy = paint.uvOffset.y;
    const bool scrolled = ox != 0 || oy != 0;
    auto emit = [&](const Polygon& poly, float du, float dv) {
        if (poly.n < 3) return;
        int first = static_cast<int>(_vertices.size());
        for (int i = 0; i < poly.n; ++i) {
            UV p = poly.p[i];
            Vector2 s = o + e1 * p.u + e2 * p.v;
            float tu = p.u + du, tv = p.v + dv;  // where in the source region this corner samples
            _vertices.push_back({{s.x, static_cast<float>(frameHeight) - s.y},
                                 tint,
                                 {(sx + tu * sw) / tw, (sy + tv * sh) / th}});
        }
        for (int i = 1; i + 1 < poly.n; ++i)
            _indices.insert(_indices.end(), {first, first + i, first + i + 1});
    };
    // Cuts a piece by the surface, then along the seams where a scrolled texture wraps, and emits it.
    auto finish = [&](Polygon poly) {
        if (surface != std::numeric_limits<float>::infinity()) Cut(poly, e1.y, e2.y, surface - o.y);
        if (poly.n < 3) return;
        if (!scrolled) {
            emit(poly, 0, 0);
            return;
        }
        float umin = poly.p[0].u, umax = umin, vmin = poly.p[0].v, vmax = vmin;
        for (int i = 1; i < poly.n; ++i) {
            umin = std::min(umin, poly.p[i].u), umax = std::max(umax, poly.p[i].u);
            vmin = std::min(vmin, poly.p[i].v), vmax = std::max(vmax, poly.p[i].v);
        }
        for (float kx = std::floor(umin + ox); kx <= std::floor(umax + ox); ++kx)
            for (float ky = std::floor(vmin + oy); ky <= std::floor(vmax + oy); ++ky) {
                Polygon cell = poly;
                CutToBox(cell, kx - ox, kx + 1 - ox, ky - oy, ky + 1 - oy);
                emit(cell, ox - kx, oy - ky);
            }
    };

    if (paint.radial < 1) {
        // Clockwise from twelve o'clock: one triangle from the centre per eighth of a turn, each reaching
        // the square's rim along one straight edge.
        const float end = paint.radial * 2 * Mathf::PI, eighth = Mathf::PI / 4;
        for (int k = 0; k < 8 && k * eighth < end; ++k) {
            float a0 = k * eighth, a1 = std::min((k + 1) * eighth, end);
            Polygon piece;
            piece.p[0] = {0.5f, 0.5f}, piece.p[1] = Rim(a0), piece.p[2] = Rim(a1);
            piece.n = 3;
            CutToBox(piece, u0, u1, v0, v1);
            finish(piece);
        }
    } else {
        finish(Box(u0, u1, v0, v1));
    }
}

void AcceleratedRenderer::Draw(const DrawList& list) {
    ++_draws;
    _vertices.clear();
    _indices.clear();
    _batchTexture = nullptr;
    _clipSet = false;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, list.background.r, list.background.g, list.background.b, 255);
    SDL_Rect all{0, 0, list.width, list.height};
    SDL_RenderFillRect(_renderer, &all);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& c : list.commands) AddQuad(c, list);
    Flush();
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (_draws % 60 == 0) DropUnused();
}

void AcceleratedRenderer::DropUnused() {
    // Textures not drawn for two seconds or so are let go (their images may be long gone).
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.lastUsed + 120 < _draws) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
