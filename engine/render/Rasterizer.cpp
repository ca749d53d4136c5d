#include "engine/render/Rasterizer.h"

#include <cmath>
#include <cstring>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

inline void FillWords(Color32* dst, size_t n, uint32_t word) {
    auto* out = reinterpret_cast<uint32_t*>(dst);
    std::fill(out, out + n, word);
}

}  // namespace

void Framebuffer::Resize(int w, int h) {
    w = std::max(1, w), h = std::max(1, h);
    if (w == width && h == height) return;
    width = w, height = h;
    pixels.assign(static_cast<size_t>(w) * h, Color32{0, 0, 0, 255});
}

void Framebuffer::Clear(Color32 c) {
    // As whole words: a fill of four-byte structs goes a byte at a time.
    uint32_t word;
    std::memcpy(&word, &c, 4);
    FillWords(pixels.data(), pixels.size(), word);
}

namespace {

inline uint32_t Div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// Whole-pixel loads and stores, two channels per multiply: byte-wise work is what the frame time goes on.
inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) {
    return r | g << 8 | b << 16 | 0xff000000u;
}

// `src` carries alpha 255 so the destination alpha comes out as a + da (1 - a).
inline void Blend(Color32& dst, uint32_t src, uint32_t a) {
    if (a == 0) return;
    if (a == 255) {
        std::memcpy(static_cast<void*>(&dst), &src, 4);
        return;
    }
    uint32_t d;
    std::memcpy(&d, static_cast<const void*>(&dst), 4);
    uint32_t ia = 255 - a;
    uint32_t rb = (src & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * ia;
    uint32_t ga = ((src >> 8) & 0x00ff00ffu) * a + ((d >> 8) & 0x00ff00ffu) * ia;
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    ga = ((ga + 0x00010001u + ((ga >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t out = rb | ga << 8;
    std::memcpy(static_cast<void*>(&dst), &out, 4);
}
inline void Blend(Color32& dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    Blend(dst, Pack(r, g, b), a);
}

inline uint32_t Channel(float c) {
    return static_cast<uint32_t>(Mathf::Clamp01(c) * 255.0f + 0.5f);
}

// Narrows [lo, hi) on x to where k*x + m lies in [a, b).
inline void Narrow(float k, float m, float a, float b, float& lo, float& hi) {
    if (std::fabs(k) < 1e-12f) {
        if (m < a || m >= b) hi = lo - 1;
        return;
    }
    float xa = (a - m) / k, xb = (b - m) / k;
    if (k < 0) std::swap(xa, xb);
    lo = std::max(lo, xa);
    hi = std::min(hi, xb);
}

inline float Frac(float v) {
    return v - std::floor(v);
}

struct Span {
    int32_t fx, dfx, fy, dfy;  // texel coordinates, 16.16
};
struct Texels {
    const Color32* data;
    int width, x0, x1, y0, y1;  // the source region, inclusive
};

inline bool Inside(int32_t f, int lo, int hi) {
    return (f >> 16) >= lo && (f >> 16) <= hi;
}

template <bool kPlain, bool kClamp>
void SpanLoop(Color32* dst, int n, const Texels& t, Span s, uint32_t tr, uint32_t tg, uint32_t tb,
              uint32_t ta) {
    const Color32* texels = t.data;
    const int w = t.width;
    for (int i = 0; i < n; ++i, s.fx += s.dfx, s.fy += s.dfy) {
        int ix = s.fx >> 16, iy = s.fy >> 16;
        if constexpr (kClamp) ix = std::clamp(ix, t.x0, t.x1), iy = std::clamp(iy, t.y0, t.y1);
        uint32_t px;
        std::memcpy(&px, static_cast<const void*>(texels + static_cast<size_t>(iy) * w + ix), 4);
        uint32_t a = px >> 24;
        if (a == 0) continue;
        if constexpr (kPlain) {
            Blend(dst[i], px | 0xff000000u, a);
        } else {
            Blend(dst[i], Div255((px & 0xff) * tr), Div255(((px >> 8) & 0xff) * tg),
                  Div255(((px >> 16) & 0xff) * tb), Div255(a * ta));
        }
    }
}

#if defined(__SSE2__)
// Four pixels at a time for the common case (an untinted, unrotated sprite); returns how many it drew.
// `fetch(k, p)` reads the texel of the span's k-th pixel into p.
template <typename Fetch>
int Blend4(Color32* dst, int n, Fetch&& fetch) {
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1),
                  opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i full = _mm_set1_epi16(255);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i src;
        if constexpr (std::is_invocable_r_v<__m128i, Fetch, int>) {
            // Texels side by side: one load, and the alphas checked together.
            src = fetch(i);
            int alpha = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(src, opaque), opaque)) & 0x8888;
            if (alpha == 0x8888) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), src);
                continue;
            }
            if ((_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(src, opaque), zero)) & 0x8888) == 0x8888)
                continue;
        } else {
            uint32_t p[4];
            for (int k = 0; k < 4; ++k) fetch(i + k, p[k]);
            uint32_t all = p[0] & p[1] & p[2] & p[3], any = p[0] | p[1] | p[2] | p[3];
            if ((any >> 24) == 0) continue;
            src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            if ((all >> 24) == 255) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), src);
                continue;
            }
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i s1 = _mm_or_si128(src, opaque);  // alpha channel blends towards 255
        auto half = [&](__m128i sp, __m128i dp, __m128i sa) {
            __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sa, _MM_SHUFFLE(3, 3, 3, 3)),
                                            _MM_SHUFFLE(3, 3, 3, 3));
            __m128i ia = _mm_sub_epi16(full, a);
            __m128i x = _mm_add_epi16(_mm_mullo_epi16(sp, a), _mm_mullo_epi16(dp, ia));
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        };
        __m128i lo =
            half(_mm_unpacklo_epi8(s1, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(src, zero));
        __m128i hi =
            half(_mm_unpackhi_epi8(s1, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(src, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}
#endif

// A run of one colour at one alpha (below 255) over the frame.
void BlendSolid(Color32* dst, int n, uint32_t src, uint32_t a) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i s = _mm_set1_epi32(static_cast<int>(src));
    const __m128i av = _mm_set1_epi16(static_cast<short>(a)), iav = _mm_set1_epi16(static_cast<short>(255 - a));
    // The source's share is the same for every pixel: work it out once.
    const __m128i sa = _mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), av);
    auto half = [&](__m128i dp) {
        __m128i x = _mm_add_epi16(sa, _mm_mullo_epi16(dp, iav));
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i lo = half(_mm_unpacklo_epi8(d, zero)), hi = half(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) Blend(dst[i], src, a);
}

// A span whose every texel lies in the region.
template <bool kPlain>
void DrawSafeSpan(Color32* dst, int n, const Texels& t, Span s, uint32_t tr, uint32_t tg, uint32_t tb,
                  uint32_t ta);

// Float drift can only push the ends of a span off the region (the texel steps are steady): the few end
// pixels that stray are clamped one by one, the run between them goes the fast way.
template <bool kPlain>
void DrawSpan(Color32* dst, int n, const Texels& t, Span s, uint32_t tr, uint32_t tg, uint32_t tb,
              uint32_t ta) {
    auto inside = [&](int k) {
        return Inside(s.fx + s.dfx * k, t.x0, t.x1) && Inside(s.fy + s.dfy * k, t.y0, t.y1);
    };
    int head = 0;
    while (head < n && !inside(head)) ++head;
    int tail = n;
    while (tail > head && !inside(tail - 1)) --tail;
    if (head > 0) SpanLoop<kPlain, true>(dst, head, t, s, tr, tg, tb, ta);
    if (tail > head) {
        Span mid{s.fx + s.dfx * head, s.dfx, s.fy + s.dfy * head, s.dfy};
        DrawSafeSpan<kPlain>(dst + head, tail - head, t, mid, tr, tg, tb, ta);
    }
    if (tail < n) {
        Span end{s.fx + s.dfx * tail, s.dfx, s.fy + s.dfy * tail, s.dfy};
        SpanLoop<kPlain, true>(dst + tail, n - tail, t, end, tr, tg, tb, ta);
    }
}

template <bool kPlain>
void DrawSafeSpan(Color32* dst, int n, const Texels& t, Span s, uint32_t tr, uint32_t tg, uint32_t tb,
                  uint32_t ta) {
    if (s.dfy == 0) {
        // Unrotated: one texel row for the whole span.
        const Color32* row = t.data + static_cast<size_t>(s.fy >> 16) * t.width;
        if constexpr (kPlain) {
            if (s.dfx > 0 && s.dfx <= 32768) {
                // Magnified (a coarse backdrop): each texel covers a run of two or more pixels, filled or
                // blended as one.
                for (int i = 0; i < n;) {
                    int ix = s.fx >> 16, end = i + 1;
                    for (s.fx += s.dfx; end < n && (s.fx >> 16) == ix; ++end) s.fx += s.dfx;
                    uint32_t px;
                    std::memcpy(&px, static_cast<const void*>(row + ix), 4);
                    uint32_t a = px >> 24;
                    if (a == 255)
                        FillWords(dst + i, static_cast<size_t>(end - i), px);
                    else if (a != 0)
                        for (; i < end; ++i) Blend(dst[i], px | 0xff000000u, a);
                    i = end;
                }
                return;
            }
        }
        int i = 0;
#if defined(__SSE2__)
        if constexpr (kPlain) {
            if (s.dfx == 65536) {
                // Texel for pixel: the row is read straight along.
                const Color32* from = row + (s.fx >> 16);
                i = Blend4(dst, n, [&](int k) -> __m128i {
                    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k));
                });
                for (; i < n; ++i) {
                    uint32_t px;
                    std::memcpy(&px, static_cast<const void*>(from + i), 4);
                    Blend(dst[i], px | 0xff000000u, px >> 24);
                }
                return;
            }
        }
        if constexpr (kPlain) {
            const int32_t fx0 = s.fx, dfx = s.dfx;
            i = Blend4(dst, n, [&](int k, uint32_t& p) {
                std::memcpy(&p, static_cast<const void*>(row + ((fx0 + k * dfx) >> 16)), 4);
            });
        }
        s.fx += s.dfx * i;
#endif
        for (; i < n; ++i, s.fx += s.dfx) {
            uint32_t px;
            std::memcpy(&px, static_cast<const void*>(row + (s.fx >> 16)), 4);
            uint32_t a = px >> 24;
            if constexpr (kPlain) {
                Blend(dst[i], px | 0xff000000u, a);
            } else {
                Blend(dst[i], Div255((px & 0xff) * tr), Div255(((px >> 8) & 0xff) * tg),
                      Div255(((px >> 16) & 0xff) * tb), Div255(a * ta));
            }
        }
    } else {
        int i = 0;
#if defined(__SSE2__)
        if constexpr (kPlain) {
            const Span s0 = s;
            const Color32* texels = t.data;
            const int w = t.width;
            i = Blend4(dst, n, [&](int k, uint32_t& p) {
                int ix = (s0.fx + k * s0.dfx) >> 16, iy = (s0.fy + k * s0.dfy) >> 16;
                std::memcpy(&p, static_cast<const void*>(texels + static_cast<size_t>(iy) * w + ix), 4);
            });
            s.fx += s.dfx * i, s.fy += s.dfy * i;
        }
#endif
        SpanLoop<kPlain, false>(dst + i, n - i, t, s, tr, tg, tb, ta);
    }
}

}  // namespace

void DrawQuad(Framebuffer& fb, const ScreenQuad& q, const QuadPaint& paint, const ClipRect& clipIn) {
    ClipRect clip = clipIn.Intersect(ClipRect::Of(fb));
    if (clip.empty()) return;
    const uint32_t tr = Channel(paint.tint.r), tg = Channel(paint.tint.g), tb = Channel(paint.tint.b),
                   ta = Channel(paint.tint.a);
    if (ta == 0 || paint.radial <= 0) return;
    float u0 = std::max(0.0f, paint.u0), u1 = std::min(1.0f, paint.u1);
    float v0 = std::max(0.0f, paint.v0), v1 = std::min(1.0f, paint.v1);
    if (u1 <= u0 || v1 <= v0) return;

    Vector2 o = q.p[0], e1 = q.p[1] - q.p[0], e2 = q.p[3] - q.p[0];
    float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-6f) return;  // seen edge-on
    // u, v as linear functions of the pixel centre.
    float dux = e2.y / det, duy = -e2.x / det;
    float dvx = -e1.y / det, dvy = e1.x / det;

    float minY = std::min({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
    float maxY = std::max({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
    float minX = std::min({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x});
    float maxX = std::max({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x});
    int yStart = std::max(clip.y0, static_cast<int>(std::floor(minY)));
    int yEnd = std::min(clip.y1, static_cast<int>(std::ceil(maxY)) + 1);
    if (paint.belowY < static_cast<float>(yEnd)) {
        float last = std::floor(paint.belowY - 0.5f);  // the top row whose centre is under the surface
        if (last < static_cast<float>(yStart)) return;
        yEnd = static_cast<int>(last) + 1;
    }

    const Texture2D* tex = paint.texture;
    int tw = tex ? tex->width() : 1, th = tex ? tex->height() : 1;
    const Color32* texels = tex ? tex->GetPixels32().data() : nullptr;
    float sx = paint.source.x, sy = paint.source.y, sw = paint.source.width, sh = paint.source.height;
    if (tex && (sw <= 0 || sh <= 0)) sx = 0, sy = 0, sw = static_cast<float>(tw), sh = static_cast<float>(th);
    int sx0 = std::clamp(static_cast<int>(std::floor(sx)), 0, tw - 1);
    int sy0 = std::clamp(static_cast<int>(std::floor(sy)), 0, th - 1);
    int sx1 = std::clamp(static_cast<int>(std::ceil(sx + sw)) - 1, sx0, tw - 1);
    int sy1 = std::clamp(static_cast<int>(std::ceil(sy + sh)) - 1, sy0, th - 1);
    const bool scrolled = paint.uvOffset.x != 0 || paint.uvOffset.y != 0;
    const bool radial = paint.radial < 1;
    const bool plain = tr == 255 && tg == 255 && tb == 255 && ta == 255;

    const bool uSteady = duy == 0;
    float rowLo = 0, rowHi = 0;
    for (int y = yStart; y < yEnd; ++y) {
        float cy = y + 0.5f;
        float uRow = dux * (0.5f - o.x) + duy * (cy - o.y);  // u at x = 0 (pixel centre 0.5)
        float vRow = dvx * (0.5f - o.x) + dvy * (cy - o.y);
        // Solve for pixel index x: u = uRow + dux * x. When u does not change with the row (an upright
        // quad), neither does that answer: it is worked out on the first row only.
        float lo = rowLo, hi = rowHi;
        if (!uSteady || y == yStart) {
            lo = std::max(static_cast<float>(clip.x0), std::floor(minX));
            hi = std::min(static_cast<float>(clip.x1), std::ceil(maxX) + 1);
            Narrow(dux, uRow, u0, u1, lo, hi);
            rowLo = lo, rowHi = hi;
        }
        Narrow(dvx, vRow, v0, v1, lo, hi);
        if (hi <= lo) continue;
        int xs = std::max(clip.x0, static_cast<int>(std::ceil(lo)));
        int xe = std::min(clip.x1, static_cast<int>(std::ceil(hi)));
        if (xe <= xs) continue;
        float u = uRow + dux * xs, v = vRow + dvx * xs;
        Color32* dst = fb.pixels.data() + static_cast<size_t>(y) * fb.width;
        if (!texels && !radial) {
            // Solid fill.
            if (ta == 255)
                FillWords(dst + xs, static_cast<size_t>(xe - xs), Pack(tr, tg, tb));
            else
                BlendSolid(dst + xs, xe - xs, Pack(tr, tg, tb), ta);
            continue;
        }
        if (texels && !radial && !scrolled) {
            // The common case: texel coordinates stepped in 16.16 fixed point.
            Span span{
                static_cast<int32_t>((sx + u * sw) * 65536.0f), static_cast<int32_t>(dux * sw * 65536.0f),
                static_cast<int32_t>((sy + v * sh) * 65536.0f), static_cast<int32_t>(dvx * sh * 65536.0f)};
            Texels tx{texels, tw, sx0, sx1, sy0, sy1};
            if (plain)
                DrawSpan<true>(dst + xs, xe - xs, tx, span, tr, tg, tb, ta);
            else
                DrawSpan<false>(dst + xs, xe - xs, tx, span, tr, tg, tb, ta);
            continue;
        }
        for (int x = xs; x < xe; ++x, u += dux, v += dvx) {
            if (radial) {
                // Clockwise from twelve o'clock.
                float ang = std::atan2(u - 0.5f, v - 0.5f) / (2 * Mathf::PI);
                if (ang < 0) ang += 1;
                if (ang > paint.radial) continue;
            }
            if (!texels) {
                Blend(dst[x], tr, tg, tb, ta);
                continue;
            }
            float su = scrolled ? Frac(u + paint.uvOffset.x) : u;
            float sv = scrolled ? Frac(v + paint.uvOffset.y) : v;
            int ix = std::clamp(static_cast<int>(sx + su * sw), sx0, sx1);
            int iy = std::clamp(static_cast<int>(sy + sv * sh), sy0, sy1);
            const Color32 t = texels[static_cast<size_t>(iy) * tw + ix];
            if (plain)
                Blend(dst[x], t.r, t.g, t.b, t.a);
            else
                Blend(dst[x], Div255(t.r * tr), Div255(t.g * tg), Div255(t.b * tb), Div255(t.a * ta));
        }
    }
}

namespace {

// Area of the part of the quad at or below screen height y (the quad clipped by one half-plane).
float AreaBelow(const ScreenQuad& q, float y) {
    Vector2 poly[8];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = q.p[i], b = q.p[(i + 1) % 4];
        bool aIn = a.y <= y, bIn = b.y <= y;
        if (aIn) poly[n++] = a;
        if (aIn != bIn) poly[n++] = Vector2::LerpUnclamped(a, b, (y - a.y) / (b.y - a.y));
    }
    float twice = 0;
    for (int i = 0; i < n; ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

}  // namespace

float LevelSurfaceY(const ScreenQuad& q, float share) {
    if (share <= 0) return -std::numeric_limits<float>::infinity();
    if (share >= 1) return std::numeric_limits<float>::infinity();
    float lo = std::min({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
    float hi = std::max({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
    float target = AreaBelow(q, hi) * share;
    // The area grows steadily with the height: halving the range 24 times is well under a pixel.
    for (int i = 0; i < 24; ++i) {
        float mid = (lo + hi) * 0.5f;
        (AreaBelow(q, mid) < target ? lo : hi) = mid;
    }
    return (lo + hi) * 0.5f;
}

}  // namespace engine
