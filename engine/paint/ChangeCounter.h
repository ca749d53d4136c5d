#pragma once
// Measures how much of a paint layer differs from a reference: the fraction of its counted texels whose
// colour (premultiplied) is off the reference by more than `threshold` in some channel. Each texel's
// match is kept, so a stamp updates the counts in its own area and Ratio() is a division.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PaintableTexture;

// A colour premultiplied by its alpha, every channel on 0..255²: two fully clear texels compare equal
// whatever colour they carry.
struct Premul {
    uint16_t r = 0, g = 0, b = 0, a = 0;
    static Premul Of(Color32 c) {
        int a = c.a;
        return {static_cast<uint16_t>(c.r * a), static_cast<uint16_t>(c.g * a),
                static_cast<uint16_t>(c.b * a), static_cast<uint16_t>(a * 255)};
    }
};

class ChangeCounter : public Component {
public:
    // Set in the scene (at run time, use the setters so the counts follow)
    Ref<PaintableTexture> paintable;              // the layer measured; none: the one on this object
    std::shared_ptr<Texture2D> referenceTexture;  // the reference, times referenceColor; none: clear
    Color referenceColor = Color::white();        // tints the reference texture or layer
    Ref<PaintableTexture> referencePaintable;     // instead: another layer as it is now (same size)
    std::shared_ptr<Texture2D> mask;              // only texels where its alpha is at least half count
    float threshold = 0.1f;                       // 0..1 of a channel

    // In [0, 1]; the last one while switched off. Counted on first read if never switched on.
    float Ratio() const;
    int countedTexels() const { return _counted; }
    int differingTexels() const { return _differing; }

    // Each recounts at once (when switched on) and raises OnUpdated at the end of the frame.
    void SetPaintable(PaintableTexture* layer);
    void SetReferenceTexture(std::shared_ptr<Texture2D> texture);
    void SetReferenceColor(const Color& color);
    void SetReferencePaintable(PaintableTexture* layer);
    void SetMask(std::shared_ptr<Texture2D> texture);

    // Counts every texel again: what a stamp's incremental update saves (for benchmarks and tools).
    void Recount();

    // Test hook: reads as `ratio` until the layer next changes, and raises OnUpdated now.
    void ForceRatio(float ratio);

    // After each recount, at most once a frame, only when something changed.
    Event<> OnUpdated;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PaintableTexture;
    friend class PaintSystem;
    enum : uint8_t { kIgnored = 0, kSame = 1, kDiffers = 2 };
    enum class RefMode : uint8_t { Clean, Buffer, Layer };

    // Texels `idx` of the measured layer changed to `m` (premultiplied).
    void TouchMeasured(const uint32_t* idx, const Premul* m, size_t n) {
        // Locals: the state bytes could alias any member, which would force a reload per texel.
        uint8_t* state = _state.data();
        const int thr = _threshold;
        int differing = _differing;
        switch (_refMode) {
            case RefMode::Clean:
                // Against clear, premultiplied colour never exceeds alpha: alpha alone decides.
                for (size_t k = 0; k < n; ++k) differing += Set(state, idx[k], m[k].a > thr);
                break;
            case RefMode::Buffer: {
                const Premul* ref = _refBuffer.data();
                for (size_t k = 0; k < n; ++k)
                    differing += Set(state, idx[k], Differs(m[k], ref[idx[k]], thr));
                break;
            }
            case RefMode::Layer:
                for (size_t k = 0; k < n; ++k)
                    differing += Set(state, idx[k], Differs(m[k], ReferenceAt(idx[k]), thr));
                break;
        }
        _differing = differing;
    }
    // Texels `idx` of the reference layer changed.
    void TouchReference(const uint32_t* idx, size_t n) {
        uint8_t* state = _state.data();
        const int thr = _threshold;
        int differing = _differing;
        for (size_t k = 0; k < n; ++k)
            differing += Set(state, idx[k], Differs(Premul::Of(_measured[idx[k]]), ReferenceAt(idx[k]), thr));
        _differing = differing;
    }
    // Stores a counted texel's match; returns the change in the differing count.
    static int Set(uint8_t* state, size_t i, bool differs) {
        uint8_t s = state[i];
        if (s == kIgnored) return 0;
        uint8_t n = differs ? kDiffers : kSame;
        state[i] = n;
        return n - s;  // kDiffers - kSame == 1
    }
    Premul ReferenceAt(size_t i) const {
        if (_refMode == RefMode::Clean) return {};
        if (_refMode == RefMode::Buffer) return _refBuffer[i];
        Color32 c = _refPixels[i];
        if (_tintReference) c = {Mul(c.r, _tint.r), Mul(c.g, _tint.g), Mul(c.b, _tint.b), Mul(c.a, _tint.a)};
        return Premul::Of(c);
    }
    static uint8_t Mul(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }
    static bool Differs(const Premul& a, const Premul& b, int threshold) {
        int d = std::max(std::max(std::abs(a.a - b.a), std::abs(a.r - b.r)),
                         std::max(std::abs(a.g - b.g), std::abs(a.b - b.b)));
        return d > threshold;
    }

    void Prepare();
    void Register();
    void Unregister();
    void Refresh();
    void MarkUpdated();

    std::shared_ptr<Texture2D> _measuredLayer;  // held so the pointers below stay valid
    std::shared_ptr<Texture2D> _referenceLayer;
    const Color32* _measured = nullptr;
    const Color32* _refPixels = nullptr;  // a reference layer's texels
    std::vector<Premul> _refBuffer;       // a reference texture resampled, tinted and premultiplied
    RefMode _refMode = RefMode::Clean;
    Color32 _tint{255, 255, 255, 255};
    bool _tintReference = false;
    int _threshold = 0;
    std::vector<uint8_t> _state;
    int _counted = 0;
    int _differing = 0;
    bool _everCounted = false;
    bool _stale = false;
    unsigned _seenVersion = 0, _seenRefVersion = 0;
    Ref<PaintableTexture> _boundTarget, _boundReference;
    float _forced = -1;
    bool _pending = false;
};

}  // namespace engine
