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
    // The premultiplied form of a colour.
    static Premul Of(Color32 c) {
        int a = c.a;
        return {static_cast<uint16_t>(c.r * a), static_cast<uint16_t>(c.g * a),
                static_cast<uint16_t>(c.b * a), static_cast<uint16_t>(a * 255)};
    }
};

// A change counter.
class ChangeCounter : public Component {
public:
    // Set in the scene (at run time, use the setters so the counts follow)
    Ref<PaintableTexture> paintable;              // the layer measured; none: the one on this object
    std::shared_ptr<Texture2D> referenceTexture;  // the reference, times referenceColor; none: clear
    Color referenceColor = Color::white();        // tints the reference texture or snapshot
    // Instead of a texture: another layer's content as it was when the counter was pointed at it (or
    // first counted). Pointing at the same layer again takes a fresh snapshot.
    Ref<PaintableTexture> referencePaintable;
    std::shared_ptr<Texture2D> mask;  // only texels where its alpha is at least half count
    float threshold = 0.1f;           // 0..1 of a channel

    // In [0, 1]; the last one while switched off. Counted on first read if never switched on.
    float Ratio() const;
    int countedTexels() const { return _counted; }      // texels the mask lets count
    int differingTexels() const { return _differing; }  // of those, how many differ

    // Each recounts at once (when switched on) and raises OnUpdated at the end of the frame.
    void SetPaintable(PaintableTexture* layer);
    void SetReferenceTexture(std::shared_ptr<Texture2D> texture);  // the reference texture
    void SetReferenceColor(const Color& color);                    // the reference tint
    void SetReferencePaintable(PaintableTexture* layer);           // takes the snapshot now
    void SetMask(std::shared_ptr<Texture2D> texture);              // the counting mask

    // Counts every texel again: what a stamp's incremental update saves (for benchmarks and tools).
    void Recount();

    // After each recount, at most once a frame, only when something changed.
    Event<> OnUpdated;

    void OnEnable() override;   // starts counting
    void OnDisable() override;  // stops, keeping the last ratio

private:
    friend class PaintableTexture;
    friend class PaintSystem;
    enum : uint8_t { kIgnored = 0, kSame = 1, kDiffers = 2 };
    enum class RefMode : uint8_t { Clean, Buffer };

    // Texels [begin, end) of the measured layer may have changed. Branch-free per texel, so the loops
    // vectorise; the state bytes are read through locals as they could alias any member.
    void Touch(size_t begin, size_t end) {
        uint8_t* state = _state.data();
        const Color32* m = _measured;
        const int thr = _threshold;
        int delta = 0;
        if (_refMode == RefMode::Clean) {
            // Against clear, premultiplied colour never exceeds alpha: alpha alone decides.
            for (size_t i = begin; i < end; ++i) {
                int s = state[i];
                int counted = (s + 1) >> 1;  // kIgnored 0, kSame 1, kDiffers 2
                int n = counted + (counted & static_cast<int>(m[i].a * 255 > thr));
                delta += n - s;
                state[i] = static_cast<uint8_t>(n);
            }
        } else {
            const Premul* ref = _refBuffer.data();
            for (size_t i = begin; i < end; ++i) {
                int s = state[i];
                int counted = (s + 1) >> 1;
                int n = counted + (counted & static_cast<int>(Differs(Premul::Of(m[i]), ref[i], thr)));
                delta += n - s;
                state[i] = static_cast<uint8_t>(n);
            }
        }
        _differing += delta;
    }
    static bool Differs(const Premul& a, const Premul& b, int threshold) {
        int d = std::max(std::max(std::abs(a.a - b.a), std::abs(a.r - b.r)),
                         std::max(std::abs(a.g - b.g), std::abs(a.b - b.b)));
        return d > threshold;
    }
    static uint8_t Mul(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }

    void TakeSnapshot();
    void Prepare();
    void Register();
    void Unregister();
    void Refresh();
    void MarkUpdated();

    std::shared_ptr<Texture2D> _measuredLayer;  // held so _measured stays valid
    const Color32* _measured = nullptr;
    std::shared_ptr<Texture2D> _snapshot;  // referencePaintable's content when pointed at
    std::vector<Premul> _refBuffer;        // the reference resampled, tinted and premultiplied
    RefMode _refMode = RefMode::Clean;
    int _threshold = 0;
    std::vector<uint8_t> _state;
    int _counted = 0;
    int _differing = 0;
    bool _everCounted = false;
    bool _stale = false;
    unsigned _seenVersion = 0;
    Ref<PaintableTexture> _boundTarget;
    bool _pending = false;
};

}  // namespace engine
