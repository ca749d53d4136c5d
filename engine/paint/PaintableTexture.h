#pragma once
// A paint layer: a CPU RGBA8 texture laid over its object's sprite quad, which painters stamp and change
// counters measure. Every edit touches only its own pixels and keeps the counters watching it exact.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

// How a stamp combines with the layer.
enum class BlendMode {
    Paint,  // the brush colour over the layer
    Erase,  // the brush alpha taken out of the layer
};

// An ellipse in texel space (x right, y up; texel (i, j) covers [i, i+1) × [j, j+1)).
struct TexelStamp {
    Vector2 center;                  // in texels
    float radiusX = 1, radiusY = 1;  // in texels
};

// A paint layer over its object's sprite.
class PaintableTexture : public Component {
public:
    // Set in the scene
    std::shared_ptr<Sprite> sprite;          // the quad the layer covers
    std::shared_ptr<Texture2D> baseTexture;  // the layer's starting content (optional)
    Color baseColor = Color::white();        // tints the base texture at start; what Clear leaves
    int width = 0, height = 0;               // layer size; 0: the sprite's, else the base texture's
    int group = 0;                           // painters paint only layers of their own group

    // The layer, made with its base content on first use (Activate makes it now).
    const std::shared_ptr<Texture2D>& texture();
    void Activate() { texture(); }                        // makes the layer now
    bool activated() const { return _layer != nullptr; }  // the layer exists

    // Where fills and clears take their colour and texture from. An equal colour (summed squared
    // channel difference < 1e-10) changes nothing.
    void SetBaseColor(const Color& color);
    // Sets the base texture.
    void SetBaseTexture(std::shared_ptr<Texture2D> texture) { baseTexture = std::move(texture); }

    // Whole-layer edits (they work on a disabled layer too: they are the game's own calls).
    void Clear() { Fill(baseColor); }  // fills with the base colour
    void Fill(const Color& color);     // every texel to `color`
    // The texture tinted by `tint`; with no texture the base texture (or plain `tint` with neither).
    void Replace(const std::shared_ptr<Texture2D>& texture, const Color& tint = Color::white());

    // The layer renderer's colour; its alpha fades over scaled time. Fades run side by side.
    const Color& materialColor() const { return _materialColor; }
    void SetMaterialColor(const Color& color);  // sets it now
    // Fades its alpha, then calls onComplete.
    void Fade(float toAlpha, float duration, float delay = 0.0f, std::function<void()> onComplete = {});

    // Enabled, active, and its object's paintable model (if any) activated.
    bool acceptsPaint() const;

    // World point to texel coordinates through the object's transform and sprite; false without a sprite.
    bool WorldToTexel(const Vector3& world, Vector2& texel);
    // Texels per world unit along the layer's axes (scale included).
    Vector2 texelsPerWorldUnit();

    // One stamp: a solid ellipse, or `decal` (its alpha and colour) stretched over the ellipse's box,
    // times `color`. Returns whether any texel changed.
    bool Stamp(const TexelStamp& stamp, Color32 color, BlendMode mode, const Texture2D* decal = nullptr);

    // Scripted paint for tests and win paths: a rectangle in normalised layer coordinates, or the first
    // `fraction` of the texels in row order.
    void PaintRect(const Rect& uv, const Color& color, BlendMode mode = BlendMode::Paint);
    void PaintFraction(float fraction, const Color& color, BlendMode mode = BlendMode::Paint);

    void OnEnable() override;   // takes paint again
    void OnDisable() override;  // takes no paint
    void OnDestroy() override;  // takes the layer off the sprite

private:
    friend class ChangeCounter;
    void AddWatcher(ChangeCounter* c) { _watchers.push_back(c); }
    void RemoveWatcher(ChangeCounter* c);
    // A whole-layer edit: every watcher recounts.
    void ChangedAll();
    // Paints texels x0..x1 of the row starting at `row`; tells the watchers. Returns whether any changed.
    bool PaintSpan(size_t row, int x0, int x1, Color32 color, BlendMode mode);
    // Texels [begin, end) may have changed.
    void TellWatchers(size_t begin, size_t end) {
        for (ChangeCounter* c : _watchers) c->Touch(begin, end);
    }
    void PaintRows(int x0, int x1, int y0, int y1, Color32 color, BlendMode mode, long long limit);
    void AttachOverlay();

    std::shared_ptr<Texture2D> _layer;
    std::vector<ChangeCounter*> _watchers;  // the counters measuring this layer
    Color _materialColor = Color::white();
    Ref<SpriteRenderer> _overlayOn;  // the renderer drawing the layer, if any
};

}  // namespace engine
