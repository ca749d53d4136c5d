/*
 * Passes the game's calls on to the engine's paint layer on the same object. Awake stores the
 * layer and its starting tint, and the other methods here work on what it stored, so it has to run
 * first.
 */
#include "core/PaintableTexture.h"

using namespace engine;

void ::PaintableTexture::Awake() {
    _paintable = GetComponent<engine::PaintableTexture>();
    _counter = GetComponent<engine::ChangeCounter>();
    // The layer's tint is its renderer's own material colour.
    if (_paintable) _startColor = _paintable->materialColor();
}

void ::PaintableTexture::SetTextureColor(const Color& color) {
    _paintable->SetBaseColor(color);
}

// Fades change the alpha of this same colour, so a reset brings a faded layer back too.
void ::PaintableTexture::ResetMaterialColor() {
    _paintable->SetMaterialColor(_startColor);
}

void ::PaintableTexture::Fade(float duration, float delay, std::function<void()> callback) {
    _paintable->Fade(0.0f, duration, delay, std::move(callback));
}

void ::PaintableTexture::FadeIn(float duration) {
    _paintable->Fade(1.0f, duration);
}

void ::PaintableTexture::FillTexture(const std::shared_ptr<Texture2D>& texture) {
    _paintable->Replace(texture, Color::white());
}

void ::PaintableTexture::ClearTexture() {
    _paintable->Clear();
}
