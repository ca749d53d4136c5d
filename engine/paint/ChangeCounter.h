#pragma once
// Measures how much of a paint layer differs from a reference: the fraction of its counted texels whose
// colour (premultiplied) is off the reference by more than `threshold` in some channel. Each texel's
// match is kept, so a stamp updates the counts in its own area and Ratio() is a division.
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

    // A texel of the measured layer or of the reference layer changed.
    void Touch(size_t i) {
        uint8_t& s = _state[i];
        if (s == kIgnored) return;
        uint8_t n = Differs(_measured[i], ReferenceAt(i)) ? kDiffers : kSame;
        if (n != s) {
            _differing += n == kDiffers ? 1 : -1;
            s = n;
        }
    }
    Color32 ReferenceAt(size_t i) const {
        if (!_refPixels) return _refUniform;
        if (!_tintReference) return _refPixels[i];
        Color32 c = _refPixels[i];
        return {Mul(c.r, _refUniform.r), Mul(c.g, _refUniform.g), Mul(c.b, _refUniform.b),
                Mul(c.a, _refUniform.a)};
    }
    static uint8_t Mul(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }
    bool Differs(Color32 a, Color32 b) const {
        // Premultiplied, so two fully clear texels match whatever colour they carry.
        int aa = a.a, ba = b.a;
        return std::abs(aa - ba) * 255 > _threshold || std::abs(a.r * aa - b.r * ba) > _threshold ||
               std::abs(a.g * aa - b.g * ba) > _threshold || std::abs(a.b * aa - b.b * ba) > _threshold;
    }

    void Prepare();
    void Recount();
    void Register();
    void Unregister();
    void Refresh();
    void MarkUpdated();

    std::shared_ptr<Texture2D> _measuredLayer;  // held so the pointers below stay valid
    std::shared_ptr<Texture2D> _referenceLayer;
    const Color32* _measured = nullptr;
    const Color32* _refPixels = nullptr;
    std::vector<Color32> _refBuffer;  // a reference texture resampled and tinted
    Color32 _refUniform{0, 0, 0, 0};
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
