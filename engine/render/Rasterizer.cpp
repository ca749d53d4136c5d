#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

inline void FillWords(Color32* dst, size_t n, uint32_t word) {
    auto* out = reinterpret_cast<uint32_t*>(dst);
#if defined(__SSE2__)
    // Sixteen pixels a turn: a whole-frame clear is the largest fill there is.
    const __m128i v = _mm_set1_epi32(static_cast<int>(word));
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 12), v);
    }
    out += i, n -= i;
#endif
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

void Framebuffer::ClearRows(Color32 c, int y0, int y1) {
    y0 = std::clamp(y0, 0, height), y1 = std::clamp(y1, y0, height);
    uint32_t word;
    std::memcpy(&word, &c, 4);
    FillWords(pixels.data() + static_cast<size_t>(y0) * width, static_cast<size_t>(y1 - y0) * width, word);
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
inline __m128i Load1(const Color32* p) {
    int v;
    std::memcpy(&v, static_cast<const void*>(p), 4);
    return _mm_cvtsi32_si128(v);
}
// Four texels from anywhere, side by side in a register. Built in registers: a wide load of four narrow
// stores would wait for them.
inline __m128i Gather4(const Color32* a, const Color32* b, const Color32* c, const Color32* d) {
    return _mm_unpacklo_epi64(_mm_unpacklo_epi32(Load1(a), Load1(b)), _mm_unpacklo_epi32(Load1(c), Load1(d)));
}

// The four texels at the indices in the lanes of `k` (none negative).
inline __m128i Gather4(const Color32* base, __m128i k) {
    auto at = [&](__m128i lane) { return base + static_cast<uint32_t>(_mm_cvtsi128_si32(lane)); };
    return Gather4(at(k), at(_mm_shuffle_epi32(k, 1)), at(_mm_shuffle_epi32(k, 2)),
                   at(_mm_shuffle_epi32(k, 3)));
}

// Div255 in every 16-bit lane (x up to 255 * 255): (x + 1 + (x >> 8)) >> 8 is ((x + 1) * 257) >> 16 over
// that whole range, one add and one high multiply.
inline __m128i Div255x8(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_set1_epi16(257));
}

// Four lanes of static_cast<int>(s + Frac(t + offset) * size) clamped to [lo, hi], float for float as the
// one-pixel path works it out (std::floor in SSE2: the truncation, one down where it rounded up, and the
// value itself where it is too large to have a fraction, or not a number).
struct Wrap {
    __m128 offset, s, size;
    __m128i lo, hi;
    Wrap(float offset, float s, float size, int lo, int hi)
        : offset(_mm_set1_ps(offset)),
          s(_mm_set1_ps(s)),
          size(_mm_set1_ps(size)),
          lo(_mm_set1_epi32(lo)),
          hi(_mm_set1_epi32(hi)) {}
};
inline __m128i WrappedTexel(__m128 t, const Wrap& w) {
    const __m128 x = _mm_add_ps(t, w.offset);
    __m128 fl = _mm_cvtepi32_ps(_mm_cvttps_epi32(x));
    fl = _mm_sub_ps(fl, _mm_and_ps(_mm_cmpgt_ps(fl, x), _mm_set1_ps(1.0f)));
    const __m128 small = _mm_cmplt_ps(_mm_andnot_ps(_mm_set1_ps(-0.0f), x), _mm_set1_ps(8388608.0f));
    fl = _mm_or_ps(_mm_and_ps(small, fl), _mm_andnot_ps(small, x));
    const __m128 frac = _mm_sub_ps(x, fl);
    __m128i i = _mm_cvttps_epi32(_mm_add_ps(w.s, _mm_mul_ps(frac, w.size)));
    __m128i below = _mm_cmplt_epi32(i, w.lo);
    i = _mm_or_si128(_mm_and_si128(below, w.lo), _mm_andnot_si128(below, i));
    __m128i above = _mm_cmpgt_epi32(i, w.hi);
    return _mm_or_si128(_mm_and_si128(above, w.hi), _mm_andnot_si128(above, i));
}

// The tint as 16-bit lanes (r, g, b, a, twice), for Put4.
inline __m128i Tint16(uint32_t tr, uint32_t tg, uint32_t tb, uint32_t ta) {
    auto l = [](uint32_t v) { return static_cast<short>(v); };
    return _mm_set_epi16(l(ta), l(tb), l(tg), l(tr), l(ta), l(tb), l(tg), l(tr));
}

// Four texels over four frame pixels, each at its own alpha, rounded as Blend rounds (which gives the
// texel itself at alpha 255 and the frame untouched at 0, so no pixel needs a branch). Unless kPlain,
// every channel of the texel, alpha too, is first scaled by the tint as the one-pixel path does.
template <bool kPlain>
inline void Put4(Color32* dst, __m128i src, __m128i tint) {
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i alpha = _mm_and_si128(src, opaque);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) return;  // four clear texels
    if constexpr (kPlain) {
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), src);
            return;
        }
    }
    const __m128i full = _mm_set1_epi16(255), alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    auto half = [&](__m128i sp, __m128i dp) {
        if constexpr (!kPlain) sp = Div255x8(_mm_mullo_epi16(sp, tint));
        __m128i a =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(sp, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        sp = _mm_or_si128(sp, alphaLanes);  // the alpha channel blends towards 255
        return Div255x8(_mm_add_epi16(_mm_mullo_epi16(sp, a), _mm_mullo_epi16(dp, _mm_sub_epi16(full, a))));
    };
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    const __m128i lo = half(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(lo, hi));
}
#endif

// A run of one colour at one alpha (below 255) over the frame.
void BlendSolid(Color32* dst, int n, uint32_t src, uint32_t a) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), k257 = _mm_set1_epi16(257);
    const __m128i s = _mm_set1_epi32(static_cast<int>(src));
    const __m128i av = _mm_set1_epi16(static_cast<short>(a)),
                  iav = _mm_set1_epi16(static_cast<short>(255 - a));
    // The source's share (and Div255x8's one) is the same for every pixel: work it out once.
    const __m128i sa1 = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), av), _mm_set1_epi16(1));
    auto half = [&](__m128i dp) {
        return _mm_mulhi_epu16(_mm_add_epi16(sa1, _mm_mullo_epi16(dp, iav)), k257);
    };
    auto four = [&](Color32* p) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i lo = half(_mm_unpacklo_epi8(d, zero)), hi = half(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
    };
    for (; i + 8 <= n; i += 8) four(dst + i), four(dst + i + 4);
    for (; i + 4 <= n; i += 4) four(dst + i);
#endif
    for (; i < n; ++i) Blend(dst[i], src, a);
}

// Pixels [0, n) of an unrotated span over one texel row, texel f >> 16 for the first, stepping d: blended
// four at a time, the last few one by one.
template <bool kPlain>
void BlendRow(Color32* dst, int n, const Color32* row, int32_t f, int32_t d, uint32_t tr, uint32_t tg,
              uint32_t tb, uint32_t ta) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i tint = Tint16(tr, tg, tb, ta);
    if (d == 65536) {
        // Texel for pixel: the row is read straight along.
        const Color32* from = row + (f >> 16);
        for (; i + 4 <= n; i += 4)
            Put4<kPlain>(dst + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)), tint);
    } else {
        // The four texel columns stepped side by side.
        __m128i fs = _mm_setr_epi32(f, f + d, f + 2 * d, f + 3 * d);
        const __m128i step = _mm_set1_epi32(4 * d);
        for (; i + 4 <= n; i += 4, fs = _mm_add_epi32(fs, step))
            Put4<kPlain>(dst + i, Gather4(row, _mm_srai_epi32(fs, 16)), tint);
    }
    f += d * i;
#endif
    for (; i < n; ++i, f += d) {
        uint32_t px;
        std::memcpy(&px, static_cast<const void*>(row + (f >> 16)), 4);
        uint32_t a = px >> 24;
        if constexpr (kPlain) {
            Blend(dst[i], px | 0xff000000u, a);
        } else {
            if (a == 0) continue;
            Blend(dst[i], Div255((px & 0xff) * tr), Div255(((px >> 8) & 0xff) * tg),
                  Div255(((px >> 16) & 0xff) * tb), Div255(a * ta));
        }
    }
}

inline uint32_t AlphaOf(const Color32* p) {
    return p->a;
}

// The first texel from p (before end) that is opaque or clear, or a little before it: four at a time.
inline int PartlyCoveredEnd(const Color32* row, int p, int end) {
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi32(static_cast<int>(0xff000000u)), zero = _mm_setzero_si128();
    for (; p + 4 <= end; p += 4) {
        __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + p)), mask);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi32(v, mask), _mm_cmpeq_epi32(v, zero))) != 0) break;
    }
#endif
    return p;
}

// The first texel from p (before end) whose alpha is not a (0 or 255), end when there is none.
inline int RunEnd(const Color32* row, int p, int end, uint32_t a) {
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi32(static_cast<int>(0xff000000u)),
                  want = _mm_set1_epi32(static_cast<int>(a << 24));
    for (; p + 4 <= end; p += 4) {
        __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + p)), mask);
        int same = _mm_movemask_epi8(_mm_cmpeq_epi32(v, want));
        if (same != 0xffff) return p + __builtin_ctz(~same) / 4;
    }
#endif
    while (p < end && AlphaOf(row + p) == a) ++p;
    return p;
}

// An untinted, unrotated span read left to right (d > 0), split where the texels it reads change from
// opaque to clear to partly covered: the opaque runs are copied without blending (straight from the row
// above when `above` holds the same pixels, i.e. the row before read the same texels), the clear runs
// skipped, and only the rest blended. Runs shorter than four texels go with the blended rest.
void DrawUprightRuns(Color32* dst, int n, const Color32* row, int32_t fx, int32_t d, const Color32* above) {
    const int kEnd = ((fx + (n - 1) * d) >> 16) + 1;  // past the last texel read
    // Whether an opaque or a clear run of four or more (or one reaching the end) starts at texel p.
    auto longRun = [&](int p) {
        uint32_t a = AlphaOf(row + p);
        if (a != 0 && a != 255) return false;
        int q = p + 1;
        while (q < kEnd && q < p + 4 && AlphaOf(row + q) == a) ++q;
        return q == p + 4 || q == kEnd;
    };
    for (int i = 0; i < n;) {
        const int32_t f = fx + i * d;
        const int k = f >> 16;
        uint32_t a = AlphaOf(row + k);
        int ke = k + 1;
        if ((a == 255 || a == 0) && longRun(k)) {
            ke = RunEnd(row, ke, kEnd, a);
        } else {
            a = 1;  // partly covered
            while (ke < kEnd && !longRun(ke)) {
                ++ke;
                ke = PartlyCoveredEnd(row, ke, kEnd);
            }
        }
        // The first pixel that reads texel ke or beyond.
        const int e = ke >= kEnd ? n : static_cast<int>(((static_cast<int64_t>(ke) << 16) - fx + d - 1) / d);
        const size_t len = static_cast<size_t>(e - i);
        if (a == 255) {
            if (above) {
                std::memcpy(static_cast<void*>(dst + i), static_cast<const void*>(above + i), len * 4);
            } else if (d == 65536) {
                std::memcpy(static_cast<void*>(dst + i), static_cast<const void*>(row + k), len * 4);
            } else if (d <= 32768) {
                // Magnified: each texel fills a run of two or more pixels.
                int32_t g = f;
                for (int j = i; j < e;) {
                    int ix = g >> 16, end = j + 1;
                    for (g += d; end < e && (g >> 16) == ix; ++end) g += d;
                    uint32_t px;
                    std::memcpy(&px, static_cast<const void*>(row + ix), 4);
                    FillWords(dst + j, static_cast<size_t>(end - j), px);
                    j = end;
                }
            } else {
                int32_t g = f;
                Color32* out = dst + i;
                size_t j = 0;
                for (; j + 4 <= len; j += 4, g += 4 * d) {
                    out[j] = row[g >> 16];
                    out[j + 1] = row[(g + d) >> 16];
                    out[j + 2] = row[(g + 2 * d) >> 16];
                    out[j + 3] = row[(g + 3 * d) >> 16];
                }
                for (; j < len; ++j, g += d) out[j] = row[g >> 16];
            }
        } else if (a != 0) {
            BlendRow<true>(dst + i, e - i, row, f, d, 255, 255, 255, 255);
        }
        i = e;
    }
}

// A span whose every texel lies in the region. `above` is for DrawUprightRuns.
template <bool kPlain>
void DrawSafeSpan(Color32* dst, int n, const Texels& t, Span s, uint32_t tr, uint32_t tg, uint32_t tb,
                  uint32_t ta, const Color32* above) {
    if (s.dfy == 0) {
        // Unrotated: one texel row for the whole span.
        const Color32* row = t.data + static_cast<size_t>(s.fy >> 16) * t.width;
        if constexpr (kPlain) {
            if (s.dfx > 0) {
                DrawUprightRuns(dst, n, row, s.fx, s.dfx, above);
                return;
            }
        }
        BlendRow<kPlain>(dst, n, row, s.fx, s.dfx, tr, tg, tb, ta);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    // Turned: four texel positions stepped side by side, each column and row paired in one lane as
    // 16-bit halves, so one multiply-add gives every lane's index (column + row * width).
    if (t.width < 32768 && t.y1 < 32768) {
        const __m128i tint = Tint16(tr, tg, tb, ta);
        const int32_t dx = s.dfx, dy = s.dfy;
        __m128i fx = _mm_setr_epi32(s.fx, s.fx + dx, s.fx + 2 * dx, s.fx + 3 * dx);
        __m128i fy = _mm_setr_epi32(s.fy, s.fy + dy, s.fy + 2 * dy, s.fy + 3 * dy);
        const __m128i stepX = _mm_set1_epi32(4 * dx), stepY = _mm_set1_epi32(4 * dy);
        const __m128i rows = _mm_set1_epi32(static_cast<int>(0xffff0000u));
        const __m128i pitch = _mm_set1_epi32(1 | t.width << 16);
        for (; i + 4 <= n; i += 4, fx = _mm_add_epi32(fx, stepX), fy = _mm_add_epi32(fy, stepY)) {
            __m128i cell = _mm_or_si128(_mm_srli_epi32(fx, 16), _mm_and_si128(fy, rows));
            Put4<kPlain>(dst + i, Gather4(t.data, _mm_madd_epi16(cell, pitch)), tint);
        }
        s.fx += dx * i, s.fy += dy * i;
    }
#endif
    SpanLoop<kPlain, false>(dst + i, n - i, t, s, tr, tg, tb, ta);
}

// Float drift can only push the ends of a span off the region (the texel steps are steady): the few end
// pixels that stray are clamped one by one, the run between them goes the fast way.
template <bool kPlain>
void DrawSpan(Color32* dst, int n, const Texels& t, Span s, uint32_t tr, uint32_t tg, uint32_t tb,
              uint32_t ta, const Color32* above) {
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
        DrawSafeSpan<kPlain>(dst + head, tail - head, t, mid, tr, tg, tb, ta, above ? above + head : nullptr);
    }
    if (tail < n) {
        Span end{s.fx + s.dfx * tail, s.dfx, s.fy + s.dfy * tail, s.dfy};
        SpanLoop<kPlain, true>(dst + tail, n - tail, t, end, tr, tg, tb, ta);
    }
}

}  // namespace

namespace {

// The first texel from p (before end) that is opaque, end when there is none.
inline int NextOpaque(const Color32* row, int p, int end) {
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; p + 4 <= end; p += 4) {
        __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + p)), mask);
        int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(v, mask));
        if (opaque != 0) return p + __builtin_ctz(opaque) / 4;
    }
#endif
    while (p < end && AlphaOf(row + p) != 255) ++p;
    return p;
}

// One quad's rows: where each row's span lies, what it draws there, and which of its pixels come out
// opaque whatever was under them. DrawQuad draws whole rows; DrawQuads draws the pieces left showing.
class QuadRaster {
public:
    int yStart = 0, yEnd = 0;  // the rows it may draw

    // False when nothing of the quad can show.
    bool Begin(const Framebuffer& fb, const ScreenQuad& q, const QuadPaint& paint, const ClipRect& clipIn) {
        clip = clipIn.Intersect(ClipRect::Of(fb));
        if (clip.empty()) return false;
        tr = Channel(paint.tint.r), tg = Channel(paint.tint.g), tb = Channel(paint.tint.b),
        ta = Channel(paint.tint.a);
        if (ta == 0 || paint.radial <= 0) return false;
        u0 = std::max(0.0f, paint.u0), u1 = std::min(1.0f, paint.u1);
        v0 = std::max(0.0f, paint.v0), v1 = std::min(1.0f, paint.v1);
        if (u1 <= u0 || v1 <= v0) return false;

        o = q.p[0];
        const Vector2 e1 = q.p[1] - q.p[0], e2 = q.p[3] - q.p[0];
        const float det = e1.x * e2.y - e1.y * e2.x;
        if (std::fabs(det) < 1e-6f) return false;  // seen edge-on
        // u, v as linear functions of the pixel centre.
        dux = e2.y / det, duy = -e2.x / det;
        dvx = -e1.y / det, dvy = e1.x / det;

        const float minY = std::min({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
        const float maxY = std::max({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
        minX = std::min({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x});
        maxX = std::max({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x});
        yStart = std::max(clip.y0, static_cast<int>(std::floor(minY)));
        yEnd = std::min(clip.y1, static_cast<int>(std::ceil(maxY)) + 1);
        if (paint.belowY < static_cast<float>(yEnd)) {
            float last = std::floor(paint.belowY - 0.5f);  // the top row whose centre is under the surface
            if (last < static_cast<float>(yStart)) return false;
            yEnd = static_cast<int>(last) + 1;
        }

        const Texture2D* tex = paint.texture;
        tw = tex ? tex->width() : 1;
        const int th = tex ? tex->height() : 1;
        texels = tex ? tex->GetPixels32().data() : nullptr;
        sx = paint.source.x, sy = paint.source.y, sw = paint.source.width, sh = paint.source.height;
        if (tex && (sw <= 0 || sh <= 0))
            sx = 0, sy = 0, sw = static_cast<float>(tw), sh = static_cast<float>(th);
        sx0 = std::clamp(static_cast<int>(std::floor(sx)), 0, tw - 1);
        sy0 = std::clamp(static_cast<int>(std::floor(sy)), 0, th - 1);
        sx1 = std::clamp(static_cast<int>(std::ceil(sx + sw)) - 1, sx0, tw - 1);
        sy1 = std::clamp(static_cast<int>(std::ceil(sy + sh)) - 1, sy0, th - 1);
        uvOffset = paint.uvOffset;
        scrolled = uvOffset.x != 0 || uvOffset.y != 0;
        radialShare = paint.radial;
        radial = radialShare < 1;
        plain = tr == 255 && tg == 255 && tb == 255 && ta == 255;
        uSteady = duy == 0;
        upright = uSteady && std::fabs(dvx) < 1e-12f;  // as Narrow tells a steady v
        ticket = ++Tickets();
        rowXs = 0, rowXe = -1;
        last = {-2, 0, 0, 0, 0, 0};
        opaqueKey = {-1, 0, 0, 0};
        return true;
    }

    // The pixels [xs, xe) of row y inside the quad; false when there are none. Asked row by row upwards
    // from yStart (an upright quad's left and right ends are worked out on the first row only).
    bool Row(int y, int& xs, int& xe) {
        const float cy = y + 0.5f;
        const float uRow = dux * (0.5f - o.x) + duy * (cy - o.y);  // u at x = 0 (pixel centre 0.5)
        const float vRow = dvx * (0.5f - o.x) + dvy * (cy - o.y);
        // Solve for pixel index x: u = uRow + dux * x.
        float lo = rowLo, hi = rowHi;
        if (!uSteady || y == yStart) {
            lo = std::max(static_cast<float>(clip.x0), std::floor(minX));
            hi = std::min(static_cast<float>(clip.x1), std::ceil(maxX) + 1);
            Narrow(dux, uRow, u0, u1, lo, hi);
            rowLo = lo, rowHi = hi;
        }
        Narrow(dvx, vRow, v0, v1, lo, hi);
        if (hi <= lo) return false;
        // Upright, v does not change along the row either, so a row is either cut away whole or spans what
        // the first row spanned.
        if (upright && rowXs <= rowXe) {
            xs = rowXs, xe = rowXe;
            return xe > xs;
        }
        xs = std::max(clip.x0, static_cast<int>(std::ceil(lo)));
        xe = std::min(clip.x1, static_cast<int>(std::ceil(hi)));
        if (upright) rowXs = xs, rowXe = xe;
        return xe > xs;
    }

    // Whether drawing a piece of a row puts down exactly the pixels the whole row would there. Radial and
    // scrolled quads step u and v in floats along the row, so they are drawn whole.
    bool DrawsPieces() const { return !radial && !scrolled; }

    // Draws [a, b) of row y's span [xs, xe).
    void Draw(Framebuffer& fb, int y, int xs, int xe, int a, int b) {
        const float cy = y + 0.5f;
        const float uRow = dux * (0.5f - o.x) + duy * (cy - o.y),
                    vRow = dvx * (0.5f - o.x) + dvy * (cy - o.y);
        float u = uRow + dux * xs, v = vRow + dvx * xs;
        Color32* dst = fb.pixels.data() + static_cast<size_t>(y) * fb.width;
        if (!texels && !radial) {
            // Solid fill.
            if (ta == 255)
                FillWords(dst + a, static_cast<size_t>(b - a), Pack(tr, tg, tb));
            else
                BlendSolid(dst + a, b - a, Pack(tr, tg, tb), ta);
            return;
        }
        if (texels && !radial && !scrolled) {
            // The common case: texel coordinates stepped in 16.16 fixed point.
            const Span span = SpanAt(u, v);
            const Texels tx{texels, tw, sx0, sx1, sy0, sy1};
            const int k = a - xs;
            const Span piece{span.fx + span.dfx * k, span.dfx, span.fy + span.dfy * k, span.dfy};
            if (plain) {
                // An unrotated row drawn whole that reads what the row below it read, over the same
                // pixels: its opaque texels can be copied from there.
                const bool whole = a == xs && b == xe;
                const bool same = whole && span.dfy == 0 && y == last.y + 1 && xs == last.xs &&
                                  xe == last.xe && span.fx == last.fx && span.dfx == last.dfx &&
                                  (span.fy >> 16) == (last.fy >> 16);
                last = whole ? Last{y, xs, xe, span.fx, span.dfx, span.fy} : Last{-2, 0, 0, 0, 0, 0};
                DrawSpan<true>(dst + a, b - a, tx, piece, tr, tg, tb, ta,
                               same ? dst + a - fb.width : nullptr);
            } else {
                DrawSpan<false>(dst + a, b - a, tx, piece, tr, tg, tb, ta, nullptr);
            }
            return;
        }
        int x = xs;
#if defined(__SSE2__)
        if (texels && !radial && duy == 0 && dvx == 0) {
            // Scrolled and upright: every row steps through the same u from the same xs, so the texel
            // columns are worked out once (as below, float for float) and each row picks its texel row once.
            if (columnsOwner() != ticket) {
                const Wrap wu(uvOffset.x, sx, sw, sx0, sx1);
                std::vector<int32_t>& cols = Columns();
                cols.resize(static_cast<size_t>(xe - xs) + 4);
                float cu = u;
                int k = 0;
                for (; k + 4 <= xe - xs; k += 4) {
                    const float a = cu, b = a + dux, c = b + dux, d = c + dux;
                    cu = d + dux;
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(cols.data() + k),
                                     WrappedTexel(_mm_setr_ps(a, b, c, d), wu));
                }
                for (; k < xe - xs; ++k, cu += dux)
                    cols[static_cast<size_t>(k)] =
                        std::clamp(static_cast<int>(sx + Frac(cu + uvOffset.x) * sw), sx0, sx1);
                columnsOwner() = ticket, columnsXs = xs, columnsXe = xe;
            }
            if (columnsXs == xs && columnsXe == xe) {
                const int iy = std::clamp(static_cast<int>(sy + Frac(v + uvOffset.y) * sh), sy0, sy1);
                const Color32* row = texels + static_cast<size_t>(iy) * tw;
                const int32_t* cols = Columns().data() - xs;
                const __m128i tint = Tint16(tr, tg, tb, ta);
                for (; x + 4 <= xe; x += 4) {
                    const __m128i ix = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cols + x));
                    if (plain)
                        Put4<true>(dst + x, Gather4(row, ix), tint);
                    else
                        Put4<false>(dst + x, Gather4(row, ix), tint);
                }
                for (; x < xe; ++x) {
                    const Color32 t = row[cols[x]];
                    if (plain)
                        Blend(dst[x], t.r, t.g, t.b, t.a);
                    else
                        Blend(dst[x], Div255(t.r * tr), Div255(t.g * tg), Div255(t.b * tb), Div255(t.a * ta));
                }
                return;
            }
        }
        if (texels && !radial && tw < 32768 && sy1 < 32768) {
            // Scrolled: u and v still step one pixel at a time in floats, as below, but each four pixels'
            // wrap, texel and blend go together.
            const __m128i tint = Tint16(tr, tg, tb, ta);
            const __m128i pitch = _mm_set1_epi32(1 | tw << 16);
            const Wrap wu(uvOffset.x, sx, sw, sx0, sx1), wv(uvOffset.y, sy, sh, sy0, sy1);
            const float du = dux, dv = dvx;
            for (; x + 4 <= xe; x += 4) {
                const float ua = u, va = v;
                const float ub = ua + du, vb = va + dv;
                const float uc = ub + du, vc = vb + dv;
                const float ud = uc + du, vd = vc + dv;
                u = ud + du, v = vd + dv;
                const __m128i ix = WrappedTexel(_mm_setr_ps(ua, ub, uc, ud), wu);
                const __m128i iy = WrappedTexel(_mm_setr_ps(va, vb, vc, vd), wv);
                const __m128i index = _mm_madd_epi16(_mm_or_si128(ix, _mm_slli_epi32(iy, 16)), pitch);
                if (plain)
                    Put4<true>(dst + x, Gather4(texels, index), tint);
                else
                    Put4<false>(dst + x, Gather4(texels, index), tint);
            }
        }
#endif
        for (; x < xe; ++x, u += dux, v += dvx) {
            if (radial) {
                // Clockwise from twelve o'clock.
                float ang = std::atan2(u - 0.5f, v - 0.5f) / (2 * Mathf::PI);
                if (ang < 0) ang += 1;
                if (ang > radialShare) continue;
            }
            if (!texels) {
                Blend(dst[x], tr, tg, tb, ta);
                continue;
            }
            float su = scrolled ? Frac(u + uvOffset.x) : u;
            float sv = scrolled ? Frac(v + uvOffset.y) : v;
            int ix = std::clamp(static_cast<int>(sx + su * sw), sx0, sx1);
            int iy = std::clamp(static_cast<int>(sy + sv * sh), sy0, sy1);
            const Color32 t = texels[static_cast<size_t>(iy) * tw + ix];
            if (plain)
                Blend(dst[x], t.r, t.g, t.b, t.a);
            else
                Blend(dst[x], Div255(t.r * tr), Div255(t.g * tg), Div255(t.b * tb), Div255(t.a * ta));
        }
    }

    // Pixels [a, b) of row y's span [xs, xe) that come out opaque whatever was under them (a solid fill
    // at full alpha, or the longest run of opaque texels of an upright sprite at full alpha); false when
    // there are none worth knowing of. Turned and mirrored sprites are not looked into.
    bool Opaque(int y, int xs, int xe, int& a, int& b) {
        if (ta != 255 || radial) return false;
        if (!texels) {
            a = xs, b = xe;
            return true;
        }
        if (scrolled) return false;
        const float cy = y + 0.5f;
        const float uRow = dux * (0.5f - o.x) + duy * (cy - o.y),
                    vRow = dvx * (0.5f - o.x) + dvy * (cy - o.y);
        const Span s = SpanAt(uRow + dux * xs, vRow + dvx * xs);
        if (s.dfy != 0 || s.dfx <= 0) return false;
        // Rows of a magnified sprite read the same texels as the row before them.
        const Key key{xs, xe, s.fx, s.fy >> 16};
        if (key == opaqueKey) {
            a = opaqueA, b = opaqueB;
            return b > a;
        }
        opaqueKey = key;
        opaqueA = opaqueB = 0;
        if (!OpaqueTexels(xs, xe, s, opaqueA, opaqueB)) opaqueA = opaqueB = 0;
        a = opaqueA, b = opaqueB;
        return b > a;
    }

private:
    bool OpaqueTexels(int xs, int xe, const Span& s, int& a, int& b) const {
        // Only the pixels DrawSpan reads without clamping.
        const int n = xe - xs;
        if (!Inside(s.fy, sy0, sy1)) return false;
        int head = 0, tail = n;
        while (head < n && !Inside(s.fx + s.dfx * head, sx0, sx1)) ++head;
        while (tail > head && !Inside(s.fx + s.dfx * (tail - 1), sx0, sx1)) --tail;
        if (tail - head < 4) return false;
        const Color32* row = texels + static_cast<size_t>(s.fy >> 16) * tw;
        const int32_t fx = s.fx, d = s.dfx;
        const int kEnd = ((fx + (tail - 1) * d) >> 16) + 1;
        int bestK = 0, bestEnd = 0;
        for (int k = (fx + head * d) >> 16; (k = NextOpaque(row, k, kEnd)) < kEnd;) {
            const int e = RunEnd(row, k, kEnd, 255);
            if (e - k > bestEnd - bestK) bestK = k, bestEnd = e;
            k = e;
        }
        if (bestEnd == bestK) return false;
        // The pixels that read texels [bestK, bestEnd).
        auto firstReading = [&](int k) {
            return static_cast<int>(std::max<int64_t>(0, ((static_cast<int64_t>(k) << 16) - fx + d - 1) / d));
        };
        a = xs + std::max(head, firstReading(bestK));
        b = xs + std::min(tail, bestEnd >= kEnd ? tail : firstReading(bestEnd));
        return b > a;
    }

    Span SpanAt(float u, float v) const {
        return {static_cast<int32_t>((sx + u * sw) * 65536.0f), static_cast<int32_t>(dux * sw * 65536.0f),
                static_cast<int32_t>((sy + v * sh) * 65536.0f), static_cast<int32_t>(dvx * sh * 65536.0f)};
    }

    struct Last {
        int y, xs, xe;
        int32_t fx, dfx, fy;
    };
    ClipRect clip;
    uint32_t tr = 0, tg = 0, tb = 0, ta = 0;
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    Vector2 o, uvOffset;
    float dux = 0, duy = 0, dvx = 0, dvy = 0, minX = 0, maxX = 0;
    const Color32* texels = nullptr;
    int tw = 1, sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;
    float sx = 0, sy = 0, sw = 0, sh = 0, radialShare = 1;
    bool scrolled = false, radial = false, plain = false, uSteady = false;
    float rowLo = 0, rowHi = 0;
    bool upright = false;
    int rowXs = 0, rowXe = -1;  // an upright quad's span, once known
    Last last{-2, 0, 0, 0, 0, 0};
    struct Key {
        int xs, xe, fx, texelRow;
        bool operator==(const Key&) const = default;
    };
    Key opaqueKey{-1, 0, 0, 0};
    int opaqueA = 0, opaqueB = 0;
    // A scrolled upright quad's texel column for each pixel of its span, shared scratch: whose they are.
    uint64_t ticket = 0;
    int columnsXs = 0, columnsXe = 0;
    static uint64_t& Tickets() {
        thread_local uint64_t n = 0;
        return n;
    }
    static uint64_t& columnsOwner() {
        thread_local uint64_t owner = 0;
        return owner;
    }
    static std::vector<int32_t>& Columns() {
        thread_local std::vector<int32_t> columns;
        return columns;
    }
};

}  // namespace

void DrawQuad(Framebuffer& fb, const ScreenQuad& q, const QuadPaint& paint, const ClipRect& clip) {
    QuadRaster r;
    if (!r.Begin(fb, q, paint, clip)) return;
    int xs, xe;
    for (int y = r.yStart; y < r.yEnd; ++y)
        if (r.Row(y, xs, xe)) r.Draw(fb, y, xs, xe, xs, xe);
}

void DrawQuads(Framebuffer& fb, const QuadDraw* draws, size_t count) {
    DrawQuads(fb, draws, count, 0, fb.height);
}

void DrawQuads(Framebuffer& fb, const QuadDraw* draws, size_t count, int rowBegin, int rowEnd) {
    rowBegin = std::clamp(rowBegin, 0, fb.height), rowEnd = std::clamp(rowEnd, rowBegin, fb.height);
    const ClipRect band{0, rowBegin, fb.width, rowEnd};
    // Scratch kept from frame to frame.
    struct Piece {
        int y, xs, xe, a, b;
    };
    struct Interval {
        int a, b;
    };
    thread_local std::vector<QuadRaster> rasters;
    thread_local std::vector<Piece> pieces;
    thread_local std::vector<size_t> pieceStart, pieceEnd;    // quad i's pieces: [pieceStart[i], pieceEnd[i])
    thread_local std::vector<std::vector<Interval>> covered;  // per row: what the quads above hide, sorted
    rasters.resize(count);
    pieceStart.assign(count, 0);
    pieceEnd.assign(count, 0);
    pieces.clear();
    if (covered.size() < static_cast<size_t>(fb.height)) covered.resize(static_cast<size_t>(fb.height));
    for (int y = rowBegin; y < rowEnd; ++y) covered[static_cast<size_t>(y)].clear();

    // From the top of the list down: each row's span less what the quads above it cover is what shows;
    // then what this one covers is added.
    for (size_t i = count; i-- > 0;) {
        QuadRaster& r = rasters[i];
        pieceStart[i] = pieces.size();
        const ScreenQuad& q = draws[i].quad;
        const float minY = std::min({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
        const float maxY = std::max({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
        // A quad wholly above or below the band (NaN corners go on to Begin, which refuses them).
        const bool outside = maxY < static_cast<float>(rowBegin) - 1 || minY > static_cast<float>(rowEnd) + 1;
        if (!outside && r.Begin(fb, q, draws[i].paint, draws[i].clip.Intersect(band))) {
            const bool inPieces = r.DrawsPieces();
            int xs, xe;
            for (int y = r.yStart; y < r.yEnd; ++y) {
                if (!r.Row(y, xs, xe)) continue;
                std::vector<Interval>& cov = covered[static_cast<size_t>(y)];
                if (!inPieces) {
                    pieces.push_back({y, xs, xe, xs, xe});
                } else {
                    int x = xs;
                    for (const Interval& c : cov) {
                        if (c.b <= x) continue;
                        if (c.a >= xe) break;
                        if (c.a > x) pieces.push_back({y, xs, xe, x, c.a});
                        x = std::max(x, c.b);
                        if (x >= xe) break;
                    }
                    if (x < xe) pieces.push_back({y, xs, xe, x, xe});
                }
                int a, b;
                if (!r.Opaque(y, xs, xe, a, b)) continue;
                // Merge [a, b) into the row's sorted, disjoint intervals.
                auto it = std::lower_bound(cov.begin(), cov.end(), a,
                                           [](const Interval& c, int v) { return c.b < v; });
                auto end = it;
                while (end != cov.end() && end->a <= b) {
                    a = std::min(a, end->a), b = std::max(b, end->b);
                    ++end;
                }
                it = cov.erase(it, end);
                cov.insert(it, {a, b});
            }
        }
        pieceEnd[i] = pieces.size();
    }
    // From the bottom of the list up, each quad's pieces as DrawQuad would draw them.
    for (size_t i = 0; i < count; ++i)
        for (size_t p = pieceStart[i]; p < pieceEnd[i]; ++p) {
            const Piece& pt = pieces[p];
            rasters[i].Draw(fb, pt.y, pt.xs, pt.xe, pt.a, pt.b);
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
