#pragma once
// The game's handle on a paint layer (dirt, foam, cream, paint): cleaning levels fade, refill, clear and
// recolour the layer through it, and tools read its counter.
#include <functional>
#include <memory>

#include "engine/core/Core.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Texture2D.h"

class PaintableTexture : public engine::Component {
public:
    // The scene puts the layer, its counter and a sprite renderer on the same object.
    void Awake() override;

    // The colour the layer fills and clears with; an equal colour changes nothing.
    void SetTextureColor(const engine::Color& color);
    void ResetMaterialColor();
    // After `delay`, the layer's alpha goes to 0 over `duration` (game time), then `callback` runs.
    // Fades are not tracked: a new one runs alongside an earlier one.
    void Fade(float duration, float delay, std::function<void()> callback = {});
    void FadeIn(float duration);
    // The whole layer becomes `texture` (none: the layer's own base texture), untinted.
    void FillTexture(const std::shared_ptr<engine::Texture2D>& texture = nullptr);
    void ClearTexture();

    // Also before it wakes: a scene builder hands the counter to its tools while the scene is still
    // being made.
    engine::PaintableTexture* Paintable() const {
        return _paintable.wasSet() ? _paintable.get() : GetComponent<engine::PaintableTexture>();
    }
    engine::ChangeCounter* ChangeCounter() const {
        return _counter.wasSet() ? _counter.get() : GetComponent<engine::ChangeCounter>();
    }

private:
    engine::Ref<engine::PaintableTexture> _paintable;
    engine::Ref<engine::ChangeCounter> _counter;
    engine::Color _startColor = engine::Color::white();
};
